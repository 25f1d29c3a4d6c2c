/*
 * Covers the player's progress and the files that keep it: the first launch, saving and loading,
 * damaged or unreadable files, trade, equipment, research, reset and the debug keys. File tests
 * plant something under the save folder, call Relaunch to make a new game read it, and then check
 * the state, the reported errors and what is on disk. Relaunch does not save, so anything meant to
 * survive must be written beforehand. Research tests move the wall clock by hand instead of
 * waiting.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/input.h"
#include "engine/platform/system.h"
#include "engine/scene/scene.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/configuration.h"
#include "game/model/model_fixture.h"
#include "game/model/user_settings.h"

namespace morvaine::test {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using Progress = ModelTest;

// Builds its own game instead of using the fixture, which would already have launched one and
// initialized the SDK. So it can show that the launch itself does this, sends no event and writes
// no file.
TEST(FirstLaunch, GrantsTheStartingKitAndOpensTheComicWithoutWritingAFile) {
  HeadlessGame game;
  game.Launch();
  EXPECT_EQ(JsonFields::Write(game.Progression()),
            R"({"playerCash":0,"playerIconIndex":0,"firstLaunchDone":false,)"
            R"("revuraReference":{"index":0},"equippedModules":[{"index":0},{"index":1}],)"
            R"("_unlockedRevuraes":{"unlocked":[true]},"_unlockedModules":{"purchased":[1,1]},)"
            R"("_unlockedDungeons":{"unlocked":[true]},"_tutorialCompleted":[],)"
            R"("buySomthingWithoutExit":false,"_mobResearched":{"unlocked":[]},)"
            R"("_mobEncountered":{"unlocked":[]},"_mobDefeated":{"purchased":[]},)"
            R"("currentlyResearchedMob":{"index":-1},"researchStartedTime":0})");
  EXPECT_EQ(game.screens->overlay, CurrentOverlayWindow::Comic);
  EXPECT_TRUE(std::filesystem::is_empty(Files::PersistentFolder()));
  EXPECT_FALSE(game.Prototypes().IsUpdating());

  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_TRUE(SocialSdk::Events().empty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("autobattle_")));
}

TEST_F(Progress, ARelaunchRestoresWhatAPauseSaved) {
  Progression().firstLaunchDone = true;
  Progression().SetTutorialCompleted(Tutorials::Garage);
  Progression().researchStartedTime = 638'000'000'000'000'001;  // more digits than a double has
  game->Equip("Bellwether", {"Sun Lance"});
  UserSettings().wantMusic = false;
  const std::string progress = JsonFields::Write(Progression());

  // Coming back from a pause writes nothing; only going into one saves.
  Scene::Get().NotifyPause(false);
  EXPECT_EQ(Stored("SaveGame"), "missing");
  Scene::Get().NotifyPause(true);
  EXPECT_EQ(Stored("UserSettings"), R"({"wantSoundEffects":true,"wantMusic":false})");

  Relaunch();
  EXPECT_EQ(JsonFields::Write(Progression()), progress);
  // Doubles of this size are 128 apart, so the final 1 survives only if the number is read as an
  // integer.
  EXPECT_EQ(Progression().researchStartedTime, 638'000'000'000'000'001);
  EXPECT_FALSE(UserSettings().wantMusic);
  // With firstLaunchDone restored, the comic does not open again.
  EXPECT_EQ(game->screens->overlay, CurrentOverlayWindow::NoOverlayWindow);
}

TEST_F(Progress, AMalformedSaveIsKeptAsideAndNoneOfItIsApplied) {
  // Each ending spoils the save in its own way: a missing brace, a wrong type, or a number outside
  // its range. The last one is the largest unsigned 64-bit value, which a signed field cannot
  // hold.
  const char* const endings[] = {
      R"("playerCash":5)",
      R"("playerCash":"5"})",
      R"("playerCash":2147483647})",
      R"("playerCash":1.5})",
      R"("revuraReference":{"index":2000000000}})",
      R"("equippedModules":[{},{},{},{},{}]})",
      R"("_unlockedModules":{"purchased":[-1]}})",
      R"("_tutorialCompleted":null})",
      R"("researchStartedTime":-9223372036854775808})",
      R"("researchStartedTime":18446744073709551615})",
  };
  int number = 0;
  for (const char* ending : endings) {
    SCOPED_TRACE(ending);
    // A valid field comes before the fault. If fields were applied while reading, it would be true
    // after the failed load.
    const std::string text = std::string(R"({"buySomthingWithoutExit":true,)") + ending;
    Files::Write(PathOf("SaveGame"), text);
    Relaunch();
    // Saving now must not overwrite the copy that was set aside.
    Locator().SaveAll();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SaveGame.txt")));
    EXPECT_FALSE(Progression().buySomthingWithoutExit);
    // The first copy is named SaveGame.bad and the following ones SaveGame.bad2, SaveGame.bad3 and
    // so on, so no earlier copy is replaced.
    EXPECT_EQ(Stored(++number == 1 ? "SaveGame.bad" : "SaveGame.bad" + TextOf(number)), text);
  }
}

TEST_F(Progress, TheOtherMalformedFilesAreKeptAsideToo) {
  for (const std::string name : {"Prototypes", "UserSettings", "Analitics"}) {
    // The text breaks off after valid fields that would empty the mobs or turn the music off if
    // any of them were applied.
    Files::Write(PathOf(name), R"({"mobs":[],"wantMusic":false,)");
  }
  Relaunch();
  // The damaged counters were moved away during the launch, so there is nothing left to load.
  EXPECT_EQ(AnalyticManager::Load(), nullptr);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Prototypes.bad.txt"), HasSubstr("UserSettings.bad.txt"),
                          HasSubstr("Analitics.bad.txt"), HasSubstr("counters")));
  EXPECT_FALSE(Prototypes().mobs.empty());
  EXPECT_TRUE(UserSettings().wantMusic);
}

TEST_F(Progress, AFileThatIsNoneOrTooLargeIsSetAsideWithoutWaitingOrFillingMemory) {
  const Files::Path save = PathOf("SaveGame");
  // Clears the path before planting the next obstacle, since a pipe, a link or a folder may be in
  // the way. Each launch must report one error and begin a new game.
  const auto start = [&](const std::function<void()>& plant) {
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save.parent_path());
    plant();
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SaveGame.txt")));
    EXPECT_FALSE(Progression().firstLaunchDone) << "a new game";
  };
  start([&] { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); });            // would block on open
  start([&] { std::filesystem::create_symlink("/dev/zero", save); });  // would never end
  start([&] { std::filesystem::create_directory(save); });
  start([&] {
    std::ofstream(save).close();
    // One byte over the limit, made by stretching an empty file instead of writing that much data.
    std::filesystem::resize_file(save, Files::kMaxReadSize + 1);
  });
  // The fourth thing set aside is the oversized file, the only regular one of the four.
  EXPECT_EQ(std::filesystem::status(PathOf("SaveGame.bad4")).type(),
            std::filesystem::file_type::regular);
}

TEST_F(Progress, TheFirstReadRemovesWhatAKilledSaveLeftButNotARunningOnesFile) {
  // The temporary name carries the id of the process that is saving. No process is expected to
  // have 99999999, so that file is a leftover, while the test's own id belongs to a running one.
  const Files::Path dead = Files::Path(PathOf("SaveGame")) += ".99999999.tmp";
  const Files::Path alive = Files::Path(PathOf("SaveGame")) +=
      "." + std::to_string(getpid()) + ".tmp";
  Files::Write(dead, "half a save");
  Files::Write(alive, "a save under way");
  Relaunch();
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(alive));
}

TEST_F(Progress, AFolderThatCannotBeWrittenDoesNotStopTheGame) {
  // A plain file where the folder should be makes every save fail. The game has to report that and
  // still play a dungeon to its end.
  Files::Write(Files::PersistentFolder() / "Morvaine", "a file in the folder's place");
  Relaunch();
  EXPECT_TRUE(game->RunDungeon(0));
  Locator().SaveAll();
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(testing::Ge(4)), Each(HasSubstr("Morvaine"))));
}

TEST_F(Progress, BuyingAndSellingMoveTheCash) {
  const ModuleId module(5);
  const RevuraId vessel(2);
  Purchases& modules = Progression()._unlockedModules;
  Unlocks& vessels = Progression()._unlockedRevuraes;
  Progression().playerCash = 30;

  // With 30 in cash, a price of 31 is refused, and a vessel that is not owned cannot be sold.
  EXPECT_FALSE(vessels.TryBuy(vessel, 31));
  EXPECT_FALSE(vessels.TrySell(vessel, 31));
  // Three purchases at 10 use up exactly 30, so the next one fails even at a price of 1.
  EXPECT_TRUE(vessels.TryBuy(vessel, 10) && modules.TryBuy(module, 10) &&
              modules.TryBuy(module, 10));
  EXPECT_FALSE(modules.TryBuy(module, 1));
  EXPECT_EQ(modules[module], 2);
  // The vessel from the starting kit and the one just bought.
  EXPECT_EQ(vessels.Count(), 2);

  EXPECT_TRUE(vessels.TrySell(vessel, 10) && modules.TrySell(module, 10) &&
              modules.TrySell(module, 10));
  // Both copies are gone, so a third sale must fail and leave the cash at 30.
  EXPECT_FALSE(modules.TrySell(module, 10));
  EXPECT_FALSE(vessels[vessel]);
  EXPECT_EQ(Progression().playerCash, 30);
}

TEST_F(Progress, EquippingFillsEmptySlotsAndSoundsOnlyWhenItSucceeds) {
  game->Equip("Brass Heron", {"Harpoon"});
  // Harpoon takes one slot, so only 2 of the 3 requested copies fit. The request falls short and
  // plays no sound.
  Progression().SetEqippedCount(ModuleId(5), 3);
  EXPECT_EQ(Progression().GetEquippedCount(ModuleId(5)), 2);
  // The argument is itself an entry of the list that the call empties. Both copies have to go,
  // which leaves Harpoon alone.
  Progression().SetEqippedCount(Progression().equippedModules[1], 0);
  EXPECT_EQ(Progression().GetEquippedCount(), 1);
  EXPECT_THAT(game->screens->sounds, ElementsAre(SoundEffects::ItemUnequipped));
}

TEST_F(Progress, ResearchRunsOnTheWallClock) {
  const WallClock::LocalTime start{std::chrono::local_days(std::chrono::year(2020) / 1 / 1)};
  const MobId mob(1);
  mob.GetEntity()->researchTimeSec = 3600;
  Progression().SetResearchStartedTime(start);
  Progression().currentlyResearchedMob = mob;
  // The time is kept in steps of 100 nanoseconds since the start of year 1: 737424 days up to
  // 2020, at 864000000000 steps each.
  EXPECT_EQ(Progression().researchStartedTime, 637'134'336'000'000'000);

  Time::SetReal(0);
  // A quarter of the hour has passed. ResearchProgress gives the share that is left, so it reads
  // 0.75, not 0.25.
  WallClock::Set(start + 15min);
  EXPECT_EQ(Progression().TillTheEndOfResearchText(), "00:45:00");
  EXPECT_FLOAT_EQ(Progression().ResearchProgress(), 0.75f);
  EXPECT_TRUE(Progression().IsResearching(mob));
  EXPECT_FALSE(Progression().IsResearching(MobId(2)));

  // The research ended 25 hours and 3 minutes ago. The text drops the sign and the whole day,
  // which leaves "01:03:00".
  WallClock::Set(start + 26h + 3min);
  EXPECT_EQ(Progression().TillTheEndOfResearchText(), "01:03:00");
  // Reaching the end does not mark the mob by itself. The call to IsResearching does, so the same
  // flag is false before it and true after it.
  EXPECT_FALSE(Progression()._mobResearched[mob]);
  EXPECT_FALSE(Progression().IsResearching());
  EXPECT_TRUE(Progression()._mobResearched[mob]);
}

TEST_F(Progress, AResetKeepsOnlyTheDefeatCounts) {
  // Winning the dungeon earns cash, unlocks the next dungeon and writes a save, which gives the
  // reset something to undo.
  game->RunDungeon(0);
  Progression().ResetProgress();
  EXPECT_EQ(Progression().playerCash, 0);
  EXPECT_EQ(Progression()._unlockedDungeons.Count(), 1);
  EXPECT_EQ(Progression()._mobEncountered.Count(), 0);
  EXPECT_EQ(Progression()._mobDefeated[MobId(0)], 1);
  EXPECT_EQ(Analytics().TotalMoney, 0);
  // The reset removes the file too; otherwise the next launch would bring the old progress back.
  EXPECT_EQ(Stored("SaveGame"), "missing");
}

TEST_F(Progress, TheSpeedKeysNeedTheInspectorButtonAndEscapeDoesNot) {
  // Posts the press and the release together, then runs two frames so that the game takes them in.
  const auto press = [](Key key) {
    Input::PostKey(key, true);
    Input::PostKey(key, false);
    StepFrames(2);
  };
  // The speed key must have no effect until showInspectorButton is set, while Escape asks to quit
  // without it.
  press(Key::Digit2);
  press(Key::Escape);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(System::QuitRequested());
  Config().showInspectorButton = true;
  press(Key::Digit2);
  EXPECT_EQ(Time::Scale(), 5);
}

}  // namespace
}  // namespace morvaine::test
