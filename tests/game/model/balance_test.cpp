// Seeded runs of the shipped content under the real rules. The players here never arrange their
// cards or choose a target, so a person does somewhat better.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "game/model/model_fixture.h"

namespace morvaine::test {
namespace {

class Balance : public ModelTest {
 protected:
  int PercentCleared(int dungeon, int runs = 200) {
    int cleared = 0;
    for (int run = 0; run < runs; ++run) cleared += game->RunDungeon(dungeon);
    TakeLog(LogLevel::Info);
    return cleared * 100 / runs;
  }

  /// Sells everything, buys the dearest vessel that costs at most half of the proceeds, and fills
  /// each slot in turn with the dearest new module within its share of the rest.
  void GoShopping() {
    int cash = Progression().playerCash + Progression().Revura()->price;
    for (const ModuleId& slot : Progression().equippedModules) {
      if (slot.GetEntity()) cash += slot.GetEntity()->price;
    }
    auto vessel = Prototypes().revuraes.front();
    for (const auto& offer : Prototypes().revuraes) {
      if (offer->price <= cash / 2) vessel = offer;
    }
    cash -= vessel->price;

    std::vector<std::string> modules;
    for (int slots = vessel->moduleCapacity; slots > 0; --slots) {
      std::shared_ptr<ModulePrototype> best;
      for (const auto& offer : Prototypes().modules) {
        const bool isNew = std::ranges::count(modules, offer->name) == 0;
        if (isNew && offer->price > 0 && offer->price <= cash / slots) best = offer;
      }
      if (!best) continue;
      cash -= best->price;
      modules.push_back(best->name);
    }
    game->Equip(vessel->name, modules);
    Progression().playerCash = cash;
  }
};

TEST_F(Balance, TheStartingVesselClearsTheFirstDungeonButNotTheLast) {
  EXPECT_GE(PercentCleared(0), 90);
  EXPECT_LT(PercentCleared(3), 5);
}

// An early load-out clears dungeon 1 but not 2, a middle one has a fair chance at 2 and none at 3,
// and each of three late ones wins 3 often but not always. Even the strongest load-out known loses
// now and then. A rate between the ends needs more runs.
TEST_F(Balance, EachStageOfLoadOutIsAStepTowardsTheNextDungeon) {
  struct LoadOut {
    std::string vessel;
    std::vector<std::string> modules;
  };
  const LoadOut early{"Brass Heron", {"Brine Sprayer", "Ink Pot", "Shock Coil"}};
  const LoadOut middle{"Bellwether", {"Flywheel", "Tangle Net", "Rust Mist"}};
  // Three ways to win, which share at most one module with each other.
  const LoadOut stunning{"Lightkeeper",
                         {"Thunder Bell", "Shock Coil", "Sun Lance", "Torpedo Tube"}};
  const LoadOut shielded{"Lightkeeper", {"Rust Mist", "Ink Pot", "Tangle Net", "Sun Lance"}};
  const LoadOut boosted{"Lightkeeper",
                        {"Pressure Boiler", "Tangle Net", "Auger Drill", "Kelp Poultice"}};
  const LoadOut strongest{"Lightkeeper",
                          {"Pressure Boiler", "Rust Mist", "Tangle Net", "Sun Lance"}};

  const struct {
    std::string_view name;
    const LoadOut& loadOut;
    int dungeon, runs, least, most;  ///< Bounds in percent of runs cleared.
  } cases[] = {
      {"early", early, 1, 20, 70, 100},      {"early", early, 2, 20, 0, 10},
      {"middle", middle, 2, 40, 15, 70},     {"middle", middle, 3, 20, 0, 4},
      {"stunning", stunning, 3, 40, 40, 95}, {"shielded", shielded, 3, 40, 40, 95},
      {"boosted", boosted, 3, 40, 40, 95},   {"strongest", strongest, 3, 100, 80, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " in dungeon " << c.dungeon);
    game->Equip(c.loadOut.vessel, c.loadOut.modules);
    Random::Seed(1);
    const int cleared = PercentCleared(c.dungeon, c.runs);
    EXPECT_GE(cleared, c.least);
    EXPECT_LE(cleared, c.most);
  }
}

TEST_F(Balance, BuyingAndRetryingFinishesTheGame) {
  for (int seed = 1; seed <= 30; ++seed) {
    Random::Seed(seed);
    Progression().ResetProgress();
    int runs = 0;
    for (int dungeon = 0; dungeon < 4 && runs < 100; ++runs) {
      dungeon += game->RunDungeon(dungeon);
      GoShopping();
    }
    EXPECT_GE(runs, 10) << "seed " << seed;
    EXPECT_LE(runs, 20) << "seed " << seed;
  }
}

TEST_F(Balance, EveryRowIsWholeAndEveryActionTypeIsForSale) {
  using Action = ModuleActionPrototype;
  std::set<std::tuple<Stat, Action::EffectType, bool>> typesForSale;
  for (const auto& module : Prototypes().modules) {
    SCOPED_TRACE(module->name);
    ASSERT_EQ(module->GetEffectsAndKeys().size(), 2u);
    const auto ultimate = module->effects[1].GetEntity();
    const bool isStatus = ultimate->effectType == Action::EffectType::statusEffect;
    EXPECT_EQ(ultimate->statusEffectTurns > 0, isStatus);
    EXPECT_NE(ultimate->valueMin, 0);
    if (ultimate->stat == Stat::health) {
      EXPECT_LE(ultimate->moduleTargeting, Action::ModuleTargeting::MyCurrentModule);
    }
    if (module->price > 0) {
      typesForSale.emplace(ultimate->stat, ultimate->effectType, ultimate->IsPositive());
    }
  }
  EXPECT_EQ(typesForSale.size(), 11u);

  for (const auto& mob : Prototypes().mobs) {
    for (const ModuleId& module : mob->modules) EXPECT_TRUE(module.GetEntity()) << mob->name;
  }
}

}  // namespace
}  // namespace morvaine::test
