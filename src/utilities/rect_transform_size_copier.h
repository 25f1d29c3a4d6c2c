#pragma once

#include "engine/ui/rect_transform.h"

namespace morvaine {

/// Keeps the target's size delta equal to the source's size, while both are alive.
class RectTransformSizeCopier final : public Component {
 public:
  Ref<RectTransform> sourceRectTransform;
  Ref<RectTransform> targetRectTransform;

 private:
  void OnFrame() override {
    if (sourceRectTransform && targetRectTransform) {
      targetRectTransform->SetSizeDelta(sourceRectTransform->Size());
    }
  }
};

}  // namespace morvaine
