#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/lighting.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label_3d.h"
#include "game/scene/theme.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

/// A lit box with a label floating over it that turns to the camera and tells how far away the
/// box is.
struct Exhibit {
  const char* name;
  Vec3 place;
  Vec3 size;
  Color color;
};

constexpr Exhibit kExhibits[] = {
    {"Anchor", {-6, 0, 2}, {1.6f, 3, 1.6f}, theme::kBrass},
    {"Buoy", {-2, 0, -1}, {1.4f, 1.4f, 1.4f}, theme::kCoral},
    {"Chest", {2.5f, 0, 1}, {2.4f, 1.5f, 1.6f}, theme::kAmber},
    {"Lantern", {6, 0, -2}, {0.9f, 2.2f, 0.9f}, theme::kGlow},
    {"Reef", {0, 0, 5}, {3.5f, 0.8f, 2.5f}, theme::kViolet},
};

/// Circles the camera round the exhibits and keeps each label's distance up to date.
class Guide final : public Component {
 public:
  std::vector<Ref<TextLabel3D>> distances;
  std::vector<Vec3> places;

 private:
  void OnFrame() override {
    angle_ += 10 * Time::Delta();
    const Vec3 centre(0, 1, 1);
    const Vec3 eye = centre + AngleAxis(angle_, kUp) * Vec3(0, 6, -16);
    GetTransform().SetPosition(eye);
    GetTransform().SetRotation(LookRotation(centre - eye));
    for (std::size_t i = 0; i < distances.size(); ++i) {
      if (!distances[i]) continue;
      distances[i]->SetText(fmt::format("{:.1f} m", glm::distance(eye, places[i])));
    }
  }

  float angle_ = -20;
};

MeshRenderer& Box(const char* name, Vec3 place, Vec3 size, Color color) {
  SceneObject& box = SceneObject::Create(name);
  box.GetTransform().SetPosition(place);
  box.GetTransform().SetLocalScale(size);
  box.Add<MeshFilter>(Mesh::Cube());
  auto& look = box.Add<MeshRenderer>(Material::Create("Lit"));
  look.OwnMaterial()->SetColor("_Color", color);
  return look;
}

}  // namespace

void BuildLabelsScene() {
  SceneLighting::fog = true;
  SceneLighting::fogMode = FogMode::Linear;
  SceneLighting::fogColor = theme::kAbyss;
  SceneLighting::fogStartDistance = 12;
  SceneLighting::fogEndDistance = 40;
  SceneLighting::ambientSkyColor = Color::Hex(0x29485A);

  auto& sun = SceneObject::Create("Sun").Add<Light>();
  sun.GetTransform().SetRotation(FromEuler({50, 30, 0}));
  sun.color = Color(1, 0.95f, 0.85f);
  sun.intensity = 0.9f;

  Box("Floor", {0, -0.25f, 1}, {22, 0.5f, 16}, theme::kTeal);

  SceneObject& eye = SceneObject::Create("Camera");
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 50;
  camera.backgroundColor = theme::kAbyss;
  auto& guide = eye.Add<Guide>();

  for (const Exhibit& exhibit : kExhibits) {
    const Vec3 middle = exhibit.place + Vec3(0, exhibit.size.y / 2, 0);
    SceneObject& box = Box(exhibit.name, middle, exhibit.size, exhibit.color).GetObject();

    // The labels are children of a plain object above the box, so the box's scale leaves them be.
    SceneObject& tag = SceneObject::Create(fmt::format("{} tag", exhibit.name));
    tag.GetTransform().SetPosition(exhibit.place + Vec3(0, exhibit.size.y + 0.9f, 0));
    auto& title = SceneObject::Create("Title", &tag).Add<TextLabel3D>();
    title.SetText(exhibit.name);
    title.lineHeight = 0.7f;
    title.color = theme::kFoam;
    title.faceCamera = true;
    title.anchor = Align::Bottom;
    auto& distance = SceneObject::Create("Distance", &tag).Add<TextLabel3D>();
    distance.lineHeight = 0.45f;
    distance.color = theme::kMist;
    distance.faceCamera = true;
    distance.anchor = Align::Top;
    guide.distances.emplace_back(&distance);
    guide.places.push_back(box.GetTransform().Position());
  }

  // A sign painted on the side of the chest: fixed in the world, so seen only from its front.
  SceneObject& sign = SceneObject::Create("Sign");
  sign.GetTransform().SetPosition({2.5f, 0.75f, 1 - 0.81f});
  auto& text = sign.Add<TextLabel3D>();
  text.SetText("KEEP\nSHUT");
  text.lineHeight = 0.5f;
  text.color = theme::kInk;
}

}  // namespace morvaine::workshop
