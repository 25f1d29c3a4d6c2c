#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace morvaine {
namespace {

TEST(Math, RoundsTiesToEvenAndSaturates) {
  const struct {
    double value;
    int32_t rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {-2.5, -2}, {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

TEST(Math, RotationsAreLeftHandedAndSurviveEulerAngles) {
  EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * kForward, kRight));
  for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 200, 91), Vec3(90, 40, 0)}) {
    EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.1f);
  }
  EXPECT_NEAR(ToEuler(Lerp(FromEuler({0, 0, 350}), FromEuler({0, 0, 30}), 0.5f)).z, 10, 0.01f);
}

TEST(Math, DegenerateInputGivesNoNaN) {
  EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
  EXPECT_EQ(Normalized(Quat(0, 0, 0, 0)), Quat());
  for (const Vec3& axis : {kUp, -kUp, kRight}) {
    EXPECT_TRUE(Approximately(LookRotation(axis, axis) * kForward, axis));
  }
}

TEST(Math, ColoursSurviveHexText) {
  EXPECT_EQ(ToHexRgba(*ParseHexColor("#12aBef80")), "12ABEF80");
  EXPECT_EQ(ToHexRgba({2, -1, NAN, 1}), "FF0000FF");
  for (const char* bad : {"", "123456", "#12345", "#12345G", "#-12345"}) {
    EXPECT_FALSE(ParseHexColor(bad)) << bad;
  }
}

}  // namespace
}  // namespace morvaine
