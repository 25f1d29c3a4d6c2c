#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "serialisation/cfg/abstract_cfg.h"
#include "serialisation/cfg/countless_cfg.h"
#include "serialisation/cfg/element_data.h"
#include "serialisation/cfg/search_data.h"
#include "utilities/icon.h"

namespace morvaine {

/// The list editor's settings and state for one list, and what it knows about each position.
/// The Cfg list writers store it beside the elements.
class ListMetaData : public AbstractCfg, public IKRIN {
 public:
  static constexpr std::string_view DefaultFolderToSearch = "Assets/";

  ListMetaData() = default;
  explicit ListMetaData(std::string nameMe, bool allowDeleting = true, bool allowReordering = true,
                        bool keepTypeData = false, bool showAddButton = true,
                        bool showEditListButton = true, bool showSearchButton = true,
                        bool showDictionaryKey = true,
                        morvaine::icon enterIcon = morvaine::icon::Enter);

  /// Whether an element is open. It can only be switched off.
  bool Inspecting() const { return inspected != -1; }
  void SetInspecting(bool value) {
    if (!value) inspected = -1;
  }

  /// Null when nothing is known about the position; creates nothing.
  ElementData* operator[](int i) const { return elementDatas.GetIfExists(i).get(); }

  bool GetIsSelected(int i) const;
  void SetIsSelected(int i, bool value);
  /// Ascending.
  std::vector<int> GetSelectedElements() const;

  /// Remembers the display names of the elements that are not null.
  template <class T>
  void SaveElementDataFrom(const std::vector<T>& list) {
    for (int i = 0; i < std::ssize(list); ++i) SaveElementDataFrom(list, i);
  }
  template <class T>
  void SaveElementDataFrom(const std::vector<T>& list, int i) {
    if (i < 0 || i >= std::ssize(list)) return;
    const T& element = list[i];
    if (cfg_detail::Pointee(element)) elementDatas[i].Save(element);
  }

  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// The settings. Never reports a change.
  bool Inspect() override;
  /// The settings that depend on the list, of which the running program has none.
  template <class T>
  bool Inspect(std::vector<T>&) {
    return false;
  }

  std::string label = "list";
  std::string folderToSearch{DefaultFolderToSearch};
  /// The open element and the one before it; -1 for none.
  int inspected = -1;
  int previousInspected = -1;
  /// The first element of the page that is shown.
  int listSectionStartIndex = 0;
  /// Whether an element that changes its class remembers what it held under the earlier ones.
  bool keepTypeData = false;
  bool allowDelete = true;
  bool allowReorder = true;
  bool allowDuplicants = false;
  bool showEditListButton = false;
  bool showSearchButton = false;
  bool showDictionaryKey = false;
  bool useOptimalShowRange = true;
  int itemsToShow = 10;
  bool showAddButton = true;
  /// On the button that enters an element.
  morvaine::icon icon{};
  UnNullableCfg<ElementData> elementDatas;
  krin::SearchData searchData;
  /// Whether the list editor shows these settings.
  bool inspectListMeta = false;

 private:
  bool _enterElementDatas = false;
};

namespace StdListDataExtensions {

/// The element that is open; null when there is none.
template <class T>
T* TryGet(std::vector<T>& list, const ListMetaData& meta) {
  return meta.inspected >= 0 && meta.inspected < std::ssize(list) ? &list[meta.inspected] : nullptr;
}

inline ElementData* TryGetElement(const ListMetaData* ld, int ind) {
  return ld ? (*ld)[ind] : nullptr;
}

}  // namespace StdListDataExtensions
}  // namespace morvaine
