/*
 * Shows a journey as layers that pass the viewer. In each frame the controller moves its own
 * transform towards the chosen depth, and then every layer works out its scale and visibility from
 * its pivot's new z. The move has to come first, or the layers would be drawn for the previous
 * position.
 */
#include "game/presentation/journey/journey_dungeon_controller.h"

#include "animation_ui/lerp_utils.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

float Visibility(float z, int maxVisible) {
  constexpr float kFadesBehind = -5;
  const auto fadesAhead = static_cast<float>(maxVisible - 1);
  // Behind the viewer, z = -5 is still fully visible, -6 gives 0.5 and -7 gives 0. Ahead, with
  // maxVisible 3, the fade starts at z = 2, and 2.4 gives 0.4.
  if (z < kFadesBehind) return Clamp01(1 + (z - kFadesBehind) * 0.5f);
  return z > fadesAhead ? Clamp01(1 - 1.5f * (z - fadesAhead)) : 1;
}

}  // namespace

void DungeonLayer::ManagedUpdate(int /*index*/) const {
  // A layer that was just added in the inspector has nothing to show yet.
  if (!pivotTransform) return;
  const float z = pivotTransform->Position().z;
  // The scale is 1 at z = 0, so growth starts without a jump; it is 3 at -1 and 9 at -2.
  pivotTransform->SetLocalScale(Vec3(z > 0 ? 1 : 1 + 2 * z * z));

  const float visibility = Visibility(z, JourneyDungeonController::instance->maxVisible);
  const bool shows = visibility > 0.01f;
  if (background) {
    background->SetColor(Color::White() * visibility);
    background->SetObjectActive(shows);
  }
  if (animation) {
    if (Skeleton* skeleton = animation->GetSkeleton()) skeleton->color.a = visibility;
    animation->SetEnabled(shows);
    animation->SetObjectActive(shows);
  }
}

std::string DungeonLayer::NameForDisplayKRIN() const {
  return pivotTransform ? pivotTransform->Name() : "NULL";
}

bool DungeonLayer::InspectInList(IInspectedList& /*list*/, int /*ind*/, int& /*edited*/) {
  const krin::ChangeWatch changed;
  krin::edit("Pivot", pivotTransform);
  if (pivotTransform && krin::Click(icon::Refresh)) {
    const SceneObject& pivot = pivotTransform->GetObject();
    animation = pivot.GetInChildren<SkeletonAnimation>();
    animationMeshRenderer = animation;  // A skeleton draws itself.
    background = pivot.GetInChildren<SpriteRenderer>();
  }
  // One missing reference is offered at a time, in this order.
  if (!animation) {
    krin::edit("Animation", animation);
  } else if (!background) {
    krin::edit("Sprite", background);
  } else if (!animationMeshRenderer) {
    krin::edit("Mesh Renderer", animationMeshRenderer);
  }
  return changed;
}

void JourneyDungeonController::SkipLerp() const { GetTransform().SetPosition(TargePosition()); }

void JourneyDungeonController::OnFrame() {
  // Set before the layers update, since they read maxVisible through it.
  instance = this;
  Transform& transform = GetTransform();
  // The speed is the inverse of the time: an adventureTime of 2 moves half a unit each second.
  transform.SetPosition(
      LerpUtils::LerpBySpeed(transform.Position(), TargePosition(), 1 / adventureTime));
  for (int i = 0; i < std::ssize(layers); ++i) layers[i].ManagedUpdate(i);
}

bool JourneyDungeonController::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit_List("Layers", layers).nl();
  const auto count = static_cast<int>(layers.size());
  krin::edit("Depth", depth, 0, count).nl();
  krin::edit("Max Visible", maxVisible, 1, count).nl();
  return changed;
}

}  // namespace morvaine
