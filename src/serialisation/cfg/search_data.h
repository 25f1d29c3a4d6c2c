#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "serialisation/cfg/abstract_cfg.h"

namespace morvaine::krin {

/// The state of the search in one collection view. Only the searched text is stored.
class SearchData : public AbstractCfg {
 public:
  static constexpr std::string_view searchFieldFocusName = "_krinSearchField";

  void CloseSearch() { filteredList = nullptr; }
  /// The matches so far; the search starts over when the count is another than before.
  std::vector<int>& GetFilteredList(int count);
  void OnCountChange(int newCount);
  void Refresh() { OnCountChange(-1); }

  bool IsDefault() const override { return searchedText.empty(); }
  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// The collection whose search is open. Only ever compared.
  const void* filteredList = nullptr;
  std::string searchedText;
  /// The next element that the search has not tested.
  int uncheckedElement = 0;
  /// The first match that is shown.
  int inspectionIndexStart = 0;
  bool filterByNeedAttention = false;
  std::vector<std::string> searchBys;
  /// The indexes of the matches, valid for `fileredForCount` elements.
  std::vector<int> filteredListElements;
  int fileredForCount = -1;
  /// Frames until the search field takes the keyboard.
  int focusOnSearchBarIn = 0;
};

}  // namespace morvaine::krin
