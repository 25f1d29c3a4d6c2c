/*
 * Plays whole stretches of the game through its screens, then compares what the player sees with
 * what the model holds. The tests launch first and only then write cash, health or unlocks
 * straight into the model, to set up situations that play alone would reach slowly. A run starts
 * on the home screen and is pressed on until that screen shows again, which is what lets runs
 * follow each other in one test. Expected earnings are summed from the prototypes.
 */
#include "engine/platform/system.h"
#include "engine/scene/scene.h"
#include "game/game_fixture.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/configuration.h"

namespace morvaine::test {
namespace {

using testing::HasSubstr;

class Playing : public GameTest {
 protected:
  // Sums over encounters and not over distinct mobs, so a mob that is met twice counts twice.
  static int RewardsOf(int dungeon) {
    int sum = 0;
    for (const MobId& mob : Prototypes().dungeons.at(dungeon)->encounters)
      sum += mob.GetEntity()->reward;
    return sum;
  }

  // Needs the home screen to be showing, and returns one second after the battle appears.
  void DiveFromHome() {
    player->Tap("Home/Dive");
    player->Tap("Dungeons/Start");
    player->Until("Combat/Battle");
    player->Wait(1);
  }
};

TEST_F(Playing, FromAnEmptyFolderToTheFirstHomecomingAndARelaunch) {
  Launch();
  while (player->Sees("Comic/Next")) player->Tap("Comic/Next");
  player->Until("Tutorials/Combat basics");
  player->Wait(1.1f);
  player->Tap("Tutorials/Underlay");
  player->Wait(1);

  // Dropping one card on the other reorders them, and the model then has Patch Kit at index 0.
  player->Drag("Your cards/Patch Kit", "Your cards/Harpoon");
  EXPECT_EQ(CombatService().GetModulePrototype({0, true})->name, "Patch Kit");
  // The index counts from 0, so 1 means that the first encounter is over.
  PressOnUntil(*player, [] { return CombatService().dungeonEncounterIndex == 1; });
  player->Until("Tutorials/Turn order");
  PressOnUntil(*player, "Tutorials/At home");
  PressOnUntil(*player, "Home/Dive");
  EXPECT_EQ(player->TextOf("Home/Cowries"), std::to_string(RewardsOf(0)));

  // Launches again over the save just made. The same sum as before shows that the reward was kept
  // and was not paid a second time.
  Launch();
  player->Wait(3);
  EXPECT_EQ(player->TextOf("Home/Cowries"), std::to_string(RewardsOf(0)));
  player->Tap("Home/Dive");
  EXPECT_TRUE(player->Sees("Kelp Cathedral/Start"));
  EXPECT_TRUE(player->Sees("Drowned Foundry/Locked"));
}

TEST_F(Playing, ShoppingFittingAndFightingWithTheNewLoadOut) {
  LaunchAtHome();
  Progression().playerCash = 100;
  player->Tap("Home/Shop");
  player->Tap("Actions/Sell");
  player->Tap("Patch Kit/Trade");
  player->Tap("Harpoon/Trade");
  EXPECT_TRUE(player->Sees("You have no modules to sell."));
  player->Tap("Actions/Buy");
  while (!player->Sees("Shock Coil/Trade")) player->Scroll("Module list/List", -2);
  player->Wait(1);
  player->Tap("Shock Coil/Trade");
  player->Tap("Tabs/Vessels");
  player->Tap("Brass Heron/Trade");
  // Selling brings 12 and 10, which makes 122. Brass Heron costs 40, so 82 less the price of the
  // Shock Coil remains.
  EXPECT_EQ(Progression().playerCash, 100 + 12 + 10 - Module("Shock Coil").GetEntity()->price - 40);
  player->Tap("Shop/Back");

  player->Tap("Home/Dive");
  player->Tap("Dungeons/Start");
  // The old modules are sold and the new one is not fitted yet, so Start brings up this notice
  // instead of a battle, and closing it leaves the player in the base.
  player->Until("Equip something/Close");
  player->Wait(0.2f);
  player->Tap("Equip something/Close");
  player->Wait(3);
  ASSERT_TRUE(Progression().InTheBase());
  player->Tap("Dungeons/Back");

  player->Tap("Home/Dock");
  player->Tap("Garage/Change");
  EXPECT_EQ(player->TextOf("Vessels/Equip"), "equipped");
  // A swipe of 350 to the left brings the next vessel to the middle, which is 270 on a screen 540
  // wide.
  player->DragAt({450, 530}, {100, 530});
  player->Wait(2);
  EXPECT_NEAR(player->Locate("Vessels/Brass Heron").x, 270, 2);
  // Left and Right cancel out, so Equip still applies to Brass Heron, as the battle confirms
  // further down.
  player->Tap("Vessels/Left");
  player->Wait(1);
  player->Tap("Vessels/Right");
  player->Wait(1);
  player->Tap("Vessels/Equip");
  player->Tap("Vessels/Back");
  player->Tap("Shock Coil/Fit");

  player->Tap("Garage/Dive");
  player->Tap("Dungeons/Start");
  player->Until("After shopping/Fight");
  player->Wait(0.2f);
  player->Tap("After shopping/Fight");
  player->Until("Combat/Battle");
  EXPECT_FALSE(player->Sees("After shopping"));
  EXPECT_THAT(player->TextOf("Combat/Player"), HasSubstr("Brass Heron"));

  // The mob's hp and its health in the running fight are separate values. Both are raised, so that
  // the enemy lasts until a target has to be selected.
  CombatService().enemy.mobReff.GetEntity()->hp = 100;
  CombatService().enemy.SetHealth(100);
  PressOnUntil(*player, "Select");
  player->Tap("Select");
  EXPECT_FALSE(CombatService().IsSelectingTarget());
}

TEST_F(Playing, AutoCombatClearsTheLastDungeonAndPaysExactlyItsRewards) {
  LaunchAtHome();
  Analytics().IsHasAutoBattle = true;
  for (const auto& dungeon : Prototypes().dungeons)
    Progression()._unlockedDungeons.Set(*dungeon, true);
  Vessel("Lightkeeper").GetEntity()->hp = 1000;
  Outfit("Lightkeeper", {"Sun Lance", "Torpedo Tube", "Thunder Bell", "Kelp Poultice"});
  DiveFromHome();

  // Each pass switches auto combat on if its label shows, and dismisses a result if there is one.
  // Returning to the base ends the loop.
  while (!Progression().InTheBase()) {
    if (player->Sees("AUTO COMBAT")) player->Tap("Combat/Auto");
    if (player->Sees("Result/Continue")) player->Tap("Result/Continue");
    player->Wait(0.5f);
    // Bounds the loop in game time, as a fight that stalls would otherwise keep it going forever.
    ASSERT_LT(Time::Now(), 3600);
  }
  // An exact match, so a reward that is skipped or paid twice fails alike.
  EXPECT_EQ(Progression().playerCash, RewardsOf(3));
}

TEST_F(Playing, ARunIsLostByHealthOrByRounds) {
  LaunchAtHome();
  // This much health keeps the mob from being beaten, so each dive ends in a defeat.
  Mob("Snipjaw").GetEntity()->hp = 1000;
  const struct {
    int hull;
    const char* reason;
  } cases[] = {{1, "hull gave way"}, {1000, "out of rounds"}};
  // A hull of 1 gives way before the rounds run out, and a hull of 1000 outlasts them. Both runs
  // share one session, so each has to end at home for the next to start.
  for (const auto& c : cases) {
    Progression().Revura()->hp = c.hull;
    DiveFromHome();
    PressOnUntil(*player, "Result/Continue");
    EXPECT_THAT(player->TextOf("Result"), HasSubstr(c.reason));
    PressOnUntil(*player, "Home/Dive");
  }
  // Two lost runs have paid nothing and opened no further dungeon.
  EXPECT_EQ(Progression().playerCash, 0);
  EXPECT_EQ(Progression()._unlockedDungeons.Count(), 1);
}

TEST_F(Playing, TheInspectorOpensEverySectionInTheBaseAndAtSea) {
  LaunchAtHome({.inspector = true});
  for (int place = 0; place < 2; ++place) {
    player->Tap("Inspector");
    for (const char* section :
         {"Test play combat", "UI", "Progression", "Assets", "Config", "Analytics"}) {
      player->Tap(section);
      // Save All belongs to the list of sections. It disappears while a section is open and
      // returns when the second tap closes it.
      EXPECT_FALSE(player->Sees("Save All")) << section;
      player->Tap(section);
      EXPECT_TRUE(player->Sees("Save All")) << section;
    }
    player->Tap("Inspector");
    // Dives only after the first pass, with the inspector closed, so that the second pass finds a
    // battle beneath it.
    if (place == 0) Dive();
  }
}

TEST_F(Playing, NothingPilesUpOverManyRuns) {
  // MORVAINE_RUNS=50 gives the long version.
  const char* wanted = std::getenv("MORVAINE_RUNS");
  const int runs = wanted ? std::atoi(wanted) : 3;
  LaunchAtHome();
  Outfit("Lightkeeper", {"Sun Lance", "Torpedo Tube", "Brine Sprayer", "Kelp Poultice"});
  const auto run = [&] {
    DiveFromHome();
    PressOnUntil(*player, "Home/Dive");
    player->Tap("Home/Dock");
    player->Tap("Garage/Back");
    // Locks what the run has opened, so that each run dives into the same dungeon and the counts
    // stay comparable.
    Progression()._unlockedDungeons.unlocked = {true};
    TakeLog(LogLevel::Info);
  };

  // What is loaded or built once is in place after these runs and does not count as growth.
  for (int warmUp = 0; warmUp < 2; ++warmUp) run();
  const int objects = Scene::Get().ObjectCount();
  const auto bytes = static_cast<int64_t>(System::Memory().allocated);
  for (int i = 0; i < runs; ++i) run();
  // Lists keep the cells of the longest content that they last showed, so the count may waver.
  EXPECT_NEAR(Scene::Get().ObjectCount(), objects, 60);
  // Signed, because memory can also shrink, and an unsigned difference would then wrap to a huge
  // number.
  const int64_t growth = static_cast<int64_t>(System::Memory().allocated) - bytes;
  RecordProperty("growth", std::to_string(growth));
  // The limit of 1 MiB covers all runs together: about 350 KB for each of 3 runs, but only about
  // 21 KB for each of 50.
  EXPECT_LT(growth, 1 << 20);
}

}  // namespace
}  // namespace morvaine::test
