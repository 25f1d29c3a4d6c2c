/*
 * Draws section headers in immediate mode: one call both draws a widget and handles its click,
 * changing the caller's state before it returns. The bool overloads go through `AsSection`, and
 * the labelled enter headers meet in `Header`. Apart from the picture foldouts, the headers
 * publish their result in a shared flag. A header drawn inside an open section overwrites that
 * flag, so a caller must read it before drawing the contents.
 */
#include "inspector_gui/sections.h"

#include <fmt/core.h>

#include "inspector_gui/buttons.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/toggles.h"

namespace morvaine::krin {
namespace {

using LazyLocalization::GetText;

/// Leaves a header's result in the shared flag.
Result Publish(bool open) { return ef::isFoldedOutOrEntered = open; }

/// Runs a widget that is keyed by number on a bool.
Result AsSection(bool& state, const auto& widget) {
  // The bool becomes a group of one section: true is 0, its own number, and false is -1. Closed
  // has to be -1, because the enter headers draw their way in only for that value.
  int enteredOne = state ? 0 : -1;
  const Result result = widget(enteredOne, 0);
  state = enteredOne == 0;
  return result;
}

// Has three cases: this section is entered and gets a way out, none is entered and it gets a way
// in, or another one is and nothing is drawn. The result is taken after the click, so a section
// opens or closes in the same call.
Result Header(icon id, std::string_view enterTip, std::string_view text, int& enteredOne,
              int thisOne, bool showLabelIfTrue, KrinGuiStyle& enterLabelStyle) {
  if (enteredOne == thisOne) {
    bool leave = ClickUnFocus(icon::Exit, fmt::format("{} {}", GetText(icon::Exit), text));
    // `|=` draws the label even if the icon was just clicked; `||` would drop it for that frame.
    if (showLabelIfTrue) leave |= ClickLabel({text, text}, KRIN_Styles::ExitLabel);
    if (leave) enteredOne = -1;
  } else if (enteredOne == -1) {
    bool go = ClickUnFocus(id, enterTip);
    go |= ClickLabel({text, text}, enterLabelStyle);
    if (go) enteredOne = thisOne;
  }
  return Publish(enteredOne == thisOne);
}

// Unlike `Header`, this stays visible while another number is selected, and a click then moves the
// selection here. With `selected` at 2, clicking picture 1 closes 2 and opens 1.
Result ImageFoldout(const Picture& picture, std::string_view openTip, std::string_view closeTip,
                    int closedSize, int& selected, int current) {
  if (selected == current) {
    if (ClickUnFocus(icon::FoldedOut, closeTip, 30)) selected = -1;
  } else if (ClickUnFocus(picture, openTip, closedSize)) {
    selected = current;
  }
  return selected == current;
}

bool ClickAllDone() { return Click(icon::Back) || ClickText("All Done here", 14); }

/// For a section that is unavailable and does not wait to be left.
Result Leave(int& enteredOne, int thisOne) {
  // Only this section's own number is reset, so another open section of the group stays open.
  if (enteredOne == thisOne) enteredOne = -1;
  return Publish(false);
}

}  // namespace

Result foldout(const Caption& text, bool& state) {
  return AsSection(state, [&](int& selected, int n) { return foldout(text, selected, n); });
}

Result foldout(const Caption& text, int& selected, int current) {
  const bool open = selected == current;
  // The text is chosen before the click is handled, so after a click it changes in the next call,
  // while the result changes in this one.
  const std::string shown = open ? "[Hide] " + text.text + "..." : ">" + text.text + " [Show]";
  if (ClickUnFocus(shown, text.tip)) selected = open ? -1 : current;
  return Publish(selected == current);
}

// The number comes from a running count, so a foldout that appears or disappears earlier in the
// drawing order shifts the later ones, and the open state passes to whichever now has that number.
Result foldout(const Caption& text) { return foldout(text, selectedFold, _elementIndex++); }

Result foldout(const Picture& picture, bool& state) {
  return AsSection(state, [&](int& selected, int n) {
    return ImageFoldout(picture, "Fold Out", "Fold In", defaultButtonSize, selected, n);
  });
}

Result foldout(const Picture& picture, std::string_view tip, bool& state) {
  return AsSection(state, [&](int& selected, int n) {
    return ImageFoldout(picture, tip, tip, defaultButtonSize, selected, n);
  });
}

Result foldout(const Picture& picture, std::string_view tip, int& selected, int current) {
  return ImageFoldout(picture, tip, tip, 25, selected, current);
}

Result conditional_foldout(std::string_view label, bool canEnter, bool& entered) {
  return AsSection(entered, [&](int& enteredOne, int n) {
    return conditional_foldout(label, canEnter, enteredOne, n);
  });
}

Result conditional_foldout(std::string_view label, bool canEnter, int& enteredOne, int thisOne) {
  if (canEnter) return foldout(label, enteredOne, thisOne);
  // The button is drawn only while this foldout is the open one. Until it is clicked the number
  // stays, though the result is false.
  if (enteredOne == thisOne && Click(fmt::format("Exit {} Inspector", label))) enteredOne = -1;
  return Publish(false);
}

Result enter(std::string_view text, bool& state, bool showLabelIfTrue) {
  return enter(icon::Enter, text, state, showLabelIfTrue);
}

Result enter(icon id, std::string_view text, bool& state, bool showLabelIfTrue) {
  const std::string tip = fmt::format("{} {}", GetText(icon::Enter), text);
  return AsSection(state, [&](int& enteredOne, int n) {
    return Header(id, tip, text, enteredOne, n, showLabelIfTrue, KRIN_Styles::EnterLabel);
  });
}

Result enter(std::string_view text, int& enteredOne, int thisOne, bool showLabelIfTrue,
             KrinGuiStyle& enterLabelStyle) {
  return enter(icon::Enter, text, enteredOne, thisOne, showLabelIfTrue, enterLabelStyle);
}

Result enter(icon id, std::string_view text, int& enteredOne, int thisOne, bool showLabelIfTrue,
             KrinGuiStyle& enterLabelStyle) {
  return Header(id, text, text, enteredOne, thisOne, showLabelIfTrue, enterLabelStyle);
}

Result enter(icon id, bool& state, std::string_view tip) {
  return AsSection(state, [&](int& enteredOne, int n) { return enter(id, enteredOne, n, tip); });
}

Result enter(icon id, int& enteredOne, int thisOne, std::string_view tip) {
  if (enteredOne == thisOne) {
    // The order of the tests matters: with another section entered, the icon is not even drawn.
    if (ClickUnFocus(icon::Exit, tip)) enteredOne = -1;
  } else if (enteredOne == -1 && ClickUnFocus(id, tip)) {
    enteredOne = thisOne;
  }
  return Publish(enteredOne == thisOne);
}

Result enter(int& enteredOne, int thisOne, std::string_view tip) {
  return enter(icon::Enter, enteredOne, thisOne, tip);
}

Result conditional_enter(std::string_view label, bool canEnter, bool& entered,
                         bool showLabelIfTrue) {
  if (canEnter) return enter(label, entered, showLabelIfTrue);
  // `entered` is kept until the user clicks, so a section that becomes available again before that
  // is simply open again.
  if (entered && ClickAllDone()) entered = false;
  return Publish(false);
}

Result conditional_enter(std::string_view label, bool canEnter, int& enteredOne, int thisOne,
                         bool showLabelIfTrue, KrinGuiStyle& enterLabelStyle) {
  if (canEnter) return enter(label, enteredOne, thisOne, showLabelIfTrue, enterLabelStyle);
  if (enteredOne == thisOne && ClickAllDone()) enteredOne = -1;
  return Publish(false);
}

Result conditional_enter(icon id, std::string_view label, bool canEnter, int& enteredOne,
                         int thisOne, bool showLabelIfTrue, KrinGuiStyle& enterLabelStyle) {
  if (!canEnter) return Leave(enteredOne, thisOne);
  return enter(id, label, enteredOne, thisOne, showLabelIfTrue, enterLabelStyle);
}

Result conditional_enter(Flag canEnter, int& enteredOne, int thisOne, std::string_view exitLabel) {
  if (!canEnter) return Leave(enteredOne, thisOne);
  // The exit label is a second way out beside the icon, drawn only while the section is entered
  // and a text was given. The section's number serves as the icon's tooltip.
  if (enter(enteredOne, thisOne, std::to_string(thisOne)) && !exitLabel.empty() &&
      ClickLabel({exitLabel, LazyLocalization::GetDescription(icon::Exit)},
                 KRIN_Styles::ExitLabel)) {
    enteredOne = -1;
  }
  return IsFoldedOut();
}

Result toggle_enter(std::string_view label, bool& value, int& enteredOne, int thisOne,
                    bool& changed) {
  // The toggle comes before the enter icon while no section is entered, and after the exit icon
  // once this one is. With another section entered, neither is drawn.
  if (enteredOne == -1) changed |= toggleIcon(label, value);
  if (value) enter(enteredOne, thisOne, std::to_string(thisOne));
  if (enteredOne == thisOne) changed |= toggleIcon(label, value);
  // `value` is read after the toggles, so switching it off inside the section also leaves it in
  // the same call and frees the group for the other headers.
  return value ? IsFoldedOut() : static_cast<bool>(Leave(enteredOne, thisOne));
}

}  // namespace morvaine::krin
