/*
 * Draws the controls that append elements to a list, from a single add button to a foldout of
 * classes to create. The element traits decide which control applies: engine objects get empty
 * handles, elements that need a class go through the foldout, and the rest are created directly.
 * Each successful addition passes through `ShowIfAdded`, which asks the shared inspector state to
 * show the end of the list. The name typed for the next element also lives in that state, so all
 * lists share it.
 */
#include "inspector_gui/collections/adding.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/collections/search.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/sections.h"
#include "utilities/format.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetText;

// Either kind of class list means that the element type alone does not settle what to create.
bool NeedsAClass(const ElementTraits& traits) {
  return traits.derivedClasses || traits.taggedTypes;
}

// Creation controls are hidden while this list is being reordered; `ListAddEmptyClick` and
// `TryShowListAddNewOption` check only the metadata switch.
bool OffersCreation(const AnyList& list, const ListMetaData* meta) {
  return Allows(meta, &ListMetaData::showAddButton) && !collectionInspector().IsReordering(list);
}

// Passes `added` through, so callers can chain it behind a click. A refused addition does not
// scroll the list.
bool ShowIfAdded(const AnyList& list, bool added) {
  if (added) collectionInspector().SkrollToBottom(list);
  return added;
}

// The shared name is passed on even for elements without a name, where no field was drawn for it.
bool Create(const AnyList& list, const TypeInfo& type) {
  return ShowIfAdded(list, list.AddNew(type, collectionInspector().addingNewNameHolder));
}

/// The field for the name of the next element. True once that is long enough.
bool listInstantiateNewName(const TypeInfo& type) {
  std::string& name = collectionInspector().addingNewNameHolder;
  const std::string tip = BwUtils::F(GetText(Msg::NameNewBeforeInstancing_1p), type.Name());
  write({GetText(Msg::New), tip, 30}, KRIN_Styles::ExitLabel);
  edit(name);
  // Counted in UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but counts as 1 and is still
  // too short.
  return Utf8::Utf16Length(name) >= 2;
}

bool ClassOptionsFoldout(const AnyList& list, icon id) {
  MarkedList& unfolded = collectionInspector().addingNewOptionsInspected;
  const bool wasOpen = unfolded.Is(list.Identity());
  bool open = wasOpen;
  foldout(id, "Instantiate Class Options", open).nl();
  // One mark serves all lists, so unfolding the options here folds those of any other list. The
  // mark is cleared only if this list held it; clearing it whenever `open` is false would fold
  // another list's options.
  if (open && !wasOpen) unfolded.Mark(list.Identity());
  if (!open && wasOpen) unfolded.Clear();
  return open;
}

bool DrawClassOption(const AnyList& list, const TypeInfo& type, const std::string& name) {
  write(name);
  return Click(icon::Create).nl() && Create(list, type);
}

bool DrawDerivedClasses(const AnyList& list, const TypeList& types) {
  bool added = false;
  // `|=` does not short-circuit, so the remaining options are still drawn in the pass in which one
  // is clicked.
  for (const TypeInfo* type : types) added |= DrawClassOption(list, *type, type->Name());
  return added;
}

bool DrawTaggedClasses(const AnyList& list, const TaggedTypesCfg& types, bool unrestricted) {
  bool added = false;
  bool offered = false;
  for (int i = 0; i < std::ssize(types.Types()); ++i) {
    // `i` also indexes the display names, so refused types are skipped without renumbering. With
    // `unrestricted` nothing is refused, and the hint below appears only if there are no types at
    // all.
    if (!unrestricted && !list.CanAddTagged(types, i)) continue;
    offered = true;
    added |= DrawClassOption(list, *types.Types()[i], types.DisplayNames().at(i));
  }
  if (!offered) {
    writeHint(types.Keys().empty() ? "There no types derrived from " + types.CoreType().FullName()
                                   : "Existing types are restricted to one instance per list");
  }
  return added;
}

bool DrawClassOptions(const AnyList& list, const ElementTraits& traits) {
  bool added = traits.derivedClasses && DrawDerivedClasses(list, *traits.derivedClasses);
  if (traits.taggedTypes) added |= DrawTaggedClasses(list, *traits.taggedTypes, false);
  return added;
}

}  // namespace

bool ListAddEmptyClick(const AnyList& list, const ListMetaData* meta) {
  const ElementTraits traits = list.Traits();
  if (!Allows(meta, &ListMetaData::showAddButton)) return false;
  // An engine object may be added as an empty handle even if its class would have to be chosen;
  // other elements have no such empty form here.
  if (!traits.isEngineObject && NeedsAClass(traits)) return false;
  return Click(icon::Add, GetText(Msg::AddNewCollectionElement)) &&
         ShowIfAdded(list, list.AddDefault());
}

Offer TryShowListAddNewOption(const AnyList& list, ListMetaData* meta, std::string_view text) {
  const ElementTraits traits = list.Traits();
  if (!Allows(meta, &ListMetaData::showAddButton)) return {};
  if (traits.isEngineObject) return {true, ListAddEmptyClick(list, meta)};
  // Not shown at all, so that the caller can offer the class options instead.
  if (NeedsAClass(traits)) return {};
  if (!traits.canConstruct) return {true, ListAddEmptyClick(list, meta)};

  const SearchData& search = collectionInspector().SearchOf(meta);
  // While this list is being searched, the new element takes the searched text as its name:
  // searching for "Door" adds "Door", and the tooltip ends in " Named Door". Otherwise it is
  // called "New " and the type's name.
  const std::string name = IsSearchOpen(search, list) ? search.searchedText : "";
  const std::string tip =
      GetText(Msg::AddNewCollectionElement) + (name.empty() ? "" : " Named " + name);
  const bool clicked =
      text.empty() ? Click(icon::Add, tip) : Click(fmt::format("+ NEW {}", text), tip);
  if (!clicked) return {.shown = true};
  const bool added = list.AddNew(traits.type, name.empty() ? "New " + traits.type.Name() : name);
  return {true, ShowIfAdded(list, added)};
}

Offer TryShowListCreateNewOptions(const AnyList& list, const ListMetaData* meta,
                                  const TaggedTypesCfg* types) {
  const ElementTraits traits = list.Traits();
  // Explicit `types` are enough to offer creation, even where the element type lists no classes
  // itself.
  if (!OffersCreation(list, meta) || (!types && !NeedsAClass(traits))) return {};

  Offer offer{.shown = true};
  // Only elements that are neither engine objects nor named skip the name field. For the others, a
  // name that is too short replaces the foldout with a hint, and the offer still counts as shown.
  if (!traits.isEngineObject && !traits.hasName) {
    const bool derived = traits.derivedClasses && !types;
    write((derived ? "Create Derrived from " : "Create new ") + traits.type.Name());
  } else if (!listInstantiateNewName(traits.type)) {
    nl({GetText(icon::Add), "Input a name for a new element", 40});
    return offer;
  }
  if (ClassOptionsFoldout(list, icon::Add)) {
    offer.added = types ? DrawTaggedClasses(list, *types, true) : DrawClassOptions(list, traits);
  }
  return offer;
}

bool KRIN_InstantiateOptions_SO(const AnyList& list, const ListMetaData* meta) {
  const ElementTraits traits = list.Traits();
  if (!OffersCreation(list, meta) || (!traits.canConstruct && !NeedsAClass(traits))) return false;
  // The name is required here whatever the traits say; until it is long enough, nothing follows
  // the field.
  if (!listInstantiateNewName(traits.type)) return false;

  if (NeedsAClass(traits)) {
    return ClassOptionsFoldout(list, icon::Create) && DrawClassOptions(list, traits);
  }
  return Click(icon::Create, GetText(Msg::AddNewCollectionElement)).nl() &&
         Create(list, traits.type);
}

}  // namespace morvaine::krin
