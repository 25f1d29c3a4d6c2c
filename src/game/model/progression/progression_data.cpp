/*
 * Loads, resets and saves the player's progress, and answers for the current vessel, its module
 * slots and the research that runs by the wall clock. A load that fails falls back to a reset,
 * which clears the state and then grants the first dungeon and vessel. Choosing a vessel sizes the
 * slot list, so that has to happen before modules are put into slots. Research has no countdown of
 * its own: the stored start is compared with the present time whenever someone asks.
 */
#include "game/model/progression/progression_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/stored_file.h"
#include "game/model/test_bootstrap.h"

namespace morvaine {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, DeRader::kTicksPerSecond>>;

constexpr chrono::local_days kFirstDay{chrono::year(1) / 1 / 1};
// Counted in ticks from the first day, this is the first moment of year 10000, so the last tick
// that may be stored is one less.
constexpr Ticks kEndOfCalendar = chrono::local_days{chrono::year(10000) / 1 / 1} - kFirstDay;

}  // namespace

void RuzedeZezoProgressionData::LoadOrReset() {
  if (!StoredFile::Load(TestBootstrap::SAVE_GAME_SUBFOLDER, *this)) {
    Log::Info("No save file loaded, resetting");
    ResetProgress();
  }
  Screens().LayoutSetDirty();
}

void RuzedeZezoProgressionData::Save() {
  StoredFile::Save(TestBootstrap::SAVE_GAME_SUBFOLDER, *this);
}

void RuzedeZezoProgressionData::DeleteSave() {
  StoredFile::Delete(TestBootstrap::SAVE_GAME_SUBFOLDER);
}

// The flag and the ids must be cleared before InitService runs: it grants the default modules only
// while `firstLaunchDone` is false, and picks the first vessel only when the current id is -1.
void RuzedeZezoProgressionData::ResetProgress() {
  firstLaunchDone = false;
  _unlockedRevuraes.Clear();
  _unlockedDungeons.Clear();
  _unlockedModules.Clear();
  _mobResearched.Clear();
  _mobEncountered.Clear();
  AnalyticManager::ResetAnalytic();
  currentlyResearchedMob.index = -1;
  _tutorialCompleted.clear();
  playerCash = 0;
  playerIconIndex = Random::Range(0, static_cast<int>(Assets().characterIcons.size()));
  for (ModuleId& slot : equippedModules) slot.index = -1;
  revuraReference.index = -1;
  // With the flag cleared, InitService opens the comic instead of saving, so this path itself
  // writes no new file.
  DeleteSave();
  InitService();
}

// Missing content is logged and skipped, so the launch goes on without the grant.
void RuzedeZezoProgressionData::InitService() {
  if (const auto dungeon = DeRader::TryGet(Prototypes().dungeons, 0)) {
    _unlockedDungeons.Set(*dungeon, true);
  } else {
    Log::Error("No Dungeon[0] to unlock");
  }
  if (const auto revura = DeRader::TryGet(Prototypes().revuraes, 0)) {
    GrantStartingRevura(*revura);
  } else {
    Log::Error("No default Revura found");
  }

  Log::Guard([this] {
    SetInTheBase(true);
    Log::Info("First launch done: " + TextOf(firstLaunchDone));
    if (firstLaunchDone) return Save();
    Screens().SetCurrentOverlay(CurrentOverlayWindow::IntroWindow);
    Screens().ToggleComic();
  });
}

// Runs at every launch, so it must not undo the player's choices: a vessel already chosen stays,
// and modules are handed out only until the intro is finished.
void RuzedeZezoProgressionData::GrantStartingRevura(const RevuraPrototype& revura) {
  _unlockedRevuraes.Set(revura, true);
  // Comes before the loop because SetRevura creates the slots that the loop fills.
  if (revuraReference.index == -1) SetRevura(revura);
  if (firstLaunchDone) return;

  for (int i = 0; i < std::ssize(revura.defaultModules); ++i) {
    const ModuleId& module = revura.defaultModules[i];
    if (!module.GetEntity()) {
      Log::Error("Couldn't unlock startup module");
      continue;
    }
    // Sets the count instead of adding to it, so repeated launches before the intro is finished do
    // not pile up copies.
    _unlockedModules.Set(module, 1);
    // A vessel with 4 slots and 5 default modules finds no slot for index 4; that module is owned
    // but not equipped.
    if (ModuleId* slot = DeRader::TryGetObj(equippedModules, i)) *slot = module;
  }
}

void RuzedeZezoProgressionData::SetInTheBase(bool value) {
  inTheSea = !value;
  Screens().LayoutSetDirty();
}

void RuzedeZezoProgressionData::SetRevura(const RevuraPrototype& revura) {
  revuraReference.index = revura.id;
  // The id is resolved again, and the capacity is taken from the prototype found. If none is
  // found, the new id stays and the slots are left as they were.
  const auto known = Revura();
  if (!known) return Log::Error(BwUtils::F("Revura Prototype ID: {0} was null", revura.id));
  DeRader::ForceSetCount(equippedModules, known->moduleCapacity);
}

bool RuzedeZezoProgressionData::operator[](Tutorials tutorial) const {
  return DeRader::TryGet(_tutorialCompleted, static_cast<int>(tutorial));
}

// The enum's number is the index in the stored list, so reordering `Tutorials` would change the
// meaning of existing saves.
void RuzedeZezoProgressionData::SetTutorialCompleted(Tutorials tutorial, bool completed) {
  DeRader::ForceSet(_tutorialCompleted, static_cast<int>(tutorial), completed);
}

ModuleId* RuzedeZezoProgressionData::operator[](const ModuleStateKey& key) {
  return DeRader::TryGetObj(equippedModules, key.index);
}

int RuzedeZezoProgressionData::GetEquippedCount() const {
  return static_cast<int>(std::ranges::count_if(
      equippedModules, [](const ModuleId& slot) { return slot.GetEntity() != nullptr; }));
}

// Compares bare ids without resolving them, so an unset id counts the empty slots.
int RuzedeZezoProgressionData::GetEquippedCount(const ModuleId& module) const {
  return static_cast<int>(std::ranges::count(equippedModules, module.index, &ModuleId::index));
}

// With ids {5, -1, 5, -1}, asking for three of module 5 fills the second slot, and asking for one
// clears the first. When the free slots run out, the loop ends below `value` and no sound is
// played.
void RuzedeZezoProgressionData::SetEqippedCount(const ModuleId& module, int value) {
  Screens().LayoutSetDirty();
  const int id = module.index;  // `module` may be one of the slots
  int count = GetEquippedCount(module);
  if (count == value) return;

  const bool equipping = count < value;
  for (ModuleId& slot : equippedModules) {
    // When equipping, a slot whose id no longer resolves counts as empty and is overwritten.
    if (equipping ? slot.GetEntity() != nullptr : slot.index != id) continue;
    slot.index = equipping ? id : -1;
    count += equipping ? 1 : -1;
    if (count == value) {
      return Screens().PlaySound(
          equipping ? SoundEffects::ItemEquipped : SoundEffects::ItemUnequipped, 0.5f);
    }
  }
}

WallClock::LocalTime RuzedeZezoProgressionData::ResearchStartedTime() const {
  // Ten ticks make a microsecond, so the last digit is dropped: 25 ticks become 2 microseconds.
  return kFirstDay + chrono::floor<chrono::microseconds>(Ticks(researchStartedTime));
}

void RuzedeZezoProgressionData::SetResearchStartedTime(WallClock::LocalTime time) {
  researchStartedTime = Ticks(time - kFirstDay).count();
}

// A research of 60 seconds that started 45 seconds ago gives 15 seconds, and after 70 seconds it
// gives -10. Changing the system clock shifts the result.
chrono::microseconds RuzedeZezoProgressionData::TillTheEndOfResearch() const {
  const auto mob = currentlyResearchedMob.GetEntity();
  if (!mob) return {};
  return chrono::seconds(mob->researchTimeSec) - (WallClock::Now() - ResearchStartedTime());
}

std::string RuzedeZezoProgressionData::TillTheEndOfResearchText() const {
  const chrono::hh_mm_ss left(TillTheEndOfResearch());
  // Whole days are cut off by the remainder: 26 hours, 5 minutes and 9 seconds read "02:05:09".
  return fmt::format("{:02}:{:02}:{:02}", left.hours().count() % 24, left.minutes().count(),
                     left.seconds().count());
}

float RuzedeZezoProgressionData::ResearchProgress() const {
  const auto mob = currentlyResearchedMob.GetEntity();
  if (!mob) return 0;
  const float left = chrono::duration<float>(TillTheEndOfResearch()).count();
  // With 15 of 60 seconds left this is 0.25. The lower bound of 1 prevents a division by zero, and
  // the clamp covers overdue research and a clock that was set back.
  return std::clamp(left / static_cast<float>(std::max(1, mob->researchTimeSec)), 0.0f, 1.0f);
}

bool RuzedeZezoProgressionData::IsResearching() {
  if (!Config().homeBase.enableResearchInBestiary || !currentlyResearchedMob.GetEntity() ||
      _mobResearched[currentlyResearchedMob]) {
    return false;
  }
  if (TillTheEndOfResearch().count() > 0) return true;
  // Asking is what completes the research. The mob stays the current one, but from now on the
  // check above returns false for it.
  _mobResearched.Set(currentlyResearchedMob, true);
  Screens().LayoutSetDirty();
  return false;
}

bool RuzedeZezoProgressionData::IsResearching(const MobId& mob) {
  // The comparison comes first, so asking about another mob cannot complete the current research.
  return mob.SameAs(currentlyResearchedMob) && IsResearching();
}

void RuzedeZezoProgressionData::Fields(JsonFields& field) {
  field("playerCash", playerCash, limits::kTotal);
  field("playerIconIndex", playerIconIndex, limits::kId);
  field("firstLaunchDone", firstLaunchDone);
  field("revuraReference", revuraReference);
  field("equippedModules", equippedModules, limits::kModuleList);
  field("_unlockedRevuraes", _unlockedRevuraes);
  field("_unlockedModules", _unlockedModules);
  field("_unlockedDungeons", _unlockedDungeons);
  field("_tutorialCompleted", _tutorialCompleted, limits::kListById);
  field("buySomthingWithoutExit", buySomthingWithoutExit);
  field("_mobResearched", _mobResearched);
  field("_mobEncountered", _mobEncountered);
  field("_mobDefeated", _mobDefeated);
  field("currentlyResearchedMob", currentlyResearchedMob);
  field("researchStartedTime", researchStartedTime, {0, kEndOfCalendar.count() - 1});
}

}  // namespace morvaine
