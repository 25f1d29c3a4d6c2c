/*
 * Checks that module cards cope with extreme data: a save claiming a huge number of copies, and a
 * mob without any module.
 */
#include "game/game_fixture.h"
#include "game/screens/base/garage.h"
#include "game/screens/base/laboratory_controller.h"
#include "game/screens/base/mob_details.h"

namespace morvaine::test {
namespace {

using ModuleCards = GameTest;

TEST_F(ModuleCards, TheGarageOpensWhateverNumberOfCopiesTheSaveClaims) {
  LaunchAtHome();
  // The second launch must load this count unchanged, yet the garage builds fewer than 100 cards.
  Progression()._unlockedModules.Set(Module("Harpoon"), limits::kMaxTotal);
  Launch();
  ASSERT_EQ(Progression()._unlockedModules[Module("Harpoon")], limits::kMaxTotal);

  player->Tap("Home/Dock");
  EXPECT_THAT(Ui().garage->elements.size(), testing::AllOf(testing::Gt(10u), testing::Lt(100u)));
}

TEST_F(ModuleCards, ACardWithoutAModuleForgetsTheLastName) {
  LaunchAtHome();
  Mob("Snipjaw").GetEntity()->modules.clear();
  Ui().ToggleMobDetails();
  const auto nameOnCard = [&](std::string_view mob) {
    Ui().laboratory->selectedMob = Mob(mob);
    Refresh();
    return Ui().mobDetails->moduleCard->Name->Text();
  };
  // Bristlepuff goes first to leave a name on the shared card, which Snipjaw must then clear.
  EXPECT_EQ(nameOnCard("Bristlepuff"), "Spines");
  EXPECT_EQ(nameOnCard("Snipjaw"), "");
}

}  // namespace
}  // namespace morvaine::test
