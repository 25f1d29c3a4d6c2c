/*
 * Runs a carousel in which the card nearest the middle of the screen is the selection. Each frame
 * the cards measure their distance and compete for one static reference, while the adjuster pulls
 * the content until the winner is centred. A click or an arrow names a forced card, which holds
 * the selection and suspends the competition until it arrives. The selector reads the same
 * reference for its button, its sound and the vessel to equip.
 */
#include "game/screens/base/revura_selector.h"

#include "animation_ui/lerp_utils.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/shell/ui_manager.h"
#include "utilities/collections.h"

namespace morvaine {
namespace {

constexpr float kArrivedPixels = 30;
constexpr float kSelectedScale = 1.2f;
constexpr float kScaleSpeed = 2;
/// A carousel that moves faster than this, in units a second, is left to coast.
constexpr float kSnapSpeed = 1000;

// Asks for a refill only when the reference really changes, so the cards can call it every frame.
void Choose(Ref<RevuraSelectorCell>& chosen, RevuraSelectorCell* cell) {
  if (std::exchange(chosen, cell).Get() != cell) MorvaineBehaviourBase::MorvaineUiSetDirty();
}

}  // namespace

void RevuraSelectorCell::Fill(const RevuraId& id) {
  RevuraCellBase::Fill(id);
  // Equipped takes precedence, so the current vessel keeps its frame even when selected.
  frame->SetSprite(IsEquipped() ? equipped : IsSelected() ? selected : nonSelected);
}

bool RevuraSelectorCell::IsSelected() const {
  return MorvaineRevuraSelector::selectedRevura().index == mySmartId.index;
}

void RevuraSelectorCell::ForceToCenter() { Choose(_forceToCenterCell, this); }
void RevuraSelectorCell::SetCentered() { Choose(theMostCenterCell, this); }

void RevuraSelectorCell::OnFrame() {
  RevuraCellBase::OnFrame();
  // On a screen 1080 wide, a card at x 700 gets 540 - 700 = -160.
  signedDistanceToCenter = Screen::Width() * 0.5f - UiManager().GetScreenPos(*myRectTransform).x;
  const float distance = std::abs(signedDistanceToCenter);
  // The forced card claims the middle from wherever it is and gives up its priority within 30
  // pixels. Without one, a card takes over when it is nearer than the present holder: 40 pixels
  // beats 100. With no holder, the first card to run takes the place and nearer ones then replace
  // it.
  if (_forceToCenterCell.Get() == this) {
    SetCentered();
    if (distance < kArrivedPixels) Choose(_forceToCenterCell, nullptr);
  } else if (!IsForcingToCenter() &&
             (!theMostCenterCell ||
              distance < std::abs(theMostCenterCell->signedDistanceToCenter))) {
    SetCentered();
  }

  Vec3 scale = GetTransform().LocalScale();
  const Vec3 target(theMostCenterCell.Get() == this ? kSelectedScale : 1);
  // The helper steps the scale towards the target and reports whether it moved, so a settled card
  // is left alone.
  if (LerpUtils::IsLerpingBySpeed(scale, target, kScaleSpeed)) GetTransform().SetLocalScale(scale);
}

void MorvaineRevuraScrollerAdjuster::OnBeginDrag(const PointerEvent& /*event*/) {
  _dragging = true;
  // Gives up the selection, so the cards compete afresh from wherever the drag takes them.
  RevuraSelectorCell::theMostCenterCell = nullptr;
  MorvaineUiSetDirty();
}

void MorvaineRevuraScrollerAdjuster::OnFrame() {
  const Ref<RevuraSelectorCell>& centered = RevuraSelectorCell::theMostCenterCell;
  const float velocity = glm::length(scrollRect->Velocity());
  // The pull waits while the finger holds the carousel or a fling is still fast, so it does not
  // fight either.
  if (_dragging || velocity >= kSnapSpeed || !centered || !scrollRect->content) return;

  // On a screen with more pixels than the canvas has units, the plain distance would overshoot.
  const float pixelsPerUnit = std::max(UiManager().mainCanvas->PixelsPerUnit(), 1.0f);
  const float distance =
      Screen::Width() * 0.5f - UiManager().GetScreenPos(*centered->myRectTransform).x;
  Vec2 position = scrollRect->content->AnchoredPosition();
  // The pull grows as the coasting dies down: 101 units a second at velocity 900, 1001 at rest,
  // and three times that towards a forced card.
  const float speed =
      (kSnapSpeed + 1 - velocity) * (RevuraSelectorCell::IsForcingToCenter() ? 3 : 1);
  // A card left of the middle has a positive distance, so the content moves right. With 200 pixels
  // to go and two pixels to a unit, the target is 100 units away.
  if (LerpUtils::IsLerpingBySpeed(position, position + Vec2(distance / pixelsPerUnit, 0), speed)) {
    scrollRect->content->SetAnchoredPosition(position);
    // Brakes the remaining coasting harder the slower it is: 500 is scaled by 0.499, to about 250.
    scrollRect->SetVelocity(scrollRect->Velocity() * (velocity - 1) / kSnapSpeed);
  }
}

RevuraId MorvaineRevuraSelector::selectedRevura() {
  const Ref<RevuraSelectorCell>& centered = RevuraSelectorCell::theMostCenterCell;
  return centered ? centered->mySmartId : RevuraId();
}

void MorvaineRevuraSelector::Fill() {
  FillWith<RevuraId>(Prototypes().revuraes, [](const RevuraPrototype& revura) {
    return Progression()._unlockedRevuraes[revura];
  });
  const Ref<RevuraSelectorCell>& centered = RevuraSelectorCell::theMostCenterCell;
  // With no card in the middle the button reads "equipped" and is disabled, the same as for the
  // current vessel.
  const bool offered = centered && !centered->IsEquipped();
  equipButtonText->SetText(offered ? "equip" : "equipped");
  button->SetInteractable(offered && selectedRevura().GetEntity());
}

void MorvaineRevuraSelector::OnLateFrame() {
  const Ref<RevuraSelectorCell>& centered = RevuraSelectorCell::theMostCenterCell;
  // The exchange is skipped while nothing is centred, so a drag that settles on the same card
  // again makes no sound.
  if (centered && std::exchange(previousCentered, centered) != centered) {
    AudioSourceExtensions::Play(SoundEffects::ProcessOne);
  }
}

void MorvaineRevuraSelector::Turn(int step) const {
  const auto centered = std::ranges::find(elements, RevuraSelectorCell::theMostCenterCell);
  // Without a centred card there is nothing to step from.
  if (centered == elements.end()) return;
  const int next = static_cast<int>(centered - elements.begin()) + step;
  if (const Ref<RevuraSelectorCell> cell = DeRader::TryGet(elements, next)) cell->ForceToCenter();
}

void MorvaineRevuraSelector::EquipClick() const {
  const auto revura = selectedRevura().GetEntity();
  if (!revura) return;
  AudioSourceExtensions::Play(SoundEffects::SuitUp, 0.5f);
  Progression().SetRevura(*revura);
  MorvaineUiSetDirty();
  Analytics().OnRevuraEquipp(revura->name);
}

void MorvaineRevuraSelector::OnCloseClick() const { UiManager().ToggleRevuraWindow(); }

}  // namespace morvaine
