#pragma once

#include <functional>
#include <string_view>

#include "inspector_gui/caption.h"
#include "inspector_gui/collection.h"
#include "inspector_gui/object_fields.h"
#include "inspector_gui/selection.h"
#include "inspector_gui/state.h"
#include "inspector_gui/subject.h"

/// Enter sections that belong to an object or a list.
namespace morvaine::krin {

/// A header with a count, whose label is plain while there is nothing inside. True while entered.
Result enter(std::string_view text, int& enteredOne, int thisOne, const IGotCount* forAddCount);
Result enter(std::string_view text, int& enteredOne, int thisOne, const Items& forAddCount);

// ---- These hold the object's inspector and return its change. Whether the section is entered is
// ---- left in `ef::isFoldedOutOrEntered`.

Result conditional_enter_inspect(std::string_view label, bool canEnter, const Subject& object,
                                 int& enteredOne, int thisOne);
Result conditional_enter_inspect(std::string_view label, bool canEnter, const Subject& object,
                                 bool& entered);

/// The header is the row of an `IKRIN_ListInspect`.
Result conditional_enter_inspect(const Subject& object, bool canEnter, int& enteredOne,
                                 int thisOne);

/// For an object of any class: one that has no inspector draws nothing. Ends the header's line.
Result TryEnter_Inspect(std::string_view label, const Subject& object, int& enteredOne,
                        int thisOne);
Result TryEnter_Inspect(std::string_view label, const Subject& object, bool& entered);

/// The part of `edit_enter_Inspect` that is the same for every class. `select`, if there is one,
/// takes the place of the label.
Result ObjectSection(const Caption& label, const Subject& object, int& entered, int current,
                     const std::function<bool()>& select, const std::function<void()>& clear);

/// The section of a referenced engine object, with a button that clears the reference. An empty
/// label stands for the object's name.
template <ObjectHandle Handle>
Result edit_enter_Inspect(const Caption& label, Handle& object, int& entered, int current) {
  return ObjectSection(label, object, entered, current, nullptr, [&] { object = nullptr; });
}

/// The same with a selection among `selectFrom`.
template <ObjectHandle Handle, class List>
Result edit_enter_Inspect(const Caption& label, Handle& object, int& entered, int current,
                          List&& selectFrom) {
  return ObjectSection(
      label, object, entered, current, [&] { return select_or_edit(label, object, selectFrom); },
      [&] { object = nullptr; });
}

}  // namespace morvaine::krin
