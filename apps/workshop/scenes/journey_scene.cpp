// The layered journey map. Its inspector chooses the depth; the chest lies at the end.

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/journey/chest_opening_animation.h"
#include "game/presentation/journey/journey_dungeon_controller.h"
#include "inspector_gui/krin.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

// Layers stand at depths 0 to 3, and the chest stands one step further, at depth 4.
constexpr int kLayerCount = 4;
constexpr float kCameraDistance = 3;
/// World units for one unit of the art, so that a layer at z = 0 just fills the view.
constexpr float kArtScale = 1.0f / 960;

class Controls final : public Component, public IKRIN {
 public:
  Ref<JourneyDungeonController> journey;
  Ref<JourneyDungeonChestOpeningAnimation> chest;

  bool Inspect() override {
    const krin::ChangeWatch changed;
    // The step buttons show only while neither inspector is open. They hold the depth between 0
    // and kLayerCount, the last stop being the chest rather than a layer.
    if (section_ < 0) {
      if (krin::Click("Back")) journey->depth = std::max(journey->depth - 1, 0);
      if (krin::Click("Deeper").nl()) journey->depth = std::min(journey->depth + 1, kLayerCount);
    }
    krin::enter_Inspect("Map", journey, section_, 0).nl();
    krin::enter_Inspect("Chest", chest, section_, 1).nl();
    return changed;
  }

 private:
  void OnGui() override { window_.Render(*this); }

  krin::GameView::Window window_;
  int section_ = -1;
};

// Hangs the art on a child object, so its scale stays off the parent pivot and whatever else hangs
// there.
template <class T, class Asset>
T& AddArt(SceneObject& parent, const char* name, Asset asset, float scale = 1) {
  SceneObject& object = SceneObject::Create(name, &parent);
  object.GetTransform().SetLocalScale(Vec3(kArtScale * scale));
  return object.Add<T>(std::move(asset));
}

SceneObject& AddPivot(SceneObject& map, int depth) {
  SceneObject& pivot = SceneObject::Create(fmt::format("Layer {}", depth), &map);
  pivot.GetTransform().SetLocalPosition({0, 0, depth});
  return pivot;
}

}  // namespace

void BuildJourneyScene() {
  SceneObject& view = SceneObject::Create("Journey");
  view.GetTransform().SetPosition({0, 0, -kCameraDistance});
  auto& camera = view.Add<Camera>();
  // Makes the view reach one unit up and down at z = 0: 2 x atan(1/3) is about 36.9 degrees. With
  // kArtScale, 1920 units of art then fill the height.
  camera.fieldOfView = 2 * std::atan(1 / kCameraDistance) * kRadToDeg;
  camera.fixedAspect = 9.0f / 16;

  constexpr float kBackdropDistance = 12;
  // At distance 12 the view is 12 / 3 = 4 times as large as at z = 0, and the factor 2 doubles
  // that to a scale of 8. As a child of the camera's object, the backdrop keeps its place in the
  // view.
  auto& backdrop = AddArt<SpriteRenderer>(view, "Backdrop", Sprite::Load("journey/background"),
                                          2 * kBackdropDistance / kCameraDistance);
  backdrop.GetTransform().SetLocalPosition({0, 0, kBackdropDistance});

  SceneObject& map = SceneObject::Create("Map");
  auto& journey = map.Add<JourneyDungeonController>();
  journey.maxVisible = kLayerCount;
  for (int depth = 0; depth < kLayerCount; ++depth) {
    SceneObject& pivot = AddPivot(map, depth);
    // This reference holds only until the next emplace_back, which may move the layers, so each
    // layer is filled within its own turn of the loop.
    DungeonLayer& layer = journey.layers.emplace_back();
    layer.pivotTransform = pivot.GetTransform();
    layer.animation = AddArt<SkeletonAnimation>(
        pivot, "Arch", SkeletonData::Load(fmt::format("journey/layer_{}", depth)), 1.15f);
    layer.animationMeshRenderer = layer.animation;
    layer.animation->GetSkeleton()->Play("idle", /*loop=*/true);
    layer.background = AddArt<SpriteRenderer>(pivot, "Haze", Sprite::Load("journey/haze"), 12);
    // Puts the haze just behind the arch, as the camera looks along +z, so the two do not share a
    // plane.
    layer.background->GetTransform().SetLocalPosition({0, 0, 0.01f});
  }

  SceneObject& end = AddPivot(map, kLayerCount);
  auto& chest = end.Add<JourneyDungeonChestOpeningAnimation>();
  chest.chestAnimation =
      AddArt<SkeletonAnimation>(end, "Chest", SkeletonData::Load("journey/chest"));

  auto& controls = view.Add<Controls>();
  controls.journey = journey;
  controls.chest = chest;
}

}  // namespace morvaine::workshop
