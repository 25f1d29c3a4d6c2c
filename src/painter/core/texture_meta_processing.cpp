// Whole-image operations on a texture record's pixel copy.

#include <algorithm>

#include "engine/core/log.h"
#include "painter/core/painter_camera.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "utilities/color_mask.h"

namespace morvaine {
// Changes the copy alone; the caller has to upload it, as FillWithColor does with SetAndApply.
void TextureMeta::SetPixels(Color color) {
  for (Color& pixel : Pixels()) pixel = color;
}

TextureMeta& TextureMeta::SetPixels(Color color, ColorMask mask) {
  for (Color& pixel : Pixels()) BwMath::SetValuesOn(mask, pixel, color);
  return *this;
}

void TextureMeta::FillWithColor(Color color) {
  DropEmptyGpuTarget();
  unsavedChanges = true;
  if (target == TexTarget::Texture2D) {
    SetPixels(color);
    SetAndApply(true);
  } else if (PainterCamera* camera = PainterCamera::Inst()) {
    // The GPU image is filled directly, and the pixel copy is left as it was.
    camera->Render(color, TextureEditorExtensionFunctions::CurrentRenderTexture(this));
  }
}

void TextureMeta::SetEdges(Color color) { SetEdges(color, ColorMask::All); }

void TextureMeta::SetEdges(Color color, ColorMask mask) {
  std::vector<Color>& pixels = Pixels();
  // The loops below index up to width * height - 1 without further checks, so a shorter copy is
  // left untouched.
  if (pixels.empty() || static_cast<int>(pixels.size()) < width * height) return;
  for (int y = 0; y < height; ++y) {
    BwMath::SetValuesOn(mask, pixels[y * width], color);
    BwMath::SetValuesOn(mask, pixels[width - 1 + y * width], color);
  }
  for (int x = 0; x < width; ++x) {
    BwMath::SetValuesOn(mask, pixels[x], color);
    BwMath::SetValuesOn(mask, pixels[x + (height - 1) * width], color);
  }
}

void TextureMeta::AddEdgePixels(Color color) {
  OnFreshPixels([&] {
    // Kept by value, because the resize and the assign below both replace the contents of the
    // copy.
    const std::vector<Color> kept = Pixels();
    const int w = width, h = height;
    Resize(width + 2, height + 2);
    // The size did not change, so there is no room for a border; false tells OnFreshPixels to
    // upload nothing.
    if (width == w && height == h) return false;
    if (static_cast<int>(kept.size()) < w * h) return true;
    std::vector<Color>& pixels = Pixels();
    pixels.assign(static_cast<std::size_t>(width) * height, color);
    for (int y = 1; y < height - 1; ++y) {
      // Each old pixel moves one step right and up in index. From 4x4 to 6x6, index 7 takes old
      // index 0 and index 28 takes old index 15, leaving the outer ring in the given colour.
      for (int x = 1; x < width - 1; ++x) pixels[x + y * width] = kept[(x - 1) + (y - 1) * w];
    }
    return true;
  });
}

void TextureMeta::OffsetPixels() { OffsetPixels(_offsetByX, _offsetByY); }

void TextureMeta::OffsetPixels(int dx, int dy) {
  std::vector<Color>& pixels = Pixels();
  if (pixels.empty() || static_cast<int>(pixels.size()) < width * height) {
    Log::Error("Pixels are null");
    return;
  }
  // Brings a negative or oversized shift into 0..width-1, so that the sums below stay
  // non-negative: with width 128, -5 becomes 123.
  dx = ((dx % width) + width) % width;
  dy = ((dy % height) + height) % height;
  // Reads come from an untouched copy, since a shift in place would read pixels that were already
  // overwritten.
  const std::vector<Color> copy = pixels;
  for (int y = 0; y < height; ++y) {
    const int fromY = (y + dy) % height;
    // The shift is added to the source position, so a positive dx moves the picture towards lower
    // x. With width 4 and dx 1, x 0 reads column 1 and x 3 wraps round to column 0.
    for (int x = 0; x < width; ++x) pixels[x + y * width] = copy[(x + dx) % width + fromY * width];
  }
}

void TextureMeta::ApplyEdges(Color color, ColorMask mask) {
  OnFreshPixels([&] {
    SetEdges(color, mask);
    return true;
  });
}

void TextureMeta::ApplyOffset() {
  // OnFreshPixels returns nothing and skips the work when there are no pixels, so this flag tells
  // whether it ran. It is set even if OffsetPixels refused a short copy, which has then logged the
  // error itself.
  bool shifted = false;
  OnFreshPixels([&] {
    OffsetPixels(_offsetByX, _offsetByY);
    shifted = true;
    return true;
  });
  // Without pixels the shift never ran: report it as the shift itself does.
  if (!shifted) Log::Error("Pixels are null");
}

namespace {

/// A curve's value as a channel: the texture keeps no more than 0..1, and a curve that a person
/// drew far past it left values that the next stroke squares beyond what a float holds.
float Channel(const std::function<float(float)>& curve, float value) {
  // A curve value of 1.7 is stored as 1 and one of -0.2 as 0.
  return std::clamp(curve(value), 0.0f, 1.0f);
}

}  // namespace

void TextureMeta::RemapAlpha(const std::function<float(float)>& curve) {
  OnFreshPixels([&] {
    for (Color& pixel : Pixels()) pixel.a = Channel(curve, pixel.a);
    return true;
  });
}

void TextureMeta::RemapColor(const std::function<float(float)>& curve) {
  OnFreshPixels([&] {
    // Red, green and blue go through the same curve independently, and alpha keeps its value.
    for (Color& pixel : Pixels()) {
      pixel.r = Channel(curve, pixel.r);
      pixel.g = Channel(curve, pixel.g);
      pixel.b = Channel(curve, pixel.b);
    }
    return true;
  });
}

}  // namespace morvaine
