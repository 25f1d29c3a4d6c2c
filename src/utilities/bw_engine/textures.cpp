/*
 * Resamples textures, reads render targets back into them and answers questions about formats and
 * sprites, with fallbacks for missing objects.
 */
#include "utilities/bw_engine/textures.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/graphics.h"

namespace morvaine::BwEngine {
namespace {

// Scales an index down to the source: 4 pixels from 8 take 0, 2, 4 and 6, while 4 from 2 take 0,
// 0, 1 and 1. The minimum keeps float rounding from stepping past the last pixel.
int Nearest(int index, int count, int sourceCount) {
  const float step = static_cast<float>(sourceCount) / static_cast<float>(count);
  return std::min(static_cast<int>(step * static_cast<float>(index)), sourceCount - 1);
}

}  // namespace

std::vector<Color> GetPixels(const Texture2D& texture, int width, int height) {
  // Must come before the casts to `std::size_t` below, which would turn a negative size into a
  // huge one.
  if (width < 0 || height < 0) throw std::out_of_range("A picture cannot have a negative size");
  const Bitmap& source = texture.Mip();
  std::vector<Color> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const int row = Nearest(y, height, source.height);
    for (int x = 0; x < width; ++x) {
      pixels.push_back(FromColor32(source.At(Nearest(x, width, source.width), row)));
    }
  }
  return pixels;
}

std::shared_ptr<Texture2D> CopyFrom(std::shared_ptr<Texture2D> texture,
                                    const std::shared_ptr<RenderTexture>& source) {
  if (!IsAlive(texture) || !IsAlive(source)) return texture;
  const graphics::StateScope restore;
  graphics::SetTarget(source);
  // The read names no source: it depends on the target set just before, and `restore` lives until
  // after it.
  texture->ReadPixels(Rect::FromMinMax(Vec2(0), texture->Size()));
  return texture;
}

bool TextureHasAlpha(IfAlive<const Texture2D> texture) {
  // Every format but `Rgb24` counts as having alpha.
  return texture && texture->Format() != TextureFormat::Rgb24;
}

std::shared_ptr<Texture> TryGeTexture(std::span<const std::shared_ptr<Sprite>> spriteAtlas) {
  // Only the first sprite is consulted, so a dead one there gives null even if later ones are
  // alive.
  if (spriteAtlas.empty() || !IsAlive(spriteAtlas.front())) return nullptr;
  return spriteAtlas.front()->GetTexture();
}

Rect TryGetAtlasedAtlasedUvs(IfAlive<const Sprite> sprite) {
  return sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
}

}  // namespace morvaine::BwEngine
