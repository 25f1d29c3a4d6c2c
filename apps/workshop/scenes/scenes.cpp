/*
 * Ties the assets that a scene makes to the life of one of its objects, and holds the table of
 * scenes to pick from. A scene names a holder before it makes assets and stops the keeping once it
 * is built. Assets handed over in between are destroyed with the holder.
 */
#include "workshop/scenes/scenes.h"

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace morvaine::workshop {
namespace {

class SceneAssets final : public Component {
 public:
  void Keep(std::shared_ptr<Object> asset) { assets_.push_back(std::move(asset)); }

 private:
  void OnDestroy() override {
    for (const std::shared_ptr<Object>& asset : assets_) {
      // Other code may have destroyed an asset earlier; the shared pointer still keeps its address
      // valid for this check.
      if (IsAlive(asset.get())) DestroyNow(*asset);
    }
  }

  std::vector<std::shared_ptr<Object>> assets_;
};

// Does not own the holder, so it must be cleared before the holder goes, or the next asset kept
// would go through a dangling pointer.
SceneAssets* keeper = nullptr;

}  // namespace

void KeepSceneAssetsOn(SceneObject& holder) { keeper = &holder.Add<SceneAssets>(); }

void StopKeepingSceneAssets() { keeper = nullptr; }

void KeepWithScene(std::shared_ptr<Object> asset) {
  // With no holder named, the asset is left to its other owners.
  if (keeper && asset) keeper->Keep(std::move(asset));
}

std::span<const SceneEntry> Scenes() {
  // Static, so that the returned span and the entry SceneList points to while it asks stay valid.
  static constexpr SceneEntry kScenes[] = {
      {"mesh", "a textured mesh that turns and reacts to the pointer", BuildMeshScene,
       Shape::Landscape},
      {"ui", "images, labels, widgets, layouts and a skeleton", BuildUiScene},
      {"inspector", "every family of inspector widgets", BuildInspectorScene},
      {"visuals", "rounded graphics, linked values, texture fades and blur", BuildVisualsScene},
      {"journey", "the layered journey map and its chest", BuildJourneyScene},
      {"assets", "the game's pictures, creatures and sounds", BuildAssetsScene},
      {"skinning", "a body bent by bones and breathing by a blend shape", BuildSkinningScene,
       Shape::Landscape},
      {"terrain", "a lit, fogged sea bed of two layers that the pointer can heap up",
       BuildTerrainScene, Shape::Landscape},
      {"labels", "text labels over lit objects, turning to the camera", BuildLabelsScene,
       Shape::Landscape},
      {"painter", "meshes, a volume, UI images and terrains to paint", BuildPainterScene,
       Shape::Landscape},
  };
  return kScenes;
}

Vec2Int DefaultSize(Shape shape) {
  return shape == Shape::Landscape ? Vec2Int(1280, 720) : Vec2Int(540, 960);
}

}  // namespace morvaine::workshop
