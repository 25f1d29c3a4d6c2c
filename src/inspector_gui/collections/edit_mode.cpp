/*
 * Draws the buttons and rows with which a list or array is rearranged, and applies a click in the
 * same call that draws its button. edit_List_Order switches the mode, then draws one page of rows
 * through InspectionIndexes and below it a footer that works on the selected elements.
 * edit_Array_Order uses the same rows without paging or footer. The shared CollectionInspector
 * knows which collection is being edited, and holds the selection of lists without metadata.
 */
#include "inspector_gui/collections/edit_mode.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <ranges>

#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/collections/copy_buffer.h"
#include "inspector_gui/collections/paging.h"
#include "inspector_gui/collections/search.h"
#include "inspector_gui/confirmation.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/nested_inspection.h"
#include "inspector_gui/sections.h"
#include "inspector_gui/toggles.h"
#include "inspector_gui/type_selection.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetText;

constexpr int kToggleSize = 28;

/// Leaving the mode counts as a change; entering it does not.
bool ToggleEditMode(MarkedList& edited, const AnyList& list, bool offered) {
  if (edited.Is(list.Identity())) {
    if (!Click(icon::Done, GetText(Msg::FinishMovingCollectionElements), kToggleSize)) return false;
    edited.Clear();
    return true;
  }
  // `offered` limits entering alone; a collection already in the mode can still be left.
  if (offered && Click(icon::Edit, GetText(Msg::MoveCollectionElements), kToggleSize)) {
    edited.Mark(list.Identity());
  }
  return false;
}

bool DrawMoveButtons(const AnyList& list, int index) {
  int other = index;
  if (index == 0) {
    write(icon::UpLast, "Last");
  } else if (Click(icon::Up, "Move up")) {
    other = index - 1;
  }
  if (index == list.Count() - 1) {
    write(icon::DownLast);
  } else if (Click(icon::Down, "Move down")) {
    other = index + 1;
  }
  list.Swap(index, other);
  return other != index;
}

bool DrawRow(const AnyList& list, const ElementTraits& traits, const ListMetaData* meta,
             int index) {
  bool changed = Allows(meta, &ListMetaData::allowReorder) && DrawMoveButtons(list, index);

  if (Allows(meta, &ListMetaData::allowDelete)) {
    // A live engine object is removed in two steps: the first click empties its slot, and the
    // slot, now null, then gets the button that removes it.
    if (traits.isEngineObject && list.At(index).LiveObject()) {
      if (Click(icon::Delete, GetText(Msg::MakeElementNull)).changes(changed)) list.Reset(index);
    } else if (Click(icon::Close, GetText(Msg::RemoveFromCollection))) {
      list.Remove(index);
      // `index` now belongs to the following element, or to none, so the rest of the row must not
      // be drawn.
      return true;
    }
  }

  if (const Subject element = list.At(index); element && traits.derivedClasses) {
    const TypeInfo* type = &element.Type();
    if (select(type, *traits.derivedClasses, element.Name())) {
      changed |= list.ChangeClass(index, *type);
    }
  }
  const Subject element = list.At(index);
  write(element ? element.Name() : GetText(icon::Empty) + " " + traits.type.Name());
  return changed;
}

std::vector<int> SelectedIn(const AnyList& list, const ListMetaData* meta) {
  // Filled in ascending order, which RemoveAll depends on.
  std::vector<int> selected;
  for (int i = 0; i < list.Count(); ++i) {
    if (meta ? meta->GetIsSelected(i) : collectionInspector().selectedEls[i]) selected.push_back(i);
  }
  return selected;
}

void SetSelected(const AnyList& list, ListMetaData* meta, bool value) {
  for (int i = 0; i < list.Count(); ++i) {
    if (meta) {
      meta->SetIsSelected(i, value);
    } else {
      collectionInspector().selectedEls.Set(i, value);
    }
  }
}

/// Elements without an index go last.
void SortByIndex(const AnyList& list, bool ascending) {
  std::vector<int64_t> keys;
  for (int i = 0; i < list.Count(); ++i) {
    const auto* indexed = list.At(i).Ability<IGotIndex>();
    // Negating the index reverses the order, and 64 bits leave room to negate even the lowest int.
    // INT64_MAX is not negated, so elements without an index end up last both ways.
    keys.push_back(indexed ? int64_t{indexed->IndexForKRIN()} * (ascending ? 1 : -1) : INT64_MAX);
  }
  std::vector<int> source(keys.size());
  std::iota(source.begin(), source.end(), 0);
  std::ranges::stable_sort(source, {}, [&](int i) { return keys[i]; });

  // Place i is to get the element from source[i]: rotate each cycle of that permutation.
  for (int first = 0; first < std::ssize(source); ++first) {
    int place = first;
    // Indexes 30, 10, 20 sorted ascending give source {1, 2, 0}. From place 0, Swap(0, 1) yields
    // 10, 30, 20 and Swap(1, 2) yields 10, 20, 30; source[2] is 0, the start, so the cycle ends.
    // Finished places point to themselves, and later passes skip them.
    while (source[place] != first) {
      list.Swap(place, source[place]);
      place = std::exchange(source[place], place);
    }
    source[place] = place;
  }
}

void RemoveAll(const AnyList& list, ListMetaData* meta, const std::vector<int>& ascending) {
  // Selection is kept by index, so it is cleared while the count still covers the old flags;
  // otherwise marks would pass to the elements that move up.
  SetSelected(list, meta, false);
  // From the back, so that the indices still to come stay valid: for {1, 3}, removing 3 leaves 1
  // in place.
  for (int index : ascending | std::views::reverse) list.Remove(index);
}

bool DrawDeleteButtons(const AnyList& list, ListMetaData* meta, const std::vector<int>& selected) {
  std::vector<int> empty;
  for (int i = 0; i < list.Count(); ++i) {
    if (!list.At(i)) empty.push_back(i);
  }
  if (!empty.empty() && Click(icon::Refresh, "Remove all null elements")) {
    RemoveAll(list, meta, empty);
    return true;
  }
  if (!selected.empty() && ClickConfirm(list.Identity(), icon::Delete, "delLstKrin",
                                        fmt::format("Delete {} Selected", selected.size()))) {
    RemoveAll(list, meta, selected);
    return true;
  }
  return false;
}

bool DrawFooter(const AnyList& list, const ElementTraits& traits, ListMetaData* meta) {
  const std::vector<int> selected = SelectedIn(list, meta);
  if (Click(selected.empty() ? icon::SelectAll : icon::DeSelectAll)) {
    SetSelected(list, meta, selected.empty());
  }

  bool changed = false;
  if (list.Count() > 1 && traits.hasIndex) {
    if (Click(icon::Down, "Sort Ascending").changes(changed)) SortByIndex(list, true);
    if (Click(icon::Up, "Sort Descending").changes(changed)) SortByIndex(list, false);
  }

  // A reference, so the toggle below writes straight to the metadata or the shared state; the copy
  // buttons see the new value at the next drawing.
  bool& allowDuplicants = meta ? meta->allowDuplicants : collectionInspector().allowDuplicants;
  changed |= DrawCopyButtons(list, meta, selected, allowDuplicants);
  if (!IsCopySource(list) && Allows(meta, &ListMetaData::allowDelete)) {
    changed |= DrawDeleteButtons(list, meta, selected);
  }

  if (meta && enter(icon::Config, meta->inspectListMeta)) {
    Nested_Inspect(meta);
  } else if (traits.isEngineObject || collectionInspector().listCopyBuffer) {
    nl();
    toggle(
        {"Allow Duplicants", "Will add elements to the list even if they are already there", 120},
        allowDuplicants);
  }
  nl();
  return changed;
}

}  // namespace

bool edit_List_Order(const AnyList& list, ListMetaData* meta) {
  CollectionInspector& shared = collectionInspector();
  // Searching and reordering exclude each other: ToggleSearch in turn offers no search for a list
  // being reordered.
  const bool offered =
      Allows(meta, &ListMetaData::showEditListButton) && !IsSearchOpen(shared.SearchOf(meta), list);
  bool changed = ToggleEditMode(shared.reordering, list, offered);
  // Asked anew, since the button above may just have switched the mode either way.
  if (!shared.IsReordering(list)) return changed;

  const ElementTraits traits = list.Traits();
  InspectionIndexes(list, meta, [&](int index) { changed |= DrawRow(list, traits, meta, index); });
  // DrawFooter stands first because || would skip it once `changed` is true.
  return DrawFooter(list, traits, meta) || changed;
}

bool edit_List_Order_Obj(const AnyList& list, ListMetaData* meta) {
  bool changed = edit_List_Order(list, meta);
  if (!meta || !collectionInspector().IsReordering(list)) return changed;
  if (!Click(icon::Search, "Find objects by GUID")) return changed;

  for (int i = 0, count = list.Count(); i < count; ++i) {
    Ref<Object> found;
    const ElementData* record = (*meta)[i];
    // Relies on Add placing the element at `count`. With a record for slot 1, {A, null, B} becomes
    // {A, null, B, C}, then {A, C, B, null}, then {A, C, B}, so `count` stays right for the later
    // slots.
    if (!list.At(i) && record && record->TryGetByGuid(found) && list.Add(found, false)) {
      list.Swap(i, count);
      list.Remove(count);
      changed = true;
    }
  }
  return changed;
}

bool edit_Array_Order(const AnyList& array, ListMetaData* meta) {
  MarkedList& edited = collectionInspector()._editingArrayOrder;
  bool changed = ToggleEditMode(edited, array, Allows(meta, &ListMetaData::showEditListButton));
  nl();
  if (!edited.Is(array.Identity())) return changed;

  const ElementTraits traits = array.Traits();
  for (int index = 0; index < array.Count();) {
    const int countBefore = array.Count();
    nl(DrawRow(array, traits, meta, index), changed);
    // A row that removed its element leaves the next one at the same index, so `index` advances
    // only when the count is unchanged.
    if (array.Count() == countBefore) ++index;
  }
  return changed;
}

}  // namespace morvaine::krin
