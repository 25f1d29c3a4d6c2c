/*
 * Draws the mesh found on the same object's filter, looking it up at each call, so a swapped mesh
 * shows at the next draw.
 */
#include "engine/scene/mesh_renderer.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"

namespace morvaine {

const std::shared_ptr<Mesh>& MeshFilter::OwnMesh() {
  // A mesh set from outside no longer matches `ownMesh_`, so the next call copies again; otherwise
  // the same copy is returned.
  if (!mesh_ || mesh_ != ownMesh_.lock()) {
    mesh_ = mesh_ ? mesh_->Clone() : std::make_shared<Mesh>();
    ownMesh_ = mesh_;
  }
  return mesh_;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::GetBounds() const {
  const Mesh* mesh = FindMesh();
  const Bounds local = mesh ? mesh->GetBounds() : Bounds{};
  const Mat4& matrix = GetTransform().LocalToWorld();
  Bounds world{TransformPoint(matrix, local.center), {}};
  for (int axis = 0; axis < 3; ++axis) {
    // Adds up how far each local axis reaches along the world axes. A box with extents of 1,
    // turned 45 degrees about z, gets 0.71 + 0.71 = 1.41 in x and y.
    world.extents += glm::abs(Vec3(matrix[axis])) * local.extents[axis];
  }
  return world;
}

void MeshRenderer::Draw(const Camera&) {
  Mesh* mesh = FindMesh();
  if (!mesh) return;
  const Mat4& model = GetTransform().LocalToWorld();
  const graphics::StateScope scope;
  graphics::SetInvertCulling(glm::determinant(model) < 0);  // A mirror turns the winding round.
  // Submeshes and materials pair up by index, and the surplus of either is ignored: three
  // submeshes with two materials draw two.
  const int count = std::min(mesh->SubmeshCount(), static_cast<int>(SharedMaterials().size()));
  for (int i = 0; i < count; ++i) {
    const Material* material = SharedMaterials()[i].get();
    if (!material) continue;
    graphics::DrawMesh(*mesh, i,
                       {.material = material, .properties = &GetPropertyBlock(i), .model = model});
  }
}

Mesh* MeshRenderer::FindMesh() const {
  const MeshFilter* filter = GetObject().Get<MeshFilter>();
  return filter ? filter->SharedMesh().get() : nullptr;
}

}  // namespace morvaine
