/*
 * Tests Countless, a sparse array held as a tree with eight children to a node, and its relatives
 * UnNullable and UnNullableLists. The two random tests make the same edits to a Countless and to a
 * std::map and then compare contents, order and count; the second also predicts the depth of the
 * tree with DepthRule. A default value means absent, so storing 0 in a Countless<int> removes the
 * entry, and the map has to erase it too. The seeds are fixed, so a failure can be repeated.
 */
#include "serialisation/countless/countless.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>

#include "serialisation/countless/un_nullable.h"

namespace morvaine {
namespace {

using testing::ElementsAre;

TEST(Countless, AgreesWithAMapThroughRandomEdits) {
  std::mt19937 random(2);
  Countless<int> array;
  std::map<int, int> model;
  for (int step = 0; step < 20'000; ++step) {
    // Few distinct indexes, at every depth, so that the tree keeps growing and shrinking.
    const int index = static_cast<int>(random() % 4) << (random() % 29);
    // Stretches of a thousand steps take turns: one stores 0, 1 or 2, the next stores nothing but
    // 0, so that the array empties again.
    const int value = step / 1000 % 2 == 0 ? static_cast<int>(random() % 3) : 0;
    array.Set(index, value);
    model[index] = value;
    if (value == 0) model.erase(index);

    if (step % 50 != 0) continue;
    const Countless<int> copy = array;
    std::vector<std::pair<const int, int>> listed;
    // The loop runs over the copy, and the index that goes with each value is read from the copy
    // as well.
    for (const int stored : copy) listed.emplace_back(copy.currentEnumerationIndex, stored);
    ASSERT_THAT(listed, testing::ElementsAreArray(model));
    ASSERT_EQ(array.CountForInspector(), std::ssize(model));
    for (const auto& [key, stored] : model) ASSERT_EQ(array[key], stored);
  }
}

/// The depth that the rules give: a tree deepens to hold a new index, and flattens only after a
/// removal that empties a child of the root, while everything lies in the root's first slot.
struct DepthRule {
  int depth = 0;
  std::int64_t max = 8;

  // An index has to be below max. For 1000 the limit goes from 8 through 64 and 512 to 4096, which
  // is a depth of 3.
  void Stored(int index) {
    for (; index >= max; max *= 8) ++depth;
  }
  // share is the span of one child of the root. With max at 4096 it is 512, so removing 1000 asks
  // whether anything is left from 512 to 1023. If not, and just 5 remains, max falls through 512
  // and 64 to 8 and the depth to 0. When nothing at all is left the depth stays as it was.
  void Removed(int index, const std::map<int, int>& left) {
    const std::int64_t share = max / 8;
    const auto sibling = left.lower_bound(static_cast<int>(index / share * share));
    if (depth == 0 || (sibling != left.end() && sibling->first / share == index / share)) return;
    for (; depth > 0 && !left.empty() && left.rbegin()->first < max / 8; max /= 8) --depth;
  }
};

TEST(Countless, LargeArraysAgreeWithAMapThroughRunsOfEdits) {
  std::mt19937 random(5);
  Countless<int> array;
  Countless<int> other;  // takes the nodes that `array` gives back, and gives them again
  std::map<int, int> model;
  DepthRule rule;
  const auto store = [&](int index) {
    // Adding 1 keeps the value from being 0, which would remove the entry instead of storing it.
    const int value = static_cast<int>(random() % 1000) + 1;
    array.Set(index, value);
    model[index] = value;
    rule.Stored(index);
  };
  const auto remove = [&](int index) {
    // An index that is not held is skipped, since the rule may flatten only after a real removal.
    if (model.erase(index) == 0) return;
    array.Set(index, 0);
    rule.Removed(index, model);
  };
  const auto check = [&](int index) {
    const auto found = model.find(index);
    ASSERT_EQ(array.Get(index), found == model.end() ? 0 : found->second) << index;
  };
  const auto expectListed = [&](const Countless<int>& listed) {
    std::vector<int> indexes;
    const std::vector<int> values = listed.GetAllObjs(indexes);
    // Equal sizes are settled first, because the loop below moves through the map without testing
    // for its end.
    ASSERT_EQ(indexes.size(), model.size());
    auto expected = model.begin();
    for (std::size_t i = 0; i < indexes.size(); ++i, ++expected) {
      ASSERT_EQ(indexes[i], expected->first);
      ASSERT_EQ(values[i], expected->second);
    }
  };
  for (int round = 0; round < 400; ++round) {
    // Runs of neighbouring indexes, far apart, as a large array holds them, within a reach that
    // varies so that the tree deepens and flattens by several levels at a time.
    const int bits = std::array{12, 15, 18, 21, 24, 27, 30}[random() % 7];
    // The widest reach is MaxIndex itself, the largest index that Set accepts.
    const int reach = bits == 30 ? CountlessBase::MaxIndex : 1 << bits;
    const int start = static_cast<int>(random() % static_cast<unsigned>(reach));
    const int end =
        std::min(start + static_cast<int>(random() % 3000) + 1, CountlessBase::MaxIndex);
    // Rounds only store until there are 5000 entries. After that, six kinds in ten store a run,
    // two remove one, one cuts off everything from reach / 8 upwards, and one stores and removes a
    // single far index.
    const unsigned kind = model.size() < 5000 ? 0 : random() % 10;
    if (kind < 6) {
      for (int index = start; index < end; ++index) store(index);
    } else if (kind < 8) {
      for (int index = start; index < end; ++index) remove(index);
    } else if (kind == 8) {
      while (!model.empty() && model.rbegin()->first >= reach / 8) remove(model.rbegin()->first);
    } else {
      // An index equal to reach lies just past a power of two in most rounds: 4096 needs a limit
      // of 32768, so the tree may deepen for this one entry and flatten again at once.
      store(reach);
      remove(reach);
    }
    // Half of these calls store and half remove, so other keeps taking and returning nodes between
    // the rounds.
    for (int index = 0; index < 200; ++index) {
      other.Set(static_cast<int>(random() % (1 << 16)), static_cast<int>(random() % 2));
    }

    ASSERT_EQ(array.CountForInspector(), std::ssize(model));
    ASSERT_EQ(array.Depth(), rule.depth);
    // The margin of 64 on both sides catches an edit that spills over the ends of the run.
    for (int index = std::max(start - 64, 0); index < end + 64; ++index) check(index);
    for (int probe = 0; probe < 1000; ++probe) check(static_cast<int>(random() % (1 << 24)));
    if (round % 50 == 49) expectListed(Countless<int>(array));
  }

  // Emptied and filled again: a copy, which is built up from nothing, and then the array itself.
  for (int index = 1 << 20; index < (1 << 20) + 10'000; ++index) store(index);
  // model is cleared and refilled for both arrays, so the old keys are kept here.
  const std::map<int, int> stored = model;
  Countless<int> copy = array;
  for (Countless<int>* emptied : {&copy, &array}) {
    emptied->Clear();
    model.clear();
    int nth = 0;
    for (const auto& [key, value] : stored) {
      // One key in 97 comes back with the value 5. Each other key must then read as 0, which would
      // fail if a reused node still held values from before Clear.
      if (nth++ % 97 == 0) emptied->Set(key, model[key] = 5);
    }
    for (int index = 0; index < 5000; ++index) other.Set(index, 1);
    for (const auto& [key, value] : stored) {
      ASSERT_EQ(emptied->Get(key), model.contains(key) ? 5 : 0);
    }
    expectListed(*emptied);
  }
}

TEST(Countless, IsOnlyAsDeepAsItsIndexesNeed) {
  Countless<bool> array;
  // Storing the default value in an empty array must not deepen it, although 5000 is far past the
  // first limit of 8.
  array.Set(5000, false);
  EXPECT_EQ(array.Depth(), 0);
  array.Set(5, true);
  array.Set(1000, true);
  EXPECT_EQ(array.Max(), 4096);
  array.Set(1000, false);
  EXPECT_EQ(array.Max(), 8);
  EXPECT_TRUE(array[5]);

  array.Set(CountlessBase::MaxIndex, true);
  EXPECT_THROW(array.Set(CountlessBase::MaxIndex + 1, true), std::out_of_range);
  // Writing to a negative index throws even for the default value, while reading one just gives
  // the default.
  EXPECT_THROW(array.Set(-1, false), std::out_of_range);
  EXPECT_FALSE(array[-1]);
  // The two entries are 5 and MaxIndex; the refused calls added nothing.
  EXPECT_EQ(array.CountForInspector(), 2);
}

TEST(Countless, ReusesTheLowestFreeSlot) {
  Countless<std::string> array;
  array.Set(10, "a");
  array.Set(20, "b");
  array.Set(10, "");
  array.Set(30, "c");
  // Index 10 took the first slot and 20 the second. Giving up 10 opened the first again, and 30
  // moved into it.
  EXPECT_THAT(array.GetAllObjsNoOrder(), ElementsAre("c", "b"));
}

TEST(Countless, TheAbsentRotationIsAllZeroNotIdentity) {
  Countless<Quat> array;
  EXPECT_EQ(array[3], Quat(0, 0, 0, 0));
  // Quat takes w first, so this is the identity rotation, and it counts as a stored value.
  array.Set(3, Quat(1, 0, 0, 0));
  EXPECT_FALSE(array.IsDefault());
}

TEST(Countless, ALoopSeesTheValuesFromWhenItBegan) {
  Countless<int> array;
  array.Set(1, 10);
  array.Set(2, 20);
  std::vector<int> seen;
  for (const int value : array) {
    seen.push_back(value);
    // Both changes happen during the first pass, yet 20 still follows and 30 never shows up.
    array.Clear();
    array.Set(3, 30);
  }
  EXPECT_THAT(seen, ElementsAre(10, 20));
}

TEST(UnNullable, ReadingCreatesAndAddingSkipsWhatExists) {
  UnNullable<std::string> array;
  array[0] = "kept";
  // Reading is enough to create an entry at 1, whereas GetIfExists leaves 2 missing. That makes 2
  // the first index AddNew can take.
  array.Get(1);
  EXPECT_EQ(array.GetIfExists(2), nullptr);
  EXPECT_EQ(array.AddNew(), 2);
  EXPECT_EQ(array.firstFree, 3);
  EXPECT_EQ(array[0], "kept");
  EXPECT_THROW(array[-1], std::out_of_range);
}

TEST(UnNullableLists, LoopsInStorageOrder) {
  UnNullableLists<int> lists;
  lists[9]->push_back(9);
  lists[2]->push_back(2);
  EXPECT_EQ(lists[-1], nullptr);
  std::vector<int> seen;
  for (const auto& list : lists) seen.push_back(list->at(0));
  // The lists come in the order in which they were created, 9 before 2, and not by index.
  EXPECT_THAT(seen, ElementsAre(9, 2));
}

}  // namespace
}  // namespace morvaine
