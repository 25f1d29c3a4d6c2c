/*
 * Keeps one side's cards in step with the turn order in the combat model. `FillCards` gives each
 * card a key made of its place in the vector and the side, so the order of `modules` has to match
 * the model's. `MoveModule` changes both together, and the offsets are measured afresh once a
 * frame for the enemy's cards to lean by.
 */
#include "game/screens/combat/reorderable_list.h"

#include "game/model/analytics/analytic_manager.h"
#include "game/model/combat/combat_service.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/combat/combat_screen_manager_base.h"
#include "inspector_gui/krin.h"

namespace morvaine {

void MorvaineReorderableListUiBase::Fill() {
  SetObjectActive(true);
  FillCards(modules);
}

void MorvaineReorderableListUiBase::FillCards(const Cards& cards) {
  elementData.parentList = *this;
  for (int i = 0; i < std::ssize(cards); ++i) {
    elementData.modulePoolKey = {i, !IsEnemyList};
    // The struct is reused with a new key for each card, which keeps its own copy. Cards beyond
    // the pool are filled too, then hidden.
    cards[i]->Fill(elementData);
    cards[i]->SetObjectActive(i < CombatService().poolSize);
  }
}

Ref<MorvainePoolElementBase> MorvaineReorderableListUiBase::operator[](
    const ModulePoolKeyStruct& key) const {
  return DeRader::TryGet(modules, key.index);
}

void MorvaineReorderableListUiBase::MoveModule(const ModulePoolKeyStruct& key, int offset) {
  const auto card = (*this)[key];
  int newIndex = 0;
  // The model decides whether the move is allowed and where it ends; the cards follow only if it
  // succeeds.
  if (card && offset != 0 && CombatService().player.TryMove(key, offset, newIndex)) {
    modules.erase(modules.begin() + key.index);
    // The erase leaves one card fewer, so the index may equal the size: moving card 1 of 5 to
    // place 4 inserts it at the end of the remaining 4.
    modules.insert(modules.begin() + std::min<std::ptrdiff_t>(newIndex, std::ssize(modules)), card);
    Analytics().OnCardSwap(CombatService().DungeonName());
    AudioSourceExtensions::Play(SoundEffects::SoftWoosh);
  }
  // Done even when nothing moved, because the press made the card the last sibling.
  for (int i = 0; i < std::ssize(modules); ++i) modules[i]->rectTransform->SetSiblingIndex(i);
  MorvaineUiSetDirty();
}

float MorvaineReorderableListUiBase::OffsetSign() const {
  if (!IsEnemyList) return 0;
  return CombatService().IsPlayerFirstTurn() ? 1 : -1;
}

float MorvaineReorderableListUiBase::GetWidthOffset() {
  return _widthOffset.Get([this] {
    MorvaineCombatScreenManagerBase& screen = CombatUI();
    // With a cell 200 wide and a stretching of 1, the enemy's cards shift by 20 when the player
    // moves first and by -20 otherwise.
    return OffsetSign() * 0.1f * screen.ModuleCellWidth() * screen.WidthStretching();
  });
}

float MorvaineReorderableListUiBase::GetHeightOffset() {
  return _heightOffset.Get([this] {
    MorvaineCombatScreenManagerBase& screen = CombatUI();
    return OffsetSign() * 0.5f * screen.ModuleCellHeight() * screen.HeightStretching();
  });
}

bool MorvaineReorderableListUiBase::Inspect() {
  const krin::ChangeWatch changed;
  // The side is part of each card's key, so switching it means filling the cards again.
  if (_inspectedOne == -1 && krin::toggleIcon("Is Shifted one", IsEnemyList).nl()) Fill();
  krin::write_List("Modules", modules, _inspectedOne).nl();
  return changed;
}

void MorvaineReordarableListHorisontal::Fill() {
  MorvaineReorderableListUiBase::Fill();
  // These get the same keys as `modules`, so both cards of a position stand for the same module.
  FillCards(flippedModules);
  // The first two stay, since a cell is measured between them.
  for (int i = 2; i < std::ssize(moduleSockets); ++i) {
    moduleSockets[i]->SetObjectActive(i < CombatService().poolSize);
  }
}

}  // namespace morvaine
