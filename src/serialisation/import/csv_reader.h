#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvaine {

/// One line of a CSV table, keyed by the names in the table's header.
class Row {
 public:
  std::vector<std::string> Keys() const;
  int Count() const { return static_cast<int>(data.size()); }

  /// Throws std::out_of_range for a position that the row does not have.
  const std::string& operator[](int position) const;
  /// Null when the row lacks the column.
  const std::string* operator[](std::string_view column) const;

  /// Column names and cell texts, in column order.
  std::vector<std::pair<std::string, std::string>> data;
  const Row* next = nullptr;
  const Row* prev = nullptr;
};

/// Reads a CSV text whose first line is its header. Any text is accepted.
///
/// The dialect is that of the published sheets, not RFC 4180: a line end always ends the row, the
/// header knows no quotes, two quotes in a row always stand for one, and every cell but the last of
/// a line is trimmed.
class CsvReader {
 public:
  CsvReader() = default;
  explicit CsvReader(std::string_view text);

  // The rows point at one another, which a move preserves and a copy would not.
  CsvReader(CsvReader&&) = default;
  CsvReader& operator=(CsvReader&&) = default;

  std::vector<std::string> columns;
  std::vector<Row> rows;
};

/// A cursor over the rows of a read. The rows must outlive it.
struct CsvCell {
  /// Whether the cell's column name begins with "Attr", in any case.
  bool IsAttribute() const;
  CsvCell GetOffset(int dx, int dy) const { return {x + dx, y + dy, table}; }
  bool HasValue() const { return !GetValue().empty(); }
  /// Empty outside the table.
  std::string_view GetValue() const;

  int x = 0;  ///< The row.
  int y = 0;  ///< The position within the row.
  const std::vector<Row>* table = nullptr;
};

}  // namespace morvaine
