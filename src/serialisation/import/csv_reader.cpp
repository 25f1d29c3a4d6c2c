#include "serialisation/import/csv_reader.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "utilities/collections.h"

namespace morvaine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

/// Removes the first line from `text`, and returns it without its line end.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

std::vector<std::string> SplitHeader(std::string_view line) {
  std::vector<std::string> names;
  for (;;) {
    const auto comma = line.find(',');
    names.push_back(Trimmed(line.substr(0, comma)));
    if (comma == line.npos) return names;
    line.remove_prefix(comma + 1);
  }
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells(1);
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ',' && !inQuotes) {
      cells.back() = Trimmed(cells.back());
      cells.emplace_back();
    } else if (line.substr(i).starts_with("\"\"")) {
      cells.back() += line[++i];
    } else if (line[i] == '"') {
      inQuotes = !inQuotes;
    } else {
      cells.back() += line[i];
    }
  }
  return cells;
}

/// Each column's position in a row. Columns of one name share the position of the first.
std::vector<std::size_t> PositionsOf(const std::vector<std::string>& columns) {
  std::unordered_map<std::string_view, std::size_t> byName;
  std::vector<std::size_t> positions;
  positions.reserve(columns.size());
  for (const std::string& name : columns) {
    positions.push_back(byName.emplace(name, byName.size()).first->second);
  }
  return positions;
}

const std::pair<std::string, std::string>* Find(const CsvCell& cell) {
  const Row* row = cell.table ? DeRader::TryGetObj(*cell.table, cell.x) : nullptr;
  return row ? DeRader::TryGetObj(row->data, cell.y) : nullptr;
}

}  // namespace

std::vector<std::string> Row::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(data.size());
  for (const auto& [column, text] : data) keys.push_back(column);
  return keys;
}

const std::string& Row::operator[](int position) const {
  return data.at(static_cast<std::size_t>(position)).second;
}

const std::string* Row::operator[](std::string_view column) const {
  for (const auto& [name, text] : data) {
    if (name == column) return &text;
  }
  return nullptr;
}

CsvReader::CsvReader(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) return;
  columns = SplitHeader(TakeLine(text));
  const std::vector<std::size_t> positions = PositionsOf(columns);

  while (!text.empty()) {
    std::vector<std::string> cells = SplitCells(TakeLine(text));
    auto& data = rows.emplace_back().data;
    for (std::size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
      if (positions[i] == data.size()) data.emplace_back(columns[i], "");
      data[positions[i]].second = std::move(cells[i]);
    }
  }
  for (std::size_t i = 1; i < rows.size(); ++i) {
    rows[i].prev = &rows[i - 1];
    rows[i - 1].next = &rows[i];
  }
}

bool CsvCell::IsAttribute() const {
  constexpr std::string_view kPrefix = "attr";
  const auto* pair = Find(*this);
  return pair && std::ranges::equal(pair->first.substr(0, kPrefix.size()), kPrefix, {},
                                    [](unsigned char c) { return std::tolower(c); });
}

std::string_view CsvCell::GetValue() const {
  const auto* pair = Find(*this);
  return pair ? std::string_view(pair->second) : std::string_view();
}

}  // namespace morvaine
