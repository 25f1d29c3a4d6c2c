/*
 * Presents the encounter and drives it in time. Fill sets texts, icons and which panels are
 * visible, while OnFrame moves the fades towards the current combat state and counts down to the
 * next tick. Both the timer and the buttons advance the combat through the same service call, and
 * the buttons restart the timer first so that a tick does not follow at once. Fades go on while
 * the timer is held.
 */
#include "game/screens/combat/dungeon_combat_screen.h"

#include "animation_ui/animation_gate.h"
#include "animation_ui/lerp_utils.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/combat/execution_strip.h"
#include "game/screens/combat/pulse_line.h"
#include "game/screens/combat/round_label.h"
#include "game/screens/widgets/hiders.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

using enum CombatStateEnum;

constexpr float kFadeSpeed = 2;
// Serves both as the target of the fades and as the value that marks the dim as complete, so the
// two uses must stay equal.
constexpr float kUnderlayAlpha = 0.75f;
/// Of the width and height of the screen, that of the picture of the sea under the full dim: at the
/// game's 540 by 960, the size of the water's own picture, which then goes into it texel for pixel.
constexpr float kDimmedSeaScale = 0.4f;

bool IsArranging() { return ServiceAccess::CombatService().CombatState() == ArrangingCards; }

// Health shows only while cards are arranged. A side beaten below zero reads as 0, so -7 of 40
// becomes 0/40.
void FillHealth(Label& label, const CombatCharacter& side) {
  label.SetObjectActive(IsArranging());
  label.SetText(BwUtils::F("{0}/{1}", std::max(side.Health(), 0), side.MaxHealth()));
}

void FadeTo(const auto& view, bool shows, float alpha = 1) {
  LerpUtils::IsLerpingAlphaBySpeed(view, shows ? alpha : 0, kFadeSpeed);
}

}  // namespace

void DungeonCombatCentralGrid::Fill() {
  // Five cells have four gaps: a row 520 wide leaves 500, or 100 for each cell.
  const float width = (rectTransform->Size().x - kSpacing * (kCellCount - 1)) / kCellCount;
  gridLayout->SetCellSize({width, gridLayout->CellSize().y});
}

void DungeonCombatScreen::Fill() {
  MorvaineCombatScreenManagerBase::Fill();
  pulseLine->Fill();
  FillSides();

  const bool executing = CombatService().RoundExecutionStarted();
  roundIndex->SetEnabled(executing);
  if (executing) ShowRoundOn(*roundIndex);
  mapFader->SetVisible(!executing);
  attacksListFader->SetVisible(executing);
  FillButtons();
  // The attacks list is filled only during a round, the same condition that makes its fader
  // visible.
  if (executing) attacksList->Fill();
  centralGrid->Fill();
}

void DungeonCombatScreen::FillSides() const {
  const RuzedeZezoService& combat = CombatService();
  PlayerIcon->SetSprite(DeRader::TryGet(Assets().characterIcons, Progression().playerIconIndex));
  EnemyIcon->SetSprite(Assets().GetMobArt(combat.enemy.mobReff.GetEntity()));
  FillHealth(*playerHealth, combat.player);
  FillHealth(*enemyHealth, combat.enemy);
}

// The auto-combat button needs more than one unlocked dungeon, the analytics flag, a mob on screen
// and the arranging tutorial done. The other buttons hide as soon as auto-combat takes over, even
// while cards are being arranged.
void DungeonCombatScreen::FillButtons() const {
  const RuzedeZezoService& combat = CombatService();
  const RuzedeZezoProgressionData& progression = Progression();
  autoBattleButton->SetObjectActive(
      progression._unlockedDungeons.Count() > 1 && Analytics().IsHasAutoBattle &&
      combat.CombatStateMobOnScreen() && progression[Tutorials::CombatArrangeView]);
  autoBattleText->SetText(combat.AutoCombat() ? "TAKE CONTROL" : "AUTO COMBAT");
  buttonsFader->SetVisible(IsArranging() && !combat.AutoCombat());
}

void DungeonCombatScreen::Battle() {
  RestartTimer();
  NextTurn();
}

void DungeonCombatScreen::AutoCombat() {
  RuzedeZezoService& combat = CombatService();
  RestartTimer();
  combat.SetAutoCombat(!combat.AutoCombat());
  // Switching on while cards are arranged starts the round at once instead of after a full gap. In
  // other states the timer, just restarted, makes the next tick.
  if (combat.AutoCombat() && IsArranging()) combat.NextRoundOrTurn();
  MorvaineUiSetDirty();
  if (combat.AutoCombat()) {
    Analytics().OnAutoControllClick(combat.DungeonName());
  } else {
    Analytics().OnManualControllClick(combat.DungeonName());
  }
}

void DungeonCombatScreen::OnFrame() {
  // Comes before the early returns, so that fades continue while an overlay or a pause holds the
  // timer.
  Fade();
  if (!IsTimerRunning()) return;
  timeOfLastNextRound -= Time::Delta();
  if (timeOfLastNextRound >= 0) return;
  // The timer starts again from the full gap, dropping any overshoot, so one long frame gives a
  // single tick and not several.
  RestartTimer();
  CombatService().NextRoundOrTurn();
}

void DungeonCombatScreen::Fade() const {
  const RuzedeZezoService& combat = CombatService();
  const CombatStateEnum state = combat.CombatState();
  const bool betweenFights = state == PlayingTransitionAnimation ||
                             state == WaitingForMobToAppear || state == MonsterKilledScreen;
  FadeTo(allContentCanvasGroup, !betweenFights);
  FadeTo(centralGridUnderlay, combat.IsSelectingTarget(), kUnderlayAlpha);
  FadeTo(fullScreenUnderlay, IsArranging(), kUnderlayAlpha);
  // Called after the fades, because it compares the alphas they have just set.
  DrawTheSeaUnderTheDim();
  // At a hand-over the other side's banner goes at once, so that the two never show together.
  const bool executing = combat.RoundExecutionStarted();
  const auto banner = [&](const Ref<Graphic>& shown, const Ref<Graphic>& other, bool shows) {
    if (shows && other && other->Alpha() > 0) other->SetAlpha(0);
    FadeTo(shown, shows);
  };
  // Outside a round neither banner is wanted, and both fade out gradually.
  banner(playerTurnHighlight, enemyTurnHighlight, executing && combat.isPlayersCurrentTurn);
  banner(enemyTurnHighlight, playerTurnHighlight, executing && !combat.isPlayersCurrentTurn);
}

void DungeonCombatScreen::DrawTheSeaUnderTheDim(bool shown) const {
  const Canvas* canvas =
      fullScreenUnderlay ? fullScreenUnderlay->GetObject().GetInParents<Canvas>() : nullptr;
  Camera* camera = canvas ? canvas->GetCamera() : nullptr;
  if (!camera) return;
  // The sea shows through the full dim at a quarter of its strength, where a coarser picture of
  // it looks the same and costs less to draw. While the dim fades, the sea is drawn in full.
  const bool dimmed = shown && allContentCanvasGroup && allContentCanvasGroup->Alpha() == 1 &&
                      fullScreenUnderlay->Alpha() == kUnderlayAlpha;
  // Only layers below this canvas's sorting order are scaled. A scale of 1 has to be written back
  // when the dim ends, since the camera keeps the last value; at 540 by 960 the scale of 0.4 gives
  // 216 by 384.
  camera->scaledPart = {.below = canvas->SortingOrder(), .scale = dimmed ? kDimmedSeaScale : 1};
}

// A disabled screen no longer gets the frame updates that would restore the full resolution, so it
// is done here.
void DungeonCombatScreen::OnDisable() { DrawTheSeaUnderTheDim(false); }

// An open overlay, a waiting gate or the pause holds the countdown without resetting it, so it
// resumes with the seconds that were left.
bool DungeonCombatScreen::IsTimerRunning() const {
  IGameScreens& screens = Screens();
  if (_pauseAutoPlay || screens.CurrentOverlay() != CurrentOverlayWindow::NoOverlayWindow ||
      screens.CombatGate().IsWaiting()) {
    return false;
  }
  const RuzedeZezoService& combat = CombatService();
  // Auto-combat ticks in every state, including arranging and targeting. Under manual control only
  // a running round ticks, and it stops while the player picks a target.
  return combat.AutoCombat() || (combat.RoundExecutionStarted() && !combat.IsSelectingTarget());
}

void DungeonCombatScreen::RestartTimer() { timeOfLastNextRound = Config().combat.turnsGap; }

bool DungeonCombatScreen::Inspect() {
  const krin::ChangeWatch changed;
  krin::toggleIcon("Pause Autoplay", _pauseAutoPlay).nl();
  if (krin::Click("Next Turn").nl()) Battle();
  MorvaineCombatScreenManagerBase::Inspect();
  return changed;
}

}  // namespace morvaine
