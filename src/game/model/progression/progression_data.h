#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "game/model/content/mob_prototype.h"
#include "game/model/content/module_prototype.h"
#include "game/model/content/revura_prototype.h"
#include "game/model/progression/ownership.h"

namespace morvaine {

/// The save game.
class RuzedeZezoProgressionData final : public MorvaineAssetBase {
 public:
  enum class Tutorials { HomeBase, ShopRevura, Garage, CombatBasics, CombatArrangeView };

  RuzedeZezoProgressionData() : MorvaineAssetBase("Progression") {}

  /// Resets the progress when the file is missing or malformed; a malformed one is kept beside it.
  void LoadOrReset();
  void Save();
  void DeleteSave();
  /// Starts anew as at a first launch. The defeat counts stay.
  void ResetProgress();
  /// The launch setup: grants what every player has and enters the base. Then it saves or, until
  /// `firstLaunchDone` is set, opens the intro comic.
  void InitService();

  bool InTheBase() const { return !inTheSea; }
  /// Marks the UI dirty.
  void SetInTheBase(bool value);

  /// The current vessel; null when its id does not resolve.
  std::shared_ptr<RevuraPrototype> Revura() const { return revuraReference.GetEntity(); }
  /// Also gives `equippedModules` the vessel's number of slots.
  void SetRevura(const RevuraPrototype& revura);

  /// Whether a tutorial has been completed.
  bool operator[](Tutorials tutorial) const;
  void SetTutorialCompleted(Tutorials tutorial, bool completed = true);

  /// The slot at the key's index, or null.
  ModuleId* operator[](const ModuleStateKey& key);
  /// The slots that hold a module.
  int GetEquippedCount() const;
  int GetEquippedCount(const ModuleId& module) const;
  /// Fills empty slots with the module, or takes it out, from the front until it is in `value`.
  void SetEqippedCount(const ModuleId& module, int value);

  WallClock::LocalTime ResearchStartedTime() const;
  void SetResearchStartedTime(WallClock::LocalTime time);
  /// Negative once the time is up; zero when no mob is under research.
  std::chrono::microseconds TillTheEndOfResearch() const;
  /// "hh:mm:ss", without sign and days.
  std::string TillTheEndOfResearchText() const;
  /// Runs from 1 at the start down to 0.
  float ResearchProgress() const;
  /// The first call after the time is up marks the mob as researched.
  bool IsResearching();
  bool IsResearching(const MobId& mob);

  void OnBuySomething() { buySomthingWithoutExit = true; }
  void OnSellSomething() { buySomthingWithoutExit = true; }
  void WatchNotifyAfterBuy() { buySomthingWithoutExit = false; }

  void Fields(JsonFields& field);
  bool Inspect() override;

  std::int32_t playerCash = 0;       ///< Cowries.
  std::int32_t playerIconIndex = 0;  ///< Into the catalogue's `characterIcons`; may be outside it.
  bool firstLaunchDone = false;      ///< The intro comic has been read to its end.
  RevuraId revuraReference;
  std::vector<ModuleId> equippedModules;  ///< One for each slot; an unset id is an empty slot.
  Unlocks _unlockedRevuraes;
  Purchases _unlockedModules;
  Unlocks _unlockedDungeons;
  std::vector<bool> _tutorialCompleted;
  bool buySomthingWithoutExit = false;  ///< Since the last dungeon start.
  Unlocks _mobResearched;
  Unlocks _mobEncountered;
  Purchases _mobDefeated;
  MobId currentlyResearchedMob;
  /// Local time, in units of 100 ns since the start of year 1.
  std::int64_t researchStartedTime = 0;
  bool inTheSea = false;  ///< Not stored: every launch starts in the base.

 private:
  void GrantStartingRevura(const RevuraPrototype& revura);
};

using Tutorials = RuzedeZezoProgressionData::Tutorials;
MORVAINE_ENUM_NAMES(Tutorials, HomeBase, ShopRevura, Garage, CombatBasics, CombatArrangeView);

}  // namespace morvaine
