/*
 * Dims a chosen graphic while the button is pressed, and lets the click limits be edited in the
 * inspector. The late frame drops a press that can no longer become a click before it moves the
 * graphic's alpha, so the fade back starts in that same frame.
 */
#include "animation_ui/invisible_button.h"

#include "animation_ui/lerp_utils.h"
#include "engine/platform/input.h"
#include "inspector_gui/krin.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

constexpr float kPressedAlpha = 0.75f;
constexpr float kFadeSpeed = 5;

}  // namespace

void InvisibleButton::OnLateFrame() {
  if (!clickVisualFeedTarget || (!_targetDirty && !MouseDown())) return;
  CancelHopelessPress(Input::PointerPosition());
  if (transition != ClickableElementTransition::Fade) return;
  LerpUtils::IsLerpingAlphaBySpeed(clickVisualFeedTarget, MouseDown() ? kPressedAlpha : 1,
                                   kFadeSpeed);
  // Keeps the fade going after the release until alpha is 1 again. From 0.75 at speed 5 that takes
  // 0.05 seconds.
  _targetDirty = clickVisualFeedTarget->Alpha() != 1;
}

bool InvisibleButton::Inspect() {
  const krin::ChangeWatch changed;
  if (MouseDown()) krin::nl("Is pressed");
  krin::edit(
      {"Max Click Duration", "How much time can pass between Mouse Button Down and Up events"},
      maxHoldForClick)
      .nl();
  krin::edit({"Max Position Change (pix)", "How much mouse can move between Down and Up"},
             maxMousePositionPixOffsetForClick)
      .nl();
  krin::edit_Property("On Click").nl();
  krin::edit("Target", clickVisualFeedTarget).nl();
  if (clickVisualFeedTarget) krin::editEnum("On Mouse Down", transition).nl();
  if (MouseDownPosition() != Vec2(0)) {
    krin::nl(BwUtils::F("Last mouse down position: {0}", MouseDownPosition()));
  }
  return changed;
}

}  // namespace morvaine
