/*
 * Taps through the windows of the home base, from the dock and the shop to the bestiary, the
 * laboratory and the settings, and checks their texts against the player's progress. Tests put
 * money, modules and encounters straight into the progress before they open the window concerned.
 * A second Launch() in a test stands for closing the game and coming back, so what is read after
 * it has been saved and loaded. Research runs on the wall clock, which some tests set themselves.
 */
#include "engine/platform/social_sdk.h"
#include "game/game_fixture.h"
#include "game/screens/base/laboratory_controller.h"
#include "game/screens/base/shop_cells.h"
#include "game/screens/onboarding/tutorial_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class BaseWindows : public GameTest {
 protected:
  void SetUp() override { LaunchAtHome(); }

  // Waits a moment beyond the first sight of the close button, so that the next tap meets a
  // settled panel. CloseDetails does the same after closing.
  void OpenDetails(std::string_view button) {
    player->Tap(button);
    player->Until("Module details/Close");
    player->Wait(0.2f);
  }
  void CloseDetails() {
    player->Tap("Module details/Close");
    player->Wait(0.2f);
  }
};

TEST_F(BaseWindows, TheGarageMarksTheCopyThatWasTapped) {
  Outfit("Lightkeeper", {"Harpoon", "Harpoon", "Harpoon"});
  player->Tap("Home/Dock");
  // Copies count from 0 here but from 1 in the names of the buttons. The text is what the next tap
  // would do, so "Equip" marks a copy that is now taken out.
  const auto tap = [&](int copy) {
    player->Tap("Fit#" + std::to_string(copy + 1));
    return player->TextOf("Fit#1") + " " + player->TextOf("Fit#2") + " " + player->TextOf("Fit#3");
  };
  // No list of copies exists yet, so the first tap builds one.
  EXPECT_EQ(tap(0), "Equip Unequip Unequip");
  // The first copy is already out and the third follows. The next tap refits the first, which
  // leaves the second and the third fitted.
  EXPECT_EQ(tap(2), "Equip Unequip Equip");
  EXPECT_EQ(tap(0), "Unequip Unequip Equip");

  EXPECT_EQ(player->TextOf("Berth/Side/Hint"), "Tap a module to take it out");
  player->Tap("Slots/Harpoon");
  // Two copies were fitted, and a tap on a slot takes out one. The second tap empties the vessel,
  // and the hint changes with it.
  EXPECT_EQ(Progression().GetEquippedCount(), 1);
  player->Tap("Slots/Harpoon");
  EXPECT_EQ(player->TextOf("Berth/Side/Hint"), "Tap Equip below to fit a module");
  OpenDetails("Owned/Info");
  EXPECT_FALSE(player->Sees("Module details/Trade"));
}

TEST_F(BaseWindows, TheShopNeverSellsWhatIsFittedOrWhatIsNotThere) {
  Outfit("Bellwether", {"Harpoon", "Harpoon"});
  Progression()._unlockedRevuraes.Set(Vessel("Brass Heron"), true);
  player->Tap("Home/Shop");
  EXPECT_EQ(player->TextOf("Harpoon/Trade/Verb"), "Buy");
  player->Tap("Actions/Sell");
  OpenDetails("Harpoon/Info");
  EXPECT_EQ(player->TextOf("Module details/Trade/Verb"), "Sell");
  EXPECT_EQ(player->TextOf("Module details/Name"), "Harpoon x2");
  player->Tap("Module details/Trade");
  // Both copies were fitted, so selling one also takes it out of its slot.
  EXPECT_EQ(Progression().GetEquippedCount(), 1);
  EXPECT_EQ(player->TextOf("Module details/Name"), "Harpoon x1");
  player->Tap("Module details/Trade");
  // The last copy is gone, and the panel says so.
  EXPECT_EQ(player->TextOf("Module details/Name"), "Harpoon");
  EXPECT_FALSE(Ui().moduleDetailsWindow->button->Interactable());
  // Noted before a tap on the disabled button, which must neither pay nor report anything.
  const uint64_t events = SocialSdk::EventCount();
  player->Tap("Module details/Trade");
  EXPECT_EQ(Progression().playerCash, 20);
  EXPECT_EQ(SocialSdk::EventCount(), events);
  CloseDetails();

  player->Tap("Tabs/Vessels");
  player->Tap("Minnow/Trade");
  player->Tap("Bellwether/Trade");
  EXPECT_EQ(Progression().Revura()->name, "Brass Heron");
  EXPECT_EQ(Progression()._unlockedRevuraes.Count(), 2);
}

TEST_F(BaseWindows, TheShopRefusesWhatIsTooDearAndStopsAtTenCopies) {
  Progression().playerCash = 10;
  // One short of the limit, so the single purchase below reaches it and the shop stops listing the
  // module.
  Progression()._unlockedModules.Set(Module("Harpoon"), 9);
  player->Tap("Home/Shop");
  player->Tap("Patch Kit/Trade");
  EXPECT_EQ(Progression().playerCash, 10);
  player->Tap("Harpoon/Trade");
  EXPECT_FALSE(player->Sees("Module list/Harpoon"));

  Progression().playerCash = 30;
  OpenDetails("Sonar Lens/Info");
  EXPECT_THAT(player->TextOf("Module details/Rule"), HasSubstr("starts armed"));
  player->Tap("Module details/Trade");
  EXPECT_EQ(player->TextOf("Module details/Name"), "Sonar Lens x1");
  // The lens costs 25 of the 30, and the 5 left do not buy another.
  EXPECT_FALSE(Ui().moduleDetailsWindow->button->Interactable()) << "5 cowries are left";
}

TEST_F(BaseWindows, AResearchEndsWhileTheGameIsClosed) {
  // A fixed start keeps the countdown independent of the real date.
  WallClock::Set(std::chrono::local_days(2025y / 1 / 1));
  Progression()._mobEncountered.Set(Mob("Old Clatter"), true);
  EXPECT_TRUE(player->Sees("Bestiary/Attention"));
  player->Tap("Home/Bestiary");
  player->Tap("Old Clatter");
  player->Tap("Start research");
  player->Wait(1.5f);
  EXPECT_EQ(player->TextOf("Mob details/Research"), "00:01:58");

  // The hour passes between two launches, so the research can only be finished by comparing times,
  // not by counting frames.
  WallClock::Set(WallClock::Now() + 1h);
  Launch();
  player->Tap("Home/Laboratory");
  EXPECT_EQ(player->TextOf("Laboratory/Old Clatter/Status"), "Researched");
  player->Tap("Laboratory/Back");
  player->Tap("Home/Bestiary");
  player->Tap("Old Clatter");
  EXPECT_FALSE(player->Sees("Start research"));
  player->Tap("Tabs/Shell Mend");
  OpenDetails("Mob details/Info");
  EXPECT_EQ(player->TextOf("Module details/Description"), Module("Shell Mend").GetEntity()->desc);
}

TEST_F(BaseWindows, TheLaboratoryCountsDownToResearched) {
  WallClock::Set(std::chrono::local_days(2025y / 1 / 1));
  Progression()._mobEncountered.Set(Mob("Snipjaw"), true);
  player->Tap("Home/Laboratory");
  player->Tap("Snipjaw");
  player->Wait(1);
  player->Tap("Start research");
  EXPECT_EQ(player->TextOf("Details/Status"), "Researching");
  // Longer than this mob's research takes, without a relaunch this time.
  player->Wait(61);
  EXPECT_EQ(player->TextOf("Details/Status"), "Researched");
}

TEST_F(BaseWindows, TheSelectedModuleTabSurvivesAMobWithoutModules) {
  // Empties the list in the shared prototype. Showing this mob first must not leave a selected tab
  // that the next mob's modules cannot be shown with.
  Mob("Snipjaw").GetEntity()->modules.clear();
  Ui().ToggleMobDetails();
  for (const char* mob : {"Snipjaw", "Bristlepuff"}) {
    Ui().laboratory->selectedMob = Mob(mob);
    Refresh();
  }
  EXPECT_TRUE(player->Sees("Mob details/Module/Spines"));
}

TEST_F(BaseWindows, AResearchThatEndsUnderATutorialIsDoneWhenItCloses) {
  Progression()._mobEncountered.Set(Mob("Snipjaw"), true);
  player->Tap("Home/Laboratory");
  player->Tap("Snipjaw");
  player->Wait(1);
  player->Tap("Start research");
  // The tutorial holds the laboratory's refill back: the research must not ask for one in every
  // frame meanwhile, which the game would report.
  Ui().tutorialMgmt->ToggleOverlay();
  player->Until("Tutorials/Underlay");
  // The research runs out while the tutorial still covers the laboratory. Both texts are read
  // right after the tap that closes it.
  player->Wait(65);
  player->Tap("Tutorials/Underlay");
  EXPECT_EQ(player->TextOf("Details/Status"), "Researched");
  EXPECT_EQ(player->TextOf("Laboratory/Snipjaw/Status"), "Researched");
}

TEST_F(BaseWindows, SettingsAndTheAvatarSurviveARelaunch) {
  player->Tap("Home/Settings");
  player->Tap("Settings/Music");
  // Starts from a known avatar, so that the third choice, index 2, is a change.
  Progression().playerIconIndex = 0;
  player->Tap("Settings/Avatar");
  player->Tap("Avatars/Choice#3");
  // The first tap only selects and leaves the window open; the second on the same avatar closes
  // it.
  EXPECT_TRUE(player->Sees("Avatars"));
  player->Tap("Avatars/Choice#3");
  EXPECT_FALSE(player->Sees("Avatars"));

  Launch();
  player->Tap("Home/Settings");
  // Only the music was switched, so the sound effects must come back still on.
  EXPECT_EQ(player->TextOf("Settings/Music"), "Music | Off");
  EXPECT_EQ(player->TextOf("Settings/Sound effects"), "Sound effects | On");
  EXPECT_EQ(Progression().playerIconIndex, 2);
}

}  // namespace
}  // namespace morvaine::test
