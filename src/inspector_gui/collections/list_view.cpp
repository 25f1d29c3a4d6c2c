/*
 * Draws the header, rows and entered element of a collection. Making a ListView settles where the
 * entered index is kept, drops an index that no longer fits and draws the header; the caller then
 * draws either the rows or, inside an element, ExitOrDrawKRIN. Clicks on a row or on a way back
 * write to inspected_, a reference, so entering and leaving outlast the view when the index is
 * kept elsewhere.
 */
#include "inspector_gui/collections/list_view.h"

#include <fmt/format.h>

#include "engine/graphics/texture.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/collections/search.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/inspected_index.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/nested_inspection.h"
#include "inspector_gui/state.h"
#include "inspector_gui/summaries.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetText;

/// What the buttons beside a label take of the line.
constexpr int kButtonsWidth = 62;

/// The rows of a list get it only as an `IInspectedList`, which they cannot change.
IInspectedList& AsSeenByRows(const Collection& collection) {
  return const_cast<Collection&>(collection);
}

}  // namespace

// `inspected_` reads `meta_`, so `meta_` has to stay declared before it. With neither pointer nor
// metadata it refers to the view's own `forgotten_`, and entering is lost with the view. The
// heading and the collection are held by reference and must outlive it.
ListView::ListView(const ListHeading& heading, const Collection& collection, int* inspected)
    : heading_(heading),
      collection_(collection),
      meta_(heading.meta),
      inspected_(inspected ? *inspected
                 : meta_   ? meta_->inspected
                           : forgotten_) {
  // Settled before the header is drawn, since the header reads the entered element.
  if (IsInsideElement() && !collection.Has(inspected_)) {
    inspected_ = -1;
    lostElement_ = true;
  }
  if (heading.shown) write_Search_ListLabel();
}

void ListView::write_Search_ListLabel() {
  const std::string& label = heading_.label;
  if (IsInsideElement()) {
    const std::string& back = GetText(Msg::ReturnToCollection);
    const std::string tip = meta_ ? fmt::format("{} {} [2]", back, label) : back + " [1]";
    if (ClickUnFocus(icon::List, tip)) inspected_ = -1;
  } else if (Allows(meta_, &ListMetaData::showSearchButton)) {
    ToggleSearch(collectionInspector().SearchOf(meta_), collection_, label);
  }

  std::string text = label;
  if (IsInsideElement()) {
    // Without metadata, elements from index 100 on are shown by number, as in "Items->Element At
    // 100".
    const bool named = meta_ || inspected_ < 100;
    text += "->" +
            (named ? collection_.At(inspected_).Name() : fmt::format("Element At {}", inspected_));
  } else if (collection_.Count() > 5) {
    text += fmt::format(" [{}]", collection_.Count());
  }
  if (ClickLabel({text, text, RemainingLength(kButtonsWidth)}, KRIN_Styles::ListLabel)) {
    inspected_ = -1;
  }
}

std::string ListView::GetCurrentListLabel() const {
  if (!heading_.label.empty()) return heading_.label;
  // With no declared element type the entered element supplies one, so this needs `inspected_` to
  // be a valid index.
  const TypeInfo* declared = collection_.ElementType();
  return (declared ? *declared : collection_.At(inspected_).Type()).Name();
}

bool ListView::ExitOrDrawKRIN(bool isArray) {
  if (!heading_.shown) {
    const std::string tip = isArray ? fmt::format("Return to {} array", GetCurrentListLabel())
                                    : fmt::format("{}[{}] of {}", GetText(Msg::ReturnToCollection),
                                                  collection_.Count(), GetCurrentListLabel());
    if (ClickUnFocus(icon::List, tip).nl()) {
      inspected_ = -1;
      // No element is entered any more, so the code below must not read At(inspected_).
      return false;
    }
  }
  nl();
  const InspectedIndexScope current(inspected_);
  return Try_Nested_Inspect(collection_.At(inspected_));
}

bool ListView::InspectValueInCollection(int index, const std::string& attention) {
  return DrawRow(index, attention, false);
}

bool ListView::InspectClassInList(int index) { return DrawRow(index, {}, true); }

bool ListView::DrawRow(int index, const std::string& attention, bool engineNames) {
  const InspectedIndexScope current(index);
  const Subject element = collection_.At(index);
  const void*& previouslyEntered = collectionInspector().previouslyEntered;
  if (meta_ ? meta_->previousInspected == index
            : engineNames && element.Address() == previouslyEntered) {
    SetBgColor(PreviousInspectedColor);
  }

  bool changed = false;
  if (element.Ability<IKRIN_ListInspect>()) {
    changed = Inspect_AsInList(element, AsSeenByRows(collection_), index, inspected_);
  } else if (element) {
    // An element with a message of its own gets a warning button instead of the enter button; both
    // enter it. `attention` only replaces the text.
    const std::optional<std::string> own = element.Attention();
    if (own) SetBgColor(AttentionColor);
    if (const auto* indexed = element.Ability<IGotIndex>()) {
      write({std::to_string(indexed->IndexForKRIN()), 20});
    }
    changed = DrawName(index, element, engineNames);
    if (!own ? Click(meta_ ? meta_->icon : icon::Enter, GetText(Msg::InspectElement))
             : Click(icon::Warning, attention.empty() ? *own : attention)) {
      inspected_ = index;
    }
  } else if (ElementData* record = StdListDataExtensions::TryGetElement(meta_, index)) {
    ICfg* none = nullptr;
    changed = record->KRIN_inList(none, index, inspected_);
  } else {
    write(fmt::format("{}: NULL {}", index, element.Type().Name()));
  }
  RestoreBGcolor();

  // Whichever part of the row entered the element, it is remembered here, by index in the metadata
  // or by address in the shared state, so that the next drawing can highlight it.
  if (inspected_ == index && meta_) meta_->previousInspected = index;
  if (inspected_ == index && !meta_) previouslyEntered = element.Address();
  return changed;
}

bool ListView::DrawName(int index, const Subject& element, bool engineNames) {
  Object* object = element.LiveObject();
  if (auto* named = element.Ability<IGotName>()) {
    const bool isAsset = engineNames && As<DataAsset>(object);
    std::string name = named->NameForKRIN();
    // Setting an asset's name also renames the asset through the engine, so its field uses
    // editDelayed instead of edit.
    if (!(isAsset ? editDelayed(name) : edit(name))) return false;
    if (isAsset) BwEngine::RenameAsset(object, name);
    named->SetNameForKRIN(std::move(name));
    return true;
  }
  if (engineNames && object && !As<Texture>(object)) return Try_NameInspect(element);

  // Engine objects get the label too: a row has no object field, which would show their names.
  const bool plain = !meta_ && !element.Ability<IKRIN>();
  const std::string tip = plain ? GetText(Msg::InspectElement) : "Inspect";
  if (ClickLabel({element.Name(), tip, RemainingLength(kButtonsWidth)})) inspected_ = index;
  // Entering an element is not a change to it.
  return false;
}

// The shared state is overwritten in place, which drops the marked collections, remembered pages,
// copy buffer and selection kept there; what metadata holds remains.
void ForgetCollections() { collectionInspector() = CollectionInspector{}; }

}  // namespace morvaine::krin
