/*
 * Drives the logger with a clock set by hand, so that the counts and seconds in its messages are
 * exact. Held-back calls are counted and reported with the next message that gets through.
 */
#include "utilities/chill_logger.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/test_environment.h"

namespace morvaine::BwEngine {
namespace {

using testing::ElementsAre;

TEST(ChillLogger, IntervalReportsWhatItHeldBack) {
  ChillLogger logger("leak");
  for (int second = 1; second <= 13; ++second) {
    // The gap must exceed 5 seconds: after second 1 the calls at 2 to 6 are held back, and 7 logs
    // again.
    Time::SetReal(second);
    logger.Log_Interval(5);
  }
  EXPECT_THAT(test::TakeErrors(), ElementsAre("leak [at 1]", "leak [+ 5 calls] [6 s. later]",
                                              "leak [+ 5 calls] [6 s. later]"));
}

TEST(ChillLogger, EveryHoldsBackOneCallMoreThanItsCount) {
  Time::SetReal(2);
  ChillLogger every;
  ChillLogger once;
  for (int call = 1; call <= 15; ++call) {
    // The false sends these messages to Info; Log_Once reports an error.
    every.Log_Every(5, std::to_string(call), false);
    once.Log_Once();
  }
  EXPECT_THAT(test::TakeLog(LogLevel::Info),
              ElementsAre("1 [at 2]", "8 [+ 6 calls] [0 s. later]", "15 [+ 6 calls] [0 s. later]"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("error [at 2]"));
}

TEST(ChillLogger, LogsOncePerKeyAndLevel) {
  SceneObject& hull = SceneObject::Create("Hull");
  ChillLogger::LogErrorOnce("first", "key", &hull);
  // The builder throws if it runs, which proves that a used key skips building the text.
  ChillLogger::LogErrorOnce([]() -> std::string { throw std::logic_error("built"); }, "key");
  DestroyNow(hull);
  // The level is part of the key, so this still logs. The object is destroyed by now, and its name
  // is left off.
  ChillLogger::LogWarningOnce("warned", "key", &hull);
  ChillLogger::LogWarningOnce("again", "key");
  EXPECT_THAT(test::TakeErrors(), ElementsAre("first (Hull)"));
  EXPECT_THAT(test::TakeLog(LogLevel::Warning), ElementsAre("warned"));
}

}  // namespace
}  // namespace morvaine::BwEngine
