#include "painter/painting/blit_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace morvaine {
namespace {

namespace bf = BlitFunctions;

/// A stamp's shared state as `PrepareCpuBlit` leaves it, without a brush.
void Prepare(float size, bf::AlphaModeFunction alphaMode, bf::BlitModeFunction blend, Color colour,
             float strength = 1, ColorMask mask = ColorMask::All) {
  bf::half = size * 0.5f;
  bf::alphaMode = alphaMode;
  bf::blitMode = blend;
  bf::alpha = 1;
  bf::brAlpha = strength;
  bf::Set(mask);
  bf::cSrc = colour;
}

struct Canvas {
  explicit Canvas(int side, Color fill = Color::Black()) : side(side), pixels(side * side, fill) {}
  Color& At(int x, int y) { return pixels[y * side + x]; }
  int Painted(Color fill = Color::Black()) const {
    return static_cast<int>(
        std::ranges::count_if(pixels, [&](const Color& c) { return c != fill; }));
  }
  int side;
  std::vector<Color> pixels;
};

TEST(BlitFunctions, StampCoversTheRoundedSquareAroundTheCentre) {
  const struct {
    float size;
    int from, to;
  } cases[] = {
      {16, -8, 8},  // h 7.5 rounds to 8 either way
      {10, -4, 4},  // h 4.5 rounds to the even 4
  };
  for (const auto& c : cases) {
    Canvas canvas(64);
    Prepare(c.size, bf::NoAlpha, bf::AddBlit, Color::White(), 0.2f);
    bf::Stamp(canvas.pixels.data(), 64, 64, 32, 32);
    const int side = c.to - c.from + 1;
    EXPECT_EQ(canvas.Painted(), side * side) << c.size;
    EXPECT_EQ(canvas.At(32 + c.from, 32 + c.to).r, 1) << "the pixel brush ignores the strength";
    EXPECT_EQ(canvas.At(32 + c.to + 1, 32).r, 0) << c.size;
  }
}

TEST(BlitFunctions, CircleAlphaIsFullAtTheCentreAndGoneBeyondHalfPlusOne) {
  Prepare(16, bf::CircleAlpha, bf::AlphaBlitOpaque, Color::White());
  bf::x = 0, bf::y = 0;
  EXPECT_TRUE(bf::CircleAlpha());
  EXPECT_EQ(bf::alpha, 1);
  bf::x = 9;  // half + 1
  EXPECT_FALSE(bf::CircleAlpha());
  bf::x = 0, bf::y = 6, bf::z = 8;
  EXPECT_TRUE(bf::CircleAlpha());
  EXPECT_FALSE(bf::SphereAlpha());  // distance 10 in three dimensions
}

TEST(BlitFunctions, InlinedStampPaintsAsThePixelByPixelFunctionsDo) {
  // The stamp inlines the circle and the blends; a private alpha function takes the general road
  // through the same blend, so both must agree bit for bit, across the wrapped edge too.
  static bf::AlphaModeFunction circle = [] { return bf::CircleAlpha(); };
  const bf::BlitModeFunction blends[] = {bf::AlphaBlitOpaque, bf::AlphaBlitTransparent,
                                         bf::AddBlit,         bf::SubtractBlit,
                                         bf::MaxBlit,         bf::MinBlit};
  // The opaque blend has a form for each instruction set that the processor may have.
  for (const int width : {256, 128}) {
    const int used = bf::LimitVectorWidth(width);
    for (const auto blend : blends) {
      for (const ColorMask mask : {ColorMask::All, ColorMask::Color, ColorMask::G | ColorMask::A}) {
        Canvas inlined(32, Color(0.2f, 0.5f, 0.9f, 0.3f)), general = inlined;
        Prepare(13, bf::CircleAlpha, blend, Color(0.9f, 0.1f, 0.4f, 0.8f), 0.6f, mask);
        bf::Stamp(inlined.pixels.data(), 32, 32, 2, 30);
        Prepare(13, circle, blend, Color(0.9f, 0.1f, 0.4f, 0.8f), 0.6f, mask);
        bf::Stamp(general.pixels.data(), 32, 32, 2, 30);
        EXPECT_EQ(inlined.pixels, general.pixels) << static_cast<int>(mask) << " " << used;
        EXPECT_GT(inlined.Painted(Color(0.2f, 0.5f, 0.9f, 0.3f)), 100);
        EXPECT_NE(inlined.At(31, 0), Color(0.2f, 0.5f, 0.9f, 0.3f)) << "wraps around both edges";
      }
    }
  }
  bf::LimitVectorWidth(256);
}

TEST(BlitFunctions, InlinedOpaqueStampGivesHandWorkedValues) {
  // The opaque run blends two pixels a step where the processor allows, and the odd last one
  // alone: check them against values worked out by hand, with and without a channel mask. Size 13
  // at strength 0.6 covers 0.6 at the centre and 0.6 * (7.5 - d) / 6.5 at distance d.
  const Color grey(0.5f, 0.5f, 0.5f, 0.5f), brush(0.9f, 0.3f, 0.2f, 1);
  const auto at = [&](float distance) {
    const float k = 0.6f * (7.5f - distance) / 6.5f;
    const auto mixed = [k](float s) { return std::sqrt((1 - k) * 0.25f + k * s * s); };
    return Color(mixed(brush.r), mixed(brush.g), mixed(brush.b), (1 - k) * 0.5f + k);
  };
  const struct {
    ColorMask mask;
    int dx;
    Color expected;
  } cases[] = {
      {ColorMask::All, 0, {0.765506f, 0.392428f, 0.352136f, 0.8f}},
      {ColorMask::All, 5, at(5)},
      {ColorMask::All, -5, at(5)},
      {ColorMask::All, 6, at(6)},  // the last of an odd row
      {ColorMask::G | ColorMask::A, 0, {0.5f, 0.392428f, 0.5f, 0.8f}},
      {ColorMask::Color, 0, {0.765506f, 0.392428f, 0.352136f, 0.5f}},
  };
  for (const int width : {256, 128}) {
    const int used = bf::LimitVectorWidth(width);
    for (const auto& c : cases) {
      Canvas canvas(32, grey);
      Prepare(13, bf::CircleAlpha, bf::AlphaBlitOpaque, brush, 0.6f, c.mask);
      bf::Stamp(canvas.pixels.data(), 32, 32, 16, 16);
      const Color got = canvas.At(16 + c.dx, 16);
      EXPECT_TRUE(Approximately(got, c.expected))
          << used << " bits, mask " << static_cast<int>(c.mask) << " at " << c.dx << ": " << got.r
          << " " << got.g << " " << got.b << " " << got.a;
      EXPECT_EQ(canvas.At(16 + 8, 16), grey) << "beyond half + 1";
    }
  }
  bf::LimitVectorWidth(256);
}

TEST(BlitFunctions, BlendsMixTheBrushColourIntoThePixel) {
  const Color white = Color::White(), black = Color::Black();
  const struct {
    const char* name;
    bf::BlitModeFunction blend;
    Color brush, pixel;
    float alpha;
    ColorMask mask;
    Color expected;
  } cases[] = {
      {"opaque mixes squares",
       bf::AlphaBlitOpaque,
       white,
       black,
       0.5f,
       ColorMask::All,
       {std::sqrt(0.5f), std::sqrt(0.5f), std::sqrt(0.5f), 1}},
      {"transparent onto nothing",
       bf::AlphaBlitTransparent,
       {0.2f, 0.4f, 0.6f, 0.5f},
       {1, 1, 1, 0},
       0.5f,
       ColorMask::All,
       {0.2f, 0.4f, 0.6f, 0.25f}},
      {"add adds the covered share",
       bf::AddBlit,
       {0.2f, 0.4f, 0.6f, 0.5f},
       {0.1f, 0.1f, 0.1f, 0.1f},
       0.5f,
       ColorMask::All,
       {0.2f, 0.3f, 0.4f, 0.35f}},
      {"add is not clamped",
       bf::AddBlit,
       {0.8f, 0.8f, 0.8f, 1},
       {0.5f, 0.5f, 0.5f, 1},
       1,
       ColorMask::All,
       {1.3f, 1.3f, 1.3f, 2}},
      {"subtract stops at zero",
       bf::SubtractBlit,
       white,
       {0.5f, 0.5f, 0.5f, 1},
       1,
       ColorMask::All,
       {0, 0, 0, 0}},
      {"max moves up only",
       bf::MaxBlit,
       {0.2f, 0.8f, 0.5f, 1},
       {0.5f, 0.5f, 0.5f, 0.5f},
       0.5f,
       ColorMask::All,
       {0.5f, 0.65f, 0.5f, 0.75f}},
      {"min moves down only",
       bf::MinBlit,
       {0.2f, 0.8f, 0.5f, 0},
       {0.5f, 0.5f, 0.5f, 0.5f},
       0.5f,
       ColorMask::All,
       {0.35f, 0.5f, 0.5f, 0.25f}},
      {"only the alpha channel", bf::AlphaBlitOpaque, white, black, 1, ColorMask::A, {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    Prepare(1, bf::NoAlpha, c.blend, c.brush, 1, c.mask);
    bf::alpha = c.alpha;
    Color pixel = c.pixel;
    c.blend(pixel);
    EXPECT_TRUE(Approximately(pixel, c.expected))
        << c.name << ": " << ToHexRgba(pixel) << " " << pixel.a;
  }
}

TEST(BlitFunctions, ColourUtilitiesOfTheTextureInspector) {
  EXPECT_EQ(bf::ColorToAlpha(Color::White(), Color::White()), Color(0, 0, 0, 0));
  EXPECT_EQ(bf::ColorToAlpha(Color::Black(), Color::White()), Color(0, 0, 0, 1));
  const Color grey(0.5f, 0.5f, 0.5f, 1);
  const Color lifted = bf::ColorToAlpha(Color(0.75f, 0.5f, 0.5f, 1), grey);
  EXPECT_TRUE(Approximately(lifted, Color(1, 0.5f, 0.5f, 0.5f)));
  EXPECT_TRUE(Approximately(bf::AddBackground(lifted, grey), Color(0.75f, 0.5f, 0.5f, 1)));

  // Strokes that add take a channel past one, or below nothing: against a white or a black
  // background such a channel counts as the brightest or darkest there is, not as a division by
  // nothing that the next step turns into no number at all.
  EXPECT_EQ(bf::ColorToAlpha(Color(1.5f, 1, 1, 0), Color::White()), Color(0, 0, 0, 0));
  EXPECT_EQ(bf::ColorToAlpha(Color(1.5f, 0, 0, 1), Color::White()), Color(1, 0, 0, 1));
  EXPECT_EQ(bf::ColorToAlpha(Color(-0.5f, 0, 0, 1), Color::Black()), Color(0, 0, 0, 0));
  EXPECT_EQ(bf::ColorToAlpha(Color(-0.5f, 1, 1, 1), Color::Black()), Color(0, 1, 1, 1));
}

}  // namespace
}  // namespace morvaine
