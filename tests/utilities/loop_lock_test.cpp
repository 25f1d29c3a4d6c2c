/*
 * Tests a guard against re-entry that is either held or free and keeps no count of its holders.
 */
#include "utilities/loop_lock.h"

#include <gmock/gmock.h>

#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::ElementsAre;

TEST(LoopLock, RunSkipsReentryAndUnlocksAfterAnException) {
  LoopLock lock;
  EXPECT_THROW(lock.Run([&] {
    // The outer Run holds the lock, so this body must be skipped without an error.
    lock.Run([] { ADD_FAILURE() << "entered twice"; });
    throw std::runtime_error("failed");
  }),
               std::runtime_error);
  EXPECT_TRUE(lock.Unlocked());
}

TEST(LoopLock, HoldsAreNotCounted) {
  LoopLock lock;
  const auto first = lock.Lock();
  // A copy starts out unlocked.
  EXPECT_TRUE(LoopLock(lock).Unlocked());
  // Locking again logs an error, and disposing this second hold frees the lock although the first
  // still exists.
  lock.Lock().Dispose();
  EXPECT_TRUE(lock.Unlocked());

  lock.LogErrorOnce("first");
  lock.LogErrorOnce("second");
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre("Should check it is Unlocked before calling a Lock", "first"));
}

}  // namespace
}  // namespace morvaine
