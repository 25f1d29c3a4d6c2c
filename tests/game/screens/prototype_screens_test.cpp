#include "game/game_fixture.h"
#include "game/model/configuration.h"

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
  EXPECT_EQ(player->TextOf("Bellwether/State"), "110$ (Need 110$ more)");
  EXPECT_EQ(player->TextOf("Prototype cash"), "0$");
}

TEST_F(PrototypeScreens, ADungeonIsReorderedTargetedAndWon) {
  Config().combat.canSelectModuleAttack = true;
  Outfit("Lightkeeper", {"Harpoon", "Shock Coil", "Rust Mist"});
  player->Tap("Home/Prototype");
  player->Tap("Dungeons/Kelp Cathedral");
  player->Tap("Dungeons/Lantern Shallows");
  player->Until("Your cards/Harpoon");
  WaitFor(CombatStateEnum::ArrangingCards);
  player->Wait(1);
  EXPECT_THAT(player->TextOf("Prototype combat"),
              AllOf(HasSubstr("Dungeon Lantern Shallows Encounter (1/3)"), HasSubstr("???"),
                    HasSubstr("SKIP")));

  const Vec2 handle = player->Locate("Harpoon/Handle/Icon");
  player->DragAt(handle, handle - Vec2(0, 200));
  EXPECT_EQ(CombatService().GetModulePrototype({1, true})->name, "Harpoon");

  PressOnUntil(*player, [] { return CombatService().IsSelectingTarget(); });
  EXPECT_FALSE(player->Sees("Next turn"));
  PressOnUntil(*player, "Home/Dive");
  EXPECT_EQ(Progression()._unlockedDungeons.Count(), 2);
}

}  // namespace
}  // namespace morvaine::test
