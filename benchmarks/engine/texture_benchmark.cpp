#include <GLES3/gl3.h>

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

/// Hands one texel to each level of a mipmapped texture, and waits for them: what an apply's
/// uploads cost in calls alone, before any box moves or halves.
void OneTexelALevel(benchmark::State& state) {
  Application application({.sound = false});
  Texture2D texture(OpaqueImage(kSide), true);
  texture.Bind();
  graphics::Finish();
  const Color32 texel{90, 140, 200, 255};
  int step = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const Vec2Int at = NextPlace(step);
    for (int mip = 0; mip < texture.MipCount(); ++mip) {
      glTexSubImage2D(GL_TEXTURE_2D, mip, at.x >> mip, at.y >> mip, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                      &texel);
    }
    graphics::Finish();
  }
}

const Comparison kTextureRegionApply =
    AtMost("texture_region_apply", 3, TimeOf(RegionApply), TimeOf(RawRegionUpload));
/// How many raw uploads of the box the calls of an apply's uploads take by themselves.
const Comparison kTextureLevelCalls = Figure("texture_level_calls", "raw uploads", [] {
  return TimeOf(OneTexelALevel)() / TimeOf(RawRegionUpload)();
});

}  // namespace
}  // namespace morvaine::bench
