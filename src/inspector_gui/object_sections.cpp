/*
 * Joins a section header to the inspector it opens. A `Subject` is asked whether it can be
 * inspected as a list row or as a plain inspector, the matching header is drawn, and the nested
 * inspector runs only while the section is entered. The caller's number or bool holds that state.
 * `ObjectSection` adds the label or selection and the clear button, which are drawn only while no
 * section of the group is entered.
 */
#include "inspector_gui/object_sections.h"

#include <string>

#include "inspector_gui/buttons.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/nested_inspection.h"
#include "inspector_gui/sections.h"
#include "inspector_gui/summaries.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetText;

KrinGuiStyle& HeaderStyle(bool empty) {
  return empty ? KRIN_Styles::ClippingText : KRIN_Styles::EnterLabel;
}

// `entered` can be true while `open` is false: a section that became unavailable stays entered
// until its way out is clicked. The header has then published false, so the flag is set again here
// to tell the caller that the section still holds the group.
Result InspectIf(bool open, bool entered, const Subject& object) {
  if (open) return Nested_Inspect(object);
  ef::isFoldedOutOrEntered = entered;
  return false;
}

}  // namespace

Result enter(std::string_view text, int& enteredOne, int thisOne, const IGotCount* forAddCount) {
  return enter(AddCount(text, forAddCount), enteredOne, thisOne, true,
               HeaderStyle(forAddCount && forAddCount->CountForInspector() <= 0));
}

Result enter(std::string_view text, int& enteredOne, int thisOne, const Items& forAddCount) {
  return enter(AddCount(text, forAddCount), enteredOne, thisOne, true,
               HeaderStyle(forAddCount.Count() == 0));
}

Result conditional_enter_inspect(std::string_view label, bool canEnter, const Subject& object,
                                 int& enteredOne, int thisOne) {
  const bool open = conditional_enter(TryAddCount(label, object), canEnter, enteredOne, thisOne);
  return InspectIf(open, enteredOne == thisOne, object);
}

Result conditional_enter_inspect(std::string_view label, bool canEnter, const Subject& object,
                                 bool& entered) {
  const bool open = conditional_enter(TryAddCount(label, object), canEnter, entered);
  return InspectIf(open, entered, object);
}

Result conditional_enter_inspect(const Subject& object, bool canEnter, int& enteredOne,
                                 int thisOne) {
  if (canEnter) return enter_Inspect_AsList(object, enteredOne, thisOne);
  // No way out is offered here: the section is closed at once, and the number of another open
  // section is left alone.
  if (enteredOne == thisOne) enteredOne = -1;
  return ef::isFoldedOutOrEntered = false;
}

Result TryEnter_Inspect(std::string_view label, const Subject& object, int& enteredOne,
                        int thisOne) {
  if (object.Ability<IKRIN_ListInspect>()) {
    return enter_Inspect_AsList(label, object, enteredOne, thisOne).nl_ifFolded();
  }
  return conditional_enter_inspect(label, object.Ability<IKRIN>(), object, enteredOne, thisOne)
      .nl_ifFolded();
}

Result TryEnter_Inspect(std::string_view label, const Subject& object, bool& entered) {
  if (!object.Ability<IKRIN_ListInspect>()) {
    return conditional_enter_inspect(label, object.Ability<IKRIN>(), object, entered).nl_ifFolded();
  }
  // Any number but -1 would do for the open state, as long as the same one is passed and compared
  // below.
  int enteredOne = entered ? 1 : -1;
  const Result changed = TryEnter_Inspect(label, object, enteredOne, 1);
  entered = enteredOne == 1;
  return changed;
}

Result ObjectSection(const Caption& label, const Subject& object, int& entered, int current,
                     const std::function<bool()>& select, const std::function<void()>& clear) {
  bool changed = false;
  if (object.Ability<IKRIN_ListInspect>()) {
    changed = enter_Inspect_AsList(object, entered, current, label.text);
  } else {
    IKRIN* inspectable = BwEngine::TryGet_fromObj<IKRIN>(object.LiveObject());
    // A null `inspectable` resets `entered` if it was `current`, so the nested call gets a
    // non-null pointer and the row below is drawn in this same call.
    if (conditional_enter(inspectable != nullptr, entered, current, label.text)) {
      changed = Nested_Inspect(inspectable);
    }
  }
  if (entered != -1) return changed;

  if (select) {
    if (select()) return true;  // `object` is the one from before.
  } else {
    const std::string text = !label.text.empty() ? label.text
                             : object            ? object.Name()
                                                 : object.Type().Name();
    if (ClickLabel({TryAddCount(text, object), GetText(Msg::ClickToInspect), label.width},
                   KRIN_Styles::EnterLabel)) {
      entered = current;
    }
  }
  // `clear` is called unchecked, so it must hold a function.
  if (!object.LiveObject() || !Click(icon::Delete, GetText(Msg::MakeElementNull))) return changed;
  clear();
  return true;
}

}  // namespace morvaine::krin
