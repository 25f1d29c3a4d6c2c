/*
 * Turns presses, drags and keys into edits of the mesh's points, lines and triangles. A press on a
 * shape stores its points in the edited mesh's dragged list and a start position in
 * `_originalPosition`; `ManageDragging` then moves those points by the change of the grid position
 * until release. A release while the manager's `DragDelay` is still above zero counts as a click:
 * on a vertex it collects that vertex for a new triangle, on a line or triangle it can insert a
 * point. The key handlers mark the mesh dirty themselves, while a finished drag flags only
 * positions.
 */
#include "mesh/editor/tools/vertex_position_tool.h"

#include <algorithm>
#include <utility>

#include "engine/ui/text_label_3d.h"
#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/krin.h"
#include "inspector_gui/lazy_localization.h"
#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/tools/sharp_faces_tool.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/model/editable_mesh.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_engine/keys.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

namespace {
MeshEditorManager& Manager() { return MeshEditorManager::Inst(); }
}  // namespace

// A point with three vertices and a smooth normal reads "3s", or "2/3s" once its second vertex is
// selected. A point with a single vertex gets no text at all, not even the "s".
std::string VertexCountLabel(const MeshPoint& point, const Vertex* selected) {
  const auto count = point.vertices.size();
  const std::string smooth = point.smoothNormal ? "s" : "";
  if (!selected || selected->meshPoint != &point) {
    return count < 2 ? std::string() : std::to_string(count) + smooth;
  }
  if (count < 2) return {};
  const auto at = std::find(point.vertices.begin(), point.vertices.end(), selected);
  return std::to_string(at - point.vertices.begin() + 1) + "/" + std::to_string(count) + smooth;
}

std::string VertexPositionTool::NameForDisplayKRIN() const {
  return LazyLocalization::GetText(MsgPainter::MeshPointPositionTool);
}

std::string VertexPositionTool::Tooltip() const {
  return LazyLocalization::GetDescription(MsgPainter::MeshPointPositionTool);
}

bool VertexPositionTool::ShowLines() const {
  // In points mode, lines and triangles matter only as places to insert into, so they appear
  // together with the insert toggle.
  return _detectionMode == DetectionMode::Lines ||
         (_detectionMode == DetectionMode::Points && _addToTrianglesAndLines);
}

bool VertexPositionTool::ShowTriangles() const {
  return _detectionMode == DetectionMode::Triangles ||
         (_detectionMode == DetectionMode::Points && _addToTrianglesAndLines);
}

void VertexPositionTool::AssignText(MarkerWithText& marker, MeshPoint& point) {
  TextLabel3D* label = marker.textm.Get();
  if (!label) return;
  const EditableMesh* mesh = MeshEditContext::editedMesh.get();
  // Set even when the text is empty, so that a marker does not keep the text it had before.
  label->SetText(VertexCountLabel(point, mesh ? mesh->selectedUv : nullptr));
}

std::vector<MeshPoint*>& VertexPositionTool::DraggedVertices() {
  return Ctx::Edited()._draggedVertices;
}

bool VertexPositionTool::MouseEventPointedVertex() {
  if (!Ctx::Pressed()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Vertex* pointed = mesh.pointedUv;
  if (!pointed || !pointed->meshPoint) return false;
  MeshEditorManager& manager = Manager();
  manager.SetDragging(true);
  manager.AssignSelected(pointed);
  _pressedOnVertex = true;
  // The drag measures from the point itself and not from where the pointer hit it. The first step
  // therefore puts the point exactly on the grid position: from x = 1 with the grid at x = 3, the
  // delta is 2 and the point lands on 3.
  _originalPosition = pointed->meshPoint->WorldPos();
  DraggedVertices() = {pointed->meshPoint};
  return false;
}

void VertexPositionTool::PressOnShape(MeshEditorManager& manager,
                                      std::vector<MeshPoint*> vertices) {
  manager.SetDragging(true);
  _pressedOnVertex = false;
  _originalPosition = GridNavigator::collisionPos;
  // With both positions equal, the delta in `ManageDragging` stays zero until the grid position
  // changes. Without this the shape would jump by the distance between the old grid position and
  // the hit.
  GridNavigator::onGridPos = GridNavigator::collisionPos;
  DraggedVertices() = std::move(vertices);
}

bool VertexPositionTool::MouseEventPointedLine() {
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedLine) return false;
  const LineData line = *mesh.pointedLine;
  MeshEditorManager& manager = Manager();
  if (Ctx::Pressed()) PressOnShape(manager, {line[0], line[1]});
  // A delay still above zero makes this release a click and not the end of a drag. The `Contains`
  // test ties it to the press: the line must belong to what the press put in the dragged list.
  if (Ctx::Released() && _addToTrianglesAndLines && manager.DragDelay() > 0 &&
      MeshAnatomyExtensions::Contains(DraggedVertices(), line)) {
    mesh.InsertIntoLine(line[0], line[1], manager.collisionPosLocal);
  }
  return false;
}

bool VertexPositionTool::MouseEventPointedTriangle() {
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return false;
  MeshEditorManager& manager = Manager();
  if (Ctx::Pressed()) PressOnShape(manager, {(*triangle)[0], (*triangle)[1], (*triangle)[2]});
  if (Ctx::Released() && _addToTrianglesAndLines && manager.DragDelay() > 0 &&
      MeshAnatomyExtensions::Contains(DraggedVertices(), *triangle)) {
    PainterDataAndConfig* cfg = Cfg();
    // Without a config the insert falls back to the variant that does not ask for unique vertices.
    if (cfg && cfg->newVerticesUnique) {
      mesh.InsertIntoTriangleUniqueVertices(triangle, manager.collisionPosLocal);
    } else {
      mesh.InsertIntoTriangle(triangle, manager.collisionPosLocal);
    }
  }
  return false;
}

void VertexPositionTool::MouseEventPointedNothing() {
  if (!_addToTrianglesAndLines || !Ctx::Pressed()) return;
  // Cleared so that the release of this press cannot pass in `OnClickDetected` for a click on a
  // vertex.
  _pressedOnVertex = false;
  MeshEditorManager& manager = Manager();
  manager.CreatePointAndFocus(manager.onGridLocal);
}

void VertexPositionTool::ManageDragging() {
  MeshEditorManager& manager = Manager();
  // Read before `SetDragging(false)`, so that the choice between click and drag rests on the state
  // at the release.
  const double d1 = manager.DragDelay();
  if (Ctx::Released() || !Ctx::Held()) {
    manager.SetDragging(false);
    if (d1 <= 0) {
      Ctx::Edited().dirtyPosition = true;
    } else {
      OnClickDetected();
    }
    _pressedOnVertex = false;
    return;
  }
  const double d2 = manager.DragDelay();
  // Alt counts only when the delay passes zero between the two readings, so the split happens as
  // the movement starts and not on every frame of the drag. A point with one vertex has nothing to
  // split.
  if ((d1 <= 0) != (d2 <= 0) && EditorInputManager::Alt()) {
    const Vertex* selected = Ctx::Edited().selectedUv;
    if (selected && selected->meshPoint && selected->meshPoint->vertices.size() > 1) {
      manager.DisconnectDragged();
    }
  }
  if (d2 > 0) return;
  if (GridNavigator* grid = GridNavigator::Inst()) {
    // Leaving here keeps `_originalPosition` as it was, so the movement skipped at 82 or more is
    // made up in one step once the value falls below that.
    if (grid->AngGridToCamera(GridNavigator::onGridPos) >= 82) return;
  }
  const Vec3 delta = GridNavigator::onGridPos - _originalPosition;
  if (glm::length(delta) == 0) return;
  // A real move resets the count of vertices collected for a new triangle. A zero delta has
  // already returned, so holding still keeps the count.
  manager.SetTriVertices(0);
  for (MeshPoint* point : DraggedVertices()) {
    if (point) point->SetWorldPos(point->WorldPos() + delta);
  }
  // The next step measures from here. If the grid position goes from 0 to 1 and then to 3, the
  // deltas are 1 and 2 and the point ends at 3; with a fixed start they would be 1 and 3, and it
  // would end at 4.
  _originalPosition = GridNavigator::onGridPos;
}

void VertexPositionTool::OnClickDetected() {
  EditableMesh& mesh = Ctx::Edited();
  Vertex* selected = mesh.selectedUv;
  // Only a click on a vertex collects it: a click that inserted into an edge or a face leaves the
  // collection alone, or three inserts would close a stray triangle.
  if (!_pressedOnVertex || !ShowVertices() || !selected || !selected->meshPoint) return;
  // A triangle takes three different points, so a full set accepts no more and a point already in
  // the set is not added twice.
  if (mesh.triVertices > 2 || mesh.IsInTriangleSet(selected->meshPoint)) return;
  mesh.AddToTrisSet(selected);
}

void VertexPositionTool::KeysEventDragging() {
  if (!BwEngine::IsDown(Key::M)) return;
  EditableMesh& mesh = Ctx::Edited();
  Vertex* selected = mesh.selectedUv;
  if (!selected || !selected->meshPoint) return;
  selected->meshPoint->MergeWithNearest(mesh);
  // The dragged list is not refreshed here and still names the points from before the merge, so
  // the drag ends with it.
  Manager().SetDragging(false);
  mesh.SetDirty(true);
  TextureEditorExtensionFunctions::TeachingNotification("M - merge with nearest");
}

void VertexPositionTool::KeysEventPointedVertex() {
  if (!BwEngine::IsDown(Key::Delete)) return;
  EditableMesh& mesh = Ctx::Edited();
  Vertex* pointed = mesh.pointedUv;
  if (!pointed || !pointed->meshPoint) return;
  MeshPoint* point = pointed->meshPoint;
  // Delete has three outcomes. With Control only the pointed vertex goes. Without it, a point with
  // several vertices is reduced towards one and stays in the mesh, so it takes another Delete to
  // remove it. A point with one vertex is removed with healing, and `DeleteUv` is the fallback
  // when that is refused.
  if (EditorInputManager::Control()) {
    mesh.DeleteUv(pointed);
  } else if (point->vertices.size() > 1) {
    // A triangle that uses two of the point's vertices keeps them apart: stop there.
    while (point->vertices.size() > 1) {
      // The loop ends by the list getting shorter, so a successful `MoveTriangle` must take the
      // second vertex off the point.
      if (!mesh.MoveTriangle(point->vertices[1], point->vertices[0])) break;
    }
  } else if (!Manager().DeleteVertexHeal(point)) {
    mesh.DeleteUv(pointed);
  }
  mesh.SetDirty(true);
}

void VertexPositionTool::KeysEventPointedTriangle() {
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return;
  if (BwEngine::IsDown(Key::Backspace) || BwEngine::IsDown(Key::Delete)) {
    // Corners and use counts are taken before the removal, while the triangle is still in the
    // mesh's list, so a count of 1 means that no other triangle uses the corner. For two triangles
    // that share an edge, deleting one finds counts of 2, 2 and 1: the edge stays and only the
    // third corner's point can go.
    const std::array<Vertex*, 3> corners = triangle->vertexes;
    std::array<int, 3> users{};
    for (const Triangle* t : mesh.triangles) {
      for (int i = 0; i < 3; ++i) users[i] += t->Includes(corners[i]) ? 1 : 0;
    }
    mesh.RemoveTriangle(triangle);
    for (int i = 0; i < 3; ++i) {
      Vertex* corner = corners[i];
      if (!corner) continue;
      erase(corner->triangles, triangle);
      MeshPoint* point = corner->meshPoint;
      // A point that holds further vertices stays, because other triangles may use those.
      if (point && point->vertices.size() == 1 && users[i] == 1) mesh.RemovePoint(point);
    }
    mesh.SetDirty(true);
  } else if (BwEngine::IsDown(Key::U)) {
    // The pointer never points at a vertex and a triangle at once, so the corner nearest to it
    // is the one that the triangle takes a copy of.
    Vertex* corner =
        mesh.pointedUv ? mesh.pointedUv : triangle->GetClosestTo(Manager().collisionPosLocal);
    if (!corner) return;
    triangle->MakeTriangleVertexUnique(corner);
    mesh.SetDirty(true);
  }
}

void VertexPositionTool::KeysEventPointedWhatever() {
  if (!BwEngine::IsDown(Key::N)) return;
  EditableMesh* mesh = MeshEditContext::editedMesh.get();
  if (!mesh || !mesh->pointedTriangle) return;
  mesh->pointedTriangle->InvertNormal();
  mesh->SetDirty(true);
}

CfgEncoder VertexPositionTool::Encode() {
  return CfgEncoder().Add("dm", _detectionMode).Add_Bool("inM", _addToTrianglesAndLines);
}

bool VertexPositionTool::Decode(std::string_view tag, std::string_view data) {
  if (tag == "inM") {
    _addToTrianglesAndLines = DecodeExtensions::ToBool(data);
  } else if (tag == "dm") {
    _detectionMode = static_cast<DetectionMode>(DecodeExtensions::ToInt(data));
  } else {
    // False tells the caller that the tag is not one of this tool's own.
    return false;
  }
  return true;
}

bool VertexPositionTool::Inspect() {
  bool changed = false;
  changed |= Ctx::EditDetectionMode("Mode", 40, _detectionMode);
  krin::nl();
  if (_detectionMode != DetectionMode::Points) {
    krin::writeHint("Gizmos needs to be toggled on (if they are off)");
  }
  PainterDataAndConfig* cfg = Cfg();
  // The settings below live in the config, so without it only the mode can be edited.
  if (!cfg) return changed;
  if (ShowGrid()) {
    changed |= krin::toggle(krin::Caption("Snap to grid:"), cfg->snapToGrid);
    if (cfg->snapToGrid) changed |= krin::edit(krin::Caption("size:", 40), cfg->gridSize);
    krin::nl();
  }
  changed |=
      krin::toggle(krin::Caption("Pixel-Perfect",
                                 "New vertex will have UV coordinate rounded to half a pixel."),
                   cfg->pixelPerfectMeshEditing)
          .nl();
  changed |= krin::toggle(krin::Caption("Insert vertices",
                                        "Will split triangles and edges by inserting vertices"),
                          _addToTrianglesAndLines)
                 .nl();
  changed |= krin::toggle(krin::Caption("Add Smooth:"), cfg->newVerticesSmooth).nl();
  EditableMesh* mesh = MeshEditContext::editedMesh.get();
  if (krin::Click("Sharp All")) {
    Ctx::SetAllSmooth(false);
    changed = true;
  }
  if (krin::Click("Smooth All").nl()) Ctx::SetAllSmooth(true);
  krin::toggle(krin::Caption("Add Unique:"), cfg->newVerticesUnique).nl();
  // The mesh is tested first, so the button is not drawn when there is nothing to merge.
  if (mesh &&
      krin::Click("All shared if same UV", "Will only merge vertices if they have same UV").nl()) {
    mesh->AllVerticesSharedIfSameUV();
    mesh->SetDirty(true);
  }
  if (krin::Click("All shared")) Ctx::SetAllUnique(false);
  if (krin::Click("All unique").nl()) Ctx::SetAllUnique(true);
  if (mesh && krin::Click("Auto Bevel")) SharpFacesTool::AutoAssignDominantNormalsForBeveling();
  krin::edit(krin::Caption("Sensitivity", 60), cfg->bevelDetectionSensitivity, 3.0f, 30.0f).nl();
  return changed;
}

}  // namespace morvaine
