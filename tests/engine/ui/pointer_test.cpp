/*
 * Drives the pointer over small UI trees and checks which object is hit, which handlers run and in
 * what order, and how a scroll view answers drags and the wheel. The helpers take canvas
 * positions, and a press lasts until SetButton(false). Recorder writes down the events it receives
 * as words, so one string shows both their order and what was left out. Button and toggle tests
 * use click callbacks instead.
 */
#include "engine/ui/ui_fixture.h"

namespace morvaine::test {
namespace {

struct Recorder final : Component,
                        IPointerEnterHandler,
                        IPointerExitHandler,
                        IPointerDownHandler,
                        IPointerUpHandler,
                        IPointerClickHandler {
  void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
  void OnPointerExit(const PointerEvent&) override { log += "exit "; }
  void OnPointerDown(const PointerEvent&) override { log += "down "; }
  void OnPointerUp(const PointerEvent& event) override {
    // A release that ends a drag is logged under another word, so the tests can tell it from one
    // that may click.
    log += event.dragging ? "dragged " : "up ";
  }
  void OnPointerClick(const PointerEvent&) override { log += "click "; }
  // Leaves the log empty, so the next check sees just the events that follow.
  std::string Take() { return std::exchange(log, {}); }

  std::string log;
};

class Pointer : public UiTest {
 protected:
  std::string HitAt(Vec2 world) {
    const Graphic* hit = Ui::HitTest(canvas.WorldToScreen({world, 0}));
    return hit ? hit->Name() : "";
  }
};

TEST_F(Pointer, EventsRiseToTheHandlerAndTheReleaseFindsThePressedObject) {
  const UiNode card = root.Group("Card").Size({200, 200});
  auto& recorder = card.Add<Recorder>();
  card.Image("Left").Left(100);
  card.Image("Right").Right(100);

  PressAt({-50, 0});
  MoveTo({50, 0});
  SetButton(false);
  // The card has no graphic of its own; events rise to it from its images. Going from one image to
  // the other stays within the card, so there is no exit, and the release still counts as a click.
  EXPECT_EQ(recorder.Take(), "enter down up click ");

  SetButton(true);
  MoveTo({400, 0});
  SetButton(false);
  // The pointer was already inside, so there is no second enter. Released outside, the press gets
  // its up but no click.
  EXPECT_EQ(recorder.Take(), "down exit up ");
}

TEST_F(Pointer, TheGuiTakesThePointerButAPressStillEnds) {
  auto& recorder = root.Image("Image").Size({200, 200}).Add<Recorder>();
  PressAt({0, 0});
  Input::SetPointerCapturedByGui(true);
  SetButton(false);
  Tap({10, 0});
  // The capture sends an exit, the release still arrives so that the press does not hang, and the
  // later tap is ignored.
  EXPECT_EQ(recorder.Take(), "enter down exit up ");
}

TEST_F(Pointer, HitsObeyOrderTurningMasksAndGroups) {
  root.Image("Back");
  root.Button("Invisible").Center({100, 100}, {0, 500});
  root.Image("Diamond").Center({100, 100}, {300, 0}).Rotate(45).Scale({-1, 1});
  root.Image("Flat").Center({100, 100}, {-300, 0}).Scale({0, 1});
  const UiNode mask = root.Group("Mask").Size({100, 100}).Clip();
  const UiNode wide = mask.Image("Wide").Size({300, 50});

  EXPECT_EQ(HitAt({0, 500}), "Invisible");
  // Turned by 45 degrees, the square reaches 70.7 from its centre along the axes, so 65 to the
  // side is inside. The next point, 45 both ways, would be in the unturned square but is outside
  // this one.
  EXPECT_EQ(HitAt({365, 0}), "Diamond");
  EXPECT_EQ(HitAt({345, 45}), "Back");
  // An image scaled to zero width has no area to hit.
  EXPECT_EQ(HitAt({-300, 0}), "Back");
  EXPECT_EQ(HitAt({40, 0}), "Wide");
  EXPECT_EQ(HitAt({60, 0}), "Back");
  // This area is in screen pixels, two canvas units to one: the 100 x 50 left by the mask becomes
  // 50 x 25 around (270, 480).
  EXPECT_TRUE(IsAbout(*Ui::VisibleArea(wide.GetRectTransform()), {245, 467.5f, 50, 25}));

  auto& group = mask.Add<CanvasGroup>();
  group.SetAlpha(0);
  EXPECT_FALSE(Ui::IsVisible(wide.Get<Graphic>()));
  // A group at alpha 0 is invisible but still catches the pointer; blocksRaycasts is what lets it
  // through.
  EXPECT_EQ(HitAt({40, 0}), "Wide");
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt({40, 0}), "Back");

  Screen::SetSize({2000, 960});
  Ui::UpdateLayout();
  // The canvas keeps its scale and is centred in the wider screen, so the diamond is at 1000 + 300
  // / 2 = 1150. It spans 730 to 1270, and 100 is in the bar beside it.
  EXPECT_EQ(Ui::HitTest({1150, 480})->Name(), "Diamond");
  EXPECT_EQ(Ui::HitTest({100, 480}), nullptr);
}

TEST_F(Pointer, ButtonsWorkOnlyWhileInteractable) {
  int clicks = 0;
  // A disabled toggle must swallow its taps; if one rose to the panel, this handler would fail the
  // test.
  const UiNode panel = root.Group("Panel").With<CanvasGroup>().OnClick([] { FAIL(); });
  auto& toggle = panel.Toggle("Toggle", "", "").OnClick([&] { ++clicks; }).Get<Toggle>();
  EXPECT_FALSE(toggle.CheckMark()->IsEnabled());
  Tap({0, 0});
  EXPECT_TRUE(toggle.CheckMark()->IsEnabled());

  toggle.SetInteractable(false);
  Tap({0, 0});
  toggle.SetInteractable(true);
  panel.Get<CanvasGroup>().SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(Pointer, AHandlerMayThrowOrDestroyItsObject) {
  root.Button("Throws").OnClick([] { throw std::runtime_error("thrown"); });
  const UiNode doomed = root.Button("Doomed");
  // The handler destroys its object in the middle of the click, while a second click handler, the
  // Recorder, is on that same object.
  doomed.OnClick([doomed] { DestroyNow(doomed.GetObject()); }).With<Recorder>();
  Tap({0, 0});
  // The first tap removed "Doomed" from on top, so this one reaches "Throws", whose exception ends
  // up in the error log.
  Tap({0, 0});
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"thrown"});
}

/// A view 400 high at the centre, over 1000 of content.
class Scrolling : public UiTest {
 protected:
  // Grows as the content moves up, from 0 at the top to 1000 - 400 = 600 at the end.
  float Offset() const { return view.content->AnchoredPosition().y; }

  const UiNode list = root.ScrollList("List", Axis::Vertical).Size({400, 400});
  const UiNode item = list.Content().Column().Image("Item").Size({400, 1000});
  ScrollView& view = list.Get<ScrollView>();
};

TEST_F(Scrolling, ADragTakesThePressFromAnItemAndAFlingCoasts) {
  auto& recorder = item.Add<Recorder>();
  PressAt({0, 0});
  MoveTo({0, 8});
  SetButton(false);
  // A move of 8 is too short to be a drag, so the item keeps its press and the list stays put.
  EXPECT_EQ(recorder.Take(), "enter down up click ");
  EXPECT_EQ(Offset(), 0);

  PressAt({0, 0});
  for (float y = 10; y <= 100; y += 10) MoveTo({y, y});
  // Once the drag begins, the whole distance counts, including the part before it was recognised.
  // The sideways part is dropped by the vertical list.
  EXPECT_NEAR(Offset(), 100, 0.1f);
  EXPECT_EQ(view.content->AnchoredPosition().x, 0);
  SetButton(false);
  EXPECT_EQ(recorder.Take(), "down dragged ");
  // Ten units a move at sixty moves a second make 600.
  EXPECT_NEAR(view.Velocity().y, 600, 100);

  Frames(240);
  EXPECT_NEAR(Offset(), 380, 60);
  EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(Scrolling, ContentComesToRestWithinItsEnds) {
  PressAt({0, 0});
  MoveTo({0, -200});
  // Pulled 200 past its top end, the content follows by less than the pointer moved and springs
  // back after the release.
  EXPECT_LT(Offset(), -20);
  EXPECT_GT(Offset(), -150);
  SetButton(false);
  Frames(90);
  EXPECT_NEAR(Offset(), 0, 0.01f);

  MoveTo({0, 0});
  Input::PostWheel({0, -100});
  Frames();
  // A wheel turn far too large for the content stops exactly at the end, without overshooting.
  EXPECT_NEAR(Offset(), 600, 0.01f);

  item.Size({400, 100});
  Frames(90);
  // Content shorter than the view rests against its top edge: 200 - 100 = 100.
  EXPECT_TRUE(Covers(item, {-200, 100, 400, 100}));
}

}  // namespace
}  // namespace morvaine::test
