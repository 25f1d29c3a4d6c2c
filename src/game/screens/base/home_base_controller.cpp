/*
 * Shows the current vessel with its health and keeps a character animating in the base. Animations
 * chain through one flag: starting one sets it, its end clears it, and the next late frame starts
 * another.
 */
#include "game/screens/base/home_base_controller.h"

#include "engine/core/random.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/skeletal_animation_utils.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void HomeBaseController::Fill() const {
  bestiaryWarning->SetEnabled(Config().homeBase.enableResearchInBestiary &&
                              !Progression().IsResearching());
  const auto revura = Progression().Revura();
  revuraIcon->SetSprite(Assets().GetRevuraArt(revura));
  // One number fills both halves, so the vessel reads as undamaged, such as 120/120, or 0/0
  // without a vessel.
  revuraHealth->SetText(BwUtils::F("{0}/{0}", revura ? revura->hp : 0));
}

void HomeBaseController::OnStartClick() const { UiManager().ToggleDungeonWindow(); }

void HomeBaseController::AnimationRecursion() {
  constexpr int kAnimations = 4;
  // Set before playback starts, so that an end callback can only clear it afterwards.
  animationIsPlaying = true;
  SkeletalAnimationUtilsRuzedeZezo::PlayOnce(
      skeletonGraphic, BwUtils::F("animation_{0}", Random::Range(1, kAnimations + 1)),
      [this] { animationIsPlaying = false; });
}

void HomeBaseController::OnLateFrame() {
  if (!animationIsPlaying) AnimationRecursion();
}

}  // namespace morvaine
