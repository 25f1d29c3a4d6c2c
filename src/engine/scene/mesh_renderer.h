#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/scene/renderer.h"

namespace morvaine {

class Mesh;

/// Holds the mesh that its object's `MeshRenderer` draws.
class MeshFilter final : public Component {
 public:
  explicit MeshFilter(std::shared_ptr<Mesh> mesh = nullptr) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  /// The mesh, replaced at the first call by a copy (or a new mesh) that only this filter uses.
  const std::shared_ptr<Mesh>& OwnMesh();

 private:
  std::shared_ptr<Mesh> mesh_;
  std::weak_ptr<Mesh> ownMesh_;
};

/// Draws each submesh of its object's `MeshFilter` with the material of the same index.
class MeshRenderer final : public Renderer {
 public:
  explicit MeshRenderer(std::shared_ptr<Material> material = nullptr);

  /// In world space.
  Bounds GetBounds() const;
  void Draw(const Camera& camera) override;

 private:
  Mesh* FindMesh() const;
};

}  // namespace morvaine
