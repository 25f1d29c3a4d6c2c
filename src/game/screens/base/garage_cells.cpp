/*
 * Turns taps on module cards and vessel slots into changes of the equipped count, and draws both
 * from that count. A card asks IAmEquipped before it is drawn or toggled, and SetEquipped stores
 * the new count along with the copy numbers behind it. Those numbers sit in one table shared by
 * the cards and are trusted only while their totals still agree with the progression data. The
 * slots work on the count alone.
 */
#include "game/screens/base/garage_cells.h"

#include <map>

#include "game/model/analytics/analytic_manager.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/audio_manager.h"
#include "utilities/collections.h"

namespace morvaine {
namespace {

// What the cards remember about one module id. Both fields are checked against the live counts
// before the indexes are believed.
struct Copies {
  int totalCount = 0;  ///< Owned, when the list was written.
  std::vector<int> equippedIndexes;
};

// Lives as long as the process and is not saved, so after a restart the cards begin without a
// record.
std::map<int, Copies>& CopiesById() {
  static std::map<int, Copies> copies;
  return copies;
}

}  // namespace

void GarageModule::Fill(const ModuleId& id, int copy) {
  Fill(id);
  // Must be set before IAmEquipped is asked, which looks this number up.
  _uniqueUndex = copy;
  const bool equipped = IAmEquipped();
  OnEquippedOverlay->SetObjectActive(equipped);
  actionButtonText->SetText(equipped ? "Unequip" : "Equip");
  // A fitted copy stays clickable with no slot free, or it could not be taken out.
  actionButton->SetInteractable(equipped || GotEmptyModuleSlots());
}

std::vector<int>* GarageModule::KnownCopies(int equippedCount) const {
  const auto found = CopiesById().find(mySmartId.index);
  if (found == CopiesById().end()) return nullptr;
  auto& [totalCount, equippedIndexes] = found->second;
  return totalCount == Purchased() && std::ssize(equippedIndexes) == equippedCount
             ? &equippedIndexes
             : nullptr;
}

bool GarageModule::IAmEquipped() const {
  const std::vector<int>* known = KnownCopies(Equipped());
  // Without a usable record the lowest copies count as equipped: with two equipped, copies 0 and
  // 1.
  return known ? std::ranges::count(*known, _uniqueUndex) > 0 : _uniqueUndex < Equipped();
}

void GarageModule::OnClick() {
  // Read once up front, because SetEquipped changes the answer.
  const bool equipped = IAmEquipped();
  if (const auto module = mySmartId.GetEntity(); module && !equipped)
    Analytics().OnModuleEquipp(module->name);
  SetEquipped(Equipped() + (equipped ? -1 : 1));
  AudioSourceExtensions::Play(equipped ? SoundEffects::WeaponEquipped : SoundEffects::WeaponSwapped,
                              0.5f);
}

void GarageModule::SetEquipped(int count) {
  const int old = Equipped();
  MorvaineModuleCellBase::SetEquipped(count);
  if (count == old) return;

  // Clamped before the cast, since a negative count would become a huge size.
  const auto wanted = static_cast<size_t>(std::max(count, 0));
  // The base has already stored the new count, so the record has to be matched against the old
  // one.
  const std::vector<int>* known = KnownCopies(old);
  std::vector<int> copies = known ? *known : std::vector<int>();
  std::erase(copies, _uniqueUndex);
  if (count > old) copies.push_back(_uniqueUndex);

  // The record was unusable, so it is rebuilt around the tapped copy. With three owned, copy 0
  // equipped by default and copy 2 tapped, the list becomes {2, 0}. When unequipping, the tapped
  // copy is left out and the lowest others fill the list.
  if (copies.size() != wanted) {
    copies.assign(count > old ? 1 : 0, _uniqueUndex);
    for (int copy = 0; copy < Purchased() && copies.size() < wanted; ++copy) {
      if (copy != _uniqueUndex) copies.push_back(copy);
    }
  }
  CopiesById()[mySmartId.index] = {Purchased(), std::move(copies)};
}

void EquippedModuleCell::Fill(const ModuleId& id) {
  ModulesListElementBase::Fill(id);
  const auto module = Prototype();
  if (!module) SetName("Empty slot");
  plusIcon->SetEnabled(!module);
  sprite->SetSprite(module ? Assets().GetModuleArt(module) : noModuleIcon);
}

// Does not touch the cards' record. Once the count has dropped, the record's size no longer
// matches and the cards fall back to the lowest copies.
void EquippedModuleCell::OnClick() {
  if (Prototype() && Equipped() > 0) SetEquipped(Equipped() - 1);
}

void EquippedModulesList::Fill() {
  const auto revura = Progression().Revura();
  SetCount(revura ? revura->moduleCapacity : 0);
  for (int i = 0; i < std::ssize(elements); ++i) {
    // The equipped list can be shorter than the vessel's capacity, hence TryGet instead of plain
    // indexing.
    elements[i]->Fill(DeRader::TryGet(Progression().equippedModules, i));
  }
}

}  // namespace morvaine
