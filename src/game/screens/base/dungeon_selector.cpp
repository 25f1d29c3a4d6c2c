/*
 * Runs the choice of a dungeon and the start of a dive. The selector holds the selected id, and
 * the cells read and write it there through the UI manager, so a selection takes effect when the
 * marked-dirty UI is filled again. A start passes the checks in OnStartClick before CombatStart
 * hands the id to the combat service.
 */
#include "game/screens/base/dungeon_selector.h"

#include "animation_ui/animation_gate.h"
#include "animation_ui/lerp_utils.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/base/start_warnings.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/widgets/card_tilt.h"

namespace morvaine {

bool MorvaineDungeonCell::IsSelected() const {
  return UiManager().dungeonSelector->selectedDungeon.index == mySmartId.index;
}

void MorvaineDungeonCell::SetIsSelected(bool /*selected*/) const {
  UiManager().dungeonSelector->selectedDungeon = mySmartId;
  MorvaineUiSetDirty();
}

bool MorvaineDungeonCell::Unlocked() const { return Progression()._unlockedDungeons[mySmartId]; }

void MorvaineDungeonCell::Fill(const DungeonId& id) {
  SimpleListElementBase::Fill(id);
  if (const auto dungeon = id.GetEntity()) Name->SetText(dungeon->name);
  lockGraphic->SetActive(!Unlocked());
  StartButton->SetObjectActive(IsSelected());
  art->SetColor(Unlocked() ? Color::White() : unselectedColor);
  frame->SetSprite(IsSelected() ? selectedSprite : unselectedSprite);
  // Later siblings are drawn on top, so the enlarged cell covers its neighbours.
  if (IsSelected()) GetTransform().SetAsLastSibling();
}

void MorvaineDungeonCell::OnFrame() {
  constexpr float kGrowthSpeed = 1500;
  Vec2 size = rectTransform->SizeDelta();
  // The size moves at a fixed speed: a change of 300 units takes 300 / 1500 = 0.2 seconds.
  if (LerpUtils::IsLerpingBySpeed(size, IsSelected() ? selectedSize : unselectedSize,
                                  kGrowthSpeed)) {
    rectTransform->SetSizeDelta(size);
  }
  TiltCard(tiltMgmt, rectTransform);
}

void MorvaineDungeonCell::OnClick() {
  if (Unlocked()) SetIsSelected(true);
}

void MorvaineDungeonCell::OnStartClick() {
  if (!Unlocked() || !IsSelected()) return OnClick();
  // Empty sockets are checked first, so the shopping reminder appears only when something is
  // equipped.
  if (Progression().GetEquippedCount() == 0) {
    UiManager().eqipSomethingPopup->SetObjectActive(true);
  } else if (Progression().buySomthingWithoutExit) {
    // The dive starts later, from the reminder, and reads the cell's id at that time.
    UiManager().afterBuyNoEquipWarning->Fill(
        [cell = Ref<MorvaineDungeonCell>(this)] { cell->CombatStart(); });
    Progression().WatchNotifyAfterBuy();
  } else {
    CombatStart();
  }
  MorvaineUiSetDirty();
}

void MorvaineDungeonCell::CombatStart() const {
  // While the gate is waiting, the request is dropped, not queued.
  if (!Screens().BaseGate().IsWaiting()) CombatService().StartDungeon(mySmartId);
}

void MorvaineDungeonSelector::Fill() {
  // Chosen once per opening, as BeforeOpen resets the flag; later refills keep the player's
  // choice. The loop runs to the end, so with the first three of five unlocked, the third wins.
  if (!std::exchange(selectionMade, true)) {
    for (const auto& dungeon : Prototypes().dungeons) {
      if (dungeon && Progression()._unlockedDungeons[*dungeon])
        selectedDungeon = DungeonId(dungeon);
    }
  }
  FillWith<DungeonId>(Prototypes().dungeons, [](const DungeonPrototype&) { return true; });
}

void MorvaineDungeonSelector::CloseClick() const { UiManager().ToggleDungeonWindow(); }

}  // namespace morvaine
