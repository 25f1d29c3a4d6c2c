/*
 * Gives the mesh tools one way to reach the edited mesh, the left mouse button and the global
 * brush. Edited throws when no mesh is being edited, so tools use its reference without a null
 * test, while SetAllSmooth and SetAllUnique accept a missing mesh and still update the defaults
 * for new vertices. The brush colour and mask are read afresh at each call, so a change to the
 * brush shows in the next stroke.
 */
#include "mesh/editor/tools/tool_context.h"

#include <stdexcept>

#include "inspector_gui/choice.h"
#include "inspector_gui/editor_input_manager.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/painting/brush.h"

namespace morvaine::MeshToolContext {

PainterMesh::EditableMesh& Edited() {
  if (!PainterMesh::MeshEditContext::editedMesh) throw std::logic_error("No mesh is being edited");
  return *PainterMesh::MeshEditContext::editedMesh;
}

bool Pressed() { return EditorInputManager::GetMouseButtonDown(0); }
bool Held() { return EditorInputManager::GetMouseButton(0); }
bool Released() { return EditorInputManager::GetMouseButtonUp(0); }

Color BrushColor() { return PainterSystem::GlobalBrush().Color; }
ColorMask BrushMask() { return PainterSystem::GlobalBrush().mask; }

void ApplyBrushColor(Color& target) { BwMath::SetValuesOn(BrushMask(), target, BrushColor()); }

void ApplyBrushColorToPoint(PainterMesh::Vertex& anyVertexOfPoint) {
  if (!anyVertexOfPoint.meshPoint) return;
  for (PainterMesh::Vertex* v : anyVertexOfPoint.meshPoint->vertices) ApplyBrushColor(v->color);
}

void SetAllSmooth(bool smooth) {
  // Mesh and configuration are handled apart: without a mesh the flag still reaches the defaults,
  // and without a configuration the points still change.
  if (PainterMesh::EditableMesh* mesh = PainterMesh::MeshEditContext::editedMesh.get()) {
    for (PainterMesh::MeshPoint* point : mesh->meshPoints) point->smoothNormal = smooth;
    mesh->SetDirty(true);
  }
  if (PainterDataAndConfig* cfg = PainterSystem::Cfg()) cfg->newVerticesSmooth = smooth;
}

void SetAllUnique(bool unique) {
  if (PainterMesh::EditableMesh* mesh = PainterMesh::MeshEditContext::editedMesh.get()) {
    // The unique branch walks a copy of the triangle list, so the loop stays valid whatever the
    // calls do to mesh->triangles.
    if (unique) {
      // The lists tell which corners are shared; a sharing just before leaves them behind.
      mesh->RefreshVertexTriangleList();
      // Each call marks the mesh dirty when it changes something.
      for (PainterMesh::Triangle* t : std::vector<PainterMesh::Triangle*>(mesh->triangles))
        mesh->GiveTriangleUniqueVertices(t);
    } else {
      mesh->AllVerticesShared();
      mesh->SetDirty(true);
    }
  }
  if (PainterDataAndConfig* cfg = PainterSystem::Cfg()) cfg->newVerticesUnique = unique;
}

bool EditDetectionMode(std::string_view label, int width, MeshToolBase::DetectionMode& mode) {
  // The numbers are cast straight to DetectionMode and must keep matching its values. Picking
  // "Lines" sets number to 1, which is then stored as the mode; without a change, mode is left
  // untouched.
  static const krin::EnumOption options[] = {{0, "Points"}, {1, "Lines"}, {2, "Triangles"}};
  krin::write(krin::Caption(label, width));
  int number = static_cast<int>(mode);
  if (!krin::editEnum(number, options)) return false;
  mode = static_cast<MeshToolBase::DetectionMode>(number);
  return true;
}

}  // namespace morvaine::MeshToolContext
