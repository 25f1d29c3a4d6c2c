/*
 * Measures intervals on a clock that the tests set by hand, so the expected times are exact. The
 * clock must be set before a timer starts and moved before it is read.
 */
#include "utilities/timer.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/test_environment.h"
#include "utilities/performance_timer.h"

namespace morvaine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Timer, LogsOnlyAboveItsThresholdInWholeSeconds) {
  Time::SetReal(0);
  DeRader::Timer timer;
  timer.Start("dive");
  Time::SetReal(2.9);
  // The text is returned even when nothing is logged: 2.9 seconds count as 2, which is not above
  // the threshold of 2.
  EXPECT_EQ(timer.End_Restart("first", true, 2.0f), "first: dive->2.90 seconds  (0.05 min)");
  Time::SetReal(6);
  timer.End_Restart("second", true, 2.0f);
  EXPECT_THAT(test::TakeLog(LogLevel::Info), ElementsAre("second: 3.10 seconds  (0.05 min)"));
}

TEST(Timer, CollectsSectionsUnderDistinctKeys) {
  Time::SetReal(0);
  DeRader::Timer timer;
  timer.Start_Dictionary("load");
  Time::SetReal(3);
  timer.End_Restart_Dictionary("load");
  Time::SetReal(9);
  // The restart reuses the name "load", so the second section, from 3 to 9, is stored as "load1".
  EXPECT_THAT(*timer.End_Dictionary(), ElementsAre(Pair("load", "3.00 seconds  (0.05 min)"),
                                                   Pair("load1", "6.00 seconds  (0.10 min)")));
  EXPECT_TRUE(timer.TimingDictionary().empty());
}

TEST(PerformanceTimer, KeepsStatisticsOfClosedIntervals) {
  BwUtils::PerformanceTimer timer("hits");
  Time::BeginFrame(0.26f);
  for (const float count : {3.0f, 5.0f, 4.0f}) {
    timer.AddYield(count - 1);
    // Four quarter-second updates close one interval, which counts one more than AddYield was
    // given: 3, 5 and 4 average 4.
    for (int frame = 0; frame < 4; ++frame) timer.Update(0.25f);
  }
  EXPECT_EQ(timer.NameForDisplayKRIN(), "Avg hits: 4.00/sec [3 - 5] (3) ");
}

}  // namespace
}  // namespace morvaine
