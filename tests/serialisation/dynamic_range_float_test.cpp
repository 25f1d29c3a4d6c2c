/*
 * Checks how a ranged number's focus window follows its value, how its fields survive encoding,
 * and how inspector edits move its limits. Focus and Stored pack the fields into vectors, so one
 * expectation compares them together.
 */
#include "serialisation/dynamic_range_float.h"

#include <gtest/gtest.h>

#include "serialisation/cfg/cfg.h"
#include "support/inspector_driver.h"

namespace morvaine::BwUtils {
namespace {

Vec2 Focus(const DynamicRangeFloat& number) { return {number.dynamicMin, number.dynamicMax}; }
Vec3 Stored(const DynamicRangeFloat& number) { return {number.min, number.Value(), number.max}; }

TEST(DynamicRangeFloat, ZoomsAboutItsValueAndWidensToTakeOneIn) {
  DynamicRangeFloat number(0, 10, 5);
  number.UpdateRange(0.3f);
  EXPECT_EQ(Focus(number), Vec2(3.5f, 6.5f));
  number.UpdateRange(3);
  EXPECT_EQ(Focus(number), Vec2(0.5f, 9.5f));
  // Half the focus is 5 * 0.3 = 1.5, then 1.5 * 3 = 4.5. Around 12 the lower end is 12 - 4.5 =
  // 7.5, and the upper end stops at 12 instead of reaching 16.5.
  number.SetValue(12);
  EXPECT_EQ(Focus(number), Vec2(7.5f, 12));
}

TEST(DynamicRangeFloat, ASavedZeroReadsBackAsZero) {
  EXPECT_EQ(DynamicRangeFloat(0, 1, 0).Encode().ToString(), "x|1|1|");
  for (DynamicRangeFloat saved : {DynamicRangeFloat(0, 1, 0), DynamicRangeFloat(-4, 0, -1),
                                  DynamicRangeFloat(2, 8, 3), DynamicRangeFloat(0, 0, 0)}) {
    // No field starts at zero, so a zero that the text leaves out and Decode fails to restore
    // would show.
    DynamicRangeFloat read(0.1f, 4.5f, 3);
    read.Decode(saved.Encode().ToString());
    EXPECT_EQ(Stored(read), Stored(saved));
    EXPECT_EQ(Focus(read), Focus(saved));
  }
}

TEST(DynamicRangeFloat, EditingTheRangeDragsTheOtherEndAndTheValueAlong) {
  DynamicRangeFloat number(0, 10, 5);
  test::InspectorDriver ui(number);
  EXPECT_FALSE(ui.Click("Edit Range"));
  EXPECT_TRUE(ui.Type("Range: [", "20"));
  // A minimum of 20 passes the old maximum, which moves to 20 + 10 and so keeps the width.
  EXPECT_EQ(Stored(number), Vec3(20, 20, 30));
  EXPECT_TRUE(ui.Type("Range: [", "4", 1));
  EXPECT_EQ(Stored(number), Vec3(4, 4, 4));
}

}  // namespace
}  // namespace morvaine::BwUtils
