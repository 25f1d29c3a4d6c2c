// What the mesh model asks of the painter: its settings, and the painter components whose
// meshes it is made from, merged with and built into. The model sits below the painting, so
// these bodies live here, where both are seen.

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/transform.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_edit_context.h"
#include "mesh/model/mesh_settings.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine {

// Supplies the mesh model with what it takes from the painter. Settings are copied out of the
// configuration into plain values, and an editable mesh is filled from a painter component through
// Edit. That same step lets the component's material choose the packaging profile by name. A
// MeshConstructor built from a component takes up its profile and shared mesh, and its Construct
// hands the result back to the component.
PainterMesh::EditableMesh* PainterSystem::EditedMesh() {
  return PainterMesh::MeshEditContext::editedMesh.get();
}

}  // namespace morvaine

namespace morvaine::PainterMesh {

// Without a configuration the defaults of Values stand. The texture size depends only on the edit
// target, so it is filled in even then. The camera's OnEnable installs this function as
// MeshSettings::reader.
MeshSettings::Values MeshSettings::FromPainter() {
  Values values;
  PainterDataAndConfig* cfg = PainterSystem::Cfg();
  if (cfg) {
    values.newVerticesSmooth = cfg->newVerticesSmooth;
    values.newVerticesUnique = cfg->newVerticesUnique;
    values.pixelPerfectMeshEditing = cfg->pixelPerfectMeshEditing;
    values.makeVerticesUniqueOnEdgeColoring = cfg->makeVerticesUniqueOnEdgeColoring;
    values.brushMask = PainterSystem::GlobalBrush().mask;
  }
  if (TintwrightPainter* target = MeshEditContext::target) {
    if (const std::shared_ptr<TextureMeta> meta = target->TexMeta())
      values.targetTextureSize = Vec2Int(meta->width, meta->height);
  }
  return values;
}

EditableMesh::EditableMesh(TintwrightPainter& painter) { Edit(painter); }

void EditableMesh::Edit(TintwrightPainter& painter) {
  const std::shared_ptr<Mesh> mesh = painter.SharedMesh();
  if (!mesh) return;
  if (EditFrom(mesh, painter.SavedEditableMesh())) return;
  const std::shared_ptr<Material> material = painter.Material();
  if (!material) return;
  // A material without the tag counts as "Standard". If no profile bears the name, the painter's
  // selection stays as it was.
  const std::string solution = PainterShaderTags::MeshSolution.Get(material, false, "Standard");
  PainterDataAndConfig* cfg = Cfg();
  if (!cfg) return;
  for (const auto& profile : cfg->meshPackagingSolutions) {
    if (profile && profile->name == solution) {
      painter.selectedMeshProfile = solution;
      return;
    }
  }
}

void EditableMesh::MergeWith(TintwrightPainter& painter) {
  // Filling this temporary runs Edit, so merging can also change the painter's
  // selectedMeshProfile.
  EditableMesh other(painter);
  MergeWith(other, painter);
}

void EditableMesh::MergeWith(EditableMesh& other, TintwrightPainter& painter) {
  MergeWith(other, &painter.GetTransform());
}

// The profile pointer has an empty owner and keeps nothing alive: the profile must outlast this
// constructor.
MeshConstructor::MeshConstructor(TintwrightPainter& painter)
    : profile(
          std::shared_ptr<MeshPackagingProfile>(std::shared_ptr<void>(), painter.MeshProfile())),
      edMesh(std::make_shared<EditableMesh>(painter)),
      mesh(painter.SharedMesh()) {
  if (!mesh) mesh = std::make_shared<Mesh>();
}

std::shared_ptr<Mesh> MeshConstructor::Construct(TintwrightPainter& painter) {
  std::shared_ptr<Mesh> built = Construct();
  // A null result leaves the component's mesh and collider untouched.
  if (built) {
    painter.SetSharedMesh(built);
    painter.UpdateMeshCollider(built);
  }
  return built;
}

}  // namespace morvaine::PainterMesh
