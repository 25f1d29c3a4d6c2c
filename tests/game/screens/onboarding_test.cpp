/*
 * Covers what a new player is led through: the comic, the tutorials that open by themselves, and
 * the help button during combat. Tests that need the comic's first reading use a plain Launch; the
 * others start at home.
 */
#include "game/game_fixture.h"
#include "game/screens/onboarding/comic_window_view.h"

namespace morvaine::test {
namespace {

class Onboarding : public GameTest {
 protected:
  // Page and step, both counted from zero.
  static std::pair<int, int> Place() {
    return {Ui().comic->currentPageId, Ui().comic->CurrentPage()->currentStepId};
  }
};

TEST_F(Onboarding, TheComicPlaysByItselfToItsEndAndAsSlowlyOnAReplay) {
  LaunchAtHome();
  std::vector<double> durations;
  for (int reading = 0; reading < 2; ++reading) {
    player->Tap("Home/Settings");
    player->Tap("Settings/Replay");
    const double start = Time::Now();
    player->Until(
        "the last page", [] { return Ui().comic->IsDone(); }, 300);
    durations.push_back(Time::Now() - start);
    player->Wait(5);
    player->Tap("Comic/Next");
  }
  EXPECT_GT(durations[0], 60);
  // A replay that kept state from the first reading would run faster or end at once.
  EXPECT_NEAR(durations[1], durations[0], 0.5);
  EXPECT_TRUE(player->Sees("Home/Dive"));
}

TEST_F(Onboarding, AButtonTakesTheComicOverAndGoesBackToAPagesLastStep) {
  Launch();
  player->Tap("Comic/Previous");
  // Ten idle seconds show that the tap stopped the automatic play, even with no earlier step to go
  // to.
  player->Wait(10);
  EXPECT_EQ(Place(), std::pair(0, 0));
  player->Tap("Comic/Next");
  player->Tap("Comic/Next");
  EXPECT_EQ(Place(), std::pair(1, 0));
  // The first page has two steps, so going back from (1, 0) lands on (0, 1) and not on (0, 0).
  player->Tap("Comic/Previous");
  EXPECT_EQ(Place(), std::pair(0, 1));
}

TEST_F(Onboarding, ATutorialOpensOnceByItselfAndHoldsForASecond) {
  LaunchAtHome();
  const struct {
    Tutorials tutorial;
    std::vector<const char*> way;
    const char* view;
    float delay;
  } cases[] = {
      {Tutorials::HomeBase, {}, "At home", 2},
      {Tutorials::Garage, {"Home/Dock"}, "In the dock", 1},
      {Tutorials::ShopRevura, {"Back", "Home/Shop", "Tabs/Vessels"}, "Buying a vessel", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    Progression().SetTutorialCompleted(c.tutorial, false);
    for (const char* button : c.way) player->Tap(button);
    // Looks 0.2 seconds before the delay and allows 0.5 from there: a delay of 1 must stay quiet
    // at 0.8 and open by 1.3.
    player->Wait(c.delay - 0.2f);
    EXPECT_FALSE(Ui().IsTutorialShowing());
    player->Until(c.view, 0.5f);
    // This tap comes too early to close the tutorial; the same tap a second later does.
    player->Tap("Tutorials/Help");
    EXPECT_TRUE(Ui().IsTutorialShowing());
    player->Wait(1);
    player->Tap("Tutorials/Help");
    player->Wait(3);
    EXPECT_TRUE(Progression()[c.tutorial]);
    EXPECT_FALSE(Ui().IsTutorialShowing());
  }
}

TEST_F(Onboarding, HelpStopsARoundUntilItIsClosed) {
  LaunchAtHome();
  Dive();
  player->Tap("Combat/Battle");
  player->Tap("Tutorials/Help");
  player->Until("During a round");
  // The log version grows as turns are played, so an unchanged value means that the round stands
  // still.
  const int turns = CombatService().roundLogVersion;
  player->Wait(5);
  EXPECT_EQ(CombatService().roundLogVersion, turns);
  player->Tap("Tutorials/Help");
  player->Until("Combat/Battle");
}

}  // namespace
}  // namespace morvaine::test
