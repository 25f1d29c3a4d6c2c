#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"

namespace morvaine::bench {
namespace {

// What the painter's CPU brush leaves behind: a small box changed in a large texture.
constexpr int kSide = 2048;
constexpr int kRegion = 64;

/// A place for the next box, spread over the texture so no two in a row overlap.
Vec2Int NextPlace(int& step) {
  ++step;
  return {step * 389 % (kSide - kRegion), step * 211 % (kSide - kRegion)};
}

/// Painted textures are mostly opaque.
Bitmap OpaqueImage(int side) {
  Bitmap image = Bitmap::Blank(side, side);
  std::ranges::fill(image.pixels, Color32{90, 140, 200, 255});
  return image;
}

/// Writes a box into a mipmapped CPU texture and applies it, until the GPU has it.
void RegionApply(benchmark::State& state) {
  Application application({.sound = false});
  Texture2D texture(OpaqueImage(kSide), true);
  texture.Bind();  // the one whole upload
  graphics::Finish();
  Bitmap block = OpaqueImage(kRegion);
  int step = 0;
  for ([[maybe_unused]] auto iteration : state) {
    block.pixels.front().r = static_cast<std::uint8_t>(step);
    const Vec2Int at = NextPlace(step);
    texture.SetBlock(at.x, at.y, block);
    texture.Apply();
    texture.Bind();
    graphics::Finish();
  }
}

/// Hands the same box straight to GL, into the first level only, and waits for it.
void RawRegionUpload(benchmark::State& state) {
  Application application({.sound = false});
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  graphics::Finish();
  std::vector<Color32> block(kRegion * kRegion);
  int step = 0;
  for ([[maybe_unused]] auto iteration : state) {
    block.front().r = static_cast<std::uint8_t>(step);
    const Vec2Int at = NextPlace(step);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, kRegion, kRegion, GL_RGBA, GL_UNSIGNED_BYTE,
                    block.data());
    graphics::Finish();
  }
  glDeleteTextures(1, &name);
}

/// Hands each level of a mipmapped texture the box that an apply sends it, from one warm buffer,
/// and waits for them: what an apply's uploads cost by themselves, before any box is written or
/// halved. A box of 64 at any place covers 33 texels of the next level, 17 of the one after, ...
void BoxesALevel(benchmark::State& state) {
  Application application({.sound = false});
  Texture2D texture(OpaqueImage(kSide), true);
  texture.Bind();
  graphics::Finish();
  const std::vector<Color32> boxes(kRegion * kRegion, Color32{90, 140, 200, 255});
  int step = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const Vec2Int at = NextPlace(step);
    for (int mip = 0; mip < texture.MipCount(); ++mip) {
      const int levelSide = kSide >> mip;
      const int side = std::min(mip == 0 ? kRegion : (kRegion >> mip) + 1, levelSide);
      const Vec2Int from = glm::min(at >> mip, Vec2Int(levelSide - side));
      glTexSubImage2D(GL_TEXTURE_2D, mip, from.x, from.y, side, side, GL_RGBA, GL_UNSIGNED_BYTE,
                      boxes.data());
    }
    graphics::Finish();
  }
}

const Comparison kTextureRegionApply =
    AtMost("texture_region_apply", 3, TimeOf(RegionApply), TimeOf(RawRegionUpload));
/// How many raw uploads of the box an apply's uploads take by themselves.
const Comparison kTextureLevelBoxes = Figure("texture_level_boxes", "raw uploads", [] {
  return TimeOf(BoxesALevel)() / TimeOf(RawRegionUpload)();
});

}  // namespace
}  // namespace morvaine::bench
