/*
 * Turns SDL's queued events into the engine's own input and quit requests. PumpWindowEvents drains
 * the queue in one call and handles the events in the order SDL queued them. Keys go through
 * ToKey, and pointer and touch positions through ToScreen, so `Input` receives screen pixels with
 * y up. Window events go through PausedBy, whose answer is what the caller gets back.
 */
#include "engine/app/window_events.h"

#include <SDL.h>

#include "engine/graphics/window.h"
#include "engine/platform/input.h"
#include "engine/platform/system.h"

namespace morvaine {
namespace {

// Goes by the keycode, which follows the keyboard layout, not by the physical place of the key.
// Digits and letters are reckoned by offset, so the enumerators from Digit0 and from A must run on
// without gaps in SDL's order: SDLK_c is 2 past SDLK_a and gives A + 2. A code in neither range
// nor the table gives None.
Key ToKey(const SDL_Keysym& pressed) {
  constexpr std::pair<SDL_Keycode, Key> kNamed[] = {{SDLK_ESCAPE, Key::Escape},
                                                    {SDLK_AC_BACK, Key::Escape},
                                                    {SDLK_RETURN, Key::Enter},
                                                    {SDLK_KP_ENTER, Key::KeypadEnter},
                                                    {SDLK_SPACE, Key::Space},
                                                    {SDLK_TAB, Key::Tab},
                                                    {SDLK_BACKSPACE, Key::Backspace},
                                                    {SDLK_DELETE, Key::Delete},
                                                    {SDLK_INSERT, Key::Insert},
                                                    {SDLK_HOME, Key::Home},
                                                    {SDLK_END, Key::End},
                                                    {SDLK_PAGEUP, Key::PageUp},
                                                    {SDLK_PAGEDOWN, Key::PageDown},
                                                    {SDLK_LEFT, Key::Left},
                                                    {SDLK_RIGHT, Key::Right},
                                                    {SDLK_UP, Key::Up},
                                                    {SDLK_DOWN, Key::Down},
                                                    {SDLK_LSHIFT, Key::LeftShift},
                                                    {SDLK_RSHIFT, Key::RightShift},
                                                    {SDLK_LCTRL, Key::LeftControl},
                                                    {SDLK_RCTRL, Key::RightControl},
                                                    {SDLK_LALT, Key::LeftAlt},
                                                    {SDLK_RALT, Key::RightAlt}};
  const auto after = [](Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
  };
  const SDL_Keycode code = pressed.sym;
  if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
  for (const auto& [named, key] : kNamed) {
    if (named == code) return key;
  }
  return Key::None;
}

/// From fractions of the window, y down, to screen pixels.
Vec2 ToScreen(const Window& window, Vec2 fraction) {
  // The y axis turns over here: fraction 0, the top edge, becomes the full pixel height, and 1
  // becomes 0.
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(window.PixelSize());
}

void PostPointer(const Window& window, int x, int y) {
  // Mouse positions count window units, which can be larger than pixels, so they are divided by
  // Size and scaled by PixelSize. The half aims at the middle of the unit: in a window of 800 by
  // 600 units and 1600 by 1200 pixels, (0, 0) becomes (1, 1199).
  Input::PostPointer(ToScreen(window, (Vec2(x, y) + 0.5f) / Vec2(window.Size())));
}

void PostButton(const Window& window, const SDL_MouseButtonEvent& event) {
  // The pointer moves first, so the press or release that follows belongs to the place where it
  // happened.
  PostPointer(window, event.x, event.y);
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) Input::PostButton(MouseButton::Left, down);
  if (event.button == SDL_BUTTON_RIGHT) Input::PostButton(MouseButton::Right, down);
  if (event.button == SDL_BUTTON_MIDDLE) Input::PostButton(MouseButton::Middle, down);
}

std::optional<bool> PausedBy(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return false;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<bool> PumpWindowEvents(const Window& window) {
  std::optional<bool> paused;
  // SDL turns SIGINT and SIGTERM into SDL_QUIT, and the first finger into mouse events.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        System::RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) System::RequestClose();
        // An event that says nothing of pausing leaves the answer alone; otherwise the last one
        // wins, so focus lost and regained within one call gives false.
        if (const auto changed = PausedBy(event.window)) paused = changed;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends further SDL_KEYDOWN events, and these are posted as presses too.
        if (const Key key = ToKey(event.key.keysym); key != Key::None) {
          Input::PostKey(key, event.type == SDL_KEYDOWN);
        }
        break;
      case SDL_TEXTINPUT:
        Input::PostText(event.text.text);
        break;
      case SDL_MOUSEMOTION:
        PostPointer(window, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        PostButton(window, event.button);
        break;
      case SDL_MOUSEWHEEL:
        Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        // Finger positions are already fractions of the window, so they skip the division that
        // PostPointer makes.
        Input::PostTouch({static_cast<int>(event.tfinger.fingerId),
                          ToScreen(window, {event.tfinger.x, event.tfinger.y})},
                         event.type != SDL_FINGERUP);
        break;
      default:
        break;
    }
  }
  return paused;
}

}  // namespace morvaine
