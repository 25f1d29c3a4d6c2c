#pragma once

#include <functional>

#include "game/screens/widgets/blur_then_show.h"

namespace morvaine {

/// Stops a dive with no module fitted.
class MorvaineEquipSomethingPlease final : public MorvaineBehaviourBase {
 public:
  void CloseClick() const { fadeController->FadeAway(); }

  Ref<MorvaineBlurThenShow> fadeController;
};

/// Asks before the first dive after a purchase or a sale, in case the dock was forgotten.
class AfterBuyNoEquipWarning final : public MorvaineBehaviourBase {
 public:
  void Fill(std::function<void()> onFight) {
    SetObjectActive(true);
    _onFight = std::move(onFight);
  }

  void OnFightClick() {
    CloseClick();
    if (const auto fight = std::exchange(_onFight, nullptr)) fight();
  }

  void CloseClick() const { fadeController->FadeAway(); }

  Ref<MorvaineBlurThenShow> fadeController;

 private:
  std::function<void()> _onFight;
};

}  // namespace morvaine
