#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace morvaine {

/// Fades a group along with one graphic.
class AlphaFollower final : public Component {
 public:
  Ref<Graphic> leader;
  Ref<CanvasGroup> group;

 private:
  void OnLateFrame() override { group->SetAlpha(leader->Alpha()); }
};

}  // namespace morvaine
