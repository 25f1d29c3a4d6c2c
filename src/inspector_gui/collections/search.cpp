/*
 * Filters a collection by typed words and by warnings, one match at a time. ToggleSearch opens the
 * search and starts it afresh, SearchString draws the text field and says whether a filter is in
 * force, and GetNextFiltered goes on from where it stopped, so a long collection is tested no
 * further than asked. They share one SearchData, whose filteredList names the collection being
 * searched.
 */
#include "inspector_gui/collections/search.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/toggles.h"
#include "utilities/bw_engine/keys.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetText;

constexpr std::string_view splitCharacters = " .";
constexpr int kToggleSize = 27;

/// The interface of a scene object's first such component, or else of the object itself.
template <class Interface>
const Interface* Consulted(const Subject& object, const SceneObject* sceneObject) {
  return sceneObject ? sceneObject->Get<Interface>() : object.Ability<Interface>();
}

void Restart(SearchData& search) {
  search.Refresh();
  search.searchBys.clear();
  for (std::string_view rest = search.searchedText; !rest.empty();) {
    // "red. box" gives "red", then an empty piece between the two separators, which is dropped,
    // then "box". Without a separator find_first_of gives npos, which min cuts to the length of
    // the rest.
    const size_t length = std::min(rest.find_first_of(splitCharacters), rest.size());
    if (length > 0) search.searchBys.emplace_back(rest.substr(0, length));
    rest.remove_prefix(std::min(length + 1, rest.size()));
  }
}

}  // namespace

bool SearchMatch_Obj_Internal(const Subject& object, std::span<const std::string> words) {
  if (!object) return false;
  const SceneObject* scene = BwEngine::TryGetSceneObjectFromObj(object.LiveObject());
  const auto* searchable = Consulted<IKRIN_Searchable>(object, scene);
  const auto* named = Consulted<IGotName>(object, scene);
  const auto* shown = Consulted<IGotDisplayName>(object, scene);
  const auto* attention = Consulted<INeedAttention>(object, scene);

  // Every word must be found, but different words may be found in different texts; with no words,
  // any non-null object matches.
  return std::ranges::all_of(words, [&](const std::string& word) {
    const auto isIn = [&](const std::string& text) {
      return !text.empty() && DeRader::IsSubstringOf(word, text);
    };
    return (searchable && searchable->String_SearchMatch(word)) ||
           (named && isIn(named->NameForKRIN())) || (shown && isIn(shown->NameForDisplayKRIN())) ||
           (attention && isIn(attention->NeedAttention().value_or(""))) ||
           isIn(scene ? scene->Name() : object.Text());
  });
}

void ToggleSearch(SearchData& search, const Collection& collection, std::string_view label) {
  if (IsSearchOpen(search, collection)) {
    const std::string tip =
        fmt::format("{} {} {}", GetText(icon::Hide), GetText(icon::Search), label);
    if (ClickUnFocus(icon::FoldedOut, tip, kToggleSize)) search.CloseSearch();
  } else if (!collectionInspector().IsReordering(collection)) {
    const std::string tip = fmt::format("{} {}", GetText(icon::Search), label);
    if (Click(icon::Search, tip, kToggleSize) || BwEngine::IsDown(Key::Down)) {
      search.filteredList = collection.Identity();
      // SearchString lowers this on each drawing and sets the focus again when it reaches 0, at
      // its second drawing.
      search.focusOnSearchBarIn = 2;
      SetFocusedName(SearchData::searchFieldFocusName);
      Restart(search);  // The matches so far may be those of another collection.
    }
  }

  if (!IsSearchOpen(search, collection)) return;
  write(icon::Warning, "Filter by warnings");
  // Refresh is enough here, as the words have not changed and need no new splitting.
  if (toggleIcon(search.filterByNeedAttention)) search.Refresh();
}

bool SearchString(SearchData& search, const Collection& collection) {
  if (!IsSearchOpen(search, collection)) return false;

  nl();
  write(icon::Search);
  NameNext(SearchData::searchFieldFocusName);
  const bool typed = edit(search.searchedText);
  // The button stands first because || would leave it undrawn if `typed` came before it.
  if (Click(icon::Refresh, "Search again", 20).nl() || typed) Restart(search);
  if (search.focusOnSearchBarIn > 0 && --search.focusOnSearchBarIn == 0) {
    SetFocusedName(SearchData::searchFieldFocusName);
  }
  // False for an open search without words or warning filter; Page then shows the whole
  // collection.
  return search.filterByNeedAttention || !search.searchBys.empty();
}

int GetNextFiltered(SearchData& search, const Collection& collection) {
  while (search.uncheckedElement < collection.Count()) {
    // Moved on before the test, so the next call resumes after this element whether it matches or
    // not.
    const int index = search.uncheckedElement++;
    const Subject element = collection.At(index);
    if (search.filterByNeedAttention && !element.Attention()) continue;
    if (search.searchBys.empty() || SearchMatch_Obj_Internal(element, search.searchBys)) {
      search.filteredListElements.push_back(index);
      return index;
    }
  }
  return -1;
}

}  // namespace morvaine::krin
