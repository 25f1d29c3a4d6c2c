/*
 * Holds the small builders that the combat screen's pieces share: a tinted plate, outlined text,
 * and a group set up to slide.
 */
#include "game/scene/windows/combat_parts.h"

#include "game/screens/widgets/hiders.h"

namespace morvaine::combat_screen {

using namespace theme;

UiNode Tile(UiNode parent, std::string name, const Color& color) {
  return parent.Image(std::move(name), "ui/tile").Tint(color).Hittable(false);
}

UiNode Outlined(UiNode parent, std::string name, std::string text, float size) {
  return Text(parent, std::move(name), std::move(text), size).Bold().Outline(size / 10, kInk);
}

UiNode Sliding(UiNode group, RectTransformHider& hider, Vec2 away) {
  constexpr float kSecondsToSlide = 0.3f;
  hider.targetOffset = away;
  // The speed grows with the distance, so each slide takes the same 0.3 seconds: 600 away gives
  // 2000 per second.
  hider.fadeAwaySpeed = glm::length(away) / kSecondsToSlide;
  group.GetRectTransform().SetAnchoredPosition(away);
  return group.Hidden();
}

}  // namespace morvaine::combat_screen
