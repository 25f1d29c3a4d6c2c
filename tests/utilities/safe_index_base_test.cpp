/*
 * Keys match only with equal index and identical runtime class, and never match null.
 */
#include "utilities/safe_index_base.h"

#include <gtest/gtest.h>

namespace morvaine {
namespace {

struct Key : SafeIndexBase {};
struct NarrowerKey : Key {};

TEST(SafeIndexBase, NeedsTheSameIndexAndExactlyTheSameClass) {
  Key key;
  EXPECT_TRUE(key.SameAs(Key()));
  EXPECT_FALSE(key.SameAs(NarrowerKey()));
  EXPECT_FALSE(key.SameAs(nullptr));
  // A new key's index is not 0.
  key.index = 0;
  EXPECT_FALSE(key.SameAs(Key()));
}

}  // namespace
}  // namespace morvaine
