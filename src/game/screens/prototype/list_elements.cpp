/*
 * Draws the entries for modules, revuraes and dungeons, and turns clicks into purchases, sales,
 * equipping or the start of a dungeon. A click on a module or revura gives the details panel a
 * description and the actions possible at that moment. Those actions change the progression data
 * and mark the UI dirty; when the entry is filled again and is still the panel's target, it links
 * itself anew, so the buttons match the new state. A dungeon entry starts its dungeon directly.
 */
#include "game/screens/prototype/list_elements.h"

#include "game/model/combat/combat_service.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/prototype/details_panel.h"
#include "utilities/bw_engine/colors.h"

namespace morvaine {
namespace {

using Corner = RoundedGraphic::Corner;

constexpr Color kInUse{0, 1, 1};
constexpr Color kAffordable{1, 0.92f, 0.016f};
constexpr int kMostCopiesOffered = 4;

// Positive when the cash falls short: a price of 100 with 70 in cash gives 30. Zero or less means
// that the item can be paid for.
int Missing(int price) { return price - ServiceAccess::Progression().playerCash; }
Color ColorOfOffer(int price) { return Missing(price) > 0 ? Color::Grey() : kAffordable; }

/// An action for the details panel; none when it is not possible now.
DetailsPanel::Action When(bool possible, DetailsPanel::Action action) {
  // Decided when the panel is linked, not at the click. The null action is what hides the button.
  if (!possible) return nullptr;
  return [action = std::move(action)] {
    action();
    MorvaineBehaviourBase::MorvaineUiSetDirty();
  };
}

void PlayIf(bool done, SoundEffects sound) {
  if (done) AudioSourceExtensions::Play(sound, 0.5f);
}

}  // namespace

void ModulesListElement::Fill(const ModuleId& id) {
  ModulesListElementBase::Fill(id);
  const auto module = id.GetEntity();
  if (!module) return;
  const int owned = Purchased();
  const int equipped = Equipped();
  Name->SetText(module->name);

  if (owned > 0) {
    PossibleAction->SetText(BwUtils::F("Equipped {0}/{1}", equipped, owned));
  } else if (Missing(module->price) > 0) {
    PossibleAction->SetText(
        BwUtils::F("{0}$ (need {1} more)", module->price, Missing(module->price)));
  } else {
    PossibleAction->SetText(BwUtils::F("Buy for {0}$", module->price));
  }

  // For a module that is owned but not equipped: full white if a slot is free, darker if there is
  // none to put it in.
  const Color spare = BwEngine::Brightness(Color::White(), GotEmptyModuleSlots() ? 1 : 0.75f);
  backGraphic->SetColor(equipped > 0 ? kInUse : owned > 0 ? spare : ColorOfOffer(module->price));
  // With two owned and one equipped, the left corners get 1 and the right ones 0; with none
  // equipped, the two lower corners get 1.
  backGraphic->SetCorner(Corner::Up_Right, 0);
  backGraphic->SetCorner(Corner::Up_Left, equipped > 0);
  backGraphic->SetCorner(Corner::Down_Left, owned > 0);
  backGraphic->SetCorner(Corner::Down_Right, owned > 0 && equipped == 0);
  // The panel's actions hold the counts from when they were made, so they are replaced whenever
  // the entry is filled.
  if (DetailsPanel().IsTarget(id)) LinkToDetailsPanel();
}

void ModulesListElement::OnClick() {
  AudioSourceExtensions::Play(SoundEffects::Click);
  LinkToDetailsPanel();
}

void ModulesListElement::LinkToDetailsPanel() {
  const auto module = mySmartId.GetEntity();
  if (!module) return;
  std::string description = module->name + BwUtils::F(" ({0}$)", module->price) + "\n";
  for (const auto& [index, action] : module->GetEffectsAndKeys()) {
    description += action.GetEntity()->GetDescription() + "\n";
  }

  // Copied into locals for the actions, which run later and must not depend on what this entry
  // shows by then.
  const ModuleId id = mySmartId;
  const int price = module->price;
  const int owned = Purchased();
  const int equipped = Equipped();
  // Selling needs a copy that is not equipped, which keeps the equipped count within the owned
  // one. With three owned, all equipped, a free slot and enough cash, the panel offers buying and
  // unequipping, but neither selling nor equipping.
  DetailsPanel().SetTarget(
      std::make_shared<ModuleId>(id), description,
      When(equipped < owned, [=] { Progression()._unlockedModules.TrySell(id, price); }),
      When(owned < kMostCopiesOffered && Missing(price) <= 0,
           [=] {
             PlayIf(Progression()._unlockedModules.TryBuy(id, price), SoundEffects::ItemBought);
           }),
      When(GotEmptyModuleSlots() && equipped < owned,
           [=] { Progression().SetEqippedCount(id, equipped + 1); }),
      When(equipped > 0, [=] { Progression().SetEqippedCount(id, equipped - 1); }));
}

bool RevuraListElement::Equipped() const {
  return Progression().revuraReference.index == mySmartId.index;
}
bool RevuraListElement::Purchased() const { return Progression()._unlockedRevuraes[mySmartId]; }

void RevuraListElement::Fill(const RevuraId& id) {
  SimpleListElementBase::Fill(id);
  const auto revura = id.GetEntity();
  if (!revura) return;
  // Argument 0 is the line break, so the name gets a line of its own above the hit points and the
  // module capacity.
  Name->SetText(BwUtils::F("{1} {0}HP:{2} | {3} Modules", "\n", revura->name, revura->hp,
                           revura->moduleCapacity));

  if (Equipped() || Purchased()) {
    PossibleAction->SetText(Equipped() ? "Equipped" : "In Garage");
  } else if (Missing(revura->price) > 0) {
    PossibleAction->SetText(
        BwUtils::F("{0}$ (Need {1}$ more)", revura->price, Missing(revura->price)));
  } else {
    PossibleAction->SetText(BwUtils::F("{0}$", revura->price));
  }

  backGraphic->SetColor(Equipped()    ? kInUse
                        : Purchased() ? Color::White()
                                      : ColorOfOffer(revura->price));
  backGraphic->SetCorner(Corner::Up_Right, Equipped());
  backGraphic->SetCorner(Corner::Down_Left, Purchased());
  if (DetailsPanel().IsTarget(id)) LinkToDetailsPanel();
}

void RevuraListElement::OnClick() {
  AudioSourceExtensions::Play(SoundEffects::Click);
  LinkToDetailsPanel();
}

void RevuraListElement::LinkToDetailsPanel() const {
  const auto revura = mySmartId.GetEntity();
  if (!revura) return;
  // The revura in use can be neither sold nor equipped again.
  const bool spare = Purchased() && !Equipped();
  // There is no action to unequip, as a revura is only replaced by equipping another. Buying is
  // offered whatever the cash, and the sound plays only if `TryBuy` succeeds.
  DetailsPanel().SetTarget(
      std::make_shared<RevuraId>(mySmartId),
      BwUtils::F("{0} ({1}$)", revura->name, revura->price) + "\n",
      When(spare, [=] { Progression()._unlockedRevuraes.TrySell(*revura, revura->price); }),
      When(!Purchased(),
           [=] {
             PlayIf(Progression()._unlockedRevuraes.TryBuy(*revura, revura->price),
                    SoundEffects::ItemBought);
           }),
      When(spare,
           [=] {
             Progression().SetRevura(*revura);
             AudioSourceExtensions::Play(SoundEffects::ItemEquipped, 0.5f);
           }),
      nullptr);
}

bool DungeonListElement::Unlocked() const { return Progression()._unlockedDungeons[mySmartId]; }

void DungeonListElement::Fill(const DungeonId& id) {
  SimpleListElementBase::Fill(id);
  if (const auto dungeon = id.GetEntity()) Name->SetText(dungeon->name);
  PossibleAction->SetText(Unlocked() ? "Play" : "Locked");
  backGraphic->SetColor(Unlocked() ? Color::White() : Color::Grey());
}

void DungeonListElement::OnClick() {
  // A locked entry ignores the click without a sound.
  if (!Unlocked()) return;
  CombatService().StartDungeon(mySmartId);
  MorvaineUiSetDirty();
}

}  // namespace morvaine
