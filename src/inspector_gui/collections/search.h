#pragma once

#include <span>
#include <string>
#include <string_view>

#include "inspector_gui/collection.h"
#include "serialisation/cfg/search_data.h"

namespace morvaine::krin {

/// Whether each of the words is found in some text of the object.
bool SearchMatch_Obj_Internal(const Subject& object, std::span<const std::string> words);

inline bool IsSearchOpen(const SearchData& search, const Collection& collection) {
  return search.filteredList == collection.Identity();
}

/// The header's button that opens and closes the search, and its filter by warnings.
void ToggleSearch(SearchData& search, const Collection& collection, std::string_view label);

/// The search field, if the search is open. True when there is something to filter by.
bool SearchString(SearchData& search, const Collection& collection);

/// Tests elements up to the next match and records that. Its index, or -1 at the end.
int GetNextFiltered(SearchData& search, const Collection& collection);

}  // namespace morvaine::krin
