#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/math/vector.h"

namespace morvaine {

// clang-format off
#define MORVAINE_KEYS                                                                           \
  None, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,         \
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,                 \
  Escape, Enter, KeypadEnter, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp,         \
  PageDown, Left, Right, Up, Down, LeftShift, RightShift, LeftControl, RightControl, LeftAlt,   \
  RightAlt
// clang-format on

enum class Key { MORVAINE_KEYS };
MORVAINE_ENUM_NAMES(Key, MORVAINE_KEYS);
#undef MORVAINE_KEYS

enum class MouseButton { Left, Right, Middle };

struct Touch {
  int id = 0;
  Vec2 position;
};

/// The state of keys and pointer in this frame. Positions are screen pixels, y up. The first finger
/// on a touch screen also acts as the mouse.
namespace Input {

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
/// The text typed in this frame.
const std::string& TypedText();

bool IsHeld(MouseButton button);
bool WentDown(MouseButton button);
bool WentUp(MouseButton button);
Vec2 PointerPosition();
/// Notches turned in this frame; y is positive away from the user.
Vec2 Wheel();
const std::vector<Touch>& Touches();

/// Whether an immediate-mode window has the pointer or the keyboard, so the scene should not react.
bool PointerCapturedByGui();
void SetPointerCapturedByGui(bool captured);
bool KeyboardCapturedByGui();
void SetKeyboardCapturedByGui(bool captured);

// Events are queued, and take effect in order at the start of the following frames. A frame takes
// as many as it can without hiding one: however quick a click is, the pointer arrives in one frame,
// the button is down in the next and up in the one after.
void PostKey(Key key, bool down);
void PostText(std::string_view text);
void PostButton(MouseButton button, bool down);
void PostPointer(Vec2 position);
void PostWheel(Vec2 notches);
void PostTouch(const Touch& touch, bool down);
bool HasQueuedEvents();

/// Takes this frame's events from the queue. The frame loop calls this.
void BeginFrame();

/// Drops the queue and lets go of every key, button and touch, as at start-up.
void Reset();

}  // namespace Input
}  // namespace morvaine
