#pragma once

#include <concepts>
#include <string_view>

#include "inspector_gui/caption.h"
#include "inspector_gui/icons.h"
#include "inspector_gui/state.h"
#include "inspector_gui/styles.h"
#include "inspector_gui/subject.h"

namespace morvaine {
class Component;
class SceneObject;
}  // namespace morvaine

/// One inspector inside another. The object may be given as a value, a pointer, a `shared_ptr` or a
/// `Ref`; a missing one draws nothing. Prefer these to calling `Inspect` directly: they stop
/// endless recursion, and tell the list editor who owns the lists that it draws.
namespace morvaine::krin {

/// Draws an `IKRIN` in place. True once anything has changed in this pass, here or before.
Result Nested_Inspect(const Subject& object);

template <std::invocable Inspect>
Result Nested_Inspect(Inspect&& inspect) {
  return static_cast<bool>(inspect());
}

/// The same for an object of any class, followed by the end of the line. A text gets a text area.
Result Try_Nested_Inspect(const Subject& object);

/// Inspects `component` if that is an `IKRIN`, else the first component of `object` that is.
Result Try_Nested_Inspect(SceneObject& object, Component* component);
/// The same with the component's own object. Nothing for a component that is gone.
Result Try_Nested_Inspect(Component* component);

/// Draws the row of an `IKRIN_ListInspect` outside any list.
Result Inspect_AsInList(const Subject& object);
Result Inspect_AsInList(const Subject& object, IInspectedList& list, int current, int& inspected);

// ---- Sections that hold an object's inspector. They return its change; whether the section is
// ---- entered is left in `ef::isFoldedOutOrEntered`.

/// The header shows `text`, and the count of an `IGotCount`.
Result enter_Inspect(std::string_view text, const Subject& object, int& enteredOne, int thisOne,
                     bool showLabelIfTrue = true,
                     KrinGuiStyle& enterLabelStyle = KRIN_Styles::EnterLabel);
Result enter_Inspect(icon id, std::string_view text, const Subject& object, int& enteredOne,
                     int thisOne, bool showLabelIfTrue = true);
Result enter_Inspect(std::string_view text, const Subject& object, bool& entered,
                     bool showLabelIfTrue = true);

/// The header is the object's own row if it has one, else its name.
Result enter_Inspect(const Subject& object, int& enteredOne, int thisOne);
Result enter_Inspect(const Subject& object, bool& entered);

/// The header is the row of an `IKRIN_ListInspect`, bare or after a label.
Result enter_Inspect_AsList(const Subject& object, int& enteredOne, int thisOne,
                            std::string_view exitLabel = {});
Result enter_Inspect_AsList(const Subject& object, bool& entered);
Result enter_Inspect_AsList(std::string_view label, const Subject& object, int& enteredOne,
                            int thisOne);

/// For an object of any class. One with a name shows only its name field and an enter button.
Result Try_enter_Inspect(const Subject& object, int& enteredOne, int thisOne);

// ---- Names

/// A field for the name of an `IGotName`. An engine object's is applied on Enter.
Result inspect_Name(const Subject& object, std::string_view label = {});

/// The same for an engine object too. `couldInspect` tells whether there was a name to edit.
Result Try_NameInspect(const Subject& object, std::string_view label = {},
                       std::string_view tip = {});
Result Try_NameInspect(const Subject& object, bool& couldInspect, std::string_view label = {},
                       std::string_view tip = {});

}  // namespace morvaine::krin
