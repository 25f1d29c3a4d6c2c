/*
 * Exercises the frame around the screens: which overlay window is current, the harbour's
 * buildings, the guard against constant layout updates, and small animated widgets. Overlay tests
 * call the toggles directly and read the current window. Widget tests build their own nodes on the
 * main canvas and bind the fields that the component needs before time runs.
 */
#include "engine/ui/builder.h"
#include "game/game_fixture.h"
#include "game/screens/base/home_base_controller.h"
#include "game/screens/widgets/combat_events_log.h"
#include "game/screens/widgets/flying_text_controller.h"
#include "game/screens/widgets/hiders.h"

namespace morvaine::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using Overlay = CurrentOverlayWindow;

class Shell : public GameTest {
 protected:
  void SetUp() override { LaunchAtHome(); }
  static UiNode Canvas() { return UiNode(Ui().mainCanvas->GetObject()); }
};

TEST_F(Shell, DetailWindowsCloseBackToTheirOwnersAndTheGateLocksTheWayOut) {
  // The first toggle opens the window and the second closes it, which leads to the owner and not
  // to the bare harbour.
  Ui().ToggleMobDetails();
  Ui().ToggleMobDetails();
  EXPECT_EQ(Ui().currentOverlay, Overlay::Bestiary);
  Ui().ToggleRevuraWindow();
  Ui().ToggleRevuraWindow();
  EXPECT_EQ(Ui().currentOverlay, Overlay::Garage);

  // Once a dungeon has started, neither toggle may change the current overlay, so it stays at the
  // garage.
  CombatService().StartDungeon(DungeonId(0));
  Ui().ToggleDungeonWindow();
  Ui().ToggleComic();
  EXPECT_EQ(Ui().currentOverlay, Overlay::Garage);
}

TEST_F(Shell, EveryBuildingOfTheHarbourOpensItsWindowFromTheMiddleOfItsNamePlate) {
  // The dock's plate hangs over a corner of the sea gate.
  const struct {
    std::string_view building;
    Overlay window;
  } cases[] = {
      {"Dock", Overlay::Garage},
      {"Shop", Overlay::Shop},
      {"Laboratory", Overlay::Laboratory},
  };
  for (const auto& c : cases) {
    const SceneObject* plate = Ui().homeBase->GetObject().Find(c.building)->Find("Plate");
    player->TapAt(Ui().GetScreenPos(RectTransform::Of(*plate)));
    player->Wait(0.3f);
    EXPECT_EQ(Ui().currentOverlay, c.window) << c.building;
    // Back to no window, so that the next plate is uncovered and can be tapped.
    Ui().currentOverlay = Overlay::NoOverlayWindow;
    Refresh();
  }
}

TEST_F(Shell, MarkingTheUiDirtyInEveryFrameIsReportedOnce) {
  // Marks the layout once per frame and hands over the errors logged in that stretch. The streak
  // carries over between calls unless a frame passes without a mark.
  const auto spam = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Ui().LayoutSetDirty();
      player->Step();
    }
    return TakeErrors();
  };
  EXPECT_THAT(spam(99), SizeIs(0));
  // This unmarked frame ends the streak of 99, so the following 101 frames count from one and pass
  // 100 once.
  player->Step();
  EXPECT_THAT(spam(101), ElementsAre("100 Conequtive updates. Spmming Set Dirty somewhere?"));
  // No frame lies between, so these 50 continue the same streak from 101 to 151 and bring the
  // other message.
  EXPECT_THAT(spam(50), testing::AllOf(SizeIs(9), Each("100 at a time, that is a lot")));
}

TEST_F(Shell, AMissingDungeonEndsTheFirstComicAtHomeWithAPopUp) {
  Progression().firstLaunchDone = false;
  // With no encounters there is nothing to start when the second toggle closes the comic, so the
  // game falls back to the harbour and tells the player.
  Prototypes().dungeons.front()->encounters.clear();
  Ui().ToggleComic();
  Ui().ToggleComic();
  player->Until("Pop-up/OK");
  player->Tap("Pop-up/OK");
  EXPECT_FALSE(player->Sees("Pop-up"));
  EXPECT_EQ(Ui().currentOverlay, Overlay::NoOverlayWindow);
  EXPECT_TRUE(Progression().InTheBase());
}

TEST_F(Shell, AHiderDeactivatesItsPanelOnlyOnceItIsHidden) {
  const UiNode panel = Canvas().Button("Panel");
  auto& hider = panel.Add<CombatButtonsController>();
  panel.Bind(hider.buttons);
  hider.targetOffset = {0, -500};

  hider.SetVisible(false);
  // The buttons stop reacting at once, while the slide itself takes about a second: still running
  // at 0.9, over at 1.1.
  EXPECT_FALSE(hider.buttons[0]->IsInteractable());
  player->Wait(0.9f);
  EXPECT_TRUE(hider.IsRunning());
  player->Wait(0.2f);
  EXPECT_FALSE(hider.IsRunning());

  hider.SetVisible(true);
  player->Wait(1.1f);
  EXPECT_EQ(panel.GetRectTransform().AnchoredPosition(), Vec2(0));
}

TEST_F(Shell, TheEventLogReusesItsOldestCellAndSlidesBack) {
  const UiNode row = Canvas().Group("Log").Grid({100, 100}, {10, 0});
  auto& log = row.Add<CombatEventsLogController>();
  row.Bind(log.gridGroup);
  log.maximumLogs = 2;
  log.cellTemplate =
      UiTemplate<CombatEventLogCell>("Cell", [](UiNode root, CombatEventLogCell& cell) {
        root.Image("Icon").Bind(cell.image);
        root.Label("Text").Bind(cell.lable);
      });

  for (const char* text : {"a", "b", "c", "d"}) log.Log(ModuleTextures::Miss, text, "");
  player->Step();
  // Each new cell pushes the row by its width and gap, 110. Four at once make 440, of which the
  // first frame has worked off less than 40.
  EXPECT_LT(log.gridGroup->Padding().left, -400);
  player->Wait(3);
  // Newest first. The cell of "a" was taken over by "d".
  EXPECT_EQ(player->TextOf("Log"), "d | c | b");
  EXPECT_EQ(log.gridGroup->Padding().left, 0);
}

TEST_F(Shell, AFlyingTextArrivesAndRemovesItself) {
  const UiNode node = Canvas().Label("Flying").Center({200, 60});
  // Held as a Ref because the object is asked about after it has removed itself.
  const Ref<FlyingTextController> text = node.Add<FlyingTextController>();
  node.Bind(text->_text).Bind(text->_rectTransform);
  text->Play("+5", {0, 0}, {0, 300}, Color::White());
  // The flight lasts about two seconds: it has arrived at 1.9 and is gone at 2.1.
  player->Wait(1.9f);
  EXPECT_NEAR(text->_rectTransform->AnchoredPosition().y, 300, 1);
  player->Wait(0.2f);
  EXPECT_TRUE(text.IsDestroyed());
}

}  // namespace
}  // namespace morvaine::test
