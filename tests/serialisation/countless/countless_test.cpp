#include "serialisation/countless/countless.h"

#include <gmock/gmock.h>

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
    const int value = step / 1000 % 2 == 0 ? static_cast<int>(random() % 3) : 0;
    array.Set(index, value);
    model[index] = value;
    if (value == 0) model.erase(index);

    if (step % 50 != 0) continue;
    const Countless<int> copy = array;
    std::vector<std::pair<const int, int>> listed;
    for (const int stored : copy) listed.emplace_back(copy.currentEnumerationIndex, stored);
    ASSERT_THAT(listed, testing::ElementsAreArray(model));
    ASSERT_EQ(array.CountForInspector(), std::ssize(model));
    for (const auto& [key, stored] : model) ASSERT_EQ(array[key], stored);
  }
}

TEST(Countless, IsOnlyAsDeepAsItsIndexesNeed) {
  Countless<bool> array;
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
  EXPECT_THROW(array.Set(-1, false), std::out_of_range);
  EXPECT_FALSE(array[-1]);
  EXPECT_EQ(array.CountForInspector(), 2);
}

TEST(Countless, ReusesTheLowestFreeSlot) {
  Countless<std::string> array;
  array.Set(10, "a");
  array.Set(20, "b");
  array.Set(10, "");
  array.Set(30, "c");
  EXPECT_THAT(array.GetAllObjsNoOrder(), ElementsAre("c", "b"));
}

TEST(Countless, TheAbsentRotationIsAllZeroNotIdentity) {
  Countless<Quat> array;
  EXPECT_EQ(array[3], Quat(0, 0, 0, 0));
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
    array.Clear();
    array.Set(3, 30);
  }
  EXPECT_THAT(seen, ElementsAre(10, 20));
}

TEST(UnNullable, ReadingCreatesAndAddingSkipsWhatExists) {
  UnNullable<std::string> array;
  array[0] = "kept";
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
  EXPECT_THAT(seen, ElementsAre(9, 2));
}

}  // namespace
}  // namespace morvaine
