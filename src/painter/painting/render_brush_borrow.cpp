// The brush renderer borrows a painted object's mesh or skinned renderer for a world-space
// stroke, and gives it back after the render.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "painter/core/painter_camera.h"
#include "painter/core/render_brush.h"
#include "painter/painting/paint_command.h"
#include "utilities/chill_logger.h"

namespace morvaine {

namespace {

/// A box of the given side around the point 100 units in front of the painter camera, in the
/// space of `space`, so that nothing culls what the camera must draw.
Bounds InFrontOfPainterCamera(const Transform& space, float side) {
  PainterCamera* camera = PainterCamera::Inst();
  Vec3 point(0, PainterCamera::HeightAboveScene, 100);
  if (camera) point = camera->GetTransform().TransformPoint(Vec3(0, 0, 100));
  return Bounds{space.InverseTransformPoint(point), Vec3(side / 2)};
}

}  // namespace

void RenderBrush::Prepare(PaintCommand::WorldSpace& command) {
  if (command.SkinnedMeshRenderer()) {
    UseSkinMeshAsBrush(command);
  } else {
    UseMeshAsBrush(command);
  }
}

void RenderBrush::UseMeshAsBrush(PaintCommand::WorldSpace& command) {
  const std::shared_ptr<Mesh> mesh = command.Mesh();
  SceneObject* target = command.SceneObject();
  if (!mesh || !target) {
    Log::Error("No mesh in Use Mesh As Brush Command");
    return;
  }
  std::vector<int> submeshes = command.SelectedSubmeshes();
  if (submeshes.empty()) {
    BwEngine::ChillLogger::LogErrorOnce(
        "PaintCommand.WorldSpace arrived with unassigned selectedSubmeshes array. Seeting 0",
        "emptSbM");
    submeshes = {0};
  }

  // Under the target's own parent with the target's local placement, the brush has the target's
  // whole world matrix: the parents' scale and rotation included.
  Transform& brush = GetTransform();
  const Transform& placed = target->GetTransform();
  brush.SetParent(placed.Parent(), false);
  brush.SetLocalPosition(placed.LocalPosition());
  brush.SetLocalRotation(placed.LocalRotation());
  brush.SetLocalScale(placed.LocalScale());
  if (meshFilter) meshFilter->SetSharedMesh(mesh);
  _modifiedMesh = mesh;

  modifiedBound = mesh->GetBounds();
  mesh->SetBounds(InFrontOfPainterCamera(brush, 500));

  if (meshRenderer) {
    _replacedBrushesMaterials = meshRenderer->SharedMaterials();
    const int highest = *std::ranges::max_element(submeshes);
    if (highest > 0) {
      std::vector<std::shared_ptr<Material>> materials(static_cast<std::size_t>(highest + 1));
      const std::shared_ptr<Material> own = meshRenderer->SharedMaterial();
      for (const int index : submeshes) {
        if (index >= 0) materials[static_cast<std::size_t>(index)] = own;
      }
      meshRenderer->SetSharedMaterials(std::move(materials));
    }
  }
  deformedBounds = true;
}

void RenderBrush::UseSkinMeshAsBrush(PaintCommand::WorldSpace& command) {
  SkinnedMeshRenderer* skinned = command.SkinnedMeshRenderer();
  if (!skinned) return;
  _modifiedSubMesh = std::max(0, command.SubMeshIndexFirst());
  if (meshRenderer) meshRenderer->SetEnabled(false);
  _changedSkinnedMeshRenderer = skinned;
  _changedSceneObject = &skinned->GetObject();

  modifiedBound = skinned->LocalBounds();
  skinned->SetLocalBounds(InFrontOfPainterCamera(skinned->GetTransform(), 15000));

  _replacedLayer = skinned->GetObject().Layer();
  skinned->GetObject().SetLayer(GetObject().Layer());

  std::vector<std::shared_ptr<Material>> materials = skinned->SharedMaterials();
  if (static_cast<int>(materials.size()) <= _modifiedSubMesh) {
    materials.resize(static_cast<std::size_t>(_modifiedSubMesh) + 1);
  }
  _replacedTargetsMaterial = materials[static_cast<std::size_t>(_modifiedSubMesh)];
  _skinnedSlotCount = static_cast<int>(skinned->SharedMaterials().size());
  materials[static_cast<std::size_t>(_modifiedSubMesh)] =
      meshRenderer ? meshRenderer->SharedMaterial() : nullptr;
  skinned->SetSharedMaterials(std::move(materials));
  _borrowedSkinnedRenderer = true;
  deformedBounds = true;
}

}  // namespace morvaine
