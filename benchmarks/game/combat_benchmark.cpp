/*
 * Plays one fight after another in a headless game and reports how many fit into a second.
 */
#include "comparison.h"
#include "engine/core/random.h"
#include "support/headless_game.h"

namespace morvaine::bench {
namespace {

/// The longest kind of fight, four modules a side, from the boss's arrival to the result.
void FightTheLastBoss(benchmark::State& state) {
  // Seeded on each call, so repetitions start from the same random state.
  Random::Seed(1);
  test::HeadlessGame game;
  game.Equip("Lightkeeper", {"Pressure Boiler", "Shock Coil", "Auger Drill", "Kelp Poultice"});
  game.Progression().SetInTheBase(false);
  RuzedeZezoService& combat = game.CombatService();
  combat.enemy.mobReff = game.Named<MobId>("The Lightless");

  for ([[maybe_unused]] auto iteration : state) {
    game.screens->sounds.clear();
    game.screens->statusNumbers.clear();
    combat.player.ResetCharacter();
    combat.StartMobCombat();
    game.StepUntil([&] { return game.screens->overlay == CurrentOverlayWindow::CombatResult; });
    // Without this the next `StepUntil` would find the old result and end at once.
    game.screens->overlay = CurrentOverlayWindow::NoOverlayWindow;
  }
}

// Turns seconds a fight into fights a second: 0.004 prints as 250.
const Comparison kEncounters =
    Figure("encounters", "a second", [] { return 1 / TimeOf(FightTheLastBoss)(); });

}  // namespace
}  // namespace morvaine::bench
