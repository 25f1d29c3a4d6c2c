#include "engine/scene/skinned_mesh_renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace morvaine {
namespace {

/// The rows of an affine matrix, which is all that skinning needs of it.
struct Affine {
  Vec4 x, y, z;

  static Affine From(const Mat4& m) {
    return {{m[0][0], m[1][0], m[2][0], m[3][0]},
            {m[0][1], m[1][1], m[2][1], m[3][1]},
            {m[0][2], m[1][2], m[2][2], m[3][2]}};
  }
  Vec3 Point(const Vec3& p) const {
    return {x.x * p.x + x.y * p.y + x.z * p.z + x.w, y.x * p.x + y.y * p.y + y.z * p.z + y.w,
            z.x * p.x + z.y * p.y + z.z * p.z + z.w};
  }
  Vec3 Direction(const Vec3& d) const {
    return {x.x * d.x + x.y * d.y + x.z * d.z, y.x * d.x + y.y * d.y + y.z * d.z,
            z.x * d.x + z.y * d.y + z.z * d.z};
  }
};

/// How far along a shape's frames a weight goes: the offsets are those of frame `from` blended
/// toward frame `to` by `t`, where frame -1 is no offset at weight 0. Outside the frames the
/// nearest step goes on in a line.
struct FrameBlend {
  int from = -1;
  int to = 0;
  float t = 0;
};

FrameBlend BlendOf(const std::vector<BlendShapeFrame>& frames, float weight) {
  const int first = frames.front().weight > 0 ? -1 : 0;
  const auto weightOf = [&](int frame) { return frame < 0 ? 0.0f : frames[frame].weight; };
  const int last = static_cast<int>(frames.size()) - 1;
  if (first == last) return {0, 0, 1};  // One frame at weight 0 or below: it applies in full.
  int from = first;
  while (from + 1 < last && weight > weightOf(from + 1)) ++from;
  const float span = weightOf(from + 1) - weightOf(from);
  return {from, from + 1, (weight - weightOf(from)) / span};
}

/// Adds `scale` times each offset to the values, when there is one for each.
void AddScaled(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float scale) {
  if (offsets.size() != values.size() || scale == 0) return;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] += offsets[i] * scale;
}

void AddScaled(std::vector<Vec4>& values, const std::vector<Vec3>& offsets, float scale) {
  if (offsets.size() != values.size() || scale == 0) return;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] += Vec4(offsets[i] * scale, 0);
}

}  // namespace

struct SkinnedMeshRenderer::Pose {
  /// What the pose was made from: the mesh, its version, and then the world versions of this
  /// renderer and of each bone (0 for a dead one), and the count of weight changes.
  const Mesh* mesh = nullptr;
  std::vector<std::uint32_t> made;
  std::vector<std::uint32_t> seen;

  /// The mesh's weights, prepared once a mesh version: per vertex its four bones and their
  /// weights, summing to 1, with the bones that have no bind pose already left out.
  std::vector<BoneWeight> weights;
  bool skinned = false;

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  Bounds bounds;
  std::uint32_t count = 0;  ///< Of poses made, so that copies can tell they are stale.

  /// A mesh that poses are written into, as it was left by the last write.
  struct Output {
    std::weak_ptr<const bool> mesh;
    std::uint32_t version = 0;
    const Mesh* source = nullptr;
    std::uint32_t sourceVersion = 0;
    std::uint32_t pose = 0;
  };
  std::shared_ptr<Mesh> drawn = std::make_shared<Mesh>();
  Output drawnOutput;
  Output bakedOutput;

  void WriteInto(Mesh& target, Output& output, const Mesh& source);
};

void SkinnedMeshRenderer::Pose::WriteInto(Mesh& target, Output& output, const Mesh& source) {
  // What does not move is copied only when the mesh changed, or the target did since last time.
  const bool fresh = output.mesh.lock() == target.LifeToken() &&
                     output.version == target.Version() && output.source == &source &&
                     output.sourceVersion == source.Version();
  if (fresh && output.pose == count) return;
  if (!fresh) {
    std::string name = target.Name();
    target.Clear();
    target.SetVertices(positions);
    target.SetColors(source.Colors());
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
      target.SetUvs(channel, source.Uvs(channel));
    }
    target.SetSubmeshCount(std::max(1, source.SubmeshCount()));
    for (int submesh = 0; submesh < source.SubmeshCount(); ++submesh) {
      target.SetTriangles(source.Triangles(submesh), submesh);
    }
    target.SetName(std::move(name));
  } else {
    target.SetVertices(positions);
  }
  target.SetNormals(normals);
  target.SetTangents(tangents);
  output = {target.LifeToken(), target.Version(), &source, source.Version(), count};
}

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh,
                                         std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), pose_(std::make_unique<Pose>()) {
  SetSharedMaterial(std::move(material));
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
  return shape >= 0 && shape < std::ssize(blendWeights_) ? blendWeights_[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  if (shape < 0) throw std::out_of_range("A blend shape's index cannot be negative");
  if (shape >= std::ssize(blendWeights_)) blendWeights_.resize(shape + 1);
  blendWeights_[shape] = weight;
}

Bounds SkinnedMeshRenderer::LocalBounds() {
  if (localBounds_) return *localBounds_;
  Posed();
  return pose_->bounds;
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }

Bounds SkinnedMeshRenderer::GetBounds() {
  const Bounds local = LocalBounds();
  const Mat4& matrix = GetTransform().LocalToWorld();
  Bounds world{TransformPoint(matrix, local.center), {}};
  for (int axis = 0; axis < 3; ++axis) {
    world.extents += glm::abs(Vec3(matrix[axis])) * local.extents[axis];
  }
  return world;
}

Mesh* SkinnedMeshRenderer::Posed() {
  Pose& pose = *pose_;
  if (!IsAlive(mesh_)) return nullptr;
  const Mesh& mesh = *mesh_;

  pose.seen.clear();
  pose.seen.push_back(mesh.Version());
  pose.seen.push_back(GetTransform().WorldVersion());
  for (const Ref<Transform>& bone : bones_) pose.seen.push_back(bone ? bone->WorldVersion() : 0);
  for (const float weight : blendWeights_)
    pose.seen.push_back(std::bit_cast<std::uint32_t>(weight));
  if (pose.mesh == &mesh && pose.seen == pose.made) return pose.drawn.get();

  const std::size_t n = mesh.Vertices().size();
  if (pose.mesh != &mesh || pose.made.empty() || pose.made[0] != mesh.Version()) {
    // The weights change only with the mesh: prepare them once.
    const std::size_t bones = mesh.BindPoses().size();
    pose.skinned = bones > 0 && mesh.BoneWeights().size() == n;
    pose.weights.assign(pose.skinned ? n : 0, {});
    for (std::size_t i = 0; pose.skinned && i < n; ++i) {
      BoneWeight weight = mesh.BoneWeights()[i];
      float total = 0;
      for (int k = 0; k < BoneWeight::kBones; ++k) {
        const bool known = weight.boneIndex[k] >= 0 && std::size_t(weight.boneIndex[k]) < bones;
        if (!known || !(weight.weight[k] > 0)) {
          weight.boneIndex[k] = 0;
          weight.weight[k] = 0;
        }
        total += weight.weight[k];
      }
      for (float& w : weight.weight) w = total > 0 ? w / total : 0;
      pose.weights[i] = weight;
    }
  }
  pose.mesh = &mesh;
  pose.made = pose.seen;

  // Blend shapes first, in the mesh's space.
  pose.positions = mesh.Vertices();
  const bool hasNormals = mesh.Normals().size() == n;
  const bool hasTangents = mesh.Tangents().size() == n;
  pose.normals = hasNormals ? mesh.Normals() : std::vector<Vec3>{};
  pose.tangents = hasTangents ? mesh.Tangents() : std::vector<Vec4>{};
  const int shapes = std::min(mesh.BlendShapeCount(), static_cast<int>(blendWeights_.size()));
  for (int s = 0; s < shapes; ++s) {
    const std::vector<BlendShapeFrame>& frames = mesh.BlendShapes()[s].frames;
    if (blendWeights_[s] == 0 || frames.empty()) continue;
    const FrameBlend blend = BlendOf(frames, blendWeights_[s]);
    const auto add = [&](int frame, float scale) {
      if (frame < 0) return;
      AddScaled(pose.positions, frames[frame].deltaVertices, scale);
      AddScaled(pose.normals, frames[frame].deltaNormals, scale);
      AddScaled(pose.tangents, frames[frame].deltaTangents, scale);
    };
    add(blend.from, 1 - blend.t);
    add(blend.to, blend.t);
  }

  // Then the bones, from the mesh's space through each bone into this renderer's space.
  std::vector<Affine> boneMatrices;
  std::vector<char> boneAlive;
  if (pose.skinned && !bones_.empty()) {
    const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
    const std::vector<Mat4>& bindPoses = mesh.BindPoses();
    boneMatrices.resize(bindPoses.size());
    boneAlive.resize(bindPoses.size());
    for (std::size_t b = 0; b < bindPoses.size(); ++b) {
      Transform* bone = b < bones_.size() ? bones_[b].Get() : nullptr;
      boneAlive[b] = bone != nullptr;
      if (bone) boneMatrices[b] = Affine::From(toLocal * bone->LocalToWorld() * bindPoses[b]);
    }
    const bool allAlive = std::ranges::all_of(boneAlive, [](char alive) { return alive != 0; });
    for (std::size_t i = 0; i < n; ++i) {
      const BoneWeight& weight = pose.weights[i];
      Affine blended{Vec4(0), Vec4(0), Vec4(0)};
      float total = 0;
      for (int k = 0; k < BoneWeight::kBones; ++k) {
        float w = weight.weight[k];
        if (w == 0) continue;
        const int b = weight.boneIndex[k];
        if (!allAlive && !boneAlive[b]) continue;
        const Affine& m = boneMatrices[b];
        blended.x += m.x * w;
        blended.y += m.y * w;
        blended.z += m.z * w;
        total += w;
      }
      if (!(total > 0)) continue;  // Nothing moves this vertex: it stays at rest.
      if (!allAlive && total != 1) {
        const float scale = 1 / total;
        blended = {blended.x * scale, blended.y * scale, blended.z * scale};
      }
      pose.positions[i] = blended.Point(pose.positions[i]);
      if (hasNormals) pose.normals[i] = Normalized(blended.Direction(pose.normals[i]));
      if (hasTangents) {
        const Vec4& t = pose.tangents[i];
        pose.tangents[i] = Vec4(Normalized(blended.Direction(Vec3(t))), t.w);
      }
    }
  } else {
    for (Vec3& normal : pose.normals) normal = Normalized(normal);
  }

  if (n > 0) {
    Vec3 min = pose.positions.front();
    Vec3 max = min;
    for (const Vec3& p : pose.positions) {
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
    pose.bounds = Bounds::FromMinMax(min, max);
  } else {
    pose.bounds = {};
  }
  ++pose.count;
  return pose.drawn.get();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) {
  if (!Posed()) {
    mesh.Clear();
    return;
  }
  pose_->WriteInto(mesh, pose_->bakedOutput, *mesh_);
}

void SkinnedMeshRenderer::Draw(const Camera&) {
  Mesh* drawn = Posed();
  if (!drawn) return;
  pose_->WriteInto(*drawn, pose_->drawnOutput, *mesh_);
  const Mat4& model = GetTransform().LocalToWorld();
  const graphics::StateScope scope;
  graphics::SetInvertCulling(glm::determinant(model) < 0);  // A mirror turns the winding round.
  const int count = std::min(drawn->SubmeshCount(), static_cast<int>(SharedMaterials().size()));
  for (int i = 0; i < count; ++i) {
    const Material* material = SharedMaterials()[i].get();
    if (!material) continue;
    graphics::DrawMesh(*drawn, i,
                       {.material = material, .properties = &GetPropertyBlock(i), .model = model});
  }
}

}  // namespace morvaine
