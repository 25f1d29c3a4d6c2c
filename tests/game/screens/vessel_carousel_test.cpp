/*
 * Flings the vessel carousel beyond its first and last card and checks in every frame that the end
 * card stays visible and settles in the middle.
 */
#include "game/game_fixture.h"

namespace morvaine::test {
namespace {

using VesselCarousel = GameTest;

TEST_F(VesselCarousel, AFlingPastEitherEndKeepsTheLastCardInView) {
  LaunchAtHome();
  Progression()._unlockedRevuraes.Set(Vessel("Brass Heron"), true);
  Ui().ToggleRevuraWindow();
  player->Wait(1);

  // Dragging right pulls towards the first card, dragging left towards the last. Only the vessel
  // in use reads "equipped".
  const struct {
    float from, to;
    std::string card, button;
  } flings[] = {{20, 520, "Vessels/Minnow", "equipped"}, {520, 20, "Vessels/Brass Heron", "equip"}};
  for (const auto& fling : flings) {
    player->DragAt({fling.from, 530}, {fling.to, 530});
    for (int frame = 0; frame < 120; ++frame) {
      ASSERT_TRUE(player->Sees(fling.card)) << fling.card << " in frame " << frame;
      player->Step();
    }
    EXPECT_NEAR(player->Locate(fling.card).x, 270, 2);
    EXPECT_EQ(player->TextOf("Vessels/Equip"), fling.button);
  }
}

}  // namespace
}  // namespace morvaine::test
