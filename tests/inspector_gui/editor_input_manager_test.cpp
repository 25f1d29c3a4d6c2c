/*
 * Checks the hit test against a plane, the queries for held keys and buttons, and the button
 * states that editor events set. The queries read input posted to the engine and need frames to
 * pass, while fed events take effect at once.
 */
#include "inspector_gui/editor_input_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "support/test_environment.h"

namespace morvaine::EditorInputManager {
namespace {

TEST(EditorInputManager, OnlyAPlaneAheadIsHit) {
  const Plane floor{kUp, Vec3(0)};
  Vec3 hit(9);
  mouseRaySceneView = {{1, 2, 3}, -kUp};  // There is no camera.
  EXPECT_TRUE(MouseToPlane(floor, hit));
  EXPECT_EQ(hit, Vec3(1, 0, 3));
  // One ray points away from the floor and the other runs along it. A miss also resets the hit to
  // zero, so the 9 does not survive.
  for (const Vec3& direction : {kUp, kRight}) {
    hit = Vec3(9);
    EXPECT_FALSE(MouseToPlane(floor, hit, Ray{{1, 2, 3}, direction}));
    EXPECT_EQ(hit, Vec3(0));
  }
}

TEST(EditorInputManager, ReportsWhatIsHeld) {
  EXPECT_EQ(GetNumberKeyDown(), -1);
  for (const Key key : {Key::Digit7, Key::Digit3, Key::RightAlt}) Input::PostKey(key, true);
  Input::PostButton(MouseButton::Right, true);
  // After these frames the button is still held but no longer newly pressed.
  test::StepFrames(3);
  // The lower digit wins, although 7 was pressed first.
  EXPECT_EQ(GetNumberKeyDown(), 3);
  EXPECT_TRUE(Alt());
  EXPECT_FALSE(Shift());
  EXPECT_TRUE(GetMouseButton(1));
  EXPECT_FALSE(GetMouseButtonDown(1));
  EXPECT_FALSE(GetMouseButton(-1));
}

TEST(EditorInputManager, FedEventsSetOneButtonAndLeavingResetsAll) {
  using namespace EditorInputManager;
  using enum MB_state_Editor;
  FeedMouseEvent(MouseEvent::Down, 0);
  FeedMouseEvent(MouseEvent::Drag, 0);
  FeedMouseEvent(MouseEvent::Up, 2);
  // There are states for buttons 0 to 2 only, so this event changes nothing.
  FeedMouseEvent(MouseEvent::Down, 3);
  EXPECT_EQ(mouseButtonState, (std::array{Dragging, Nothing, Up}));
  FeedMouseEvent(MouseEvent::LeaveWindow);
  EXPECT_EQ(mouseButtonState, (std::array{Nothing, Nothing, Nothing}));
}

}  // namespace
}  // namespace morvaine::EditorInputManager
