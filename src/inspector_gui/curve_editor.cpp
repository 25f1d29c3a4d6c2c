/*
 * Draws a row for each key and writes edits back to the curve during the walk. A deletion is only
 * noted and carried out after the last row, and the add button follows it, so a new key is based
 * on the keys that remain.
 */
#include "inspector_gui/curve_editor.h"

#include <optional>
#include <string>

#include "inspector_gui/buttons.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/labels.h"

namespace morvaine::krin {

Result edit(AnimationCurve& curve) {
  bool changed = false;
  std::optional<int> removed;
  for (int i = 0; i < curve.KeyCount(); ++i) {
    // A copy, so the edits below reach the curve only through `MoveKey`.
    AnimationCurve::Key key = curve.Keys()[i];
    bool keyChanged = false;
    // Each key is one line: its number, the four numbers, then smoothing and deletion.
    write(Caption(std::to_string(i), 20));
    keyChanged |= edit({"Time", 40}, key.time, Width(50));
    keyChanged |= edit({"Value", 45}, key.value, Width(50));
    keyChanged |=
        edit({"In", "Slope into the key, value per unit of time", 25}, key.inTangent, Width(45));
    keyChanged |= edit({"Out", "Slope out of the key, value per unit of time", 30}, key.outTangent,
                       Width(45));
    if (keyChanged) {
      // A new time can change the key's position. Taking over the returned index makes the
      // smoothing and delete buttons of this row act on the same key.
      i = curve.MoveKey(i, key);
      changed = true;
    }
    if (Click("Smooth", "Slopes along the line through the neighbouring keys")) {
      curve.SmoothTangents(i);
      changed = true;
    }
    if (Click(icon::Delete, "Delete the key")) removed = i;
    nl();
  }
  if (removed) {
    curve.RemoveKey(*removed);
    changed = true;
  }
  if (Click(icon::Add, "Add a key one unit after the last").nl()) {
    const auto& keys = curve.Keys();
    AnimationCurve::Key key;
    // After a last key at time 3 with value 5, the new one gets time 4, value 5 and zero slopes.
    // An empty curve gets a default key.
    if (!keys.empty()) key = {keys.back().time + 1, keys.back().value, 0, 0};
    curve.AddKey(key);
    changed = true;
  }
  return changed;
}

Result edit(const Caption& label, AnimationCurve& curve) {
  nl(label);
  return edit(curve);
}

}  // namespace morvaine::krin
