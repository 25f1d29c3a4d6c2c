#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "inspector_gui/caption.h"
#include "inspector_gui/picture.h"
#include "inspector_gui/state.h"
#include "inspector_gui/styles.h"

/// Headers that show or hide a part of an inspector. Each is true while its part is to be drawn,
/// and leaves that in `ef::isFoldedOutOrEntered`.
///
/// The state is the caller's: a bool, or one int for a group of sections, which holds the number of
/// the open one or -1. While a section is entered, the other headers of its group draw nothing.
namespace morvaine::krin {

// ---- Foldouts

Result foldout(const Caption& text, bool& state);
Result foldout(const Caption& text, int& selected, int current);

/// A foldout known by its place in the drawing order. Only one of these is open at a time.
Result foldout(const Caption& text);
inline void foldIn() { selectedFold = -1; }

/// Foldouts that are just a picture. They leave the shared flag alone.
Result foldout(const Picture& picture, bool& state);
Result foldout(const Picture& picture, std::string_view tip, bool& state);
Result foldout(const Picture& picture, std::string_view tip, int& selected, int current);

/// If it is open when it becomes unavailable, it shows a way out instead, and is false.
Result conditional_foldout(std::string_view label, bool canEnter, bool& entered);
Result conditional_foldout(std::string_view label, bool canEnter, int& enteredOne, int thisOne);

// ---- Enter headers: an icon and a label

Result enter(std::string_view text, bool& state, bool showLabelIfTrue = true);
Result enter(icon id, std::string_view text, bool& state, bool showLabelIfTrue = true);
Result enter(std::string_view text, int& enteredOne, int thisOne, bool showLabelIfTrue = true,
             KrinGuiStyle& enterLabelStyle = KRIN_Styles::EnterLabel);
Result enter(icon id, std::string_view text, int& enteredOne, int thisOne,
             bool showLabelIfTrue = true, KrinGuiStyle& enterLabelStyle = KRIN_Styles::EnterLabel);

// ---- Enter headers: only an icon

Result enter(icon id, bool& state, std::string_view tip = {});
Result enter(icon id, int& enteredOne, int thisOne, std::string_view tip = {});
Result enter(int& enteredOne, int thisOne, std::string_view tip = {});

/// The section's number and tooltip are the value and the name of an enumeration's member.
template <NamedEnum E>
Result enter(icon id, int& enteredOne, E section) {
  return enter(id, enteredOne, static_cast<int>(section), EnumName(section));
}
template <NamedEnum E>
Result enter(int& enteredOne, E section) {
  return enter(icon::Enter, enteredOne, section);
}

// ---- Sections that can be unavailable, and are false then

/// If it is entered when it becomes unavailable, it shows a way out instead.
Result conditional_enter(std::string_view label, bool canEnter, bool& entered,
                         bool showLabelIfTrue = true);
Result conditional_enter(std::string_view label, bool canEnter, int& enteredOne, int thisOne,
                         bool showLabelIfTrue = true,
                         KrinGuiStyle& enterLabelStyle = KRIN_Styles::EnterLabel);

/// These are left at once when they become unavailable. The second is only an icon until entered.
Result conditional_enter(icon id, std::string_view label, bool canEnter, int& enteredOne,
                         int thisOne, bool showLabelIfTrue = true,
                         KrinGuiStyle& enterLabelStyle = KRIN_Styles::EnterLabel);
Result conditional_enter(Flag canEnter, int& enteredOne, int thisOne,
                         std::string_view exitLabel = {});

/// A toggle with a section that can be entered while it is on. Switching it raises `changed`.
Result toggle_enter(std::string_view label, bool& value, int& enteredOne, int thisOne,
                    bool& changed);

}  // namespace morvaine::krin
