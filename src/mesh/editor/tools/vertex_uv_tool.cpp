/*
 * Projects UVs from the grid's plane onto the edited mesh and lets single UVs be dragged. The
 * preview, the painting and the automatic projection all get their values from `PosToUv`, so they
 * agree for the same grid, tiling and offset. Previews are written to a copy of the mesh and built
 * into the target's mesh, which leaves the edited mesh's UVs alone until they are painted, auto
 * applied or dropped at the end of a drag. `projectionUv` switches between the two ways of
 * working: while it is on, triangles can be painted and the vertices are hidden.
 */
#include "mesh/editor/tools/vertex_uv_tool.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label_3d.h"
#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/editor/tools/vertex_position_tool.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/vertex_data_types.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_math.h"
#include "utilities/display_name.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

namespace {

MeshEditorManager& Manager() { return MeshEditorManager::Inst(); }

/// The normal of the grid's current plane, in world space.
Vec3 GridNormal() {
  switch (MeshEditContext::gridSide) {
    case Gridside::xy:
      return {0, 0, 1};
    case Gridside::zy:
      return {1, 0, 0};
    case Gridside::xz:
      break;
  }
  // The xz plane ends up here. The normals all point along a positive axis, and that sign decides
  // which triangles count as front in `AutoProjectUVs`.
  return {0, 1, 0};
}

// An empty owner combined with a raw pointer gives a shared pointer that counts and deletes
// nothing, so the result must not be kept longer than the painter keeps its profile.
std::shared_ptr<MeshPackagingProfile> TargetProfile(TintwrightPainter& painter) {
  // The painter owns its profile; the constructor only borrows it for one build.
  return std::shared_ptr<MeshPackagingProfile>(std::shared_ptr<void>(), painter.MeshProfile());
}

}  // namespace

// The two meshes hold different objects, so the match goes by list index: the second vertex of the
// third point has p = 2 and v = 1. It holds only while both meshes list points and vertices in the
// same order. The range check covers a copy that has fewer of them.
Vertex* CounterpartIn(const EditableMesh& original, const EditableMesh& copy,
                      const Vertex* vertex) {
  if (!vertex || !vertex->meshPoint) return nullptr;
  const auto& points = original.meshPoints;
  const auto point = std::find(points.begin(), points.end(), vertex->meshPoint);
  if (point == points.end()) return nullptr;
  const auto& vertices = vertex->meshPoint->vertices;
  const auto at = std::find(vertices.begin(), vertices.end(), vertex);
  const auto p = static_cast<std::size_t>(point - points.begin());
  const auto v = static_cast<std::size_t>(at - vertices.begin());
  if (p >= copy.meshPoints.size() || v >= copy.meshPoints[p]->vertices.size()) return nullptr;
  return copy.meshPoints[p]->vertices[v];
}

std::string VertexUVTool::Tooltip() const {
  return "When Starting UV Projection, entire mesh will show a preview. UVs still need to be "
         "applied manually by painting them. Alternativelly it is possible to use Auto Apply "
         "Treshold to map to all using Normal Treshold. It is recommended to Set all vertices "
         "Unique (with Add & Move tool) before applying UVs. And after, merge them if UVs are "
         "same.You project UV and adjust by dragging individual vertices (UVs will change, not "
         "the position).";
}

// `ManageDragging` needs the triangle under the pointer, and the pointer never has a vertex and a
// triangle at once, so the vertices give way during a drag. Painting a projection needs triangles
// in the same way.
bool VertexUVTool::ShowVertices() const { return !projectionUv && !Manager().Dragging(); }

Vec3 VertexUVTool::TargetPosition() {
  Transform* transform = MeshEditContext::targetTransform;
  return transform ? transform->Position() : Vec3(0);
}

Vec2 VertexUVTool::PosToUv(Vec3 worldOffset) const {
  const Vec2 inPlane = MeshEditContext::InPlaneVector(worldOffset);
  // The offset is added before the scaling, so it is in world units and a change of tiling scales
  // it too. An in-plane offset of (1, 2) with `offset` (0.5, 0) and tiling (2, 2) gives (3, 4).
  return (inPlane + offset) * tiling;
}

Vec3 VertexUVTool::WorldFaceNormal(const Triangle& triangle) {
  std::array<Vec3, 3> corners;
  for (int i = 0; i < 3; ++i) {
    const MeshPoint* point = triangle[i];
    corners[static_cast<std::size_t>(i)] = point ? point->WorldPos() : Vec3(0);
  }
  // The order of the corners sets the sign of the normal, and with it the side that the triangle
  // faces.
  return BwMath::GetNormalOfTheTriangle(corners[0], corners[1], corners[2]);
}

void VertexUVTool::UpdateUvPreview(bool useThreshold) {
  // Selecting the tool or changing the grid calls this without checking the mode, so it must do
  // nothing while no projection runs.
  if (!projectionUv) return;
  TintwrightPainter* target = MeshEditContext::target;
  EditableMesh* edited = MeshEditContext::editedMesh.get();
  if (!target || !edited || edited->meshPoints.empty()) return;
  EditableMesh& preview = GetPreviewMesh();
  const Vec3 origin = TargetPosition();
  if (useThreshold) {
    AutoProjectUVs(preview);
  } else {
    for (MeshPoint* point : preview.meshPoints) {
      // Without the threshold the value depends on the point alone, so all its vertices get the
      // same UV, whichever way their triangles face.
      const Vec2 uv = PosToUv(point->WorldPos() - origin);
      for (Vertex* vertex : point->vertices) vertex->SetSharedEditedUv(uv);
    }
  }
  MeshConstructor(MeshEditorManager::previewEdMesh, TargetProfile(*target), target->SharedMesh())
      .UpdateMesh<VertexUv>();
}

// Works on the preview as well as on the edited mesh, so the threshold preview follows the same
// rule as the real application.
void VertexUVTool::AutoProjectUVs(EditableMesh& mesh) {
  const Vec3 origin = TargetPosition();
  const Vec3 gridNormal = GridNormal();
  for (Triangle* triangle : mesh.triangles) {
    if (projectorNormalThreshold01 != 1) {
      // Both in world space: the grid's axes are the world's, whatever the target's transform.
      const float c = glm::dot(WorldFaceNormal(*triangle), gridNormal);
      // For a unit normal, c is the cosine of the angle to the grid's normal. With a threshold of
      // 0.5, a triangle tilted by 45 degrees has about 0.71 and is taken, while one tilted by 70
      // degrees has about 0.34 and is skipped.
      if (std::abs(c) < projectorNormalThreshold01) continue;
      // The absolute value above lets both sides through, and the sign picks one: 0.7 is taken
      // only with `projectFront`, -0.7 only without it.
      if (projectFront ? c <= 0 : c > 0) continue;
    }
    for (Vertex* corner : triangle->vertexes) {
      if (corner && corner->meshPoint) {
        corner->SetUvIndexBy(PosToUv(corner->meshPoint->WorldPos() - origin));
      }
    }
  }
  mesh.SetDirty(true);
}

void VertexUVTool::OnDeSelectTool() {
  if (EditableMesh* mesh = MeshEditContext::editedMesh.get()) {
    for (MeshPoint* point : mesh->meshPoints) point->CleanEmptyIndexes();
  }
  // The target's mesh still holds the previewed UVs, so it has to be drawn again from the edited
  // mesh.
  if (projectionUv) Manager().Redraw();
}

void VertexUVTool::AssignText(MarkerWithText& marker, MeshPoint& point) {
  TextLabel3D* label = marker.textm.Get();
  if (!label) return;
  const EditableMesh* mesh = MeshEditContext::editedMesh.get();
  const Vertex* selected = mesh ? mesh->selectedUv : nullptr;
  std::string text = VertexCountLabel(point, selected);
  if (selected && selected->meshPoint == &point) {
    // The UV is shown multiplied by the main texture's width. Without a painter, material or
    // texture 128 stands in, so 0.5 reads as 64.
    float width = 128;
    TintwrightPainter* target = MeshEditContext::target;
    if (const auto material = target ? target->Material() : nullptr) {
      if (const auto texture = material->MainTexture())
        width = static_cast<float>(texture->Width());
    }
    const Vec2 uv = selected->EditedUv();
    text += "uv: " + naming::ValueText(uv.x * width) + "," + naming::ValueText(uv.y * width);
  }
  label->SetText(text);
}

bool VertexUVTool::MouseEventPointedTriangle() {
  if (!projectionUv || !Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return false;
  // Holding the button over one triangle paints it once and not on every frame. The event still
  // counts as handled.
  if (triangle->SameAsLastFrame()) return true;
  if (!mesh.selectedUv && !mesh.meshPoints.empty() && !mesh.meshPoints[0]->vertices.empty()) {
    mesh.selectedUv = mesh.meshPoints[0]->vertices[0];
  }
  if (EditorInputManager::Control()) return true;
  const Vec3 origin = TargetPosition();
  bool changed = false;
  for (Vertex* corner : triangle->vertexes) {
    if (corner && corner->meshPoint) {
      changed |= corner->SetUvIndexBy(PosToUv(corner->meshPoint->WorldPos() - origin));
    }
  }
  // Flagged only when a corner really took a new value, so painting over finished triangles asks
  // for no rebuild.
  if (changed) mesh.dirtyUvs = true;
  return true;
}

bool VertexUVTool::MouseEventPointedVertex() {
  if (!Ctx::Pressed()) return false;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedUv) return false;
  MeshEditorManager& manager = Manager();
  manager.AssignSelected(mesh.pointedUv);
  // Starts from the present UV, so a release before any triangle was pointed at writes the same
  // value back.
  _lastCalculatedUv = mesh.pointedUv->EditedUv();
  manager.SetDragging(true);
  return false;
}

void VertexUVTool::ManageDragging() {
  EditableMesh& mesh = Ctx::Edited();
  MeshEditorManager& manager = Manager();
  Vertex* selected = mesh.selectedUv;
  const bool released = Ctx::Released();
  if (mesh.pointedTriangle && selected) {
    const Vec2 s = selected->EditedUv();
    const Vec2 h = mesh.pointedTriangle->LocalPosToEditedUv(manager.collisionPosLocal);
    // This is s + (s - h): the UV moves away from the pointer's UV by the same distance. With s =
    // (0.5, 0.5) and h = (0.6, 0.5) it becomes (0.4, 0.5). Both come from the edited mesh, which
    // keeps its UVs until the release, so the steps do not add up from frame to frame.
    const Vec2 uv = 2.0f * s - h;
    const Vec2 step = uv - _lastCalculatedUv;
    _lastCalculatedUv = uv;
    TintwrightPainter* target = MeshEditContext::target;
    // The limit is for the squared length, so steps shorter than about 0.00001 do not cause a
    // rebuild. On release the preview is skipped, because the real vertex takes the value below.
    if (glm::dot(step, step) >= 9.9999994e-11f && !released && target) {
      // The preview is a copy: move the copy of the vertex that is really selected.
      EditableMesh& preview = GetPreviewMesh();
      if (Vertex* counterpart = CounterpartIn(mesh, preview, selected)) {
        counterpart->SetEditedUv(uv);
        target->SetSharedMesh(
            MeshConstructor(MeshEditorManager::previewEdMesh, TargetProfile(*target), nullptr)
                .Construct());
      }
    }
  }
  if (released) {
    // The first write to the edited mesh in the whole drag; until now only the preview's copy has
    // moved.
    if (selected) selected->SetEditedUv(_lastCalculatedUv);
    mesh.dirtyUvs = true;
    Log::Info("Setting Dirty UV Test");
    manager.SetDragging(false);
  }
  // Also ends a drag whose release was not seen here. In that case the last value is not written.
  if (!Ctx::Held()) manager.SetDragging(false);
}

CfgEncoder VertexUVTool::Encode() {
  return CfgEncoder()
      .Add_Bool("gtuv", projectionUv)
      .Add("nrmWrap", projectorNormalThreshold01)
      .Add_IfTrue("fr", projectFront)
      .Add_IfTrue("mp", meshProcessors);
}

// Tiling and offset are saved here and not in `Encode`, because they belong to one mesh. Both
// texts are read by the same `Decode`, so their tags must stay distinct.
std::optional<std::string> VertexUVTool::EncodePerMeshData() {
  return CfgEncoder().Add("offset", offset).Add("tile", tiling).ToString();
}

bool VertexUVTool::Decode(std::string_view tag, std::string_view data) {
  if (tag == "gtuv") {
    projectionUv = DecodeExtensions::ToBool(data);
  } else if (tag == "offset") {
    offset = DecodeExtensions::ToVector2(data);
  } else if (tag == "tile") {
    tiling = DecodeExtensions::ToVector2(data);
  } else if (tag == "nrmWrap") {
    projectorNormalThreshold01 = DecodeExtensions::ToFloat(data);
  } else if (tag == "fr") {
    // The tag is written only when the flag is true, so its presence is the value and the data is
    // not read. When it is absent the member keeps what it had. The same goes for "mp".
    projectFront = true;
  } else if (tag == "mp") {
    meshProcessors = true;
  } else {
    return false;
  }
  return true;
}

bool VertexUVTool::Inspect() {
  bool changed = false;
  const int edited = MeshEditorManager::EditedUV();
  if (krin::Click("Edited UV: " + std::to_string(edited) + " (Click to switch)").nl()) {
    MeshEditorManager::SetEditedUV(edited == 1 ? 0 : 1);
  }
  if (!projectionUv && krin::Click("Projection UV Start").nl()) {
    // Has to come before the preview call, which returns at once while the flag is off.
    projectionUv = true;
    UpdateUvPreview(false);
  }
  if (projectionUv) {
    if (krin::edit(krin::Caption("tiling"), tiling).nl()) {
      UpdateUvPreview(false);
      changed = true;
    }
    if (krin::edit(krin::Caption("offset"), offset, -1.0f, 1.0f).nl()) {
      UpdateUvPreview(false);
      changed = true;
    }
    if (krin::Click("Projection UV Stop").nl()) {
      projectionUv = false;
      // Stopping discards the preview: the dirty mark has the target rebuilt from the edited mesh,
      // which holds only the UVs that were applied.
      if (MeshEditContext::editedMesh) MeshEditContext::editedMesh->SetDirty(true);
      changed = true;
    }
  }
  if (krin::foldout(krin::Caption("Processors"), meshProcessors).nl()) {
    if (projectionUv) {
      if (krin::edit(krin::Caption("Auto Apply Threshold"), projectorNormalThreshold01, 0.01f, 1.0f)
              .nl()) {
        // This preview leaves out the triangles that the threshold rejects, while the tiling and
        // offset edits above preview the projection on every point.
        UpdateUvPreview(true);
        changed = true;
      }
      if (krin::Click(projectFront ? "front" : "back")) projectFront = !projectFront;
      if (krin::Click(icon::Done, "Auto apply to all", 26) && MeshEditContext::editedMesh) {
        AutoProjectUVs(*MeshEditContext::editedMesh);
      }
      krin::nl();
    }
    if (krin::Click("All UVs to 01 space").nl() && MeshEditContext::editedMesh) {
      for (MeshPoint* point : MeshEditContext::editedMesh->meshPoints) point->UVto01Space();
      MeshEditContext::editedMesh->SetDirty(true);
    }
  }
  return changed;
}

}  // namespace morvaine
