/*
 * Turns posted events into a state that holds still for a whole frame. The `Post` functions only
 * append closures to a queue. `BeginFrame` wipes what belonged to the last frame, then runs the
 * closures from the front until one returns false, which stays first in line for the next frame.
 * The getters read the one shared `State`, so a posted event is invisible until `BeginFrame` has
 * applied it.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>

namespace morvaine::Input {
namespace {

/// Keys or mouse buttons.
struct Switches {
  std::bitset<128> held;
  // Set at most once per switch and frame; together with `held` it tells the direction of the
  // change.
  std::bitset<128> changed;

  bool WentDown(size_t index) const { return changed[index] && held[index]; }
  bool WentUp(size_t index) const { return changed[index] && !held[index]; }

  /// False when the switch has already changed in this frame.
  bool TrySet(size_t index, bool down) {
    // A repeated press of a held key is used up here with no effect, so it does not raise
    // `WentDown` again.
    if (held[index] == down) return true;
    // When press and release arrive together, the press sets both bits and the release waits; the
    // next frame clears `changed`, applies the release and reports `WentUp`.
    if (changed[index]) return false;
    held[index] = down;
    changed[index] = true;
    return true;
  }
};

struct State {
  Switches keys;
  Switches buttons;
  Vec2 pointer{-1, -1};
  Vec2 wheel;
  std::string text;
  std::vector<Touch> touches;
  bool pointerMoved = false;
  bool pointerCaptured = false;
  bool keyboardCaptured = false;

  /// An event applies itself, or returns false to wait for the next frame.
  std::deque<std::function<bool(State&)>> queue;
};

State& Current() {
  static State state;
  return state;
}

size_t Index(auto keyOrButton) { return static_cast<size_t>(keyOrButton); }

}  // namespace

bool IsHeld(Key key) { return Current().keys.held[Index(key)]; }
bool WentDown(Key key) { return Current().keys.WentDown(Index(key)); }
bool WentUp(Key key) { return Current().keys.WentUp(Index(key)); }
const std::string& TypedText() { return Current().text; }

bool IsHeld(MouseButton button) { return Current().buttons.held[Index(button)]; }
bool WentDown(MouseButton button) { return Current().buttons.WentDown(Index(button)); }
bool WentUp(MouseButton button) { return Current().buttons.WentUp(Index(button)); }
Vec2 PointerPosition() { return Current().pointer; }
Vec2 Wheel() { return Current().wheel; }
const std::vector<Touch>& Touches() { return Current().touches; }

bool PointerCapturedByGui() { return Current().pointerCaptured; }
void SetPointerCapturedByGui(bool captured) { Current().pointerCaptured = captured; }
bool KeyboardCapturedByGui() { return Current().keyboardCaptured; }
void SetKeyboardCapturedByGui(bool captured) { Current().keyboardCaptured = captured; }

void PostKey(Key key, bool down) {
  // `TrySet` comes last in the condition because it changes the state: an event that must wait may
  // leave no trace.
  Current().queue.emplace_back([=](State& state) {
    // Typed text and editing keys keep their order by taking separate frames.
    return state.text.empty() && state.buttons.changed.none() &&
           state.keys.TrySet(Index(key), down);
  });
}

void PostText(std::string_view text) {
  // The closure owns a copy, as the caller's view may be gone by the time it runs. Text does not
  // wait for keys, so a key press and the text it typed can share a frame.
  Current().queue.emplace_back([text = std::string(text)](State& state) {
    if (state.buttons.changed.any()) return false;
    state.text += text;
    return true;
  });
}

void PostButton(MouseButton button, bool down) {
  Current().queue.emplace_back([=](State& state) {
    // A button waits for the frame after a move, so the new position is seen before the press.
    return !state.pointerMoved && state.buttons.TrySet(Index(button), down);
  });
}

void PostPointer(Vec2 position) {
  Current().queue.emplace_back([=](State& state) {
    // Moving to the current position does not count as a move and so does not hold back a button.
    if (position == state.pointer) return true;
    if (state.buttons.changed.any()) return false;
    state.pointer = position;
    state.pointerMoved = true;
    return true;
  });
}

void PostWheel(Vec2 notches) {
  Current().queue.emplace_back([=](State& state) {
    state.wheel += notches;
    return true;
  });
}

void PostTouch(const Touch& touch, bool down) {
  Current().queue.emplace_back([=](State& state) {
    // An unknown finger that is down is added, a known one is updated or lifted, and lifting an
    // unknown one does nothing.
    const auto known = std::ranges::find(state.touches, touch.id, &Touch::id);
    if (known == state.touches.end()) {
      if (down) state.touches.push_back(touch);
    } else if (down) {
      *known = touch;
    } else {
      state.touches.erase(known);
    }
    return true;
  });
}

bool HasQueuedEvents() { return !Current().queue.empty(); }

void Reset() { Current() = State{}; }

// With the marks cleared, no event has a reason to wait, so the first in the queue is always taken
// and the queue cannot get stuck. Held switches, touches and the pointer carry over.
void BeginFrame() {
  State& state = Current();
  state.keys.changed.reset();
  state.buttons.changed.reset();
  state.wheel = {};
  state.text.clear();
  state.pointerMoved = false;
  while (!state.queue.empty() && state.queue.front()(state)) state.queue.pop_front();
}

}  // namespace morvaine::Input
