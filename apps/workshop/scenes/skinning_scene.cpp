#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/lighting.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/scene/theme.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kBones = 5;
constexpr float kLength = 4;  // From the first bone to the last.
constexpr int kRings = 33;
constexpr int kSides = 20;

/// How thick the body is along its length, t from 0 to 1: fat in the middle, thin at the ends.
/// The sine of a float pi is a hair below nought, whose power would be no number.
float RadiusAt(float t) {
  return 0.12f + 0.42f * std::pow(std::max(0.0f, std::sin(kPi * t)), 0.7f);
}

/// How much of the breath swells each ring: most of it at the chest, above the middle.
float SwellAt(float t) { return std::exp(-std::pow((t - 0.6f) / 0.18f, 2.0f)); }

/// A body standing on the origin, striped teal and amber, each ring weighted to the two bones
/// around it, its two ends closed by low domes, with the blend shape "Breathe" that swells the
/// chest.
std::shared_ptr<Mesh> Body() {
  std::vector<Vec3> vertices, normals, swell;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<BoneWeight> weights;
  const auto weighted = [&](float t) {
    const float bone = t * (kBones - 1);
    const int lower = std::min(static_cast<int>(bone), kBones - 2);
    const float share = bone - static_cast<float>(lower);
    weights.push_back({{lower, lower + 1, 0, 0}, {1 - share, share, 0, 0}});
  };
  for (int ring = 0; ring < kRings; ++ring) {
    const float t = static_cast<float>(ring) / (kRings - 1);
    const float y = t * kLength;
    const Color stripe = ring % 4 < 2 ? theme::kLagoon : theme::kAmber;
    for (int side = 0; side <= kSides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / kSides;
      const Vec3 out(std::cos(angle), 0, std::sin(angle));
      vertices.push_back(out * RadiusAt(t) + Vec3(0, y, 0));
      normals.push_back(out);
      swell.push_back(out * (0.22f * SwellAt(t)));
      uvs.emplace_back(static_cast<float>(side) / kSides, t);
      colors.push_back(Lerp(stripe, theme::kFoam, 0.25f * out.z + 0.25f));
      weighted(t);
    }
  }
  // The tips of the domes, a little beyond the end rings, facing along the body.
  for (const float t : {0.0f, 1.0f}) {
    const Vec3 along(0, t > 0 ? 1.0f : -1.0f, 0);
    vertices.push_back(Vec3(0, t * kLength, 0) + along * (0.6f * RadiusAt(t)));
    normals.push_back(along);
    swell.emplace_back(0);
    uvs.emplace_back(0.5f, t);
    colors.push_back(Lerp(theme::kLagoon, theme::kFoam, 0.25f));
    weighted(t);
  }
  std::vector<std::uint32_t> indices;
  const auto at = [](int ring, int side) { return std::uint32_t(ring * (kSides + 1) + side); };
  for (int ring = 0; ring + 1 < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      // Clockwise seen from outside.
      for (const std::uint32_t i : {at(ring, side), at(ring + 1, side), at(ring + 1, side + 1),
                                    at(ring + 1, side + 1), at(ring, side + 1), at(ring, side)}) {
        indices.push_back(i);
      }
    }
  }
  const std::uint32_t bottom = at(kRings, 0), top = bottom + 1;
  for (int side = 0; side < kSides; ++side) {
    for (const std::uint32_t i : {bottom, at(0, side), at(0, side + 1), top,
                                  at(kRings - 1, side + 1), at(kRings - 1, side)}) {
      indices.push_back(i);
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName("Breather");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(0, uvs);
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(indices));
  mesh->SetBoneWeights(std::move(weights));
  mesh->AddBlendShapeFrame("Breathe", 100, std::move(swell));
  mesh->RecalculateTangents();
  return mesh;
}

/// Sways the spine, breathes, and keeps the collider on the pose, so that the pointer finds the
/// body wherever it bends. Under the pointer it glows; a press makes it gasp.
class Breather final : public Component {
 public:
  std::vector<Ref<Transform>> spine;

 private:
  void OnPointerOver() override {
    hovered_ = true;
    if (Input::WentDown(MouseButton::Left)) gasp_ = 1;
  }

  void OnFrame() override {
    const float now = static_cast<float>(Time::Now());
    const float delta = Time::Delta();
    for (int k = 1; k < std::ssize(spine); ++k) {
      const float phase = now * 1.3f - 0.8f * static_cast<float>(k);
      spine[k]->SetLocalRotation(AngleAxis(14 * std::sin(phase), kForward) *
                                 AngleAxis(8 * std::cos(0.7f * phase), kRight));
    }
    gasp_ = std::max(0.0f, gasp_ - delta);
    auto& renderer = *GetObject().Get<SkinnedMeshRenderer>();
    renderer.SetBlendShapeWeight(0, 50 + 50 * std::sin(now * 2.2f) + 120 * gasp_);

    glow_ = Lerp(glow_, hovered_ ? 1.0f : 0.0f, 10 * delta);
    hovered_ = false;
    renderer.SharedMaterial()->SetColor("_Color",
                                        Lerp(Color::White(), Color(1.5f, 1.3f, 1), glow_));

    renderer.BakeMesh(*collider_);
    GetObject().Get<MeshCollider>()->SetSharedMesh(collider_);
  }

  std::shared_ptr<Mesh> collider_ = std::make_shared<Mesh>();
  bool hovered_ = false;
  float glow_ = 0;
  float gasp_ = 0;
};

}  // namespace

void BuildSkinningScene() {
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.GetTransform().SetPosition({0, 2.2f, -9.5f});
  camera.GetTransform().SetRotation(LookRotation(Vec3(0, 2, 0) - Vec3(0, 2.2f, -9.5f)));
  camera.fieldOfView = 40;
  camera.backgroundColor = theme::kAbyss;

  auto& sun = SceneObject::Create("Sun").Add<Light>();
  sun.GetTransform().SetRotation(FromEuler({25, 55, 0}));
  sun.color = Color(1, 0.95f, 0.85f);
  sun.intensity = 0.8f;
  SceneLighting::ambientSkyColor = theme::kDeep;

  SceneObject& body = SceneObject::Create("Breather");
  body.GetTransform().SetPosition({0, 0, 0});
  const auto mesh = Body();
  std::vector<Ref<Transform>> spine;
  std::vector<Mat4> bindPoses;
  SceneObject* parent = &body;
  for (int k = 0; k < kBones; ++k) {
    SceneObject& bone = SceneObject::Create("Bone " + std::to_string(k), parent);
    bone.GetTransform().SetLocalPosition({0, k == 0 ? 0 : kLength / (kBones - 1), 0});
    spine.emplace_back(&bone.GetTransform());
    bindPoses.push_back(glm::inverse(bone.GetTransform().LocalToWorld()) *
                        body.GetTransform().LocalToWorld());
    parent = &bone;
  }
  mesh->SetBindPoses(std::move(bindPoses));

  auto& renderer = body.Add<SkinnedMeshRenderer>(mesh, Material::Create("Lit"));
  renderer.SetBones(spine);
  renderer.SetRootBone(spine.front());
  body.Add<MeshCollider>();
  body.Add<Breather>().spine = std::move(spine);
}

}  // namespace morvaine::workshop
