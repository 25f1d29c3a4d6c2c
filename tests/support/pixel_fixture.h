#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/window.h"

namespace morvaine::test {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(IsColor, expected, "is near #" + ToHexRgba(expected)) {
  *result_listener << "#" << ToHexRgba(arg);
  const Vec4 error = glm::abs(arg.ToVec4() - expected.ToVec4());
  return glm::all(glm::lessThan(error, Vec4(0.012f)));
}

/// The largest difference of one colour channel, in steps of 255.
inline int StepsApart(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// The largest difference of one colour channel between two pictures of the same size.
inline int LargestStep(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    largest = std::max(largest, StepsApart(a.pixels[i], b.pixels[i]));
  return largest;
}

/// How far apart two ways of drawing one picture may come out: a quad or the pieces it is cut
/// into, a kept picture or the draws made anew. Each piece's corners start the driver's
/// interpolation afresh, and some drivers then round a sample or a blend one step apart (the plain
/// software one that the 32-bit ARM build draws with under emulation does); more is a fault.
inline constexpr int kRoundingSteps = 1;

/// A pixel of the current target.
inline Color PixelAt(float x, float y) { return graphics::ReadColors({x, y, 1, 1}).front(); }

/// Red and green along the bottom, blue and white along the top.
inline std::shared_ptr<Texture2D> FourColors() {
  auto texture = std::make_shared<Texture2D>(2, 2);
  texture->SetPixels(std::vector{kRed, kGreen, kBlue, Color::White()});
  texture->SetFilter(FilterMode::Point);
  texture->Apply();
  return texture;
}

inline std::shared_ptr<Material> MaterialOf(std::string_view source) {
  return std::make_shared<Material>(
      std::make_shared<Shader>(ShaderDeclaration::Parse(source, "inline.shader").front()));
}

/// An offscreen window of 64 by 64 pixels, cleared to black, with one world unit a pixel.
class PixelTest : public testing::Test {
 protected:
  static constexpr Rect kScreen{0, 0, 64, 64};

  PixelTest() {
    graphics::SetViewProjection(graphics::Orthographic(kScreen));
    graphics::Clear(Color::Black());
  }

  Window window{{.title = "Test", .size = {64, 64}}};
};

}  // namespace morvaine::test
