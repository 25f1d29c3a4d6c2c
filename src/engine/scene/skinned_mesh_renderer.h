#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/geometry.h"
#include "engine/scene/renderer.h"

namespace morvaine {

class Mesh;
class Transform;

/// Draws a mesh bent by bones and blend shapes. The pose is worked out on the CPU, at the first
/// draw or bake after a bone, a weight or the mesh changed.
///
/// A vertex goes to sum(weight_i * bone_i * bindPose_i) applied to it, taken back into this
/// renderer's space; the weights are scaled to sum to 1. Bones are matched to the mesh's bind poses
/// by index. A weight on a bone that is missing, destroyed or has no bind pose is left out, and a
/// vertex with no weight left keeps its place at rest. A mesh without bone weights or bind poses is
/// drawn at rest, blend shapes applied.
class SkinnedMeshRenderer final : public Renderer {
 public:
  explicit SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh = nullptr,
                               std::shared_ptr<Material> material = nullptr);
  ~SkinnedMeshRenderer() override;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  /// One a bind pose of the mesh, in the same order.
  const std::vector<Ref<Transform>>& Bones() const { return bones_; }
  void SetBones(std::vector<Ref<Transform>> bones);
  /// Only for the caller's bookkeeping: the pose is always taken into this renderer's space.
  const Ref<Transform>& RootBone() const { return rootBone_; }
  void SetRootBone(Ref<Transform> bone) { rootBone_ = std::move(bone); }

  /// In the units of the shape's frame weights; 0 for a shape the mesh lacks. A weight below the
  /// first frame's scales that frame, one between two frames blends them, and one beyond the last
  /// goes on along the last step.
  float GetBlendShapeWeight(int shape) const;
  /// Throws for a negative index; an index past the mesh's shapes is kept for a later mesh.
  void SetBlendShapeWeight(int shape, float weight);

  /// The box around the current pose in this renderer's space, unless `SetLocalBounds` set one.
  Bounds LocalBounds();
  void SetLocalBounds(const Bounds& bounds);
  /// Forgets the bounds that `SetLocalBounds` set.
  void ResetLocalBounds() { localBounds_.reset(); }
  /// `LocalBounds` in world space.
  Bounds GetBounds();

  /// Writes the current pose into `mesh` as a plain mesh in this renderer's space: positions,
  /// normals and tangents as posed, the other channels and the triangles copied, no bone weights,
  /// bind poses or blend shapes. The mesh keeps its name. Without a mesh to draw, clears it.
  void BakeMesh(Mesh& mesh);

  void Draw(const Camera& camera) override;

 private:
  struct Pose;

  /// Brings the posed mesh up to date; null without a mesh.
  Mesh* Posed();
  /// Whether the cached pose is that of the mesh, bones and weights now. Needs a mesh.
  bool PoseIsCurrent();
  /// Works out the pose now. Needs a mesh.
  void Skin(std::vector<Vec3>& positions, std::vector<Vec3>& normals, std::vector<Vec4>& tangents);

  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  std::vector<float> blendWeights_;
  std::optional<Bounds> localBounds_;
  std::unique_ptr<Pose> pose_;
};

}  // namespace morvaine
