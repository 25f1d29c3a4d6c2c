/*
 * Opens and closes the tutorial overlay and picks the view that fits the screen. The frame
 * callback waits until a tutorial is due and calls `ToggleOverlay`, which requests a blurred
 * picture of the screen. Until that arrives `rendered` stays false and `Fill` offers the help
 * button but no view. Once it is there, `Fill` fades in the fitting view and notes in
 * `_afterShown` what closing it will complete.
 */
#include "game/screens/onboarding/tutorial_controller.h"

#include "animation_ui/animation_gate.h"
#include "animation_ui/screen_blur_controller.h"
#include "game/model/combat/combat_service.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/base/shop.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/widgets/blur_then_show.h"

namespace morvaine {
namespace {

using Overlay = CurrentOverlayWindow;

bool IsDueInBase(Tutorials tutorial, Overlay overlay) {
  return ServiceAccess::Progression().InTheBase() && !ServiceAccess::Progression()[tutorial] &&
         ServiceAccess::UiManager().currentOverlay == overlay;
}

bool IsDueInFight(Tutorials tutorial) {
  return !ServiceAccess::Progression()[tutorial] &&
         ServiceAccess::CombatService().CombatState() == CombatStateEnum::ArrangingCards;
}

bool ShopShowsVessels() {
  return ServiceAccess::UiManager().shop->tab == MorvaineShop::ContentTab::Revuraes;
}

}  // namespace

bool TutorialController::CanShowBaseTutorial() {
  return IsDueInBase(Tutorials::HomeBase, Overlay::NoOverlayWindow);
}
bool TutorialController::CanShowGarageTutorial() {
  return IsDueInBase(Tutorials::Garage, Overlay::Garage);
}

bool TutorialController::CanShowRevuraShopTutorial() {
  return IsDueInBase(Tutorials::ShopRevura, Overlay::Shop) && ShopShowsVessels() &&
         !UiManager().shop->IsSelling();
}

bool TutorialController::CanShowFirstTutorial() { return IsDueInFight(Tutorials::CombatBasics); }

bool TutorialController::CanShowSecondTutorial() {
  // Not due in the encounter with index 0. If the first tutorial is still open later on, both are
  // due, and `OfferViewOfContext` prefers the first.
  return IsDueInFight(Tutorials::CombatArrangeView) && CombatService().dungeonEncounterIndex > 0;
}

void TutorialController::OnFrame() {
  // Runs before the early return because it has to count down while the tutorial shows;
  // `ToggleOverlay` refuses to close until it is used up.
  if (minTimeToShowTutorial > 0) minTimeToShowTutorial -= Time::Delta();
  if (_showing || Screens().CombatGate().IsWaiting() || Screens().ViewsOverlayed()) return;

  const bool due = Progression().InTheBase() ? CanShowBaseTutorial() || CanShowGarageTutorial() ||
                                                   CanShowRevuraShopTutorial()
                                             : CanShowFirstTutorial() || CanShowSecondTutorial();
  // A frame in which nothing is due starts the wait over, while the early return above merely
  // pauses it.
  tutorialDelay = due ? tutorialDelay - Time::Delta() : TUTORIAL_DELAY;
  // At home the gate has still to open, so that tutorial waits a second longer.
  if (tutorialDelay >= (CanShowBaseTutorial() ? -1 : 0)) return;
  tutorialDelay = TUTORIAL_DELAY;
  ToggleOverlay();
  // Set here and not in `ToggleOverlay`, so a tutorial opened by hand can be closed at once.
  minTimeToShowTutorial = 1;
}

void TutorialController::ToggleOverlay() {
  if (_showing) {
    if (minTimeToShowTutorial > 0) return;
    _showing = false;
    // Emptied on closing, so each showing has to record its tutorial anew. One closed before the
    // picture arrived has recorded nothing and completes nothing.
    if (const auto completed = std::exchange(_afterShown, std::nullopt))
      Progression().SetTutorialCompleted(*completed);
    AudioSourceExtensions::Play(SoundEffects::HintClose);
    return MorvaineUiSetDirty();
  }

  _showing = true;
  rendered = false;
  AudioSourceExtensions::Play(SoundEffects::HintOpen);
  const Ref<TutorialController> self = this;
  const Ref<ScreenBlurController> blur = UiManager().screenBlur;
  // The first callback makes `IsBlocking` true and asks for the refresh that brings the view in;
  // the second hands the blurred texture to the underlay.
  blur->RequestUpdate(
      [self, blur] {
        self->rendered = true;
        self->screenShot.SetGlobal(blur->ScreenTexture());
        MorvaineUiSetDirty();
      },
      [self, blur] {
        if (self && self->underlay) self->underlay->SetTexture(blur->CurrentTexture());
      });
}

void TutorialController::Fill() {
  // Until the grab is taken, nothing of the tutorial may be in the picture.
  underlay->SetObjectActive(IsBlocking());
  // All views are sent away first, and the one that fits is then faded in again, so a change of
  // screen leaves no old view behind.
  for (const auto& view : {mainMenu, garage, shop, combatBasics, combatAnimation, arrangeView})
    view->FadeAway();
  _canShow = false;
  OfferViewOfContext();
  toggleButton->SetObjectActive(_canShow && !MorvaineBlurThenShow::activeInstance);
  toggleButton->SetAlpha(_showing ? 0.5f : 1);
}

// Mostly ignores whether a tutorial was completed, so the help button can show it again. In a
// fight the first one takes precedence while due, and the arranging view is the fallback.
void TutorialController::OfferViewOfContext() {
  const Overlay overlay = UiManager().currentOverlay;
  if (overlay == Overlay::Garage) return Offer(*garage, Tutorials::Garage);
  if (overlay == Overlay::Shop && ShopShowsVessels()) return Offer(*shop, Tutorials::ShopRevura);
  if (overlay != Overlay::NoOverlayWindow) return;
  if (Progression().InTheBase()) return Offer(*mainMenu, Tutorials::HomeBase);
  if (!CombatService().CombatStateMobOnScreen()) return;
  if (CanShowFirstTutorial()) return Offer(*combatBasics, Tutorials::CombatBasics);
  if (CombatService().RoundExecutionStarted()) return Offer(*combatAnimation, std::nullopt);
  Offer(*arrangeView, Tutorials::CombatArrangeView);
}

void TutorialController::Offer(CanvasGroupHider& view, std::optional<Tutorials> completes) {
  // Set before the check, since the help button has to appear while no tutorial is open.
  _canShow = true;
  if (!IsBlocking()) return;
  _afterShown = completes;
  view.TryFadeIn();
}

}  // namespace morvaine
