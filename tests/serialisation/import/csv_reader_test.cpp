/*
 * Pins down how CSV text becomes rows, first through the JSON made from a reader and then through
 * the links between rows and cells. The first line names the columns and is not counted among the
 * rows.
 */
#include "serialisation/import/csv_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serialisation/import/sheet_parcer.h"

namespace morvaine {
namespace {

TEST(CsvReader, FollowsTheSheetDialect) {
  // Short rows leave out their missing columns, while an empty line still gives a row whose first
  // cell is empty. Cells beyond the header are dropped. A repeated column keeps its first place
  // and takes the last value, so a is 3. A leading byte order mark is skipped, and a broken byte
  // becomes U+FFFD.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "[]"},
      {"a,b\n", "[]"},
      {"id, name ,hp\n7, \"Big, bad\" ,12", R"([{"id":"7","name":"Big, bad","hp":"12"}])"},
      {"a,b\n x ,z ", R"([{"a":"x","b":"z "}])"},  // only the last cell keeps its blanks
      {"a,b\n\"\",\\\t", R"([{"a":"\"","b":"\\\t"}])"},
      {"\"a\"\n\"x\ny,z\"", R"([{"\"a\"":"x"},{"\"a\"":"y"}])"},  // quotes end with the line
      {"a,b\r\n1\r\r1,2,3\n", R"([{"a":"1"},{"a":""},{"a":"1","b":"2"}])"},
      {"a,b,a,c\n1,2,3,4", R"([{"a":"3","b":"2","c":"4"}])"},
      {"\xEF\xBB\xBFId\n\xFF", "[{\"Id\":\"\xEF\xBF\xBD\"}]"},
  };
  for (const auto& [csv, json] : cases) {
    EXPECT_EQ(BwGoogleSheetParcer::ToJson(CsvReader(csv)), json) << csv;
  }
}

TEST(CsvReader, RowsAndCellsFindTheirNeighbours) {
  CsvReader reader;
  // Assigned from a temporary, so the row links and column names must still hold once that reader
  // is gone.
  reader = CsvReader("name,ATTRibute\nfirst,\nsecond,blue\nthird");
  const Row& middle = reader.rows.at(1);
  EXPECT_EQ((*middle.prev)[0], "first");
  EXPECT_EQ(middle.next->next, nullptr);
  // The last row has one cell, so its second column gives null and not an empty text.
  EXPECT_EQ((*middle.next)["ATTRibute"], nullptr);
  EXPECT_THAT(middle.Keys(), testing::ElementsAre("name", "ATTRibute"));

  const CsvCell cell{0, 1, &reader.rows};
  // Row 1 has "blue" under ATTRibute and counts as an attribute; row 0 leaves that column empty
  // and does not.
  EXPECT_TRUE(cell.IsAttribute());
  EXPECT_FALSE(cell.GetOffset(0, -1).IsAttribute());
  EXPECT_EQ(cell.GetOffset(1, 0).GetValue(), "blue");
  // Column 0 has no value by this measure, just like -1, 2 and 3, which lie outside the two
  // columns.
  for (const int dx : {-1, 0, 2, 3}) EXPECT_FALSE(cell.GetOffset(dx, 0).HasValue()) << dx;
}

}  // namespace
}  // namespace morvaine
