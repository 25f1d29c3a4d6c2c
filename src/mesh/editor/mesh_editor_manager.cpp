// The manager's editing state, frame step, picking and event dispatch.

#include "mesh/editor/mesh_editor_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label_3d.h"
#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/game_view.h"
#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_tool_base.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/materials.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/bw_math.h"

namespace morvaine {

using namespace PainterMesh;

MeshEditorManager& MeshEditorManager::Inst() { return PainterCamera::MeshManager(); }

MeshEditorManager::MeshEditorManager() {
  // Registers this manager as the current mesh editing service; the destructor withdraws it only
  // if no other has taken its place since.
  IMeshEditing::SetCurrent(this);
  // A function rather than a list, so the tools are looked up when they are asked for.
  MeshEditContext::perMeshTools = [] { return MeshToolBase::AllToolsWithPerMeshData(); };
}

MeshEditorManager::~MeshEditorManager() {
  if (IMeshEditing::Current() == this) IMeshEditing::SetCurrent(nullptr);
}

// ---- Selection, kept in the edited mesh.

Vertex* MeshEditorManager::SelectedUv() const {
  // The selection belongs to the edited mesh, so a new mesh brings its own. Without a mesh the
  // getters here report nothing, and the setters drop what they are given.
  return editedMesh ? editedMesh->selectedUv : nullptr;
}
void MeshEditorManager::SetSelectedUv(Vertex* vertex) {
  if (editedMesh) editedMesh->selectedUv = vertex;
}
Vertex* MeshEditorManager::PointedUv() const {
  return editedMesh ? editedMesh->pointedUv : nullptr;
}
void MeshEditorManager::SetPointedUv(Vertex* vertex) {
  if (editedMesh) editedMesh->pointedUv = vertex;
}
std::optional<LineData> MeshEditorManager::SelectedLine() const {
  return editedMesh ? editedMesh->selectedLine : std::nullopt;
}
void MeshEditorManager::SetSelectedLine(std::optional<LineData> line) {
  if (editedMesh) editedMesh->selectedLine = line;
}
std::optional<LineData> MeshEditorManager::PointedLine() const {
  return editedMesh ? editedMesh->pointedLine : std::nullopt;
}
void MeshEditorManager::SetPointedLine(std::optional<LineData> line) {
  if (editedMesh) editedMesh->pointedLine = line;
}
Triangle* MeshEditorManager::SelectedTriangle() const {
  return editedMesh ? editedMesh->selectedTriangle : nullptr;
}
void MeshEditorManager::SetSelectedTriangle(Triangle* triangle) {
  if (editedMesh) editedMesh->selectedTriangle = triangle;
}
Triangle* MeshEditorManager::PointedTriangle() const {
  return editedMesh ? editedMesh->pointedTriangle : nullptr;
}
void MeshEditorManager::SetPointedTriangle(Triangle* triangle) {
  if (editedMesh) editedMesh->pointedTriangle = triangle;
}
int MeshEditorManager::TriVertices() const { return editedMesh ? editedMesh->triVertices : 0; }
void MeshEditorManager::SetTriVertices(int count) {
  if (editedMesh) editedMesh->triVertices = count;
}

// The configuration's tool, or the first registered one when there is no configuration. Can be
// null, so callers test it.
MeshToolBase* MeshEditorManager::MeshTool() {
  PainterDataAndConfig* cfg = Cfg();
  if (cfg) return cfg->MeshTool();
  std::vector<MeshToolBase*>& tools = MeshToolBase::AllTools();
  return tools.empty() ? nullptr : tools.front();
}

Transform* MeshEditorManager::CameraTransform() {
  PainterCamera* camera = PainterCamera::Inst();
  return camera ? &camera->GetTransform() : nullptr;
}

// Starting a drag also starts the click window; ending one leaves the time as it is.
void MeshEditorManager::SetDragging(bool dragging) {
  _dragging = dragging;
  if (dragging) _dragStartTime = BwEngine::TimeSinceStartup() + ClickWindow;
}

// Seconds left of the window, negative once it has passed, which lets a tool tell a short click
// from a real drag.
double MeshEditorManager::DragDelay() const {
  return _dragStartTime - BwEngine::TimeSinceStartup();
}
void MeshEditorManager::SetDragDelay(double seconds) {
  _dragStartTime = BwEngine::TimeSinceStartup() + seconds;
}

void MeshEditorManager::SetEditedUV(int value) {
  MeshEditContext::editedUV = value;
  // The keyword is global shader state, so `editedUV` should change through here to keep the
  // preview in step.
  BwEngine::SetShaderKeyword("_bwTp_MESH_PREVIEW_UV2", value == 1);
}

Vec3 MeshEditorManager::WorldPos(const MeshPoint& point) { return point.WorldPos(); }

// ---- Editing.

void MeshEditorManager::EditMesh(TintwrightPainter& painter, bool editCopy) {
  // Editing the same painter again changes nothing, so its undo history survives.
  if (target == &painter) return;
  // The former target must be saved and released before `target` is overwritten.
  if (target) StopEditingMesh();
  target = &painter;
  targetTransform = &painter.GetTransform();
  // Must be read from the painter before `editCopy` gives it an empty mesh, or there would be
  // nothing to edit. The new Mesh leaves the one that was shared before untouched.
  editedMesh = std::make_shared<EditableMesh>(painter);
  if (editCopy) painter.SetSharedMesh(std::make_shared<Mesh>());
  Redraw();
  InitGridIfNull();
  // The recorded steps belong to the former mesh and cannot be applied to this one.
  UndoMoves.clear();
  RedoMoves.clear();
  MergedMembers.clear();
  // The first entry is the state before any edit, so undoing can lead back to it.
  UndoMoves.push_back({editedMesh->Encode().ToString(), painter.Materials(), {}});
  if (MeshToolBase* tool = MeshTool()) tool->OnSelectTool();
}

// Brings the engine mesh up to date, lets the tool finish, and stores the encoded mesh in the
// painter, in that order. The grid and the histories are cleared even when nothing was being
// edited. `editedMesh` stays set: `target` is what tells whether editing is on.
void MeshEditorManager::StopEditingMesh() {
  if (target) {
    // Edits since the last rebuild would otherwise never reach the engine mesh.
    if (editedMesh && editedMesh->Dirty()) {
      target->meshEdited = true;
      Redraw();
    }
    // Runs while `target` is still set and before the encoding, so what the tool changes on
    // leaving is stored too.
    if (MeshToolBase* tool = MeshTool()) tool->OnDeSelectTool();
    if (editedMesh) target->SetSavedEditableMesh(editedMesh->Encode().ToString());
    target = nullptr;
    targetTransform = nullptr;
  }
  if (GridNavigator* grid = Grid()) {
    grid->DeactivateVertices();
    grid->SetEnabled(false, false);
  }
  UndoMoves.clear();
  RedoMoves.clear();
  MergedMembers.clear();
}

void MeshEditorManager::SetEditedMeshDirty() {
  if (editedMesh) editedMesh->SetDirty(true);
}

bool MeshEditorManager::CurrentToolShowsGrid() const {
  MeshToolBase* tool = MeshTool();
  return tool && tool->ShowGrid();
}

// Setting the edited UV to its present value looks idle, but brings the shader keyword in line
// with it.
void MeshEditorManager::Enable() {
  InitGridIfNull();
  SetTriVertices(0);
  SetEditedUV(EditedUV());
}

void MeshEditorManager::CombinedUpdate() { CombinedUpdate(Time::Delta(), true); }

// Turns a digit into a vertex index within a point: 1 gives 0 and 3 gives 2, while 0 gives -1,
// which VertexToPoint takes as no vertex. A negative digit means that no key went down. The choice
// holds for one step, as each CombinedUpdate reads it anew.
void MeshEditorManager::ReadNumberKey(int digit) {
  if (digit < 0) {
    _currentUv = 0;
    _selectingUVbyNumber = false;
  } else {
    _currentUv = digit - 1;
    _selectingUVbyNumber = true;
  }
}

// One step of editing. The digit is read before the picking that uses it, and picking comes before
// SortAndUpdate, so the markers show what is pointed at in this step. When not playing, input and
// markers are left out, while the grid and the rebuild still run.
void MeshEditorManager::CombinedUpdate(float dt, bool playing) {
  if (!target || target->IsDestroyed()) return;
  // A painter that has stopped running ends the editing, which also saves its mesh.
  if (!target->IsRunning()) {
    StopEditingMesh();
    return;
  }
  // Keys typed into a field of the inspector are the field's, digits too.
  ReadNumberKey(Input::KeyboardCapturedByGui() ? -1 : EditorInputManager::GetNumberKeyDown());
  if (playing) UpdateInputTintwright();
  if (GridNavigator* grid = Grid()) grid->UpdatePositions();
  if (playing) SortAndUpdate();
  // Counts down whether or not the mesh is dirty; a dirty mesh is rebuilt only once the delay has
  // dropped below zero.
  _delayUpdate -= dt;
  if (editedMesh && editedMesh->Dirty() && _delayUpdate < 0) RebuildStep();
}

// The mouse goes first, because the key events depend on what it finds pointed. A pointer over the
// UI holds back both.
void MeshEditorManager::UpdateInputTintwright() {
  if (krin::GameView::MouseOverUI()) return;
  ProcessMouseActions();
  if (!Input::KeyboardCapturedByGui()) ProcessKeyInputs();
}

// Converts the two world positions kept by GridNavigator into the target's space. Call it after
// changing either of them, before the local copies are used.
void MeshEditorManager::UpdateLocalSpaceMousePosition() {
  if (!target) return;
  onGridLocal = MeshEditContext::ToLocalPoint(GridNavigator::onGridPos);
  collisionPosLocal = MeshEditContext::ToLocalPoint(GridNavigator::collisionPos);
}

bool MeshEditorManager::SameTriangleAsPointed(const MeshPoint* point) const {
  const Vertex* pointed = PointedUv();
  if (!pointed || !point || !editedMesh) return false;
  // The pointed vertex's own triangles, not those of the point's other vertices: the number keys
  // pick one vertex of a point, and its neighbours are what the markers and lines show. Its list
  // is the short way there: the markers and the feedback lines ask for every point they show.
  for (const Triangle* triangle : pointed->triangles) {
    if (triangle->Includes(pointed) && triangle->Includes(point)) return true;
  }
  return false;
}

MeshPoint* MeshEditorManager::GetSelectedVertex() const {
  const Vertex* selected = SelectedUv();
  return selected ? selected->meshPoint : nullptr;
}

// A plain selection brings the grid to the vertex. With left Alt the vertex goes to the grid
// instead, and with Control neither moves. Null just clears the selection.
void MeshEditorManager::AssignSelected(Vertex* vertex) {
  SetSelectedUv(vertex);
  if (!vertex || !vertex->meshPoint) return;
  if (Input::IsHeld(Key::LeftAlt)) {
    MoveVertexToGrid(vertex->meshPoint);
    SetEditedMeshDirty();
    return;
  }
  if (!EditorInputManager::Control()) {
    GridNavigator::onGridPos = vertex->meshPoint->WorldPos();
    if (GridNavigator* grid = Grid()) grid->UpdatePositions();
  }
}

// Moves the point along the grid's normal only, and leaves marking the mesh dirty to the caller.
void MeshEditorManager::MoveVertexToGrid(MeshPoint* point) {
  if (!point) return;
  UpdateLocalSpaceMousePosition();
  GridNavigator* grid = Grid();
  if (!grid) return;
  // The grid's axis is a world axis: move along it in world space and come back to the target's.
  const Vec3 normal = grid->GetGridPerpendicularVector();
  Vec3 world = point->WorldPos();
  // The product is taken per component, so the unit axis keeps one of them. With the grid at
  // height 3 and the normal (0, 1, 0), the point (1, 5, 2) is moved by (0, -2, 0) to (1, 3, 2).
  world += (GridNavigator::onGridPos - world) * normal;
  point->SetWorldPos(world);
}

// Fills only what is missing, so it can be called again at any time. The list of markers grows to
// `verticesShowMax` and never shrinks here, and slots that still have their object are left alone.
void MeshEditorManager::InitGridIfNull() {
  GridNavigator* grid = Grid();
  if (!grid) return;
  if (!grid->vertTemplate)
    grid->vertTemplate = Templates::Find<SceneObject>(GridNavigator::VertexTemplateName);
  if (!grid->vertTemplate) {
    grid->vertTemplate = GridNavigator::VertexTemplate();
    Templates::Add(grid->vertTemplate);
  }
  const std::size_t wanted = static_cast<std::size_t>(std::max(verticesShowMax, 0));
  if (grid->vertices.size() < wanted) grid->vertices.resize(wanted);
  for (std::size_t i = 0; i < grid->vertices.size(); ++i) {
    MarkerWithText& marker = grid->vertices[i];
    if (marker.go) continue;
    SceneObject& made = grid->vertTemplate.Instantiate(&grid->GetObject());
    made.SetName("vertex " + std::to_string(i));
    if (auto* renderer = made.Get<Renderer>())
      renderer->SetSharedMaterial(grid->vertexPointMaterial);
    marker.go = &made;
    // A label left in the slot belonged to an object that is gone.
    marker.textm = nullptr;
    marker.Init();
  }
  grid->pointedVertex.Init();
  grid->selectedVertex.Init();
}

void MeshEditorManager::SortAndUpdate() {
  GridNavigator* grid = Grid();
  if (!grid || !editedMesh) return;
  if (grid->vertices.empty() || !grid->vertices.front().go) InitGridIfNull();
  UpdateLocalSpaceMousePosition();
  // The loop below shows only the first points of the list, so those around the pointer have to
  // come first.
  editedMesh->SortAround(collisionPosLocal, false);

  // All markers are hidden first, and each is shown again only if it passes the tests below. A
  // tool that shows no vertices thus leaves none on the screen.
  if (grid->selectedVertex.go) grid->selectedVertex.go->SetActive(false);
  if (grid->pointedVertex.go) grid->pointedVertex.go->SetActive(false);
  for (MarkerWithText& marker : grid->vertices) {
    if (marker.go) marker.go->SetActive(false);
  }

  MeshToolBase* tool = MeshTool();
  if (!tool || !tool->ShowVertices()) return;

  const Transform* view = CurrentViewTransform();
  const Vec3 viewPos = view ? view->Position() : Vec3(0);
  const MeshPoint* pointedPoint = editedMesh->PointedVertex();
  const MeshPoint* selectedPoint = GetSelectedVertex();
  // Only as many as there are markers, whatever `verticesShowMax` says now.
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(verticesShowMax, 0)),
                                      grid->vertices.size(), editedMesh->meshPoints.size()});
  for (std::size_t j = 0; j < count; ++j) {
    MeshPoint* point = editedMesh->meshPoints[j];
    const Vec3 world = point->WorldPos();
    // A sixteenth of the distance keeps the marker's size on the screen steady. At distance 8 a
    // plain marker has scale 0.5, the selected one 0.75 and the pointed one 1; a point that is
    // both counts as pointed.
    const float size = glm::length(viewPos - world) / 16;
    MarkerWithText* marker = &grid->vertices[j];
    float scale = size;
    if (point == pointedPoint && grid->pointedVertex.go) {
      marker = &grid->pointedVertex;
      scale = size * 2;
    } else if (point == selectedPoint && grid->selectedVertex.go) {
      marker = &grid->selectedVertex;
      scale = size * 1.5f;
    }
    if (!marker->go) continue;
    Transform& transform = marker->go->GetTransform();
    transform.SetPosition(world);
    // A point collected for a new triangle shows a marker stretched along its x.
    const float width = editedMesh->IsInTriangleSet(point) ? scale * 1.5f : scale;
    transform.SetLocalScale(Vec3(width, scale, scale));
    if (view) transform.SetRotation(view->Rotation());

    // A marker shows unless something other than the editor's own objects hides the point.
    bool hidden = false;
    const Vec3 toPoint = world - viewPos;
    const float distance = glm::length(toPoint);
    if (view && distance > 0) {
      const Ray ray{viewPos, toPoint / distance};
      // The ray ends at 99 percent of the way, so the surface on which the point lies does not
      // hide it.
      if (const std::optional<RaycastHit> hit = Physics::Raycast(ray, distance * 0.99f)) {
        const Collider* collider = hit->collider.Get();
        const std::string& tag = collider ? collider->GetObject().Tag() : std::string();
        hidden = collider && std::ranges::find(meshEditorIgnore, tag) == meshEditorIgnore.end() &&
                 &collider->GetObject() != &marker->go.Get()->GetTransform().GetObject();
      }
    }
    if (hidden) continue;
    marker->go->SetActive(true);
    // White marks the points that share a triangle with the pointed vertex, grey the others.
    if (TextLabel3D* label = marker->textm.Get())
      label->color = SameTriangleAsPointed(point) ? Color::White() : Color::Grey();
    tool->AssignText(*marker, *point);
  }
}

// ---- Picking and dispatch.

void MeshEditorManager::ProcessMouseActions() {
  if (!editedMesh) return;
  // Cleared before the ray is cast, which sets them again only if it finds something; the cast
  // clears the pointed vertex itself.
  SetPointedTriangle(nullptr);
  SetPointedLine(std::nullopt);
  const bool hit = RayCastVertexIsPointed();
  MeshToolBase* tool = MeshTool();
  if (!tool) return;

  if (Dragging()) {
    tool->ManageDragging();
    // A drag still going on takes the whole step. If the tool has just ended it, picking carries
    // on at once.
    if (Dragging()) return;
  }

  if (hit && !editedMesh->meshPoints.empty()) {
    // The ray cast has sorted the points around the marker that was hit, so the first one is the
    // point under the pointer.
    Vertex* pointed = VertexToPoint(editedMesh->meshPoints.front());
    SetPointedUv(pointed);
    if (pointed && EditorInputManager::GetMouseButtonDown(0)) AssignSelected(pointed);
  }

  // One kind of element gets the event: a vertex before a line, a line before a triangle. A tool
  // returning true has the element remembered as the last pointed; in all other cases that memory
  // is cleared.
  bool remember = false;
  if (tool->ShowVertices() && PointedUv()) {
    remember = tool->MouseEventPointedVertex();
    // Asked again after the event, because the tool may have removed the vertex it was told about.
    if (remember && PointedUv()) editedMesh->SetLastPointed(PointedUv());
  } else if (tool->ShowLines() && PointedLine()) {
    remember = tool->MouseEventPointedLine();
    if (remember && editedMesh->pointedLine) editedMesh->SetLastPointed(*editedMesh->pointedLine);
  } else if (tool->ShowTriangles() && PointedTriangle()) {
    remember = tool->MouseEventPointedTriangle();
    if (remember && PointedTriangle()) editedMesh->SetLastPointed(PointedTriangle());
  } else {
    tool->MouseEventPointedNothing();
  }
  if (!remember) editedMesh->ClearLastPointed();
}

// Follows the same precedence as the mouse events. The dragging event comes in addition to the
// pointed one, and the last event is sent whatever is pointed.
void MeshEditorManager::ProcessKeyInputs() {
  MeshToolBase* tool = MeshTool();
  if (!tool) return;
  if (Dragging()) tool->KeysEventDragging();
  if (tool->ShowVertices() && PointedUv()) {
    tool->KeysEventPointedVertex();
  } else if (tool->ShowLines() && PointedLine()) {
    tool->KeysEventPointedLine();
  } else if (tool->ShowTriangles() && PointedTriangle()) {
    tool->KeysEventPointedTriangle();
  }
  tool->KeysEventPointedWhatever();
}

// Picks one of the vertices that share a point. With two vertices, digit 1 gives the first and
// digit 2 the second; digit 3 is index 2, equal to the count, and is lowered to the second; digit
// 4 gives null.
Vertex* MeshEditorManager::VertexToPoint(MeshPoint* nearest) {
  if (!nearest) return nullptr;
  const int count = static_cast<int>(nearest->vertices.size());
  // Digit 0, or a point with no vertices, names no vertex: nothing is pointed.
  if (_currentUv < 0 || count == 0 || _currentUv > count) return nullptr;
  if (_currentUv == count) --_currentUv;
  Vertex* selected = SelectedUv();
  // Without a digit, a vertex already selected on this point stays the choice, so clicking the
  // point again does not jump back to its first vertex.
  if (selected && selected->meshPoint == nearest && !_selectingUVbyNumber) return selected;
  return nearest->vertices[static_cast<std::size_t>(_currentUv)];
}

// Returns whether a vertex marker is under the pointer, and otherwise looks for a triangle or a
// line there. With Alt held the collision position is the grid's point: a hit then neither moves
// it nor sorts the points, though a marker is still reported.
bool MeshEditorManager::RayCastVertexIsPointed() {
  SetPointedUv(nullptr);
  if (!editedMesh || editedMesh->meshPoints.empty()) return false;
  const bool alt = EditorInputManager::Alt();
  if (alt) GridNavigator::collisionPos = GridNavigator::onGridPos;

  bool result = false;
  if (const std::optional<RaycastHit> hit = GridNavigator::RaycastMouse()) {
    const Collider* collider = hit->collider.Get();
    result = collider && collider->GetObject().Tag() == VertexEditorUiElementTag;
    if (!alt) {
      if (result) {
        // The marker's centre, which SortAndUpdate puts on its point, rather than the spot hit on
        // its surface, so that this point sorts first.
        GridNavigator::collisionPos = collider->GetTransform().Position();
        UpdateLocalSpaceMousePosition();
        editedMesh->SortAround(collisionPosLocal, true);
      } else {
        GridNavigator::collisionPos = hit->point;
        UpdateLocalSpaceMousePosition();
        // Sorted before the search below, which walks the points in this order and stops at the
        // first triangle that fits.
        editedMesh->SortAround(collisionPosLocal, true);
        GetPointedTriangleOrLine();
      }
    }
  }
  UpdateLocalSpaceMousePosition();
  return result;
}

void MeshEditorManager::GetPointedTriangleOrLine() {
  if (!editedMesh) return;
  // A triangle is reached through each of its vertices; the flag has it tested only once per
  // search, and must be reset here for a new one.
  editedMesh->TagTrianglesUnprocessed();
  UpdateLocalSpaceMousePosition();
  MeshToolBase* tool = MeshTool();
  for (MeshPoint* point : editedMesh->meshPoints) {
    for (Vertex* vertex : point->vertices) {
      for (Triangle* triangle : vertex->triangles) {
        if (triangle->wasProcessed) continue;
        triangle->wasProcessed = true;
        if (!triangle->PointOnTriangle()) continue;
        // The click is handled here, during the ray cast, and so before the tool hears of the
        // pointed triangle.
        if (EditorInputManager::GetMouseButtonDown(0)) {
          SetSelectedTriangle(triangle);
          AssignSelected(triangle->GetClosestTo(collisionPosLocal));
        }
        SetPointedTriangle(triangle);
        // The triangle stays pointed when one of its lines is too; a tool that shows lines then
        // gets the line event first.
        if (tool && tool->ShowLines()) ProcessLinesOnTriangle(triangle);
        return;
      }
    }
  }
}

bool MeshEditorManager::ProcessLinesOnTriangle(Triangle* triangle) {
  triangle->wasProcessed = true;
  const Transform* view = CurrentViewTransform();
  const Vec3 viewLocal = MeshEditContext::ToLocalPoint(view ? view->Position() : Vec3(0));
  // The pointer is on an edge within a hundredth of the view's distance, a few pixels: a band
  // that grew with the edge's length as well covered whole faces, and no triangle was ever pointed.
  const float reach = 0.01f * glm::length(viewLocal - collisionPosLocal);
  for (int i = 0; i < 3; ++i) {
    Vertex* a = triangle->vertexes[static_cast<std::size_t>(i)];
    // The remainder closes the ring: the edges are 0-1, 1-2 and 2-0. The first edge near enough
    // wins.
    Vertex* b = triangle->vertexes[static_cast<std::size_t>((i + 1) % 3)];
    if (!a || !b || !a->meshPoint || !b->meshPoint) continue;
    const float line = glm::length(a->meshPoint->localPos - b->meshPoint->localPos);
    // The tolerance is passed as a share of the edge's length. With the view 10 away `reach` is
    // 0.1, which is 0.05 of an edge of length 2 and 0.2 of one of length 0.5. The length is tested
    // first, so an edge of no length is never divided by.
    if (line > 0 && BwMath::IsPointOnLine(a->meshPoint->distanceToPointed,
                                          b->meshPoint->distanceToPointed, line, reach / line)) {
      ProcessPointOnALine(a, b, triangle);
      return true;
    }
  }
  return false;
}

// Button 1 selects the line, while button 0 selects triangles and vertices elsewhere. The line
// becomes the pointed one in either case.
void MeshEditorManager::ProcessPointOnALine(Vertex* a, Vertex* b, Triangle* triangle) {
  if (EditorInputManager::GetMouseButtonDown(1)) {
    SetSelectedLine(LineData(triangle, a, b));
    UpdateLocalSpaceMousePosition();
  }
  SetPointedLine(LineData(triangle, a, b));
}

}  // namespace morvaine
