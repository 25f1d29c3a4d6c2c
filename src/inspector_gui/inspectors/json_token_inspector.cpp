/*
 * Draws a JSON token as nested foldouts, recursing into the open ones. Which are open is kept in a
 * TogglesTree beside the token, keyed by an item's position and not by its name.
 */
#include "serialisation/import/json_token_inspector.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "inspector_gui/labels.h"
#include "inspector_gui/sections.h"
#include "utilities/format.h"

namespace morvaine {

bool JTokenInspector::TogglesTree::IsAllClosed() const {
  return !IsTrue && std::ranges::all_of(
                        children, [](const auto& child) { return child.second.IsAllClosed(); });
}

bool JTokenInspector::Inspect(const JToken* token) {
  if (token) {
    Draw(*token, toggles);
  } else {
    krin::nl("Token is null");
  }
  return false;
}

void JTokenInspector::Draw(const JToken& token, TogglesTree& tree) {
  if (token.is_primitive()) return krin::nl(BwJsonParsing::ToText(token));
  if (!token.is_structured()) return krin::nl(token.type_name());

  int index = 0;
  for (const auto& item : token.items()) {
    TogglesTree& child = tree.children[index];
    const std::string label = token.is_array() ? BwUtils::F("[{0}]", index)
                                               : BwUtils::F("[{0}] : {1}", index, item.key());
    if (krin::foldout(label, child.IsTrue).nl()) Draw(item.value(), child);
    // Looking up a child creates its entry, so it is dropped again unless it or a descendant is
    // open. A closed parent with an open child stays, and reopening it shows that child open
    // again. The child reference is invalid after the erase.
    if (child.IsAllClosed()) tree.children.erase(index);
    ++index;
  }
}

}  // namespace morvaine
