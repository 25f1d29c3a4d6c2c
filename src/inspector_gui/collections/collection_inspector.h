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

/// A collection that the list editor remembers by its `Collection::Identity`, while whatever drew
/// it lives: once that has gone, another list made at the same address is not taken for it.
class MarkedList {
 public:
  /// The list that is being drawn now.
  void Mark(const void* identity) {
    identity_ = identity;
    owner_ = ListOwner::Current(nullptr);
  }
  void Clear() { identity_ = nullptr; }
  /// Clears the mark if it is of that list.
  void Forget(const void* identity) {
    if (identity_ == identity) Clear();
  }
  bool Is(const void* identity) const {
    return identity_ && identity_ == identity && owner_.IsAlive();
  }

 private:
  const void* identity_ = nullptr;
  ListOwner owner_;
};

/// Where a collection's page starts, other than at 0, while whatever drew it lives.
struct PageStart {
  int index = 0;
  ListOwner owner;
};

/// What the list editor remembers between frames and shares among all collections, which it knows
/// by `Collection::Identity`. Whatever belongs to one drawing lives on the stack, so lists can
/// nest.
struct CollectionInspector {
  MarkedList reordering;                 ///< The list in edit mode.
  MarkedList _editingArrayOrder;         ///< The array in edit mode.
  MarkedList addingNewOptionsInspected;  ///< Its classes to create are unfolded.
  MarkedList _scrollDownRequested;       ///< It opens on its last page next time.
  std::string addingNewNameHolder = "Name";
  std::optional<CopyBuffer> listCopyBuffer;

  // These stand in for a `ListMetaData` where a collection has none.
  std::unordered_map<const void*, PageStart> Indexes;
  SearchData defaultSearchData;
  CountlessBool selectedEls;
  bool allowDuplicants = false;
  const void* previouslyEntered = nullptr;

  void SkrollToBottom(const Collection& list) { _scrollDownRequested.Mark(list.Identity()); }
  bool IsReordering(const Collection& list) const { return reordering.Is(list.Identity()); }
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
