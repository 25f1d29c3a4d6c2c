/*
 * Recolours graphics, changes the layout of rectangles without moving them, and counts targets for
 * new UI elements. The alpha and RGB setters work out a full colour and pass it to
 * `TrySetColor_RGBA`, which does the writing.
 */
#include "utilities/bw_engine/ui.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "utilities/bw_engine/colors.h"

namespace morvaine::BwEngine {

bool TrySetAlpha(IfAlive<Graphic> graphic, float alpha) {
  return graphic && TrySetColor_RGBA(graphic, Alpha(graphic->GetColor(), alpha));
}

bool TrySetAlpha_DisableSceneObjectIfZero(IfAlive<Graphic> graphic, float alpha) {
  if (!TrySetAlpha(graphic, alpha)) return false;
  // The colour is set first, and an alpha of exactly 0.01 already deactivates the object.
  graphic->SetObjectActive(alpha > 0.01f);
  return true;
}

bool TrySetColor_RGB(IfAlive<Graphic> graphic, const Color& color) {
  return graphic && TrySetColor_RGBA(graphic, Alpha(color, graphic->GetColor().a));
}

bool TrySetColor_RGBA(IfAlive<Graphic> graphic, const Color& color) {
  if (graphic) graphic->SetColor(color);
  return static_cast<bool>(graphic);
}

void SetAnchorsKeepPosition(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax) {
  // The parent does not move, so the local position serves, and suffers no rounding on the way.
  const Vec3 position = rect.LocalPosition();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetLocalPosition(position);
}

void SetPivotTryKeepPosition(IfAlive<RectTransform> rect, Vec2 pivot) {
  if (!rect) return;
  // Size, old pivot and position are read before `SetPivot`. Going from pivot (0, 0) to (0.5, 0.5)
  // with size (100, 40) and scale 2 gives a shift of (-100, -40), so the position moves by (100,
  // 40). Only the x scale is used, for both axes.
  const Vec2 shift = (rect->Pivot() - pivot) * rect->Size() * rect->LocalScale().x;
  const Vec3 position = rect->LocalPosition();
  rect->SetPivot(pivot);
  rect->SetLocalPosition(position - Vec3(shift, 0));
}

void SetPivotTryKeepPosition(IfAlive<RectTransform> rect, float pivotX, float pivotY) {
  SetPivotTryKeepPosition(rect, {pivotX, pivotY});
}

int CountUiTargets(std::span<SceneObject* const> targets) {
  const auto count = std::ranges::count_if(targets, [](const SceneObject* target) {
    // Null and destroyed targets are not counted.
    return IsAlive(target) && target->GetInParents<Canvas>();
  });
  if (count > 0) return static_cast<int>(count);
  // A canvas is created only if the scene has none at all, so repeated calls do not pile them up.
  if (Scene::Get().FindAll<Canvas>().empty()) {
    SceneObject::Create<RectTransform>("Canvas").Add<Canvas>();
  }
  return 1;
}

}  // namespace morvaine::BwEngine
