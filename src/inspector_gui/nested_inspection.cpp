/*
 * Draws one object's inspector inside another's, either in place or as a section that can be
 * entered and left. The sections draw their header first and reach the object through
 * `Nested_Inspect`, which counts how often the same object is already being drawn. Which section
 * is open lives in the caller's `enteredOne`, where -1 means none, while the shared flag
 * `ef::isFoldedOutOrEntered` reports the state of the header drawn last. Name fields for objects
 * and assets follow at the end.
 */
#include "inspector_gui/nested_inspection.h"

#include "engine/scene/scene_object.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/list_owner.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/object_fields.h"
#include "inspector_gui/sections.h"
#include "inspector_gui/summaries.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetDescription;
using LazyLocalization::GetText;

// Levels 1 to 4 of the same object are drawn; the fifth gets the warning instead. Different
// objects nested in each other are counted separately.
constexpr int kMaxSelfNesting = 4;
constexpr int kNameLabelWidth = 80;

/// Counts one level of an object's nesting.
class NestingLevel {
 public:
  // The count is kept per address in the shared chain, and `depth_` remembers the level that this
  // instance reached.
  explicit NestingLevel(const IKRIN& object) : object_(&object), owner_(object) {
    depth_ = ++inspectionChain()[object_];
  }
  ~NestingLevel() {
    // Erasing at zero keeps only objects that are being drawn in the chain, so a later object at
    // the same address starts again from one.
    if (--inspectionChain()[object_] <= 0) inspectionChain().erase(object_);
  }

  bool TooDeep() const { return depth_ > kMaxSelfNesting; }

 private:
  const IKRIN* object_;
  ListOwner::Scope owner_;
  int depth_;
};

/// What a row is given as its list when it is drawn outside one.
class NoList final : public IInspectedList {
 public:
  int Count() const override { return 0; }
};

Result DrawOwnRow(const Subject& object, int index, int& entered) {
  NoList none;
  return Inspect_AsInList(object, none, index, entered);
}

// The icon is tried first; on the pass where it is clicked, the label is not drawn. An empty
// `label` falls back to the object's name.
bool ExitClick(const Subject& object, std::string_view label) {
  return ClickUnFocus(icon::Exit, GetText(icon::Exit) + " L " + object.Text()) ||
         ClickLabel({label.empty() ? object.Name() : label, GetDescription(icon::Exit)},
                    KRIN_Styles::ExitLabel);
}

/// The section of an engine object that is missing: its field, or a way out.
Result EnterMissingObject(std::string_view label, const Subject& object, int& enteredOne,
                          int thisOne) {
  // The field shows only while no section is open. If the object disappears while its section is
  // open, the two buttons let the user get out; while another section is open, nothing is drawn.
  if (enteredOne == -1) {
    edit(label, object.Ability<Object>()).nl();
  } else if (enteredOne == thisOne && (Click(icon::Exit) || Click("All Done Here"))) {
    enteredOne = -1;
  }
  ef::isFoldedOutOrEntered = enteredOne == thisOne;
  return false;
}

bool EditName(std::string& name, const Caption& label, bool delayed) {
  if (!label.text.empty()) write(label);
  return delayed ? editDelayed(name) : edit(name);
}

}  // namespace

Result Nested_Inspect(const Subject& object) {
  IKRIN* inspectable = object.Ability<IKRIN>();
  if (!inspectable) return false;

  // The inner inspector's own headers overwrite this flag. It is put back afterwards so that the
  // caller still reads the state of its own section.
  const bool wasOpen = ef::isFoldedOutOrEntered;
  bool changed = false;
  // `level` lives to the end of the whole `if`/`else`, so the object stays counted while its
  // `Inspect` runs, and is released even if that throws.
  if (const NestingLevel level(*inspectable); level.TooDeep()) {
    writeWarning("3rd recursion");
  } else {
    changed = inspectable->Inspect();
    RestoreBGcolor();
  }
  ef::isFoldedOutOrEntered = wasOpen;
  return changed || ef::globChanged;
}

Result Try_Nested_Inspect(const Subject& object) {
  std::string* text = object.Get<std::string>();
  return (text ? TryDefaultInspect(*text) : Nested_Inspect(object)).nl();
}

Result Try_Nested_Inspect(SceneObject& object, Component* component) {
  IKRIN* inspectable = IsAlive(component) ? As<IKRIN>(component) : nullptr;
  return Nested_Inspect(inspectable ? inspectable : object.Get<IKRIN>()).nl();
}

Result Try_Nested_Inspect(Component* component) {
  if (!IsAlive(component)) return false;
  return Try_Nested_Inspect(component->GetObject(), component);
}

Result Inspect_AsInList(const Subject& object) {
  // A local that is dropped on return, so a row that asks to be entered has no effect here.
  int edited = -1;
  return DrawOwnRow(object, 0, edited);
}

Result Inspect_AsInList(const Subject& object, IInspectedList& list, int current, int& inspected) {
  auto* row = object.Ability<IKRIN_ListInspect>();
  return row && row->InspectInList(list, current, inspected);
}

Result enter_Inspect(std::string_view text, const Subject& object, int& enteredOne, int thisOne,
                     bool showLabelIfTrue, KrinGuiStyle& enterLabelStyle) {
  // An engine handle with neither an inspector nor a live object has nothing to enter, so it gets
  // the field for choosing one.
  if (object.IsEngineHandle() && !object.Ability<IKRIN>() && !object.LiveObject()) {
    return EnterMissingObject(text, object, enteredOne, thisOne);
  }
  // The object is inspected only when the header reports that the section is entered.
  return enter(TryAddCount(text, object), enteredOne, thisOne, showLabelIfTrue, enterLabelStyle) &&
         Nested_Inspect(object);
}

Result enter_Inspect(icon id, std::string_view text, const Subject& object, int& enteredOne,
                     int thisOne, bool showLabelIfTrue) {
  return enter(id, TryAddCount(text, object), enteredOne, thisOne, showLabelIfTrue)
             .nl_ifNotEntered() &&
         Nested_Inspect(object);
}

Result enter_Inspect(std::string_view text, const Subject& object, bool& entered,
                     bool showLabelIfTrue) {
  return enter(TryAddCount(text, object), entered, showLabelIfTrue) && Nested_Inspect(object);
}

Result enter_Inspect(const Subject& object, int& enteredOne, int thisOne) {
  if (object.Ability<IKRIN_ListInspect>()) return enter_Inspect_AsList(object, enteredOne, thisOne);
  return enter_Inspect(object.Name(), object, enteredOne, thisOne);
}

Result enter_Inspect(const Subject& object, bool& entered) {
  if (object.Ability<IKRIN_ListInspect>()) return enter_Inspect_AsList(object, entered);
  return enter_Inspect(object.Name(), object, entered);
}

// One of the branches runs per pass. A click on the row only sets `enteredOne`, and the inspector
// appears on the next pass; after a click on exit the inspector is still drawn once more in the
// current pass.
Result enter_Inspect_AsList(const Subject& object, int& enteredOne, int thisOne,
                            std::string_view exitLabel) {
  bool changed = false;
  if (!object) {
    // An object that went missing closes its section, since otherwise `enteredOne` would keep the
    // other sections hidden with no exit button to click.
    if (enteredOne == thisOne) enteredOne = -1;
  } else if (enteredOne == -1) {
    // The row receives `thisOne` as its index, so a row that enters itself by storing its index
    // opens this section: with `thisOne` 3, `enteredOne` becomes 3.
    changed = DrawOwnRow(object, thisOne, enteredOne);
  } else if (enteredOne == thisOne) {
    if (ExitClick(object, exitLabel)) enteredOne = -1;
    changed = Try_Nested_Inspect(object);
  }
  // Set last, because the row or the nested inspector may have changed the flag.
  ef::isFoldedOutOrEntered = enteredOne == thisOne;
  return changed;
}

Result enter_Inspect_AsList(const Subject& object, bool& entered) {
  // The bool is mapped to section 1 or to -1 for closed, and mapped back after the call.
  int index = entered ? 1 : -1;
  const Result changed = enter_Inspect_AsList(object, index, 1);
  entered = index == 1;
  return changed;
}

Result enter_Inspect_AsList(std::string_view label, const Subject& object, int& enteredOne,
                            int thisOne) {
  // The label is drawn only while nothing is open. Clicking it sets `enteredOne` before the call
  // below, so the inspector opens in the same pass.
  if (enteredOne == -1 && ClickLabel(TryAddCount(label, object), KRIN_Styles::EnterLabel)) {
    enteredOne = thisOne;
  }
  return enter_Inspect_AsList(object, enteredOne, thisOne);
}

Result Try_enter_Inspect(const Subject& object, int& enteredOne, int thisOne) {
  if (object.Ability<IKRIN_ListInspect>()) return enter_Inspect_AsList(object, enteredOne, thisOne);
  if (!object.Ability<IKRIN>()) {
    // Without an inspector there is nothing to show, so a section left open is closed.
    if (enteredOne == thisOne) enteredOne = -1;
    return false;
  }
  if (!object.Ability<IGotName>()) return enter_Inspect(object, enteredOne, thisOne);

  const Result renamed = inspect_Name(object);
  if (Click(icon::Enter)) enteredOne = thisOne;
  return renamed;
}

Result inspect_Name(const Subject& object, std::string_view label) {
  auto* named = object.Ability<IGotName>();
  if (!named) return false;
  std::string name = named->NameForKRIN();
  // A live engine object makes the field a delayed one; other names are applied as they are typed.
  if (!EditName(name, {label, kNameLabelWidth}, object.LiveObject())) return false;
  named->SetNameForKRIN(std::move(name));
  return true;
}

Result Try_NameInspect(const Subject& object, std::string_view label, std::string_view tip) {
  bool couldInspect = false;
  return Try_NameInspect(object, couldInspect, label, tip);
}

Result Try_NameInspect(const Subject& object, bool& couldInspect, std::string_view label,
                       std::string_view tip) {
  couldInspect = true;
  // An object that manages its own name goes first, even if it is an engine object; the asset is
  // then not renamed here.
  if (object.Ability<IGotName>()) return inspect_Name(object, label);

  Object* target = object.LiveObject();
  couldInspect = target != nullptr;
  if (!target) return false;
  std::string name = target->Name();
  // Delayed, because the lines below also rename the asset, which should not happen for every
  // letter typed.
  if (!EditName(name, {label, tip, kNameLabelWidth}, true)) return false;
  target->SetName(name);
  BwEngine::RenameAsset(target, name);
  return true;
}

}  // namespace morvaine::krin
