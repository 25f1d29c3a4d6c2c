/*
 * Checks sparse arrays that are indexed by non-negative ints and store just the entries in use.
 * The tests fill an array, compare its encoded text and read that text back, which replaces the
 * earlier contents. CountlessInt and CountlessCfg write parallel lists of indexes and values,
 * while CountlessBool writes the indexes of set flags. The generic Countless helpers and
 * UnNullableCfgLists use the index itself as the tag of a record.
 */
#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "serialisation/cfg/cfg_fixtures.h"
#include "serialisation/cfg/countless_bool.h"
#include "serialisation/cfg/countless_cfg.h"
#include "serialisation/cfg/countless_int.h"

namespace morvaine::test {
namespace {

using testing::ElementsAre;

TEST(CountlessInt, AddingKeepsAnEntryThatSettingZeroRemoves) {
  CountlessInt array;
  array.Add(7, 3);
  array.Add(7, 3);
  EXPECT_EQ(array[7], 6);
  // The sum returns to 0 (3 + 3 - 6), yet the entry remains and the array isn't at its default.
  // Set with 0 is what removes it.
  array.Add(7, -6);
  EXPECT_FALSE(array.IsDefault());
  array.Set(7, 0);
  EXPECT_TRUE(array.IsDefault());
  EXPECT_THROW(array.Add(-1, 1), std::out_of_range);
}

TEST(CountlessInt, IsStoredAsIndexesAndValues) {
  const std::string_view text = "inds|13|e|1|3|e|2|10||vals|12|e|1|7|e|1|2||last|1|0|";
  CountlessInt array;
  // Index 99 is absent from the text, so it must be gone after Decode. The two lists pair up by
  // position: index 3 gets 7 and index 10 gets 2.
  array.Set(99, 1);
  array.Decode(text);
  EXPECT_EQ(array[10], 2);
  EXPECT_EQ(array.Encode().ToString(), text);
  // Values without indexes belong nowhere. The array ends up empty instead of keeping the entries
  // of the previous read.
  array.Decode("vals|6|e|1|7||");
  EXPECT_TRUE(array.IsDefault());
}

TEST(CountlessInt, ALargeArrayWritesTheSameTextWhateverTheOrderItWasFilledIn) {
  // The constant seed repeats the same indexes and values on each run.
  std::mt19937 random(3);
  std::map<int, int> model;
  for (int run = 0; run < 20; ++run) {
    const int start = static_cast<int>(random() % (1 << 26));
    for (int index = start; index < start + 700; ++index) {
      // The + 1 keeps values within 1 to 100, because setting 0 would remove the entry. Runs may
      // overlap; the map then keeps the latest value, so each index occurs once in entries.
      model[index] = static_cast<int>(random() % 100) + 1;
    }
  }
  std::vector<std::pair<int, int>> entries(model.begin(), model.end());
  CountlessInt ascending;
  CountlessBool flags;
  for (const auto& [index, value] : entries) ascending.Set(index, value);
  std::ranges::shuffle(entries, random);
  CountlessInt shuffled;
  for (const auto& [index, value] : entries) {
    shuffled.Set(index, value);
    flags.Set(index, true);
  }

  const std::string text = ascending.Encode().ToString();
  EXPECT_EQ(shuffled.Encode().ToString(), text);
  CountlessInt decoded;
  decoded.Decode(text);
  std::vector<int> indexes, values;
  decoded.GetItAll(indexes, values);
  ASSERT_EQ(indexes.size(), model.size());
  // at() throws for an index that was never set, so a stray index fails the test as surely as a
  // wrong value.
  for (std::size_t i = 0; i < indexes.size(); ++i) ASSERT_EQ(model.at(indexes[i]), values[i]);
  EXPECT_EQ(decoded.Encode().ToString(), text);

  const std::string flagText = flags.Encode().ToString();
  CountlessBool decodedFlags;
  decodedFlags.Decode(flagText);
  EXPECT_EQ(decodedFlags.GetItAll(), indexes);
  EXPECT_EQ(decodedFlags.Encode().ToString(), flagText);
}

TEST(CountlessBool, PacksFlagsIntoWords) {
  CountlessBool flags;
  for (const int index : {INT32_MAX, 32, 31, 0}) flags.Set(index, true);
  EXPECT_THAT(flags.GetItAll(), ElementsAre(0, 31, 32, INT32_MAX));
  // Counts words of 32 flags, not flags: 0 and 31 share a word, 32 starts the next and INT32_MAX
  // lies in a third. Toggling 32 off empties its word, which leaves 2.
  EXPECT_EQ(flags.CountForInspector(), 3);
  EXPECT_FALSE(flags.Toggle(32));
  EXPECT_EQ(flags.CountForInspector(), 2);
  // Reading a negative index gives false, but setting one throws, even to false.
  EXPECT_FALSE(flags[-1]);
  EXPECT_THROW(flags.Set(-1, false), std::out_of_range);

  const std::string_view text = "inds|13|e|1|1|e|2|40||last|1|0|";
  flags.Decode(text);
  EXPECT_THAT(flags.GetItAll(), ElementsAre(1, 40));
  EXPECT_EQ(flags.Encode().ToString(), text);
}

TEST(CountlessCfg, AnElementThatEncodesToNothingLeavesNoIndex) {
  CountlessCfg<Quiet> array;
  array.Set(4, Make<Quiet>());
  array.Set(9, Make<Quiet>("k|1|9|"));
  // A silent element encodes to nothing, so its index has to be left out too. Writing 4 without a
  // value would shift the pairing and give the value of 9 to index 4.
  array[4]->silent = true;
  const std::string text = array.Encode().ToString();
  EXPECT_EQ(text, "inds|6|e|1|9||vals|11|e|6|k|1|9|||last|1|0|add|1|n|del|1|n|");
  array.Decode(text);
  EXPECT_EQ(array[4], nullptr);
  EXPECT_EQ(array[9]->Text(), "k|1|9|");
}

TEST(CountlessCfg, AlsoReadsRecordsTaggedByIndex) {
  CountlessCfg<Bag> array;
  // Here the tag is the index. Empty data still creates an element, so 7 is listed next to 5.
  array.Decode("5|6|k|1|5||7|0||");
  std::vector<int> indexes;
  EXPECT_EQ(array.GetAllObjs(indexes).at(0)->Text(), "k|1|5|");
  EXPECT_THAT(indexes, ElementsAre(5, 7));
}

TEST(CountlessCfg, ValueArraysAndListsAreStoredUnderTheirIndexes) {
  Countless<std::string> texts;
  // The text has 10 before 2, but encoding goes by ascending index.
  ExtensionsForGenericCountless::DecodeInto("10|2|bc|2|1|a|", texts);
  EXPECT_EQ(ExtensionsForGenericCountless::Encode(texts).ToString(), "2|1|a|10|2|bc|");
  Countless<Color> colors;
  colors.Set(1, Color::White());
  // Reading drops the White set at index 1. Index 3 has no data and ends as a default color, which
  // isn't written, so 4 alone remains.
  ExtensionsForGenericCountless::DecodeInto("3|0||4|6|r|1|1||", colors);
  EXPECT_EQ(ExtensionsForGenericCountless::Encode(colors).ToString(), "4|6|r|1|1||");

  UnNullableCfgLists<Bag> lists;
  // The list at index 3 holds one empty Bag and is written; the one at index 1 is empty and leaves
  // no record.
  lists.Decode("3|5|e|0|||1|0||");
  EXPECT_EQ(lists.Encode().ToString(), "3|5|e|0|||");
}

}  // namespace
}  // namespace morvaine::test
