/*
 * Restarts an incremental search whenever the element count differs from the one it ran for.
 */
#include "serialisation/cfg/search_data.h"

#include <algorithm>

namespace morvaine::krin {

std::vector<int>& SearchData::GetFilteredList(int count) {
  if (fileredForCount != count) OnCountChange(count);
  return filteredListElements;
}

void SearchData::OnCountChange(int newCount) {
  fileredForCount = newCount;
  filteredListElements.clear();
  uncheckedElement = 0;
  // The outer max gives 0 for an empty list and for Refresh: with a count of -1, min(5, -2) is -2.
  inspectionIndexStart = std::max(0, std::min(inspectionIndexStart, newCount - 1));
}

CfgEncoder SearchData::Encode() { return CfgEncoder().Add_String("s", searchedText); }

bool SearchData::Decode(std::string_view tag, std::string_view data) {
  if (tag != "s") return false;
  searchedText = data;
  return true;
}

}  // namespace morvaine::krin
