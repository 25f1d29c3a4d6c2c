// Addressing and sampling of a texture record's pixel copy, and the transparency marker pixel.

#include <cmath>

#include "painter/core/texture_meta.h"

namespace morvaine {
namespace {

// The remainder keeps the sign of the dividend, so size is added and the remainder taken again:
// for size 128, -1 gives 127 and 130 gives 2. A size of zero or less gives 0 instead of a division
// by zero.
int Wrap(int value, int size) { return size > 0 ? ((value % size) + size) % size : 0; }

}  // namespace

int TextureMeta::PixelNo(int x, int y) const { return Wrap(x, width) + Wrap(y, height) * width; }

Color TextureMeta::PixelSafe_Slow(int x, int y) {
  const std::vector<Color>& pixels = Pixels();
  const int index = PixelNo(x, y);
  // An empty or short copy gives a default colour, as wrapping only bounds the index by width and
  // height, not by what the copy holds.
  if (index < 0 || index >= static_cast<int>(pixels.size())) return {};
  return pixels[index];
}

void TextureMeta::SetPixel_InRAM(int x, int y) {
  const int index = PixelNo(x, y);
  if (!texture2D || index >= static_cast<int>(_pixels.size())) return;
  // Asked before the write, since the write itself changes the texture. A copy that was already
  // outdated must not pass for current because one pixel was stored.
  const bool current = CopyIsCurrent();
  texture2D->SetPixel(x, y, _pixels[index]);
  if (current) NoteCopyIsCurrent();
}

Vec2Int TextureMeta::UvToPixelNumber(Vec2 uv) const {
  // Floor, not a plain cast, which would fold -0.5 and 0.5 into the same pixel 0. The result may
  // lie outside the texture; PixelSafe_Slow wraps it.
  return {static_cast<int>(std::floor(uv.x * width)), static_cast<int>(std::floor(uv.y * height))};
}

Vec2Int TextureMeta::UvToPixelNumber(Vec2 uv, Vec2& pixelOffset) const {
  // nearbyint rounds halves to even under the default rounding mode.
  const Vec2 scaled{uv.x * width, uv.y * height};
  const Vec2Int pixel{static_cast<int>(std::nearbyint(scaled.x)),
                      static_cast<int>(std::nearbyint(scaled.y))};
  // Both parts lie between -1 and 0: a scaled x of 10.3 gives pixel 10 and offset -0.2, while 10.7
  // gives pixel 11 and offset -0.8.
  pixelOffset = {scaled.x - pixel.x - 0.5f, scaled.y - pixel.y - 0.5f};
  return pixel;
}

Vec2 TextureMeta::UVto01(Vec2 uv) {
  const auto wrap = [](float v) {
    // fmod keeps the sign, so -0.25 stays -0.25 and needs the added 1 to become 0.75.
    const float r = std::fmod(v, 1.0f);
    return r < 0 ? r + 1 : r;
  };
  return {wrap(uv.x), wrap(uv.y)};
}

Color TextureMeta::SampleAt(Vec2 uv) {
  // Must come before the target is tested, because it can change the target to the CPU texture.
  DropEmptyGpuTarget();
  if (target == TexTarget::RenderTexture) return SampleRenderTexture(uv);
  return PixelSafe_Slow(UvToPixelNumber(uv));
}

void TextureMeta::PixelsToLinear() {
  for (Color& color : Pixels()) color = color.ToLinear();
}

void TextureMeta::PixelsToGamma() {
  for (Color& color : Pixels()) color = color.ToGamma();
}

void TextureMeta::SetAlphaSavePixel() {
  if (!preserveTransparency) return;
  std::vector<Color>& pixels = Pixels();
  if (pixels.empty() || pixels[0].a != 1) return;
  pixels[0].a = 0.9f;
  _alphaPreservePixelSet = true;
  SetPixel_InRAM(0, 0);
}

void TextureMeta::UnsetAlphaSavePixel() {
  if (!_alphaPreservePixelSet) return;
  std::vector<Color>& pixels = Pixels();
  if (pixels.empty()) return;
  pixels[0].a = 1;
  SetAndApply(true);
}

}  // namespace morvaine
