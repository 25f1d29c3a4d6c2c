/*
 * Runs AnimationGateLock through whole waits on the engine's clock and counts the frames until it
 * opens. A wait begins with StartWait, delays added after that can hold it, and
 * CheckForWaitFinished is polled before each new frame. The time scale is 0 in the first test, so
 * the counts there rest on unscaled time.
 */
#include "animation_ui/animation_gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using testing::ElementsAre;

/// In frames of an eighth of a second.
int FramesToFinish(AnimationGateLock& gate) {
  int frames = 0;
  for (; frames < 1000 && !gate.CheckForWaitFinished(); ++frames) Time::BeginFrame(0.125f);
  return frames;
}

TEST(AnimationGate, WaitsForFramesTimeAndDelaysEvenWhilePaused) {
  // A wait that nothing holds still takes 5 frames. A minWait of 1 takes 1 / 0.125 = 8, and a
  // delay of 2 takes 16, which a maxWait of 0 does not cut short. With a maxWait of 10, frame 80
  // only reaches the limit and frame 81 passes it.
  const struct {
    float minWait, maxWait, delay;
    int frames;
  } cases[] = {{0, -1, 0, 5}, {1, -1, 0, 8}, {0, 0, 2, 16}, {0, 10, 100, 81}};
  Time::SetScale(0);
  for (const auto& c : cases) {
    AnimationGateLock gate(c.minWait, c.maxWait);
    const auto delay = std::make_shared<AnimationDelaySimple>();
    delay->maxTime = c.delay;
    gate.StartWait();
    gate.Add(delay);
    EXPECT_EQ(FramesToFinish(gate), c.frames);
    EXPECT_FALSE(gate.Contains(*delay));
  }
}

TEST(AnimationGate, IsNotHeldByADelayThatIsDoneGoneOrFromBeforeTheWait) {
  AnimationGateLock gate;
  const auto early = std::make_shared<AnimationDelaySimple>();
  const auto done = std::make_shared<AnimationDelaySimple>();
  done->done = true;
  gate.Add(early);
  gate.StartWait();
  gate.Add(done);
  gate.Add(done);
  // The only owner dies with this statement. A gate that shared ownership would be held by this
  // delay, which is never done.
  gate.Add(std::make_shared<AnimationDelaySimple>());
  EXPECT_EQ(InspectorDriver(gate).Count("AnimationDelaySimple"), 1);
  EXPECT_EQ(FramesToFinish(gate), 5);
}

TEST(AnimationGate, TakesOneCallbackForEachWait) {
  AnimationGateLock gate;
  gate.StartWait();
  StepFrames(3);
  // The callback joins the wait in progress without restarting it: 3 frames are spent, so 2 of the
  // 5 remain.
  gate.StartWait([&] {
    gate.StartWait();
    throw std::runtime_error("from the callback");
  });
  gate.StartWait([] { ADD_FAILURE(); });
  EXPECT_EQ(FramesToFinish(gate), 2);

  const auto refused = "New Start Wait initiated before first one is done";
  EXPECT_THAT(TakeErrors(), ElementsAre(refused, refused, "from the callback"));
  EXPECT_FALSE(gate.IsWaiting());
  gate.StartWait();
  EXPECT_EQ(gate.RequestVersion(), 3);
}

}  // namespace
}  // namespace morvaine::test
