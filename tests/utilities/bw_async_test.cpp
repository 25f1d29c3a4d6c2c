#include "utilities/bw_async.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"
#include "utilities/async/example_routines.h"

namespace morvaine::BwAsync {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Owner : Component {};

class BwAsyncTest : public testing::Test {
 protected:
  BwAsyncTest() { Time::SetReal(0); }

  static void Frame(float seconds = 0.01f) {
    test::StepFrames(1, seconds);
    UpdateManagedRoutines();
  }

  static void RunToTheEnd() {
    while (GetActiveRoutinesCount() > 0) {
      Frame();
      std::this_thread::yield();
    }
  }

  TimedEnumeration::Action Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }

  std::vector<std::string> events;
};

Enumerator Busy(int* slices, double secondsEach) {
  while (true) {
    ++*slices;
    Time::SetReal(Time::Real() + secondsEach);
    co_yield CallAgain();
  }
}

Enumerator Statuses(int count) {
  for (int i = 0; i < count; ++i) co_yield "step " + std::to_string(i);
}

Enumerator Failing() {
  co_yield CallAgain("diving");
  throw std::runtime_error("leak");
}

Enumerator Delayed() {
  co_yield CallAfter(0.3f);
  co_yield CallAgain_StoreReturnData(7);
  co_yield CallAgain_StoreReturnData({});
}

Enumerator OnThread(std::function<void()> work, std::shared_ptr<void> /*heldByTheFrame*/ = {}) {
  co_yield CallAfter_Thread(work);
}

Enumerator Nesting() { co_yield Statuses(3); }

TEST_F(BwAsyncTest, TheOldestRoutineTakesTheBudgetAndNoneStarves) {
  int older = 0;
  int newer = 0;
  StartManagedRoutine(Busy(&older, 0.006));
  StartManagedRoutine(Busy(&newer, 0.006));
  for (int frame = 1; frame <= 2; ++frame) {
    Frame();
    EXPECT_EQ(older, 2 * frame);
    EXPECT_EQ(newer, frame);
    EXPECT_EQ(TimedEnumeration::TotalTimeUsedThisFrame(), 24);
  }

  _debugPauseRoutines = true;
  Frame();
  EXPECT_EQ(newer, 2);
}

TEST_F(BwAsyncTest, AStatusEndsTheStepAndACompletionMayStartAnotherRoutine) {
  const auto routine =
      StartManagedRoutine(Statuses(2), [&] { StartManagedRoutine(Statuses(0), Note("second")); });
  EXPECT_EQ(routine->Status(), "Starting: Statuses");
  Frame();
  EXPECT_EQ(routine->Status(), "step 0");
  Frame();
  Frame();
  EXPECT_TRUE(routine->DoneFully());
  EXPECT_EQ(GetActiveRoutinesCount(), 1);
  Frame();
  EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(BwAsyncTest, WaitsOutADelayAndHandsOverTheLatestResult) {
  int result = 0;
  StartManagedRoutine<int>(Delayed(), [&](int value) { result = value; });
  Frame();
  Frame(0.29f);
  EXPECT_EQ(result, 0);
  Frame(0.02f);
  EXPECT_EQ(result, 7);
}

TEST_F(BwAsyncTest, AFailureRunsOnlyTheExitAction) {
  const auto routine = StartManagedRoutine(Failing(), Note("done"));
  routine->onExit = Note("exit");
  Frame();
  EXPECT_TRUE(routine->StoppedOnError());
  EXPECT_EQ(routine->Status(), "Stopped and cancelled after Error after diving: leak");
  EXPECT_THAT(events, ElementsAre("exit"));
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre("Managed Exception in Timed Enumerator: Error after diving: leak"));
}

TEST_F(BwAsyncTest, AThrowingExitActionDoesNotStopCompletion) {
  StartManagedRoutine(Statuses(0), Note("done"))->onExit = [] { throw std::runtime_error("jam"); };
  Frame();
  EXPECT_THAT(events, ElementsAre("done"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Eception in OnExit")));
}

TEST_F(BwAsyncTest, ATasksExceptionIsLoggedAndTheRoutineResumes) {
  StartManagedRoutine(OnThread([] { throw std::runtime_error("overheated"); }), Note("done"));
  RunToTheEnd();
  EXPECT_THAT(events, ElementsAre("done"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("overheated")));
}

TEST_F(BwAsyncTest, ACancelledRoutineKeepsItsVariablesWhileItsTaskRuns) {
  std::promise<void> release;
  auto variable = std::make_shared<int>();
  const std::weak_ptr watch = variable;
  StartManagedRoutine(OnThread([go = release.get_future().share()] { go.wait(); },
                               std::exchange(variable, nullptr)));
  Frame();
  ManagedRoutines().front()->Cancel();
  Frame();
  EXPECT_EQ(GetActiveRoutinesCount(), 0);
  EXPECT_FALSE(watch.expired());

  release.set_value();
  while (!watch.expired()) {  // freed when a later routine goes
    StartManagedRoutine(Statuses(0));
    RunToTheEnd();
  }
}

TEST_F(BwAsyncTest, FinishingByTheYieldButtonRunsTheActionsOnce) {
  const auto routine = StartManagedRoutine(Statuses(0), Note("done"));
  routine->onExit = Note("exit");
  test::InspectorDriver(*routine).Click("Yield");
  Frame();
  EXPECT_THAT(events, ElementsAre("exit", "done"));
  EXPECT_EQ(GetActiveRoutinesCount(), 0);
}

TEST_F(BwAsyncTest, OnlyTheEngineRunsNestedRoutines) {
  StartTimedRoutine(Nesting(), SceneObject::Create("Owner").Add<Owner>(), Note("engine"));
  StartManagedRoutine(Nesting(), Note("managed"));
  Frame();
  Frame();
  EXPECT_THAT(events, ElementsAre("managed"));
  Frame();
  Frame();
  EXPECT_THAT(events, ElementsAre("managed", "engine"));
}

TEST_F(BwAsyncTest, OneEngineRoutineRunsForEachEnumerator) {
  const auto routine = std::make_shared<TimedEnumeration>();
  EXPECT_FALSE(routine->Start().Resume());

  Routine first = routine->Reset(Statuses(1)).Start(Note("first"));
  EXPECT_TRUE(first.Resume());
  EXPECT_FALSE(routine->Start(Note("refused")).Resume());
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre("No enumerator", "This enumerator is already running"));

  routine->Reset(Statuses(0));
  EXPECT_FALSE(first.Resume());
  EXPECT_FALSE(routine->Start(Note("second")).Resume());
  EXPECT_THAT(events, ElementsAre("second"));
}

TEST(ExampleRoutines, CalculatesPi) {
  EXPECT_EQ(CalculatePi_Test(10), "31415926535");
  EXPECT_EQ(CalculatePi_Test(800).substr(762, 7), "9999998");
}

}  // namespace
}  // namespace morvaine::BwAsync
