#include "engine/ui/layout/content_fitter.h"

#include <limits>

namespace morvaine {

void ContentFitter::ApplyLayout() {
  RectTransform& rect = GetRectTransform();
  const float maxWidth = fitsWidth_ ? std::numeric_limits<float>::infinity() : rect.Size().x;
  std::optional<Vec2> wanted;
  for (const UiComponent* component : rect.UiComponents()) {
    if (const auto size = component->PreferredSize(maxWidth)) {
      wanted = glm::max(wanted.value_or(Vec2(0)), *size);
    }
  }
  if (!wanted) return;
  // The tolerance keeps rounding from asking for one more layout for ever.
  const Vec2 growth = (*wanted - rect.Size()) * Vec2(fitsWidth_, fitsHeight_);
  if (glm::length(growth) > 1e-2f) rect.SetSizeDelta(rect.SizeDelta() + growth);
}

}  // namespace morvaine
