/*
 * Offers a list of types, or the keys of a tag table, as a menu and writes the caller's variable
 * only when an entry is chosen.
 */
#include "inspector_gui/type_selection.h"

namespace morvaine::krin {

Result select(const TypeInfo*& type, const TypeList& types, std::string_view textForCurrent,
              SelectOptions options) {
  Menu menu;
  for (int i = 0; i < std::ssize(types); ++i) {
    // The entry keeps its index in `types`, so a skipped null does not shift `chosen`.
    if (types[i]) menu.Offer(i, CompileSelectionName(i, types[i], options), types[i] == type);
  }
  int chosen = -1;
  if (!(type ? menu.ChooseWithExtra(std::string(textForCurrent), chosen) : menu.Choose(chosen))) {
    return false;
  }
  type = types[chosen];
  return true;
}

Result selectTypeTag(const TaggedTypesCfg& types, std::string& tag) {
  return select(tag, types.Keys());
}

Result selectTypeTag(const Caption& label, const TaggedTypesCfg& types, std::string& tag) {
  write(label);
  return selectTypeTag(types, tag);
}

}  // namespace morvaine::krin
