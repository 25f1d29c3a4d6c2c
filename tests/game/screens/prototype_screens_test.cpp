/*
 * Plays the game through the prototype screens, which SetUp enables with the debug combat option.
 * The tests buy and equip from the details panel, listen to the mixed sound of a purchase, and win
 * a whole dungeon. Cash and configuration are set before the screen is opened.
 */
#include "game/game_fixture.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/user_settings.h"
#include "support/mix_level.h"

namespace morvaine::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class PrototypeScreens : public GameTest {
 protected:
  void SetUp() override { LaunchAtHome({.debugCombat = true}); }
};

TEST_F(PrototypeScreens, TheDetailsOfferWhatIsPossibleAndFollowEachChange) {
  Progression().playerCash = 50;
  player->Tap("Home/Prototype");
  // Returns the actions offered after the tap, so each expectation checks the refresh as well as
  // the rule.
  const auto act = [&](const char* button) {
    player->Tap(button);
    return player->TextOf("Details/Actions");
  };
  EXPECT_EQ(act("Modules/Harpoon"), "Buy | Unequip");
  EXPECT_EQ(act("Details/Buy"), "Buy | Sell | Unequip");
  EXPECT_EQ(player->TextOf("Harpoon/State"), "Equipped 1/2");
  EXPECT_EQ(act("Details/Unequip"), "Buy | Sell | Equip");
  EXPECT_EQ(act("Vessels/Brass Heron"), "Buy");
  EXPECT_EQ(act("Details/Buy"), "Sell | Equip");
  // The purchases have used up the 50, so the full price of 110 is lacking.
  EXPECT_EQ(player->TextOf("Bellwether/State"), "110$ (Need 110$ more)");
  EXPECT_EQ(player->TextOf("Prototype cash"), "0$");
}

TEST_F(PrototypeScreens, OnlyAVesselThatIsPaidForRingsTheTill) {
  // Nothing sounds but the purchase, as a long steady level, so the mix tells how often it played.
  UserSettings().wantMusic = false;
  Assets().clickSounds.clear();
  for (auto& sound : Assets().sounds) sound.clip = nullptr;
  Assets().sounds.at(static_cast<size_t>(SoundEffects::ItemBought)).clip =
      SteadyClip("Steady", 0.2f);
  // Enough for Brass Heron but not for Bellwether at 110, so the first attempt must leave both the
  // cash and the silence untouched.
  Progression().playerCash = 50;
  player->Tap("Home/Prototype");
  player->Wait(2);
  ASSERT_TRUE(Audio::Open());

  player->Tap("Vessels/Bellwether");
  player->Tap("Details/Buy");
  EXPECT_EQ(Progression().playerCash, 50);
  EXPECT_NEAR(MixLevel(), 0, 0.01f);

  player->Tap("Vessels/Brass Heron");
  player->Tap("Details/Buy");
  // Two plays of the 0.2 clip at half volume add up to 2 x 0.5 x 0.2 = 0.2.
  EXPECT_NEAR(MixLevel(), 0.2f, 0.01f) << "twice, at half volume";
  Audio::Close();
}

TEST_F(PrototypeScreens, ADungeonIsReorderedTargetedAndWon) {
  Config().combat.canSelectModuleAttack = true;
  Outfit("Lightkeeper", {"Harpoon", "Shock Coil", "Rust Mist"});
  player->Tap("Home/Prototype");
  // This tap must not start Kelp Cathedral: the next one still has to find the list, and the
  // combat title names Lantern Shallows.
  player->Tap("Dungeons/Kelp Cathedral");
  player->Tap("Dungeons/Lantern Shallows");
  player->Until("Your cards/Harpoon");
  WaitFor(CombatStateEnum::ArrangingCards);
  player->Wait(1);
  EXPECT_THAT(player->TextOf("Prototype combat"),
              AllOf(HasSubstr("Dungeon Lantern Shallows Encounter (1/3)"), HasSubstr("???"),
                    HasSubstr("SKIP")));

  const Vec2 handle = player->Locate("Harpoon/Handle/Icon");
  player->DragAt(handle, player->Locate("Shock Coil/Handle/Icon") - Vec2(0, 5));
  // Dropped at Shock Coil's handle, Harpoon moves from position 0 to 1.
  EXPECT_EQ(CombatService().GetModulePrototype({1, true})->name, "Harpoon");

  PressOnUntil(*player, [] { return CombatService().IsSelectingTarget(); });
  // A turn cannot be advanced while a target is still to be chosen.
  EXPECT_FALSE(player->Sees("Next turn"));
  PressOnUntil(*player, "Home/Dive");
  // Winning the dungeon unlocks one more, which makes two.
  EXPECT_EQ(Progression()._unlockedDungeons.Count(), 2);
}

}  // namespace
}  // namespace morvaine::test
