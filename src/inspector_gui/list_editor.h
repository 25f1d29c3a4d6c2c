#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "inspector_gui/any_list.h"
#include "inspector_gui/selection.h"
#include "inspector_gui/state.h"

namespace morvaine {
class ListMetaData;
class TaggedTypesCfg;
}  // namespace morvaine

/// The editor of a `std::vector` of values, `shared_ptr`s or `Ref`s: pages of rows, a search, an
/// edit mode that reorders, deletes, copies and moves, and the inspector of an entered element.
///
///     krin::edit_List("Crew", crew, _inspectedCrew);
///     krin::edit_List(crewMeta, crew);  // settings and state in a ListMetaData
///     krin::edit_List("Depths", depths, [](float& depth) { krin::edit(depth, 0, 900); });
///     krin::enter_List("Crew", crew, _inspectedCrew, _section, 2).nl();  // as a section
///
/// A list is known by its address. It must live as long as its `ListMetaData` or, without one, as
/// the object whose inspector draws it: elements that were cut are taken out of it later.
namespace morvaine::krin {

/// A list's header line: a label, a `ListMetaData`, or `{}` for none.
struct ListHeading {
  ListHeading() = default;
  ListHeading(const char* label) : label(label), shown(true) {}
  ListHeading(const std::string& label) : label(label), shown(true) {}
  ListHeading(std::string_view label) : label(label), shown(true) {}
  ListHeading(ListMetaData& meta);

  std::string label;
  ListMetaData* meta = nullptr;
  bool shown = false;
};

/// Whether the list changed, and the index of the element that was added in this call, or -1.
struct ListResult : Result {
  ListResult(bool changed, int added = -1) : Result(changed), added(added) {}

  int added;
};

/// Draws the element at an index, and says whether it changed.
using RowDrawer = std::function<bool(int index)>;

/// Edits one element: `void(T&)` or `bool(T&)` in place, or `T(T)` on a copy that is stored back.
template <class F, class T>
concept ElementEditor = std::invocable<F&, T&>;

template <class T, ElementEditor<T> F>
bool EditElement(T& element, F& editor) {
  const ChangeWatch changed;
  if constexpr (std::same_as<std::invoke_result_t<F&, T&>, T>) {
    T edited = editor(element);
    if (changed) element = std::move(edited);
  } else {
    editor(element);
  }
  return changed;
}

template <class T, ElementEditor<T> F>
RowDrawer RowsOf(std::vector<T>& list, F& editor) {
  return [&](int index) { return EditElement(list.at(index), editor); };
}

// ---- Editors

/// Under a plain label, texts, integers and colours get a field each. Other elements can be entered
/// only if there is somewhere to remember it: a `ListMetaData`, or `inspected` (-1 for none).
ListResult edit_List(const ListHeading& heading, const AnyList& list);
ListResult edit_List(const ListHeading& heading, const AnyList& list, int& inspected);
inline ListResult edit_List(const AnyList& list) { return edit_List({}, list); }
inline ListResult edit_List(const AnyList& list, int& inspected) {
  return edit_List({}, list, inspected);
}

/// Offers to create each of `types`, however many the list has already.
ListResult edit_List(ListMetaData& meta, const AnyList& list, TaggedTypesCfg& types);
ListResult edit_List(const ListHeading& heading, const AnyList& list, int& inspected,
                     TaggedTypesCfg& types);

/// The caller draws the rows.
ListResult edit_List_Rows(const ListHeading& heading, const AnyList& list, const RowDrawer& row);
template <class T, ElementEditor<T> F>
ListResult edit_List(const ListHeading& heading, std::vector<T>& list, F&& editor) {
  return edit_List_Rows(heading, list, RowsOf(list, editor));
}
template <class T, ElementEditor<T> F>
ListResult edit_List(std::vector<T>& list, F&& editor) {
  return edit_List_Rows({}, list, RowsOf(list, editor));
}

/// Texts or engine objects, each labelled with the name of the role at its index.
ListResult edit_List_WithRoles(const ListHeading& heading, const AnyList& list, const Items& roles);

/// All elements at once, with no pages and no search.
ListResult edit_Array(const ListHeading& heading, const AnyList& array);
ListResult edit_Array(const ListHeading& heading, const AnyList& array, int& inspected);

/// The list editor knows a list by its address: call this before `list` itself is destroyed or
/// replaced, which its owner's inspector does not outlive. Elements copied or cut from it can no
/// longer be pasted or moved, and a list made later where it stood does not start in its edit mode,
/// on its page or with its classes to create unfolded.
void ForgetList(const AnyList& list);

/// Rows that cannot be added to, removed or reordered.
Result write_List(const ListHeading& heading, const Items& list);
Result write_List(const ListHeading& heading, const Items& list, int& inspected);
Result write_List_Rows(const ListHeading& heading, const Items& list, const RowDrawer& row);
template <ItemRange List, std::invocable<std::ranges::range_reference_t<List>> F>
Result write_List(const ListHeading& heading, List& list, F&& draw) {
  return write_List_Rows(heading, list, [&](int index) { return bool(draw(list[index])); });
}

/// One row as the list editor draws it, for an element that is in no list. Entering the element
/// sets `inspected` to `index`.
Result InspectValueInCollection(const Subject& element, int index, int& inspected);

// ---- Lists of engine objects. `inspected` may be left out with a `ListMetaData`.

/// Components.
ListResult edit_List_MB(const ListHeading& heading, const AnyList& list, int* inspected = nullptr);
inline ListResult edit_List_MB(const ListHeading& heading, const AnyList& list, int& inspected) {
  return edit_List_MB(heading, list, &inspected);
}

/// Data assets, which can be created here if their class lists derived ones.
ListResult edit_List_SO(const ListHeading& heading, const AnyList& list, int* inspected = nullptr);
inline ListResult edit_List_SO(const ListHeading& heading, const AnyList& list, int& inspected) {
  return edit_List_SO(heading, list, &inspected);
}

/// Any engine objects. `pick` draws what fills an empty slot.
ListResult edit_or_select_List_UObj(const ListHeading& heading, const AnyList& list, int* inspected,
                                    const RowDrawer& pick);

template <class T, class G>
RowDrawer PickerOf(std::vector<T>& list, const std::vector<G>& from) {
  return [&](int index) { return !from.empty() && select_SameClass(list.at(index), from); };
}

/// An empty slot offers the objects of `selectFrom`.
template <class T, class G = T>
ListResult edit_List_UObj(const ListHeading& heading, std::vector<T>& list,
                          const std::vector<G>& selectFrom = {}) {
  return edit_or_select_List_UObj(heading, list, nullptr, PickerOf(list, selectFrom));
}
template <class T, class G = T>
ListResult edit_List_UObj(const ListHeading& heading, std::vector<T>& list, int& inspected,
                          const std::vector<G>& selectFrom = {}) {
  return edit_or_select_List_UObj(heading, list, &inspected, PickerOf(list, selectFrom));
}
template <class T, ElementEditor<T> F>
ListResult edit_List_UObj(const ListHeading& heading, std::vector<T>& list, F&& editor) {
  return edit_List_Rows(heading, list, RowsOf(list, editor));
}

// ---- Headers of a section that holds a list. True while it is entered.

/// The label with the list's count. With `inspected`, entering starts at the rows, and a shortcut
/// leads straight to the only element or to the one that was open.
Result enter_ListIcon(std::string_view text, const Items& list, int& enteredOne, int thisOne);
Result enter_ListIcon(std::string_view text, const Items& list, int& inspected, int& enteredOne,
                      int thisOne);
Result enter_ListIcon(std::string_view text, const Items& list, int& inspected, bool& entered);
Result enter_HeaderPart(ListMetaData& meta, const Items& list, int& enteredOne, int thisOne,
                        bool showLabelIfTrue = false);
Result enter_HeaderPart(ListMetaData& meta, const Items& list, bool& entered,
                        bool showLabelIfTrue = false);

/// One of the two above, whichever the heading calls for.
Result enter_ListHeading(const ListHeading& heading, const Items& list, int& enteredOne,
                         int thisOne);

/// Only the shortcut. True when it is clicked.
Result enter_DirectlyToElement(const Items& list, int& inspected);

// ---- Sections that hold a list's editor. They return its change.

ListResult enter_List(const ListHeading& heading, const AnyList& list, int& enteredOne,
                      int thisOne);
ListResult enter_List(ListMetaData& meta, const AnyList& list, bool& entered);
ListResult enter_List(std::string_view label, const AnyList& list, int& inspected, bool& entered);

/// While the list is empty, a button that adds the first element stands in for the header.
ListResult enter_List(std::string_view label, const AnyList& list, int& inspected, int& enteredOne,
                      int thisOne);

ListResult enter_List(ListMetaData& meta, const AnyList& list, int& enteredOne, int thisOne,
                      TaggedTypesCfg& types);
ListResult enter_List(ListMetaData& meta, const AnyList& list, bool& entered,
                      TaggedTypesCfg& types);

template <class T, ElementEditor<T> F>
ListResult enter_List(const ListHeading& heading, std::vector<T>& list, int& enteredOne,
                      int thisOne, F&& editor) {
  if (!enter_ListHeading(heading, list, enteredOne, thisOne)) return false;
  return edit_List(heading, list, editor);
}

template <class T, class G = T>
ListResult enter_List_UObj(const ListHeading& heading, std::vector<T>& list, int& enteredOne,
                           int thisOne, const std::vector<G>& selectFrom = {}) {
  if (!enter_ListHeading(heading, list, enteredOne, thisOne)) return false;
  return edit_List_UObj(heading, list, selectFrom);
}
template <class T, class G = T>
ListResult enter_List_UObj(std::string_view label, std::vector<T>& list, int& inspected,
                           int& enteredOne, int thisOne, const std::vector<G>& selectFrom = {}) {
  if (!enter_ListIcon(label, list, inspected, enteredOne, thisOne)) return false;
  return edit_List_UObj(label, list, inspected, selectFrom);
}
ListResult enter_List_SO(ListMetaData& meta, const AnyList& list, int& enteredOne, int thisOne);

/// These are left at once when they become unavailable.
ListResult conditional_enter_List(std::string_view label, bool canEnter, const AnyList& list,
                                  int& inspected, int& enteredOne, int thisOne);
ListResult conditional_enter_List(ListMetaData& meta, bool canEnter, const AnyList& list,
                                  int& enteredOne, int thisOne);

// ---- The selection of lists that have no `ListMetaData`

bool Getselected(int index);
void SetSelected(int index, bool selected);
void UnselectAll();

}  // namespace morvaine::krin
