/*
 * Shows the component's animations as a drop-down and plays the chosen one, or shows an object
 * field when the component is no SkeletonPlayer.
 */
#include "inspector_gui/skeleton_inspector.h"

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_player.h"
#include "inspector_gui/object_fields.h"
#include "inspector_gui/selection.h"

namespace morvaine::krin {

bool InspectSkeleton(const Subject& component) {
  auto* player = As<SkeletonPlayer>(component.LiveObject());
  if (!player) return edit("Graphic", component.Ability<Object>()).nl();
  Skeleton* skeleton = player->GetSkeleton();
  if (!skeleton) {
    writeWarning("NO STATE");
    return false;
  }

  std::vector<std::string> names;
  for (const Animation& animation : skeleton->Data().animations) names.push_back(animation.name);
  const auto playing = skeleton->Current();
  std::string name = playing ? playing->name : "";
  if (!select("Anim", name, names).nl()) return false;

  // Enabling comes before CheckActive, so a player that was switched off is tested in its enabled
  // state; if it is still inactive, nothing plays.
  player->AsComponent().SetEnabled(true);
  if (player->CheckActive()) skeleton->Play(name, false);
  return false;
}

}  // namespace morvaine::krin
