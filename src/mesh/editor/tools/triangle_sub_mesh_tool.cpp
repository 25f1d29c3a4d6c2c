/*
 * Paints a submesh index onto triangles and keeps the mesh's submesh count large enough for it.
 * The index comes from the inspector's list, from the stored configuration or from a triangle
 * sampled with Control, and the stroke handler writes it to the pointed triangle.
 */
#include "mesh/editor/tools/triangle_sub_mesh_tool.h"

#include <algorithm>

#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/game_view.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/model/editable_mesh.h"
#include "serialisation/cfg/value_codecs.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

bool TriangleSubMeshTool::MouseEventPointedTriangle() {
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return false;
  const bool control = EditorInputManager::Control();
  // Sampling reacts to the press alone, so the notification appears once per click and not on each
  // frame the button is held.
  if (Ctx::Pressed() && control) {
    _curSubMesh = triangle->subMeshIndex;
    krin::GameView::ShowNotification("SubMesh " + std::to_string(_curSubMesh));
  }
  if (!Ctx::Held() || control) return false;
  // A triangle that already has the index needs no write and leaves the mesh unmarked.
  if (triangle->subMeshIndex == _curSubMesh) return false;
  if (triangle->SameAsLastFrame()) return true;
  triangle->subMeshIndex = _curSubMesh;
  // Indexes start at zero, so the count must be at least the index plus one. Painting 2 on a mesh
  // with two submeshes raises the count to 3; painting 0 leaves it at 2.
  mesh.subMeshCount = std::max(_curSubMesh + 1, mesh.subMeshCount);
  mesh.SetDirty(true);
  return true;
}

CfgEncoder TriangleSubMeshTool::Encode() { return CfgEncoder().Add_IfNotZero("sm", _curSubMesh); }

bool TriangleSubMeshTool::Decode(std::string_view tag, std::string_view data) {
  if (tag != "sm") return false;
  // A stored index grows the submesh count when painted, so it stays within what a text may hold.
  _curSubMesh = std::clamp(DecodeExtensions::ToInt(data), 0, EditableMesh::kMaxSubMeshes - 1);
  return true;
}

bool TriangleSubMeshTool::Inspect() {
  EditableMesh& mesh = Ctx::Edited();
  std::vector<std::string> options;
  // The list runs one past the last existing submesh, which is how a new one is started: a count
  // of 2 offers 0, 1 and 2.
  for (int i = 0; i <= mesh.subMeshCount; ++i) options.push_back(std::to_string(i));
  krin::write(krin::Caption("Sub Mesh: ", 60));
  krin::select(_curSubMesh, options).nl();
  if (krin::Click("Make all 0").nl()) mesh.SetSubMeshIndex(0);
  // Only a rebuild: the triangles keep their indexes.
  if (krin::Click("Delete Sub Mesh").nl()) mesh.SetDirty(true);
  return false;
}

}  // namespace morvaine
