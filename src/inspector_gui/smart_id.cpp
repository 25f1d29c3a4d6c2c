/*
 * Draws entities and the ids that refer to them, either as a row in a list or whole, with the
 * entity found.
 */
#include "inspector_gui/smart_id.h"

#include "inspector_gui/krin.h"

namespace morvaine {

bool KrinEntity::InspectInList(IInspectedList&, int ind, int& edited) {
  const krin::ChangeWatch changed;
  // The fields edit copies, so each setter runs only when its field reports a change.
  if (std::int32_t index = IndexForKRIN(); krin::edit({"ID", 25}, index, krin::Width(35))) {
    SetIndexForKRIN(index);
  }
  if (std::string name = NameForKRIN(); krin::edit(name)) SetNameForKRIN(name);
  if (krin::Click(icon::Enter)) edited = ind;
  return changed;
}

bool KrinSmartId::InspectRow(const Entities* entities, int ind, int& edited) {
  krin::write({BwUtils::F("ID: {0} ", index), 45});
  if (!entities) krin::write("NO PROTS");
  // An empty list offers nothing, so the widget becomes a number field and the id can still be
  // typed.
  const Entities none;
  krin::select_iGotIndex(index, entities ? *entities : none);
  if (krin::ClickUnFocus(icon::Enter)) edited = ind;
  return false;
}

bool KrinSmartId::InspectWhole(const Entities* entities) {
  if (!entities) {
    krin::nl("NO PROTS");
    krin::nl("No Prototypes");
    return false;
  }
  krin::select_iGotIndex(index, *entities).nl();
  // An index of -1 is not looked up and ends in the message below.
  if (const auto entity = index == -1 ? nullptr : krin::GetByIGotIndex(*entities, index)) {
    return krin::Try_Nested_Inspect(entity).nl();
  }
  krin::nl(BwUtils::F("ID {0} not found in Prototypes", index));
  return false;
}

}  // namespace morvaine
