/*
 * Shows a textured cube that turns in front of the camera and answers the pointer. The builder
 * gives the cube its mesh, material and collider, and the turntable component eases speed, size
 * and tint towards their targets each frame.
 */
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/scene/theme.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

/// Turns its object. Under the pointer it slows, swells and glows; a press sends it spinning.
class Turntable final : public Component {
 private:
  static constexpr float kRestSpeed = 35;  // Degrees a second.
  static constexpr float kPressSpeed = 600;

  void OnPointerOver() override {
    hovered_ = true;
    if (Input::WentDown(MouseButton::Left)) speed_ = kPressSpeed;
  }

  void OnFrame() override {
    const float delta = Time::Delta();
    // Covers a share of the remaining way: with a delta of 0.02, the glow goes from 0 to 0.2, then
    // to 0.36. The speed eases five times more slowly, so a press fades out gradually.
    glow_ = Lerp(glow_, hovered_ ? 1.0f : 0.0f, 10 * delta);
    speed_ = Lerp(speed_, hovered_ ? kRestSpeed / 4 : kRestSpeed, 2 * delta);
    angle_ = std::fmod(angle_ + speed_ * delta, 360.0f);
    // Cleared after use, so that the cube returns to rest unless OnPointerOver sets the flag
    // again.
    hovered_ = false;

    GetTransform().SetLocalRotation(AngleAxis(-25, kRight) * AngleAxis(angle_, kUp));
    GetTransform().SetLocalScale(Vec3(1 + 0.12f * glow_));
    // Tints the material itself, which BuildMeshScene creates for this cube alone.
    GetObject().Get<MeshRenderer>()->SharedMaterial()->SetColor(
        "_Color", Lerp(Color::White(), Color(1.7f, 1.4f, 1), glow_));
  }

  bool hovered_ = false;
  float glow_ = 0;
  float speed_ = kRestSpeed;
  float angle_ = 30;
};

}  // namespace

void BuildMeshScene() {
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.GetTransform().SetPosition({0, 0, -5.5f});
  camera.fieldOfView = 35;
  camera.backgroundColor = theme::kAbyss;

  const auto mesh = Mesh::Cube();
  const auto material = Material::Create("Diffuse");
  material->SetMainTexture(Texture2D::Load("modules/harpoon"));

  SceneObject& cube = SceneObject::Create("Cube");
  cube.Add<MeshFilter>(mesh);
  cube.Add<MeshRenderer>(material);
  cube.Add<MeshCollider>(mesh);
  cube.Add<Turntable>();
}

}  // namespace morvaine::workshop
