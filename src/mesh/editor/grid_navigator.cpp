/*
 * Keeps an axis-aligned editing grid under the pointer and tells the shaders how to draw it. Keys
 * or the wheel go through ScrollsProcess, which picks one of three planes; UpdatePositions then
 * meets that plane with the pointer ray, stores the point in the static `onGridPos`, and places,
 * sizes and feeds the plane and the dot. The chosen side is copied to MeshEditContext, so that the
 * conversions there agree with `gSide`. While a mesh is being edited the mesh editor manager
 * drives UpdatePositions; otherwise OnFrame does. The plane helpers read `gSide` and `onGridPos`,
 * so their answers change with both.
 */
#include "mesh/editor/grid_navigator.h"

#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/math/scalar.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label_3d.h"
#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/state.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_math.h"
#include "utilities/format.h"

namespace morvaine {

namespace {

/// Below this squared length a point on the plane counts as none.
constexpr float kNoPoint = 9.9999994e-11f;

/// Nearest whole number, ties to even.
float RoundEven(float value) { return std::nearbyint(value); }

Camera* PainterMainCamera() {
  PainterCamera* camera = PainterCamera::Inst();
  return camera ? camera->MainCamera() : nullptr;
}

}  // namespace

const std::string& GridNavigator::ToolTip() {
  static const std::string text = BwUtils::F(
      "{0} {1}: Toggle vertical grid orientations {0} {2}: Set grid horizontal {0} Scroll wheel "
      "can change grid projection while in play mode {0}",
      std::string(krin::EnvironmentNl), std::string("Z"), std::string("X"));
  return text;
}

const Quat& GridNavigator::XGrid() {
  static const Quat rotation = FromEuler(Vec3(0, 90, 0));
  return rotation;
}
const Quat& GridNavigator::ZGrid() {
  static const Quat rotation = FromEuler(Vec3(0, 0, 0));
  return rotation;
}
const Quat& GridNavigator::YGrid() {
  static const Quat rotation = FromEuler(Vec3(90, 0, 0));
  return rotation;
}

// Tries the cached grid, then one under the painter camera, then a new instance of the template.
// Callers must test the result for null. A failure leaves the cache empty, so the next call tries
// again.
GridNavigator* GridNavigator::Inst() {
  if (_inst) return _inst.Get();
  _inst = nullptr;
  if (applicationIsQuitting) return nullptr;
  PainterCamera* camera = PainterCamera::Inst();
  if (camera) {
    if (GridNavigator* found = camera->GetObject().GetInChildren<GridNavigator>()) {
      _inst = found;
      return found;
    }
  }
  try {
    Template<GridNavigator> recipe = Templates::Find<GridNavigator>(GridTemplateName);
    // A template already registered under the name wins over the built-in one, which is registered
    // here so that later lookups find it.
    if (!recipe) {
      recipe = GridTemplate();
      Templates::Add(recipe);
    }
    SceneObject* parent = camera ? &camera->GetObject() : nullptr;
    GridNavigator& made = recipe.Instantiate(parent);
    made.GetObject().SetName(std::string(GridTemplateName));
    _inst = &made;
  } catch (const std::exception& error) {
    Log::Error(
        BwUtils::F("Couldn't load the grid template; if this happens once, it is harmless: {0}",
                   std::string(error.what())));
    _inst = nullptr;
  }
  return _inst.Get();
}

// A grid that is enabled later replaces the cached one.
void GridNavigator::OnEnable() { _inst = this; }

// ---- Per plane.

Vec3 GridNavigator::GetGridPerpendicularVector() const {
  switch (gSide) {
    case Gridside::xz:
      return {0, 1, 0};
    case Gridside::xy:
      return {0, 0, 1};
    case Gridside::zy:
      return {1, 0, 0};
  }
  return Vec3(0);
}

Vec3 GridNavigator::GetGridMaskVector() const {
  switch (gSide) {
    case Gridside::xz:
      return {1, 0, 1};
    case Gridside::xy:
      return {1, 1, 0};
    case Gridside::zy:
      return {0, 1, 1};
  }
  return Vec3(0);
}

// Replaces only the coordinate along the grid's normal. On xz, with `onGridPos.y` at 2, the point
// (3, 7, 5) becomes (3, 2, 5).
Vec3 GridNavigator::ProjectToGrid(Vec3 v) const {
  switch (gSide) {
    case Gridside::xz:
      return {v.x, onGridPos.y, v.z};
    case Gridside::xy:
      return {v.x, v.y, onGridPos.z};
    case Gridside::zy:
      return {onGridPos.x, v.y, v.z};
  }
  return Vec3(0);
}

Vec2 GridNavigator::InPlaneVector(Vec3 v) const {
  return PainterMesh::MeshEditContext::InPlaneVector(v, gSide);
}

Vec3 GridNavigator::PlaneToWorldVector(Vec2 w) const {
  return PainterMesh::MeshEditContext::PlaneToWorldVector(w, gSide);
}

float GridNavigator::PerpendicularToPlaneVector(Vec3 v) const {
  switch (gSide) {
    case Gridside::xz:
      return v.y;
    case Gridside::xy:
      return v.z;
    case Gridside::zy:
      return v.x;
  }
  return 0;
}

// ---- The pointer.

std::optional<RaycastHit> GridNavigator::RaycastMouse() {
  return Physics::Raycast(EditorInputManager::GetScreenMousePositionRay(PainterMainCamera()));
}

bool GridNavigator::RaycastMouse(RaycastHit& hit) {
  const std::optional<RaycastHit> found = RaycastMouse();
  if (found) hit = *found;
  return found.has_value();
}

void GridNavigator::MoveToPointedPosition() {
  if (const std::optional<RaycastHit> hit = RaycastMouse()) {
    collisionPos = hit->point;
    onGridPos = hit->point;
  }
}

Vec3 GridNavigator::MouseToPlane(const Plane& plane) {
  // Stays zero when the ray misses the plane; UpdatePositions relies on that to tell a miss from a
  // hit.
  Vec3 hit(0);
  EditorInputManager::MouseToPlane(
      plane, hit, EditorInputManager::GetScreenMousePositionRay(PainterMainCamera()));
  return hit;
}

// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// doubling. The absolute value is taken because q and -q are the same rotation. A turn of 170
// degrees gives a dot of about 0.087, an angle of 170, and 10 after folding, since a plane seen
// from behind counts like one seen from the front.
float GridNavigator::AngleClamp(const Quat& rotation) const {
  const Transform* view = CurrentViewTransform();
  const Quat current = view ? view->Rotation() : Quat(1, 0, 0, 0);
  const float d = glm::dot(current, rotation);
  if (d > 0.999999f) return 0;
  float angle = std::acos(std::min(std::abs(d), 1.0f)) * 2 * 57.29578f;
  if (angle > 90) angle = 180 - angle;
  return angle;
}

float GridNavigator::AngGridToCamera(Vec3 worldPoint) const {
  const Transform* view = CurrentViewTransform();
  const Vec3 from = view ? view->Position() : Vec3(0);
  const Vec3 direction = worldPoint - from;
  const float length = glm::length(direction);
  // A point at the view's own position has no direction; dividing by its length would give NaN.
  if (length <= 0) return 0;
  const float cosine =
      std::clamp(glm::dot(GetGridPerpendicularVector(), direction / length), -1.0f, 1.0f);
  float angle = std::acos(cosine) * 57.29578f;
  if (angle > 90) angle = 180 - angle;
  return angle;
}

// Takes the upright plane whose rotation is nearer to the view's; a tie goes to zy. With an
// unrotated view XGrid is 90 degrees away and ZGrid 0, so xy is chosen.
void GridNavigator::ClosestAxis() {
  gSide = AngleClamp(XGrid()) > AngleClamp(ZGrid()) ? Gridside::xy : Gridside::zy;
  PainterMesh::MeshEditContext::gridSide = gSide;
}

// Only the sign of `delta` counts. Zero, or a downward step on a grid that already lies flat,
// returns before the tool is told of a change.
void GridNavigator::ScrollsProcess(float delta) {
  if (delta > 0) {
    switch (gSide) {
      case Gridside::zy:
        gSide = Gridside::xy;
        break;
      case Gridside::xy:
        gSide = Gridside::zy;
        break;
      case Gridside::xz:
        // From the flat grid the view decides which upright plane comes first; further upward
        // steps swap the two.
        ClosestAxis();
        break;
    }
  } else if (delta < 0) {
    if (gSide == Gridside::xz) return;
    gSide = Gridside::xz;
  } else {
    return;
  }
  PainterMesh::MeshEditContext::gridSide = gSide;
  if (MeshEditorManager::target) {
    if (MeshToolBase* tool = MeshEditorManager::MeshTool()) tool->OnGridChange();
  }
}

// Touches the renderer only when its state differs, so it can be called each frame; null is
// ignored.
void GridNavigator::EnabledUpdate(Renderer* renderer, bool enabled) {
  if (renderer && renderer->IsEnabled() != enabled) renderer->SetEnabled(enabled);
}

void GridNavigator::SetEnabled(bool gridEnabled, bool dotEnabled) {
  EnabledUpdate(rendy.Get(), gridEnabled);
  EnabledUpdate(dot.Get(), dotEnabled);
}

void GridNavigator::DeactivateVertices() {
  const int count = MeshEditorManager::Inst().verticesShowMax;
  for (int i = 0; i < count; ++i) {
    // Only the markers that exist: the count may have grown since they were made.
    if (i >= static_cast<int>(vertices.size())) {
      Log::Error("Got Null in vertices");
      break;
    }
    // An empty slot is passed over rather than ending the loop, because later slots may still hold
    // markers to hide.
    if (!vertices[i].go) {
      Log::Error("Game object in vertices is null");
      continue;
    }
    vertices[i].go->SetActive(false);
  }
  if (pointedVertex.go) pointedVertex.go->SetActive(false);
  if (selectedVertex.go) selectedVertex.go->SetActive(false);
}

// Does nothing while the grid plane is hidden. Only the two plane keys count as used; pointer
// events refresh the grid and still return false, so the host can handle them too.
bool GridNavigator::FeedEvent(FedEvent event, Key key) {
  if (!rendy || !rendy->IsEnabled()) return false;
  bool used = false;
  if (event == FedEvent::MouseMove || event == FedEvent::MouseDown ||
      event == FedEvent::MouseDrag) {
    UpdatePositions();
  }
  if (event == FedEvent::KeyDown && (key == verticalPlanesKey || key == horisontalPlaneKey)) {
    ScrollsProcess(key == verticalPlanesKey ? 1.0f : -1.0f);
    UpdatePositions();
    used = true;
  }
  if (EditorInputManager::GetMouseButtonDown(2)) {
    // Takes all three coordinates of the surface point, the depth along the normal included, which
    // following the pointer leaves alone.
    if (const std::optional<RaycastHit> hit = RaycastMouse()) onGridPos = hit->point;
  }
  return used;
}

// ---- The frame.

void GridNavigator::OnFrame() {
  // Keys typed into a field of the inspector are the field's.
  const bool keys = !Input::KeyboardCapturedByGui();
  // A plane key takes precedence over the wheel, and the wheel counts only when the GUI has not
  // captured the pointer.
  float delta = 0;
  if (keys && Input::WentDown(verticalPlanesKey)) {
    delta = 1;
  } else if (keys && Input::WentDown(horisontalPlaneKey)) {
    delta = -1;
  } else if (!Input::PointerCapturedByGui()) {
    delta = Input::Wheel().y;
  }
  ScrollsProcess(delta);
  // With a target, the manager's CombinedUpdate makes this call after its own input step.
  if (!MeshEditorManager::target && PainterCamera::Data()) UpdatePositions();
}

void GridNavigator::UpdatePositions() {
  PainterDataAndConfig* cfg = PainterCamera::Data();
  if (!cfg) return;
  PainterMesh::MeshEditContext::gridSide = gSide;

  // The mesh being edited decides whether the grid is needed; without one, the painter selected
  // for painting does.
  TintwrightPainter* shown = MeshEditorManager::target;
  if (!shown) shown = TintwrightPainter::selectedInTintwright.Get();
  const bool showGrid = TextureEditorExtensionFunctions::NeedsGrid(shown);
  EnabledUpdate(rendy.Get(), showGrid);
  EnabledUpdate(dot.Get(), showGrid && cfg->snapToGrid);
  if (!showGrid) return;

  // Written back to the configuration, since the size is a divisor below and must be above zero.
  if (cfg->gridSize <= 0) cfg->gridSize = 1;

  if (rendy) {
    const Quat& rotation = gSide == Gridside::xz   ? YGrid()
                           : gSide == Gridside::xy ? ZGrid()
                                                   : XGrid();
    rendy->GetTransform().SetRotation(rotation);
  }

  // Each plane is moved along its normal to the depth of `onGridPos`, so the pointer slides over
  // the grid where it was last put.
  _xzPlane.point = Vec3(0, onGridPos.y, 0);
  _xyPlane.point = Vec3(0, 0, onGridPos.z);
  _zyPlane.point = Vec3(onGridPos.x, 0, 0);

  const Plane& plane = gSide == Gridside::xz   ? _xzPlane
                       : gSide == Gridside::xy ? _xyPlane
                                               : _zyPlane;
  Vec3 p = MouseToPlane(plane);
  if (cfg->snapToGrid) p = BwMath::RoundDiv(p, cfg->gridSize);

  // A miss comes back as zero; the last position is kept then. Otherwise only the two in-plane
  // coordinates are taken, so the depth does not drift.
  if (glm::dot(p, p) >= kNoPoint) {
    switch (gSide) {
      case Gridside::xz:
        onGridPos.x = p.x;
        onGridPos.z = p.z;
        break;
      case Gridside::xy:
        onGridPos.x = p.x;
        onGridPos.y = p.y;
        break;
      case Gridside::zy:
        onGridPos.z = p.z;
        onGridPos.y = p.y;
        break;
    }
  }

  Transform& own = GetTransform();
  // The shift on all three axes puts the drawn grid 0.01 off the plane through `onGridPos`,
  // whichever side is chosen. `onGridPos` itself stays exact for the tools.
  own.SetPosition(onGridPos + Vec3(0.01f));
  const Vec3 g = own.Position();

  _dotPositionProperty.SetGlobal(Vec4(onGridPos, 0));

  const Transform* view = CurrentViewTransform();
  const Vec3 viewPos = view ? view->Position() : Vec3(0);
  // Twice the distance to the view, so the grid fills about the same part of the screen near and
  // far. At distance 16 the plane's scale is 32 and the dot's is 0.5. The lower bound keeps the
  // divisions by `size` finite.
  const float size = std::max(0.1f, 2 * glm::length(viewPos - g));
  if (dot) {
    if (view) dot->GetTransform().SetRotation(view->Rotation());
    dot->GetTransform().SetLocalScale(Vec3(size / 64));
  }
  if (rendy) rendy->GetTransform().SetLocalScale(Vec3(size));

  // The point may lie very far off, where a ray nearly along the plane met it: the cell grows with
  // the distance only as far as an int holds.
  const float cell =
      cfg->snapToGrid ? static_cast<float>(cfg->gridSize)
                      : static_cast<float>(std::max(1, ClosestPowerOfTwo(ToInt32(size * 0.125f))));
  // The grid's coordinates along the quad's own axes. XGrid's quarter turn about y points the
  // quad's x along negative z, hence the sign.
  const float a = gSide == Gridside::zy ? -g.z : g.x;
  const float b = gSide == Gridside::xz ? g.z : g.y;
  const float ra = RoundEven(a / cell);
  const float rb = RoundEven(b / cell);

  if (rendy) {
    if (const std::shared_ptr<Material> material = rendy->SharedMaterial()) {
      // The quad follows the pointer, so its offset from the nearest cell line is passed on to
      // keep the lines fixed in the world. With `size` 32, `cell` 4 and `a` 10, `ra` is 2 (2.5
      // goes to even), the offset is 2 / 32 = 0.0625, and `_Size` gets 8 cells.
      _dxProp.SetOn(material, (a - ra * cell) / size);
      _dyProp.SetOn(material, (b - rb * cell) / size);
      _sizeProp.SetOn(material, size / cell);
    }
  }

  // Comes last because the manager's local copy is made from the `onGridPos` set above.
  if (MeshEditorManager::target) MeshEditorManager::Inst().UpdateLocalSpaceMousePosition();
}

}  // namespace morvaine
