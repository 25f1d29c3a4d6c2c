#pragma once

#include <span>
#include <string_view>

namespace morvaine::workshop {

struct SceneEntry {
  std::string_view name;
  std::string_view summary;
  void (*build)();
};

/// The workshop's scenes; the first is the default.
std::span<const SceneEntry> Scenes();

void BuildMeshScene();
void BuildUiScene();
void BuildInspectorScene();
void BuildVisualsScene();
void BuildJourneyScene();
void BuildAssetsScene();
void BuildPainterScene();

}  // namespace morvaine::workshop
