#include "engine/scene/skinned_mesh_renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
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

/// `Normalized`, written out so that it inlines into the loops below.
inline Vec3 UnitOrZero(const Vec3& v) {
  const float square = v.x * v.x + v.y * v.y + v.z * v.z;
  // Tested before the root, which then never meets a negative number or NaN.
  if (!(square >= 1e-10f)) return Vec3(0);
  const float length = std::sqrt(square);
  if (length < 1e-5f) return Vec3(0);
  const float inverse = 1 / length;
  return {v.x * inverse, v.y * inverse, v.z * inverse};
}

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

struct SkinInput {
  const Affine* matrices;
  const float* alive;
  const BoneWeight* weights;
  const Vec3* positions;
  const Vec3* normals;
  const Vec4* tangents;
};

struct SkinOutput {
  Vec3* positions;
  Vec3* normals;
  Vec4* tangents;
};

/// One loop for each mix of channels and dead bones, so that none of them asks per vertex.
template <bool kNormals, bool kTangents, bool kAllAlive>
void SkinLoop(const SkinInput& in, const SkinOutput& out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const BoneWeight& weight = in.weights[i];
    const Affine& m0 = in.matrices[weight.boneIndex[0]];
    const Affine& m1 = in.matrices[weight.boneIndex[1]];
    const Affine& m2 = in.matrices[weight.boneIndex[2]];
    const Affine& m3 = in.matrices[weight.boneIndex[3]];
    float w0 = weight.weight[0], w1 = weight.weight[1];
    float w2 = weight.weight[2], w3 = weight.weight[3];
    if constexpr (!kAllAlive) {
      const float total = w0 * in.alive[weight.boneIndex[0]] + w1 * in.alive[weight.boneIndex[1]] +
                          w2 * in.alive[weight.boneIndex[2]] + w3 * in.alive[weight.boneIndex[3]];
      if (!(total > 0)) {
        // Nothing moves this vertex: it stays at rest.
        out.positions[i] = in.positions[i];
        if constexpr (kNormals) out.normals[i] = UnitOrZero(in.normals[i]);
        if constexpr (kTangents) out.tangents[i] = in.tangents[i];
        continue;
      }
      const float scale = 1 / total;
      w0 *= scale, w1 *= scale, w2 *= scale, w3 *= scale;
    }
    const Affine m{m0.x * w0 + m1.x * w1 + m2.x * w2 + m3.x * w3,
                   m0.y * w0 + m1.y * w1 + m2.y * w2 + m3.y * w3,
                   m0.z * w0 + m1.z * w1 + m2.z * w2 + m3.z * w3};
    out.positions[i] = m.Point(in.positions[i]);
    if constexpr (kNormals) out.normals[i] = UnitOrZero(m.Direction(in.normals[i]));
    if constexpr (kTangents) {
      const Vec4& t = in.tangents[i];
      out.tangents[i] = Vec4(UnitOrZero(m.Direction(Vec3(t))), t.w);
    }
  }
}

using SkinLoopFunction = void (*)(const SkinInput&, const SkinOutput&, std::size_t);
/// By channels: bit 0 normals, bit 1 tangents, bit 2 every bone alive.
constexpr SkinLoopFunction kSkinLoops[] = {
    SkinLoop<false, false, false>, SkinLoop<true, false, false>, SkinLoop<false, true, false>,
    SkinLoop<true, true, false>,   SkinLoop<false, false, true>, SkinLoop<true, false, true>,
    SkinLoop<false, true, true>,   SkinLoop<true, true, true>,
};

}  // namespace

struct SkinnedMeshRenderer::Pose {
  /// What the pose was made from: the mesh, its version, and then the world versions of this
  /// renderer and of each bone (0 for a dead one), and the count of weight changes.
  std::weak_ptr<const bool> mesh;
  std::vector<std::uint32_t> made;
  std::vector<std::uint32_t> seen;

  /// The mesh's weights, prepared once a mesh version: per vertex its four bones and their
  /// weights, summing to 1, with the bones that have no bind pose already left out.
  std::vector<BoneWeight> weights;
  bool skinned = false;

  std::vector<Vec3> restPositions;  ///< With the blend shapes, when there are any.
  std::vector<Vec3> restNormals;
  std::vector<Vec4> restTangents;
  std::vector<Affine> boneMatrices;
  std::vector<float> boneAlive;

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  Bounds bounds;
  std::uint32_t boundsPose = 0;
  std::weak_ptr<const bool> weightsFor;
  std::uint32_t weightsVersion = 0;
  std::uint32_t count = 0;  ///< Of poses made, so that copies can tell they are stale.

  /// A mesh that poses are written into, as it was left by the last write.
  struct Output {
    std::weak_ptr<const bool> mesh;
    std::uint32_t version = 0;
    std::weak_ptr<const bool> source;
    std::uint32_t sourceVersion = 0;
    std::uint32_t pose = 0;
  };
  std::shared_ptr<Mesh> drawn = std::make_shared<Mesh>();
  Output drawnOutput;
  Output bakedOutput;

  /// `pose` is the count of the cached pose written, or 0 for another.
  void WriteInto(Mesh& target, Output& output, const Mesh& source, std::vector<Vec3> positions,
                 std::vector<Vec3> normals, std::vector<Vec4> tangents, std::uint32_t pose);
};

void SkinnedMeshRenderer::Pose::WriteInto(Mesh& target, Output& output, const Mesh& source,
                                          std::vector<Vec3> positions, std::vector<Vec3> normals,
                                          std::vector<Vec4> tangents, std::uint32_t pose) {
  // What does not move is copied only when the mesh changed, or the target did since last time.
  const bool fresh =
      output.mesh.lock() == target.LifeToken() && output.version == target.Version() &&
      output.source.lock() == source.LifeToken() && output.sourceVersion == source.Version();
  if (fresh && pose != 0 && output.pose == pose) return;
  if (!fresh) {
    std::string name = target.Name();
    target.Clear();
    target.SetVertices(std::move(positions));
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
    target.SetVertices(std::move(positions));
  }
  target.SetNormals(std::move(normals));
  target.SetTangents(std::move(tangents));
  output = {target.LifeToken(), target.Version(), source.LifeToken(), source.Version(), pose};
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
  if (!Posed()) return {};
  Pose& pose = *pose_;
  if (pose.boundsPose != pose.count) {
    pose.bounds = {};
    if (!pose.positions.empty()) {
      Vec3 min = pose.positions.front();
      Vec3 max = min;
      for (const Vec3& p : pose.positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
      }
      pose.bounds = Bounds::FromMinMax(min, max);
    }
    pose.boundsPose = pose.count;
  }
  return pose.bounds;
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

bool SkinnedMeshRenderer::PoseIsCurrent() {
  Pose& pose = *pose_;
  const Mesh& mesh = *mesh_;
  pose.seen.clear();
  pose.seen.push_back(mesh.Version());
  pose.seen.push_back(GetTransform().WorldVersion());
  for (const Ref<Transform>& bone : bones_) pose.seen.push_back(bone ? bone->WorldVersion() : 0);
  for (const float weight : blendWeights_)
    pose.seen.push_back(std::bit_cast<std::uint32_t>(weight));
  return pose.mesh.lock() == mesh.LifeToken() && pose.seen == pose.made;
}

Mesh* SkinnedMeshRenderer::Posed() {
  if (!IsAlive(mesh_)) return nullptr;
  Pose& pose = *pose_;
  if (PoseIsCurrent()) return pose.drawn.get();
  Skin(pose.positions, pose.normals, pose.tangents);
  pose.made = pose.seen;
  ++pose.count;
  return pose.drawn.get();
}

void SkinnedMeshRenderer::Skin(std::vector<Vec3>& positions, std::vector<Vec3>& normals,
                               std::vector<Vec4>& tangents) {
  Pose& pose = *pose_;
  const Mesh& mesh = *mesh_;
  const std::size_t n = mesh.Vertices().size();
  if (pose.weightsFor.lock() != mesh.LifeToken() || pose.weightsVersion != mesh.Version()) {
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
  pose.mesh = mesh.LifeToken();
  pose.weightsFor = mesh.LifeToken();
  pose.weightsVersion = mesh.Version();

  // Blend shapes first, in the mesh's space; without any, the rest pose is read in place.
  const bool hasNormals = mesh.Normals().size() == n;
  const bool hasTangents = mesh.Tangents().size() == n;
  const int shapes = std::min(mesh.BlendShapeCount(), static_cast<int>(blendWeights_.size()));
  bool blended = false;
  for (int s = 0; s < shapes; ++s) {
    const std::vector<BlendShapeFrame>& frames = mesh.BlendShapes()[s].frames;
    if (blendWeights_[s] == 0 || frames.empty()) continue;
    if (!blended) {
      pose.restPositions = mesh.Vertices();
      pose.restNormals = hasNormals ? mesh.Normals() : std::vector<Vec3>{};
      pose.restTangents = hasTangents ? mesh.Tangents() : std::vector<Vec4>{};
      blended = true;
    }
    const FrameBlend blend = BlendOf(frames, blendWeights_[s]);
    const auto add = [&](int frame, float scale) {
      if (frame < 0) return;
      AddScaled(pose.restPositions, frames[frame].deltaVertices, scale);
      AddScaled(pose.restNormals, frames[frame].deltaNormals, scale);
      AddScaled(pose.restTangents, frames[frame].deltaTangents, scale);
    };
    add(blend.from, 1 - blend.t);
    add(blend.to, blend.t);
  }
  const Vec3* restPositions = blended ? pose.restPositions.data() : mesh.Vertices().data();
  const Vec3* restNormals = blended ? pose.restNormals.data() : mesh.Normals().data();
  const Vec4* restTangents = blended ? pose.restTangents.data() : mesh.Tangents().data();
  positions.resize(n);
  normals.resize(hasNormals ? n : 0);
  tangents.resize(hasTangents ? n : 0);

  // Then the bones, from the mesh's space through each bone into this renderer's space.
  if (pose.skinned && !bones_.empty()) {
    const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
    const std::vector<Mat4>& bindPoses = mesh.BindPoses();
    pose.boneMatrices.resize(bindPoses.size());
    pose.boneAlive.resize(bindPoses.size());
    bool allAlive = true;
    for (std::size_t b = 0; b < bindPoses.size(); ++b) {
      Transform* bone = b < bones_.size() ? bones_[b].Get() : nullptr;
      pose.boneAlive[b] = bone ? 1.0f : 0.0f;
      allAlive = allAlive && bone;
      // A dead bone counts as no matrix at all, and its weight is left out below.
      pose.boneMatrices[b] = bone ? Affine::From(toLocal * bone->LocalToWorld() * bindPoses[b])
                                  : Affine{Vec4(0), Vec4(0), Vec4(0)};
    }
    const SkinInput input{pose.boneMatrices.data(),
                          pose.boneAlive.data(),
                          pose.weights.data(),
                          restPositions,
                          restNormals,
                          restTangents};
    const SkinOutput output{positions.data(), normals.data(), tangents.data()};
    const int kind = (hasNormals ? 1 : 0) | (hasTangents ? 2 : 0) | (allAlive ? 4 : 0);
    kSkinLoops[kind](input, output, n);
  } else {
    std::copy_n(restPositions, n, positions.begin());
    for (std::size_t i = 0; hasNormals && i < n; ++i) normals[i] = UnitOrZero(restNormals[i]);
    std::copy_n(restTangents, tangents.size(), tangents.begin());
  }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) {
  if (!IsAlive(mesh_)) {
    mesh.Clear();
    return;
  }
  Pose& pose = *pose_;
  if (PoseIsCurrent()) {
    pose.WriteInto(mesh, pose.bakedOutput, *mesh_, pose.positions, pose.normals, pose.tangents,
                   pose.count);
    return;
  }
  // A pose that nothing drew yet goes straight into the mesh, with no copy kept.
  std::vector<Vec3> positions, normals;
  std::vector<Vec4> tangents;
  Skin(positions, normals, tangents);
  pose.WriteInto(mesh, pose.bakedOutput, *mesh_, std::move(positions), std::move(normals),
                 std::move(tangents), 0);
}

void SkinnedMeshRenderer::Draw(const Camera&) {
  Mesh* drawn = Posed();
  if (!drawn) return;
  Pose& pose = *pose_;
  if (pose.drawnOutput.pose != pose.count) {
    pose.WriteInto(*drawn, pose.drawnOutput, *mesh_, pose.positions, pose.normals, pose.tangents,
                   pose.count);
  }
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
