/*
 * Checks where UI nodes end up: placement by margins and anchors, grids, rows and fitted columns.
 * Expected areas are x, y, width and height in canvas units, measured from the canvas centre with
 * y upwards. Sizes set directly take effect at once, while layout groups are settled by
 * Ui::UpdateLayout, which is called before their children are checked. The last test covers
 * references that were not bound.
 */
#include "engine/ui/ui_fixture.h"

namespace morvaine::test {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, PlacementsFollowTheParentWhenItIsResized) {
  const UiNode parent = root.Group("Parent").Size({10, 10});
  const Margins margins{1, 2, 3, 4};
  // Margins are left, top, right and bottom. In the parent of 200 x 100 "Top" therefore starts at
  // 50 - 2 - 20 = 28. At a corner the offset counts inwards: 100 - 20 - 5 = 75 and 50 - 10 - 6 =
  // 34. Changing the pivot of "Right" must not move its area.
  const std::pair<UiNode, Rect> cases[] = {
      {parent.Group("Fill").Fill(margins), {-99, -46, 196, 94}},
      {parent.Group("Top").Top(20, margins), {-99, 28, 196, 20}},
      {parent.Group("Bottom").Bottom(20, margins), {-99, -46, 196, 20}},
      {parent.Group("Left").Left(20, margins), {-99, -46, 20, 94}},
      {parent.Group("Right").Right(20, margins).Pivot(Align::TopLeft), {77, -46, 20, 94}},
      {parent.Group("Corner").At(Align::TopRight, {20, 10}, {5, 6}), {75, 34, 20, 10}},
      {parent.Group("Edge").At(Align::Bottom, {20, 10}, {5, 6}), {-5, -44, 20, 10}},
  };
  // The children were placed in a parent of 10 x 10, so this passes only if they hold on to its
  // edges rather than to fixed positions.
  parent.Size({200, 100});
  for (const auto& [node, area] : cases) EXPECT_TRUE(Covers(node, area)) << node.GetObject().Name();
}

TEST_F(UiLayout, WorldAndAnchoredPositionsStayInStep) {
  RectTransform& card = root.Group("Card").Size({20, 20}).GetRectTransform();
  card.SetAnchors({0, 1}, {0, 1});
  card.SetPosition({-500, 900, 0});
  // The anchor is the canvas's top left corner, (-540, 960).
  EXPECT_EQ(card.AnchoredPosition(), Vec2(40, -60));

  card.SetParent(&root.Group("Other").Center({100, 100}, {200, 0}).GetRectTransform());
  EXPECT_EQ(Vec2(card.Position()), Vec2(-500, 900));
  // The world position is kept, and the anchor becomes the new parent's corner at (150, 50), so
  // the anchored position has to change.
  EXPECT_EQ(card.AnchoredPosition(), Vec2(-650, 850));
}

TEST_F(UiLayout, GridWrapsAndClosesGaps) {
  const UiNode grid =
      root.Group("Grid").Size({250, 400}).Grid({100, 50}, {10, 20}, 0, Align::TopLeft);
  grid.Padding({.left = 5, .top = 7});
  const UiNode first = grid.Group("1"), second = grid.Group("2"), third = grid.Group("3");
  const UiNode background = grid.Group("Background").IgnoreLayout();
  Ui::UpdateLayout();
  // The first cell starts at -125 + 5 = -120 and 200 - 7 - 50 = 143, and the second 100 + 10
  // further on. A third would need 325 of the 250 units, so it wraps to 143 - 50 - 20 = 73.
  EXPECT_TRUE(Covers(second, {-10, 143, 100, 50}));
  EXPECT_TRUE(Covers(third, {-120, 73, 100, 50}));
  EXPECT_TRUE(Covers(background, {-125, -200, 250, 400}));

  first.Hidden();
  third.GetRectTransform().SetAsFirstSibling();
  Ui::UpdateLayout();
  // The hidden child gives up its cell and sibling order decides who gets it.
  EXPECT_TRUE(Covers(third, {-120, 143, 100, 50}));

  DestroyNow(third.GetObject());
  Ui::UpdateLayout();
  EXPECT_TRUE(Covers(second, {-120, 143, 100, 50}));
}

TEST_F(UiLayout, RowSharesTheRoomThatIsLeft) {
  const UiNode row = root.Group("Row").Size({420, 60}).Row(10);
  const UiNode fixed = row.Group("Fixed").Size({100, 20});
  const UiNode one = row.Group("One").Weight(1), two = row.Group("Two").Weight(2);
  Ui::UpdateLayout();
  EXPECT_TRUE(Covers(fixed, {-210, -10, 100, 20}));
  // Of 420 units, 100 are fixed and 20 are gaps; the other 300 are shared 1 to 2. Weighted
  // children take the row's full height, while "Fixed" keeps its 20 and is centred.
  EXPECT_TRUE(Covers(one, {-100, -30, 100, 60}));
  EXPECT_TRUE(Covers(two, {10, -30, 200, 60}));
}

TEST_F(UiLayout, NestedFittersSettleInOneUpdateAndThenRest) {
  const UiNode column =
      root.Group("Column").At(Align::Top, {301.7f, 0}).Column(10).Stretch().FitHeight();
  const UiNode text = column.Label("Text", "one", 40).FitHeight();
  const UiNode footer = column.Image("Footer").Size({1, 30});
  Ui::UpdateLayout();
  // A line of text is 50 high here, so the column is 50 + 10 + 30 = 90 and hangs from the top at
  // 960.
  EXPECT_TRUE(Covers(column, {-150.85f, 870, 301.7f, 90}));

  text.Get<Label>().SetText("leviathans leviathans leviathans");
  Ui::UpdateLayout();
  // The words now take three lines, or 150, and one update must carry that through the label, the
  // column and the footer: 960 - 150 - 10 - 30 = 770.
  EXPECT_TRUE(Covers(footer, {-150.85f, 770, 301.7f, 30}));

  // Builds what is still pending, so that the snapshot next to it would show work caused by
  // setting the same text again.
  canvas.Batches();
  const Ui::Statistics before = Ui::Stats();
  text.Get<Label>().SetText("leviathans leviathans leviathans");
  Frames(3);
  canvas.Batches();
  EXPECT_EQ(Ui::Stats(), before);
}

TEST_F(UiLayout, MissingReferencesAreReportedByName) {
  const auto errorOf = [](const std::function<void()>& action) {
    // Taking the errors also empties the list, so each check sees only its own.
    Log::Guard(action);
    return TakeErrors();
  };
  Ref<Label> title;
  Ref<SceneObject> panel;
  std::vector<Ref<Image>> icons;
  const UiNode node = root.Group("Panel").Bind(panel);

  using Lines = std::vector<std::string>;
  EXPECT_EQ(errorOf([&] { node.Bind(title); }), Lines{"Canvas/Panel has no Label"});
  // An empty list counts as missing like an unbound reference; `panel` was bound above and is not
  // named.
  EXPECT_EQ(errorOf([&] { REQUIRE_BOUND(title, panel, icons); }),
            Lines{"Missing reference: title, icons"});
}

}  // namespace
}  // namespace morvaine::test
