#pragma once

#include <concepts>
#include <ranges>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "utilities/if_alive.h"
#include "utilities/type_queries.h"

namespace morvaine::BwEngine {

// Each of these is false, and does nothing, for a graphic that is not alive.

bool TrySetAlpha(IfAlive<Graphic> graphic, float alpha);
/// Also keeps the graphic's object active only while alpha is above 0.01.
bool TrySetAlpha_DisableSceneObjectIfZero(IfAlive<Graphic> graphic, float alpha);
/// Keeps the graphic's alpha.
bool TrySetColor_RGB(IfAlive<Graphic> graphic, const Color& color);
bool TrySetColor_RGBA(IfAlive<Graphic> graphic, const Color& color);

// The same for every graphic of a list.

void TrySetAlpha(const std::ranges::range auto& graphics, float alpha) {
  for (const auto& graphic : graphics) TrySetAlpha(graphic, alpha);
}

void TrySetAlpha_DisableSceneObjectIfZero(const std::ranges::range auto& graphics, float alpha) {
  // The callbacks that this runs may change the list.
  for (const auto& graphic : std::vector(std::begin(graphics), std::end(graphics))) {
    TrySetAlpha_DisableSceneObjectIfZero(graphic, alpha);
  }
}

void TrySetColor_RGB(const std::ranges::range auto& graphics, const Color& color) {
  for (const auto& graphic : graphics) TrySetColor_RGB(graphic, color);
}

void TrySetColor_RGBA(const std::ranges::range auto& graphics, const Color& color) {
  for (const auto& graphic : graphics) TrySetColor_RGBA(graphic, color);
}

/// Changes the anchors while the pivot stays where it is in the world.
void SetAnchorsKeepPosition(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax);

/// Changes the pivot while the rectangle stays where it is, provided that it is not rotated and is
/// scaled evenly.
void SetPivotTryKeepPosition(IfAlive<RectTransform> rect, Vec2 pivot);
void SetPivotTryKeepPosition(IfAlive<RectTransform> rect, float pivotX, float pivotY);

/// How many of the objects lie under a canvas. When none does, 1, after making sure that the scene
/// has a canvas.
int CountUiTargets(std::span<SceneObject* const> targets);

/// A `T` on a new root object that is named after its class.
template <std::derived_from<Component> T>
T& CreateUiElement(const SceneObject* /*parent*/ = nullptr) {
  return SceneObject::Create<RectTransform>(DeRader::ToKrinStringType<T>()).template Add<T>();
}

/// One for each target under a canvas, and at least one.
template <std::derived_from<Component> T>
std::vector<Ref<T>> CreateUiElement(std::span<SceneObject* const> targets) {
  std::vector<Ref<T>> created;
  for (int left = CountUiTargets(targets); left > 0; --left)
    created.push_back(CreateUiElement<T>());
  return created;
}

}  // namespace morvaine::BwEngine
