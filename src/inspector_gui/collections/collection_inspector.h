#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "inspector_gui/any_list.h"
#include "inspector_gui/collections/list_owner.h"
#include "serialisation/cfg/countless_bool.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/search_data.h"

// The headers of this folder are private to the inspector library.

namespace morvaine::krin {

/// What Copy or Cut has picked: positions in a list that is not being drawn any more.
struct CopyBuffer {
  AnyList source;  ///< To be followed only while `owner` is alive.
  ListOwner owner;
  std::vector<int> _copiedElements;  ///< Ascending.
  bool cutPaste;
};

/// What the list editor remembers between frames and shares among all collections, which it knows
/// by `Collection::Identity`. Whatever belongs to one drawing lives on the stack, so lists can
/// nest.
struct CollectionInspector {
  const void* reordering = nullptr;                 ///< The list in edit mode.
  const void* _editingArrayOrder = nullptr;         ///< The array in edit mode.
  const void* addingNewOptionsInspected = nullptr;  ///< Its classes to create are unfolded.
  const void* _scrollDownRequested = nullptr;       ///< It opens on its last page next time.
  std::string addingNewNameHolder = "Name";
  std::optional<CopyBuffer> listCopyBuffer;

  // These stand in for a `ListMetaData` where a collection has none.
  std::unordered_map<const void*, int> Indexes;  ///< Page starts other than 0.
  SearchData defaultSearchData;
  CountlessBool selectedEls;
  bool allowDuplicants = false;
  const void* previouslyEntered = nullptr;

  void SkrollToBottom(const Collection& list) { _scrollDownRequested = list.Identity(); }
  bool IsReordering(const Collection& list) const { return reordering == list.Identity(); }
  SearchData& SearchOf(ListMetaData* meta) { return meta ? meta->searchData : defaultSearchData; }
};

inline CollectionInspector& collectionInspector() {
  static CollectionInspector shared;
  return shared;
}

/// A switch of the metadata; each is on for a list that has none.
inline bool Allows(const ListMetaData* meta, bool ListMetaData::*setting) {
  return !meta || meta->*setting;
}

}  // namespace morvaine::krin
