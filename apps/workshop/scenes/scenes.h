#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace morvaine {
class SceneObject;
}

namespace morvaine::workshop {

enum class Shape { Portrait, Landscape };

struct SceneEntry {
  std::string_view name;
  std::string_view summary;
  void (*build)();
  /// The window it opens in: a phone's upright screen, or a desktop tool's wide one.
  Shape shape = Shape::Portrait;
};

/// The workshop's scenes.
std::span<const SceneEntry> Scenes();

/// The size that a window of the shape opens in.
Vec2Int DefaultSize(Shape shape);

/// The window from which a person opens any scene; `shown` names the one built, if any. With
/// `resize`, a scene that wants a wide window while the window is upright, or the other way round,
/// has it given its shape's default size first.
void AddSceneList(std::string_view shown, std::function<void(Vec2Int)> resize = {});

/// From now on the assets given to `KeptWithScene` are destroyed when `holder` goes, until
/// `StopKeepingSceneAssets`: each visit of a scene makes its own, and a tool that keeps records of
/// assets, as the painter does of textures, lets go of the destroyed ones.
void KeepSceneAssetsOn(SceneObject& holder);
void StopKeepingSceneAssets();
void KeepWithScene(std::shared_ptr<Object> asset);
template <std::derived_from<Object> T>
std::shared_ptr<T> KeptWithScene(std::shared_ptr<T> asset) {
  KeepWithScene(asset);
  return asset;
}

void BuildMeshScene();
void BuildUiScene();
void BuildInspectorScene();
void BuildVisualsScene();
void BuildJourneyScene();
void BuildAssetsScene();
void BuildPainterScene();
/// The painter's extension modules' objects, on the painter scene's stage.
void AddPainterModuleObjects(SceneObject& stage);
/// An atlased strip whose two squares show two tiles of one atlas.
void AddAtlasingObjects(SceneObject& stage);
/// A UI image and a raw image to paint, on a canvas that stands among the painter scene's objects.
void AddPaintedUiObjects();
void BuildSkinningScene();
void BuildTerrainScene();
void BuildLabelsScene();

}  // namespace morvaine::workshop
