/*
 * Checks the vector, angle, triangle and plane helpers and the colour channel masks with small
 * numbers that can be worked out by hand. Inputs at the limits, such as degenerate triangles,
 * parallel lines and empty lists, must give defined results.
 */
#include "utilities/bw_math.h"

#include <gtest/gtest.h>

#include "utilities/color_mask.h"
#include "utilities/my_int_vec2.h"

namespace morvaine::BwMath {
namespace {

TEST(BwMath, WrapsSnapsAndClamps) {
  EXPECT_EQ(To01Space({-0.25f, 1}), Vec2(0.75f, 0));
  // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2, while -2.6 becomes -3.
  EXPECT_EQ(RoundDiv({5, 15, -26}, 10), Vec3(0, 20, -30));
  // The edges may run downwards: t = (1 - 4) / (0 - 4) = 0.75, and 3t² - 2t³ = 0.84375.
  EXPECT_EQ(SmoothStep(4, 0, 1), 0.84375f);
  // Fractions are cut toward zero, and a value too large for an int stops at its maximum.
  EXPECT_EQ(MyIntVec2(-1.7f, 1e20f), MyIntVec2(-1, INT32_MAX));

  const std::vector<int> three(3);
  int index = 7;
  EXPECT_TRUE(ClampIndexToCount(three, index));
  EXPECT_EQ(index, 2);
  // The third argument lifts the index to 5, beyond the list. The empty list then returns false
  // and leaves the index alone.
  EXPECT_TRUE(ClampIndexToCount(three, index, 5));
  EXPECT_FALSE(ClampIndexToCount(std::vector<int>(), index));
  EXPECT_EQ(index, 5);
}

TEST(BwMath, AnglesRunClockwiseAndRotationsAgainstThem) {
  for (const float degrees : {0.0f, 90.0f, 179.0f, 270.0f}) {
    EXPECT_NEAR(Angle(Rotate({0, 1}, -degrees)), degrees, 1e-3);
  }
  // The mean turn is (10 + 20 + 90) / 3 = 40 degrees.
  const Quat turns[] = {AngleAxis(10, kUp), AngleAxis(20, kUp), AngleAxis(90, kUp)};
  EXPECT_NEAR(ToEuler(Avarage(turns)).y, 40, 0.01);
}

TEST(BwMath, PointsOnAnEdgeAreOnItDespiteRounding) {
  const Vec3 a(0.1f, 0.2f, 0.3f);
  const Vec3 b(7.3f, -1.9f, 2.2f);
  const float line = glm::distance(a, b);
  for (int step = 1; step < 200; ++step) {
    const Vec3 point = Lerp(a, b, step / 200.0f);
    const float toA = glm::distance(point, a);
    const float toB = glm::distance(point, b);
    ASSERT_TRUE(IsPointOnLine(toA, toB, line, 0.01f)) << step;
    ASSERT_TRUE(IsPointOnLine(a, b, point, 0.01f)) << step;
    // Rounding can make the sides fall just short of a triangle; a square root of the negative
    // product would then be NaN.
    ASSERT_FALSE(std::isnan(HeronHforBase(line, toA, toB))) << step;
  }
  EXPECT_EQ(HeronHforBase(1, 5, 1), 0);
  // Half the perimeter is 8, the area is √(8·2·3·3) = 12, and the height is 2·12 / 6 = 4.
  EXPECT_FLOAT_EQ(HeronHforBase(6, 5, 5), 4);
  EXPECT_FALSE(IsPointOnLine(5, 5, 6, 0.6f));
  // The point lies on the line but beyond its end, so a height of 0 is not enough.
  EXPECT_FALSE(IsPointOnLine(1, 11, 10, 0.05f));
  EXPECT_FALSE(IsPointOnLine(a, b, b + (b - a) * 0.001f, 1));
}

TEST(BwMath, IntersectsALineWithAPlane) {
  Vec3 point;
  EXPECT_TRUE(LinePlaneIntersection(point, {1, 5, 0}, kUp, kUp, {9, 2, 9}));
  EXPECT_EQ(point, Vec3(1, 2, 0));
  // The line runs parallel to the plane, so there is no hit and the point is reset to zero.
  EXPECT_FALSE(LinePlaneIntersection(point, {1, 5, 0}, kRight, kUp, {}));
  EXPECT_EQ(point, Vec3(0));
}

TEST(ColorMask, SelectsChannels) {
  const ColorMask redAndAlpha = ColorMask::R | ColorMask::A;
  Color color;
  SetValuesOn(redAndAlpha, color, Color(1, 2, 3, 4));
  SetValueOn(ColorChanel::B, color, 5);
  EXPECT_EQ(color, Color(1, 0, 5, 4));
  EXPECT_EQ(ToVector4(ColorMask::Color), Vec4(1, 1, 1, 0));
  // A mask of several channels has no text of its own, and as a single channel it falls back to A.
  EXPECT_EQ(ToText(redAndAlpha), "Unknown channel");
  EXPECT_EQ(ToColorChannel(ColorMask::G), ColorChanel::G);
  EXPECT_EQ(ToColorChannel(ColorMask::Color), ColorChanel::A);
}

}  // namespace
}  // namespace morvaine::BwMath
