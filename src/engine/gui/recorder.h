#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/item.h"

/// The recording side of the GUI. It needs no window and no graphics context.
namespace morvaine::Gui {

/// Runs `body` and returns the items that it added. In a quiet pass (no `action`) nothing fires;
/// otherwise only the action's target does. A pass starts with white colours.
std::vector<Item> Record(const std::function<void()>& body, const Action* action = nullptr);

/// Appends an item to the current line, and returns the pass's action if it is aimed at this item.
/// Outside `Record` the item is dropped.
const Action* Add(Item&& item);

/// The following items go on a new line.
void BeginLine();

/// The following items stay in view at the bottom of the window while the rest scrolls.
void BeginFooter();

/// Whether an item has fired in this pass.
bool Changed();

/// Multiplies everything that the following items draw.
Color Tint();
void SetTint(Color color);

/// Multiplies the plates of the following buttons and fields.
Color Background();
void SetBackground(Color color);

/// Names the next item, for `SetFocus`.
void NameNext(std::string_view name);

/// Moves the keyboard focus to the field of that name. If there is none, no field keeps it.
void SetFocus(std::string_view name);

/// The name of the field that has the keyboard focus, or is about to get it.
const std::string& FocusedName();

/// Shared between the recording side and the presenter, which grants the requests.
struct Focus {
  std::string name;
  bool requested = false;
};
Focus& KeyboardFocus();

}  // namespace morvaine::Gui
