/*
 * Answers questions about pointer, buttons and modifier keys by polling `Input` on each call, and
 * turns the pointer into a ray or a point on a plane. Separately, `FeedMouseEvent` records events
 * in a table of button states. Button numbers pass through `IsButton` before they are cast or used
 * as an index.
 */
#include "inspector_gui/editor_input_manager.h"

#include "engine/platform/input.h"
#include "engine/scene/camera.h"

namespace morvaine::EditorInputManager {
namespace {

// Relies on `Middle` being the highest button number, 2, which also keeps indexes inside the
// three-element state table.
bool IsButton(int button) { return button >= 0 && button <= static_cast<int>(MouseButton::Middle); }

}  // namespace

Ray GetScreenMousePositionRay(const Camera* camera) {
  if (!IsAlive(camera)) camera = Camera::Main();
  return camera ? camera->ScreenPointToRay(Input::PointerPosition()) : mouseRaySceneView;
}

bool MouseToPlane(const Plane& plane, Vec3& hitPos, const Ray& ray) {
  const std::optional<float> distance = plane.Raycast(ray);
  // Zero can also be a real hit, so only the return value tells a miss.
  hitPos = distance ? ray.GetPoint(*distance) : Vec3(0);
  return distance.has_value();
}

bool MouseToPlane(const Plane& plane, Vec3& hitPos, const Camera* camera) {
  return MouseToPlane(plane, hitPos, GetScreenMousePositionRay(camera));
}

bool Control() { return Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl); }
bool Alt() { return Input::IsHeld(Key::LeftAlt) || Input::IsHeld(Key::RightAlt); }
bool Shift() { return Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift); }

// Needs the ten digit keys to have consecutive codes. It tests for held keys, so the answer
// repeats while a key stays down; with 3 and 7 held it is 3.
int GetNumberKeyDown() {
  for (int digit = 0; digit <= 9; ++digit) {
    if (Input::IsHeld(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) return digit;
  }
  return -1;
}

bool GetMouseButtonDown(int button) {
  return IsButton(button) && Input::WentDown(static_cast<MouseButton>(button));
}

bool GetMouseButtonUp(int button) {
  return IsButton(button) && Input::WentUp(static_cast<MouseButton>(button));
}

bool GetMouseButton(int button) {
  return IsButton(button) && Input::IsHeld(static_cast<MouseButton>(button));
}

void FeedMouseEvent(MouseEvent event, int button) {
  const auto set = [button](MB_state_Editor state) {
    if (IsButton(button)) mouseButtonState[button] = state;
  };
  switch (event) {
    case MouseEvent::Down:
      return set(MB_state_Editor::Down);
    case MouseEvent::Up:
      return set(MB_state_Editor::Up);
    case MouseEvent::Move:
      // A plain move also clears a recorded `Up` or `Down`, so those last only until the next
      // event for that button.
      return set(MB_state_Editor::Nothing);
    case MouseEvent::Drag:
      return set(MB_state_Editor::Dragging);
    case MouseEvent::EnterWindow:
    case MouseEvent::LeaveWindow:
      return mouseButtonState.fill(MB_state_Editor::Nothing);
  }
}

}  // namespace morvaine::EditorInputManager
