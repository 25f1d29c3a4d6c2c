/*
 * Draws the editors and read-only views of lists in immediate mode, so one call both shows the
 * list and applies what the user did to it. The public functions mostly pick settings and hand
 * over to a few shared routines for values, engine objects, arrays, caller-drawn rows and
 * read-only rows. An editing routine builds a `ListView`, then an `Outcome` from it, and draws
 * either the entered element alone or the order tools, the rows and the ways to add. Modes, the
 * copy buffer and the selection live in the shared `collectionInspector()`, much of it tied to a
 * list by `Identity()`, which is why `ForgetList` exists.
 */
#include "inspector_gui/list_editor.h"

#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/adding.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/collections/edit_mode.h"
#include "inspector_gui/collections/list_view.h"
#include "inspector_gui/collections/paging.h"
#include "inspector_gui/compound_editors.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/object_fields.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetText;

constexpr int kRoleWidth = 90;

/// Gathers the result of one drawing of a list.
class Outcome {
 public:
  // Starts from the view's report, so an entered element that has gone counts as a change even if
  // nothing else happens. The list is held by reference and must outlive this object.
  Outcome(const AnyList& list, const ListView& view)
      : list_(list), changed_(view.LostItsElement()) {}

  // The argument is evaluated before the call, so rows go on being drawn after one of them has
  // changed. A later false does not take back an earlier true.
  void Changed(bool changed) { changed_ |= changed; }
  // Call it after the element has been appended, since the index is read from the new count: a
  // list of 3 that grows to 4 gives 3. A later addition in the same drawing replaces the index,
  // and false leaves it alone.
  void Added(bool added) {
    if (added) added_ = list_.Count() - 1;
  }

  /// Ends the line.
  ListResult Finish() const {
    nl();
    // An addition is a change by itself, so callers need not report it twice.
    return {changed_ || added_ >= 0, added_};
  }

 private:
  const AnyList& list_;
  bool changed_;
  int added_ = -1;
};

/// Stands in for the list of an element that is drawn by itself.
class LoneElement final : public Collection {
 public:
  LoneElement(Subject element, int index) : element_(std::move(element)), index_(index) {}

  // Just large enough to make `index_` valid: an element shown as number 4 gives a count of 5,
  // with indexes 0 to 3 empty.
  int Count() const override { return index_ + 1; }
  Subject At(int index) const override { return index == index_ ? element_ : Subject(); }
  // There is no real list to name, so the element's own address serves as the identity.
  const void* Identity() const override { return element_.Address(); }

 private:
  Subject element_;
  int index_;
};

// `inspected` and `types` may both be null. With `types`, the option above the rows is left out
// and creation is offered only below them.
ListResult EditElements(const ListHeading& heading, const AnyList& list, int* inspected,
                        const TaggedTypesCfg* types = nullptr) {
  ListView view(heading, list, inspected);
  Outcome outcome(list, view);
  if (view.IsInsideElement()) {
    outcome.Changed(view.ExitOrDrawKRIN());
    return outcome.Finish();
  }

  outcome.Changed(edit_List_Order(list, heading.meta));
  // Asked after the order tools have run, so a mode switched there already applies to this
  // drawing. While reordering, the normal rows and the adding options are left out.
  if (collectionInspector().IsReordering(list)) return outcome.Finish();

  if (!types) outcome.Added(TryShowListAddNewOption(list, heading.meta).added);
  InspectionIndexes(list, heading.meta, [&](int index) {
    if (list.At(index)) {
      // Only filled slots can be inspected. An empty component slot draws nothing, while other
      // empty slots show a short text.
      outcome.Changed(view.InspectValueInCollection(index));
    } else if (const ElementTraits traits = list.Traits(); !traits.isComponent) {
      write(traits.isEngineObject ? "use edit_List_UObj" : "is NUll");
    }
  });
  outcome.Added(TryShowListCreateNewOptions(list, heading.meta, types).added);
  return outcome.Finish();
}

/// How the three editors of engine objects differ.
struct ObjectListKind {
  std::string_view saveTip;
  bool findsByGuid = true;
  bool createsAssets = false;
  RowDrawer pick{};
};

void SaveElementNames(const AnyList& list, ListMetaData& meta) {
  for (int i = 0; i < list.Count(); ++i) {
    // Empty slots are skipped, so a name saved earlier at that index survives the loss of its
    // object.
    if (const Subject element = list.At(i)) meta.elementDatas[i].name = element.Name();
  }
}

ListResult EditObjects(const ListHeading& heading, const AnyList& list, int* inspected,
                       const ObjectListKind& kind) {
  ListView view(heading, list, inspected);
  Outcome outcome(list, view);
  if (view.IsInsideElement()) {
    outcome.Changed(view.ExitOrDrawKRIN());
    return outcome.Finish();
  }

  ListMetaData* meta = heading.meta;
  outcome.Changed(kind.findsByGuid ? edit_List_Order_Obj(list, meta) : edit_List_Order(list, meta));
  outcome.Changed(ListAddEmptyClick(list, meta));
  // Without a `ListMetaData` there is nowhere to save, and the button is not even drawn.
  if (meta && Click(icon::Save, kind.saveTip)) SaveElementNames(list, *meta);
  if (collectionInspector().IsReordering(list)) return outcome.Finish();

  InspectionIndexes(list, meta, [&](int index) {
    // Leaves the row here if the slot is filled. An empty one goes on to the picker, if there is
    // one, and then to the record saved for that index.
    if (list.At(index)) return outcome.Changed(view.InspectClassInList(index));
    outcome.Changed(kind.pick && kind.pick(index));
    if (ElementData* record = StdListDataExtensions::TryGetElement(meta, index)) {
      outcome.Changed(record->KRIN_inList_Obj(nullptr));
    }
  });
  if (kind.createsAssets && list.Traits().derivedClasses) {
    outcome.Added(KRIN_InstantiateOptions_SO(list, meta));
  }
  return outcome.Finish();
}

/// A field for each element if the list holds one of `Values`; else an empty function.
template <class... Values>
RowDrawer FieldsOf(const AnyList& list) {
  const ElementTraits traits = list.Traits();
  // Types are compared by the address of their descriptor. Handles are turned away first, whatever
  // they point to.
  if (traits.isHandle || ((&traits.type != &TypeOf<Values>()) && ...)) return {};
  // Captures the list by reference, so the drawer must not outlive it.
  return [&list](int index) {
    const Subject element = list.At(index);
    return ((element.Get<Values>() && edit(*element.Get<Values>())) || ...);
  };
}

ListResult EditArray(const ListHeading& heading, const AnyList& array, int* inspected) {
  ListView view(heading, array, inspected);
  Outcome outcome(array, view);
  nl();
  if (view.IsInsideElement()) {
    outcome.Changed(view.ExitOrDrawKRIN(true));
    return outcome.Finish();
  }

  // Values that can be constructed are created at once; engine objects and the rest get a default
  // entry to be filled later.
  if (const ElementTraits traits = array.Traits(); traits.canConstruct && !traits.isEngineObject) {
    outcome.Added(Click(icon::Create, GetText(Msg::AddNewCollectionElement)) &&
                  array.AddNew(traits.type));
  } else {
    outcome.Added(Click(icon::Add, GetText(Msg::AddEmptyCollectionElement)) && array.AddDefault());
  }
  outcome.Changed(edit_Array_Order(array, heading.meta));
  if (collectionInspector()._editingArrayOrder.Is(array.Identity())) return outcome.Finish();

  // The count is read again on each turn, so an element added above is drawn in this same pass.
  for (int i = 0; i < array.Count(); ++i) outcome.Changed(nl(view.InspectValueInCollection(i)));
  return outcome.Finish();
}

Result WriteElements(const ListHeading& heading, const Items& list, int* inspected) {
  ListView view(heading, list, inspected);
  if (view.IsInsideElement()) return nl(view.ExitOrDrawKRIN());

  nl();
  bool changed = view.LostItsElement();
  for (int i = 0; i < list.Count(); ++i) {
    if (list.At(i)) {
      nl(view.InspectValueInCollection(i), changed);
    } else {
      nl("NULL");
    }
  }
  return changed;
}

}  // namespace

ListHeading::ListHeading(ListMetaData& meta) : label(meta.label), meta(&meta), shown(true) {}

ListResult edit_List(const ListHeading& heading, const AnyList& list) {
  if (heading.shown && !heading.meta) {
    // An empty function means that no simple field fits, and the list falls through to the general
    // editor. Integers under the label "Depths" get fields, but under `{}` they do not, because
    // `shown` is false.
    if (const RowDrawer field = FieldsOf<std::string, int, Color, Color32>(list)) {
      return edit_List_Rows(heading, list, field);
    }
  }
  return EditElements(heading, list, nullptr);
}

ListResult edit_List(const ListHeading& heading, const AnyList& list, int& inspected) {
  return EditElements(heading, list, &inspected);
}

ListResult edit_List(ListMetaData& meta, const AnyList& list, TaggedTypesCfg& types) {
  return EditElements(meta, list, nullptr, &types);
}

ListResult edit_List(const ListHeading& heading, const AnyList& list, int& inspected,
                     TaggedTypesCfg& types) {
  return EditElements(heading, list, &inspected, &types);
}

ListResult edit_List_Rows(const ListHeading& heading, const AnyList& list, const RowDrawer& row) {
  // Lives for this call only and starts at -1, so no entered element is carried from one drawing
  // to the next.
  int neverEntered = -1;
  const ListView view(heading, list, &neverEntered);
  Outcome outcome(list, view);
  outcome.Changed(edit_List_Order(list, heading.meta));
  if (collectionInspector().IsReordering(list)) return outcome.Finish();

  outcome.Added(TryShowListAddNewOption(list, heading.meta).added);
  // `row` must not be empty, and it is called for empty slots too, so the drawer has to cope with
  // them.
  InspectionIndexes(list, heading.meta, [&](int index) { outcome.Changed(row(index)); });
  return outcome.Finish();
}

ListResult edit_List_WithRoles(const ListHeading& heading, const AnyList& list,
                               const Items& roles) {
  return edit_List_Rows(heading, list, [&](int index) -> bool {
    const Subject element = list.At(index);
    const Subject role = roles.At(index);
    if (std::string* text = element.Get<std::string>()) {
      // A text without a role still gets a bare field, whereas an engine object without one draws
      // nothing.
      return role ? edit({role.Name(), kRoleWidth}, *text) : edit(*text);
    }
    return role && edit({role.Name(), kRoleWidth}, element.Ability<Object>());
  });
}

ListResult edit_Array(const ListHeading& heading, const AnyList& array) {
  return EditArray(heading, array, nullptr);
}

ListResult edit_Array(const ListHeading& heading, const AnyList& array, int& inspected) {
  return EditArray(heading, array, &inspected);
}

Result write_List(const ListHeading& heading, const Items& list) {
  return WriteElements(heading, list, nullptr);
}

Result write_List(const ListHeading& heading, const Items& list, int& inspected) {
  return WriteElements(heading, list, &inspected);
}

Result write_List_Rows(const ListHeading& heading, const Items& list, const RowDrawer& row) {
  int neverEntered = -1;
  const ListView view(heading, list, &neverEntered);
  bool changed = false;
  InspectionIndexes(list, heading.meta, [&](int index) { changed |= row(index); });
  return changed;
}

ListResult edit_List_MB(const ListHeading& heading, const AnyList& list, int* inspected) {
  return EditObjects(heading, list, inspected, {.saveTip = "Save GUID & Names data to ListMeta"});
}

ListResult edit_List_SO(const ListHeading& heading, const AnyList& list, int* inspected) {
  return EditObjects(heading, list, inspected,
                     {.saveTip = "Save GUID & Names to ListMeta", .createsAssets = true});
}

ListResult edit_or_select_List_UObj(const ListHeading& heading, const AnyList& list, int* inspected,
                                    const RowDrawer& pick) {
  return EditObjects(
      heading, list, inspected,
      {.saveTip = "Save GUID & Names to List MEta", .findsByGuid = false, .pick = pick});
}

Result InspectValueInCollection(const Subject& element, int index, int& inspected) {
  const LoneElement row(element, index);
  const ListHeading none;
  int entered = -1;
  const bool changed = ListView(none, row, &entered).InspectValueInCollection(index);
  if (entered != -1) inspected = entered;
  return changed;
}

// The selection is kept by index alone, with no list identity, so it is shared by whatever lists
// use it.
bool Getselected(int index) { return collectionInspector().selectedEls[index]; }

void SetSelected(int index, bool selected) {
  collectionInspector().selectedEls.Set(index, selected);
}

void UnselectAll() { collectionInspector().selectedEls.Clear(); }

void ForgetList(const AnyList& list) {
  CollectionInspector& shared = collectionInspector();
  const void* identity = list.Identity();
  // Only a buffer filled from this list is dropped; one from another list can still be pasted.
  if (shared.listCopyBuffer && shared.listCopyBuffer->source.Identity() == identity) {
    shared.listCopyBuffer.reset();
  }
  // State newly tied to a list's address must be cleared in this function too, or a later list at
  // the same address would inherit it.
  for (MarkedList* state : {&shared.reordering, &shared._editingArrayOrder,
                            &shared.addingNewOptionsInspected, &shared._scrollDownRequested}) {
    state->Forget(identity);
  }
  shared.Indexes.erase(identity);
}

}  // namespace morvaine::krin
