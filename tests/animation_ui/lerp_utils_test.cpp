/*
 * Checks the free functions that move a value towards a target by speed times frame time. The
 * fixture fixes the frame at 0.1 s, so a speed of 10 covers 1 unit in a call. The Is... forms also
 * report whether there was still something to move, and callers loop on that result.
 */
#include "animation_ui/lerp_utils.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace morvaine::LerpUtils {
namespace {

class MoveBySpeed : public testing::Test {
 protected:
  MoveBySpeed() { Time::BeginFrame(0.1f); }

  SceneObject& object = SceneObject::Create<RectTransform>("Object");
};

TEST_F(MoveBySpeed, MovesAtItsSpeedAndLandsExactly) {
  float value = 1e6f;
  EXPECT_FLOAT_EQ(LerpBySpeed(value, 0.1f, 1000), 1e6f - 100);
  // One step could cover 1e7, more than the distance, so the value must become the target itself.
  // Adding the difference to 1e6f would lose the 0.1 to rounding. The landing call still returns
  // true and the next one false.
  EXPECT_TRUE(IsLerpingBySpeed(value, 0.1f, 1e8f));
  EXPECT_EQ(value, 0.1f);
  EXPECT_FALSE(IsLerpingBySpeed(value, 0.1f, 1));
  EXPECT_NEAR(LerpBySpeed(5.0, 0.0, 10), 4, 1e-6);

  float portion = 0;
  EXPECT_TRUE(Approximately(LerpBySpeed(Vec2(0), Vec2(3, 4), 10, portion), Vec2(0.6f, 0.8f)));
  EXPECT_FLOAT_EQ(portion, 0.2f);
}

TEST_F(MoveBySpeed, AnglesAndRotationsGoTheShortWay) {
  // The short way from 350 to 10 is 20 degrees up, at 7 a step: 357, 364, then landing. The angle
  // is left at 370, not wrapped to 10.
  float angle = 350;
  int steps = 0;
  while (steps < 50 && LerpAngle_bySpeed(angle, 10, 70)) ++steps;
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(angle, 370);

  // A negated quaternion is the same rotation, so the sign must not send the turn the long way
  // round.
  const Quat turned = LerpBySpeed(Quat(), -AngleAxis(90, kUp), 450);
  EXPECT_NEAR(Angle(turned, AngleAxis(45, kUp)), 0, 0.01);
  EXPECT_FLOAT_EQ(glm::length(turned), 1);
}

TEST_F(MoveBySpeed, DirectionFirstHeadsForTheMeanLength) {
  // The lengths are 1 and 2, so the first aim is the target's direction at length 1.5. A zero
  // vector has no direction and heads straight for the target.
  const Vec3 from(1, 0, 0), to(0, 2, 0);
  EXPECT_TRUE(Approximately(LerpBySpeed_DirectionFirst(from, to, 1),
                            from + Normalized(Vec3(-1, 1.5f, 0)) * 0.1f));
  EXPECT_EQ(LerpBySpeed_DirectionFirst(from, to, 100), to);
  EXPECT_TRUE(Approximately(LerpBySpeed_DirectionFirst(Vec3(0), to, 1), Vec3(0, 0.1f, 0)));
}

TEST_F(MoveBySpeed, ColourFormsTreatAlphaDifferently) {
  float portion = 0;
  EXPECT_FLOAT_EQ(DistanceRgba(Color::Black(), Color::White()), 0.99f);
  // Only alpha differs here, and this form does not limit it: it lands at once, where LerpRgba
  // moves it by 0.1. LerpRgb leaves alpha alone.
  EXPECT_EQ(LerpBySpeed(Color::Clear(), Color::Black(), 1).a, 1);
  EXPECT_EQ(LerpRgb(Color::Clear(), Color::White(), 100, portion), Color(1, 1, 1, 0));
  EXPECT_FLOAT_EQ(LerpRgba(Color::Clear(), Color::Black(), 1, portion).a, 0.1f);
}

TEST_F(MoveBySpeed, AGraphicReportsItsLandingAFrameBeforeAGroup) {
  const std::vector<Ref<Graphic>> graphics{object.Add<Graphic>(), nullptr};
  // Alpha goes from 1 to 0.4 and then to 0. The second call lands and already returns false, while
  // the group below returns true on its landing call.
  EXPECT_TRUE(IsLerpingAlphaBySpeed(graphics, 0, 6));
  EXPECT_FALSE(IsLerpingAlphaBySpeed(graphics, 0, 6));
  EXPECT_EQ(graphics[0]->Alpha(), 0);

  auto& group = object.Add<CanvasGroup>();
  EXPECT_TRUE(IsLerpingAlphaBySpeed(group, 0, 100));
  EXPECT_FALSE(IsLerpingAlphaBySpeed(group, 0, 100));
}

TEST_F(MoveBySpeed, ALineIsActiveWhileEitherEndShows) {
  auto& line = object.Add<LineRenderer>();
  line.startColor.a = 0.1f;
  // Each step moves alpha by 0.6, so the start is gone after one step but the end needs two.
  for (const auto& [target, active] : {std::pair{0.0f, true}, {0.0f, false}, {1.0f, true}}) {
    LerpAlpha_DisableIfZero(line, target, 6);
    EXPECT_EQ(line.IsObjectActiveInHierarchy(), active);
  }
}

TEST_F(MoveBySpeed, ListsRunBackwardsAndSkipTheDead) {
  static std::string calls;
  struct View final : Component, IManageFading {
    explicit View(char id) : id(id) {}
    void FadeAway() override { calls += id; }
    // True only for the view called first. The list's result must keep that true although the view
    // called after it returns false.
    bool TryFadeIn() override { return (calls += id) == "c"; }
    char id;
  };
  auto& dead = object.Add<View>('b');
  const std::vector<IManageFading*> views{&object.Add<View>('a'), &dead, nullptr,
                                          &object.Add<View>('c')};
  DestroyNow(dead);
  EXPECT_TRUE(TryFadeIn(views));
  FadeAway(views);
  EXPECT_EQ(calls, "caca");
}

}  // namespace
}  // namespace morvaine::LerpUtils
