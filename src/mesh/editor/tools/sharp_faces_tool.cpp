/*
 * Edits the flags that steer normal shading, by pointer, by key or for the whole mesh at once. The
 * detection mode decides which elements are shown, and the matching mouse handler changes the
 * pointed one while the button is held. Handlers mark the mesh dirty only after a real change, so
 * holding the button still over an element causes no repeated work. The automatic pass overwrites
 * the flags painted by hand.
 */
#include "mesh/editor/tools/sharp_faces_tool.h"

#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_engine/keys.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

std::string SharpFacesTool::Tooltip() const {
  switch (_detectionMode) {
    case DetectionMode::Points:
      return "Click on points to toggle smoothed normal";
    case DetectionMode::Lines:
      return "Click on lines to set dominants";
    case DetectionMode::Triangles:
      return "Paint the DOMINANCE on triangles \n It will affect how normal vector will be "
             "calculated \nAlt + N on Triangle to flip normals";
  }
  // The mode is cast from a stored number as it is, so a value outside the three cases gets an
  // empty tooltip.
  return {};
}

bool SharpFacesTool::MouseEventPointedVertex() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  MeshPoint* point = mesh.PointedVertex();
  if (!point) return false;
  // The flag ends up equal to the Alt state: a plain press clears smoothing and Alt sets it. A
  // smooth point pressed without Alt gives true != false and flips to false; the next event finds
  // them equal and does nothing, so the flag doesn't flicker.
  if (point->smoothNormal != EditorInputManager::Alt()) {
    point->smoothNormal = !point->smoothNormal;
    mesh.SetDirty(true);
    TextureEditorExtensionFunctions::TeachingNotification("N - on Vertex - smooth Normal");
  }
  return false;
}

bool SharpFacesTool::MouseEventPointedLine() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedLine) return false;
  bool changed = false;
  // `|=` doesn't short-circuit, so each triangle on the line is set even after one has reported a
  // change.
  for (Triangle* t : mesh.pointedLine->GetAllTriangles()) changed |= t->SetSharpCorners(_setTo);
  if (changed) mesh.SetDirty(true);
  return false;
}

bool SharpFacesTool::MouseEventPointedTriangle() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  if (mesh.pointedTriangle && mesh.pointedTriangle->SetSharpCorners(_setTo)) mesh.SetDirty(true);
  return false;
}

void SharpFacesTool::KeysEventPointedTriangle() {
  if (!BwEngine::IsDown(Key::N)) return;
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return;
  std::string_view message;
  if (EditorInputManager::Alt()) {
    triangle->InvertNormal();
    message = "Flipping Normals";
  } else {
    // Without Alt, only the corner nearest the pointer's hit position is toggled.
    const Vertex* nearest = triangle->GetClosestTo(MeshEditorManager::Inst().collisionPosLocal);
    const int corner = triangle->NumberOf(nearest);
    // Leaves before the notification and the dirty mark, since nothing was changed.
    if (corner < 0) return;
    bool& flag = triangle->dominantCorner[static_cast<size_t>(corner)];
    flag = !flag;
    message = flag ? "Triangle edge's Normal is now dominant"
                   : "Triangle edge Normal is NO longer dominant";
  }
  TextureEditorExtensionFunctions::TeachingNotification(message);
  mesh.SetDirty(true);
}

// The mode is stored by number, so renumbering the enum would change the meaning of saved
// settings. `_setTo` is not stored.
CfgEncoder SharpFacesTool::Encode() { return CfgEncoder().Add("dm", _detectionMode); }

bool SharpFacesTool::Decode(std::string_view tag, std::string_view data) {
  if (tag != "dm") return false;
  _detectionMode = static_cast<DetectionMode>(DecodeExtensions::ToInt(data));
  return true;
}

bool SharpFacesTool::Inspect() {
  bool changed = false;
  const std::string label = std::string("Will Set ") + (_setTo ? "True" : "False") + " On Click";
  changed |= krin::toggle(krin::Caption(label), _setTo).nl();
  changed |= Ctx::EditDetectionMode("Mode", 50, _detectionMode);
  krin::nl();
  return changed;
}

void SharpFacesTool::AutoAssignDominantNormalsForBeveling() {
  PainterDataAndConfig* cfg = Cfg();
  AutoAssignDominantNormalsForBeveling(Ctx::Edited(), cfg ? cfg->bevelDetectionSensitivity : 6);
}

void SharpFacesTool::AutoAssignDominantNormalsForBeveling(EditableMesh& mesh, float s) {
  for (MeshPoint* p : mesh.meshPoints) p->smoothNormal = true;
  // All flags are reset before the search, because the search also clears neighbours, and a reset
  // inside that loop could undo this.
  for (Triangle* t : mesh.triangles) t->dominantCorner = {true, true, true};
  for (Triangle* t : mesh.triangles) {
    if (!t->vertexes[0] || !t->vertexes[1] || !t->vertexes[2]) continue;
    std::array<Vec3, 3> p;
    for (int i = 0; i < 3; ++i) p[i] = t->vertexes[i]->LocalPos();
    std::array<float, 3> d;
    // `d[i]` is the length of the edge opposite corner `i`.
    for (int i = 0; i < 3; ++i) d[i] = glm::length(p[(i + 1) % 3] - p[(i + 2) % 3]);
    for (int i = 0; i < 3; ++i) {
      // With sensitivity 6 and edges 1, 10 and 10, the limit is about 1.67, so the edge of 1 marks
      // a strip; an edge of 2 would not.
      if (d[i] < d[(i + 1) % 3] / s && d[i] < d[(i + 2) % 3] / s) {
        t->dominantCorner = {false, false, false};
        const LineData edge(t, t->vertexes[(i + 1) % 3], t->vertexes[(i + 2) % 3]);
        // A border edge has no triangle across it, so only this one is cleared.
        if (Triangle* other = edge.GetOtherTriangle())
          other->dominantCorner = {false, false, false};
      }
    }
  }
  mesh.SetDirty(true);
}

}  // namespace morvaine
