/*
 * Checks rounding, rotations, vectors, random rotations, curves and colour text, mainly through
 * tables of inputs and expected results. Many rows sit at a limit: ties, zero vectors, NaN, the
 * ends of the integer range, times outside a curve. Rotations and directions are compared with a
 * tolerance, as exact floats would be too strict. The test that edits a curve runs as one
 * sequence, where each index depends on the edits before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace morvaine {
namespace {

TEST(Math, RoundsTiesToEvenAndSaturates) {
  // Casting 1e30 or NAN straight to int32_t is undefined in C++, so these need results of their
  // own.
  const struct {
    double value;
    int32_t rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {-2.5, -2}, {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

TEST(Math, RotationsAreLeftHandedAndSurviveEulerAngles) {
  EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * kForward, kRight));
  // The rotations are compared, not the angles, because different angles can give the same
  // rotation. At a pitch of 90 the other two turn about one axis and cannot be told apart.
  for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 200, 91), Vec3(90, 40, 0)}) {
    EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.1f);
  }
  // The short way from 350 to 30 crosses zero and is 40 degrees long, so its middle is 10;
  // averaging the numbers would give 190.
  EXPECT_NEAR(ToEuler(Lerp(FromEuler({0, 0, 350}), FromEuler({0, 0, 30}), 0.5f)).z, 10, 0.01f);
}

TEST(Math, DegenerateInputGivesNoNaN) {
  EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
  EXPECT_EQ(Normalized(Quat(0, 0, 0, 0)), Quat());
  // Forward and up coincide here, which leaves the roll open, so only the forward direction is
  // checked.
  for (const Vec3& axis : {kUp, -kUp, kRight}) {
    EXPECT_TRUE(Approximately(LookRotation(axis, axis) * kForward, axis));
  }
}

TEST(Math, OrthoNormalizeGivesAUnitPerpendicularPairEvenFromDegenerateInput) {
  const struct {
    Vec3 normal, tangent;
    Vec3 expectedNormal;
  } cases[] = {
      {{0, 3, 0}, {2, 5, 0}, kUp},  // the tangent loses its part along the normal
      {{0, 0, 0}, {1, 0, 0}, kUp},  // no normal
      {{0, 2, 0}, {0, 0, 0}, kUp},  // no tangent
      {{1, 1, 0}, {-2, -2, 0}, Normalized(Vec3(1, 1, 0))},  // a tangent along the normal
      {{0, 0, 1}, {0, 0, 1e-9f}, kForward},
  };
  for (const auto& c : cases) {
    Vec3 normal = c.normal, tangent = c.tangent;
    OrthoNormalize(normal, tangent);
    EXPECT_TRUE(Approximately(normal, c.expectedNormal));
    EXPECT_NEAR(glm::length(tangent), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(normal, tangent), 0, 1e-5f);
  }
  Vec3 normal = kUp, tangent(2, 5, 0);
  OrthoNormalize(normal, tangent);
  // Taking away the part along the normal turns (2, 5, 0) into (2, 0, 0), which has unit length as
  // kRight.
  EXPECT_TRUE(Approximately(tangent, kRight));
}

TEST(Math, ClosestPowerOfTwoRoundsEitherWay) {
  // Ties go up: 3, 6 and 12 lie midway between two powers. INT32_MAX is closest to 2^31, which
  // does not fit, so it gets 2^30.
  const struct {
    int32_t value, power;
  } cases[] = {{-5, 1},
               {0, 1},
               {1, 1},
               {2, 2},
               {3, 4},
               {5, 4},
               {6, 8},
               {11, 8},
               {12, 16},
               {1000, 1024},
               {1 << 30, 1 << 30},
               {INT32_MAX, 1 << 30}};
  for (const auto& c : cases) EXPECT_EQ(ClosestPowerOfTwo(c.value), c.power) << c.value;
}

TEST(Math, RandomRotationsSpreadEvenly) {
  Random::Seed(7);
  // Uniform rotations turn +z onto points spread evenly over the sphere, so each half-space
  // along an axis gets about half of them.
  Vec3 sum(0);
  int above = 0;
  constexpr int kCount = 4000;
  for (int i = 0; i < kCount; ++i) {
    const Quat q = Random::Rotation();
    ASSERT_NEAR(glm::length(q), 1, 1e-5f);
    const Vec3 turned = q * kForward;
    sum += turned;
    above += turned.y > 0;
  }
  EXPECT_LT(glm::length(sum / float(kCount)), 0.05f);
  // The margin is 160 around 2000, about five standard deviations of a fair split.
  EXPECT_NEAR(above, kCount / 2, kCount * 0.04);
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsBeyondTheEnds) {
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  const AnimationCurve line = AnimationCurve::Linear(2, 4);
  const AnimationCurve bent({{1, 1, 0, 0}, {0, 0, 0, 0}});  // sorted when made
  // An infinite tangent out of the first key holds its value until the next key's time.
  const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
  const struct {
    const AnimationCurve& curve;
    float time, value;
  } cases[] = {
      {line, 0.25f, 2.5f},
      {line, -1, 2},
      {line, 7, 4},
      // Flat at both keys: smoothstep.
      {bent, 0.5f, 0.5f},
      {bent, 0.25f, 0.15625f},
      {bent, 0.75f, 0.84375f},
      {step, 0.99f, 1},
      {step, 1, 5},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurve, KeysStayInTimeOrderAsTheyAreEdited) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey({1, 10}), 0);
  EXPECT_EQ(curve.AddKey({0, 0}), 0);
  EXPECT_EQ(curve.AddKey({2, 0}), 2);
  EXPECT_EQ(curve.AddKey({1, 20}), 1) << "the same time replaces";
  EXPECT_EQ(curve.KeyCount(), 3);
  // The slopes on either side are 20 and -20 and cancel out; the first key has one neighbour and
  // takes that slope, 20.
  curve.SmoothTangents(1);
  EXPECT_EQ(curve.Keys()[1].outTangent, 0);
  curve.SmoothTangents(0);
  EXPECT_EQ(curve.Keys()[0].inTangent, 20);
  // Returns the key's new index, since moving it to time 3 puts it last.
  EXPECT_EQ(curve.MoveKey(0, {3, 1}), 2);
  EXPECT_EQ(curve.Keys().front().time, 1);
  curve.RemoveKey(0);
  EXPECT_EQ(curve.KeyCount(), 2);
  EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
  EXPECT_THROW(curve.MoveKey(-1, {}), std::out_of_range);
}

TEST(Math, ColoursSurviveHexText) {
  EXPECT_EQ(ToHexRgba(*ParseHexColor("#12aBef80")), "12ABEF80");
  EXPECT_EQ(ToHexRgba({2, -1, NAN, 1}), "FF0000FF");
  // "#-12345" has the right length, but a sign is not a hex digit, even though common number
  // parsers accept one.
  for (const char* bad : {"", "123456", "#12345", "#12345G", "#-12345"}) {
    EXPECT_FALSE(ParseHexColor(bad)) << bad;
  }
}

}  // namespace
}  // namespace morvaine
