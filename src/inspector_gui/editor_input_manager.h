#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/math/vector.h"

namespace morvaine {

class Camera;

/// What the mesh editor and its tools ask about the pointer and the keys. Buttons are 0 (left),
/// 1 (right) and 2 (middle); any other number is never pressed.
namespace EditorInputManager {

/// The rays through the pointer and through the middle of a view that has no camera.
inline Ray mouseRaySceneView{Vec3(0), Vec3(0)};
inline Ray centerRaySceneView{Vec3(0), Vec3(0)};

/// Falls back to the main camera, and then to `mouseRaySceneView`.
Ray GetScreenMousePositionRay(const Camera* camera = nullptr);

/// Where the ray, or the pointer's, meets the plane. On a miss `hitPos` is zero.
bool MouseToPlane(const Plane& plane, Vec3& hitPos, const Ray& ray);
bool MouseToPlane(const Plane& plane, Vec3& hitPos, const Camera* camera = nullptr);

/// Whether the left or the right one is held.
bool Control();
bool Alt();
bool Shift();

/// The smallest digit whose key is held, or -1.
int GetNumberKeyDown();

bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetMouseButton(int button);

// ---- For a host that gets pointer events instead of running frames. The queries above ask the
// ---- engine, and do not look at this table.

enum class MB_state_Editor { Nothing, Up, Down, Dragging };
enum class MouseEvent { Down, Up, Move, Drag, EnterWindow, LeaveWindow };

/// What the events fed so far say of each button.
inline std::array<MB_state_Editor, 3> mouseButtonState{};

/// Entering or leaving the window resets every button; the other events concern only `button`.
void FeedMouseEvent(MouseEvent event, int button = 0);

}  // namespace EditorInputManager
}  // namespace morvaine
