/*
 * Builds the window in which a dungeon is picked. BuildDungeonSelector puts the selector component
 * on the window, registers it with the UI manager and gives it a list root and a cell template.
 * BuildCell is the body of that template: it fills in one cell and works out its place from its
 * sibling index, so cells have to be built in list order.
 */
#include "game/screens/base/dungeon_selector.h"
#include "engine/graphics/sprite.h"
#include "game/model/content/asset_catalogue.h"
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"
#include "utilities/collections.h"

namespace morvaine {

using namespace theme;

namespace {

// The pitch leaves 376 - 350 = 26 between resting cells. A selected cell is 60 taller, more than
// the gaps on both sides together, so it overlaps a neighbour and its sibling order matters.
constexpr Vec2 kRestingSize{900, 350};
constexpr Vec2 kSelectedSize{1020, 410};
constexpr float kPitch = 376;

/// Each cell has a place and a picture of its own, and no layout moves it: the selected cell
/// changes its size and its sibling order.
void BuildCell(UiNode root, MorvaineDungeonCell& cell) {
  // Read once, while building: selection reorders the siblings later, and the index would then no
  // longer give the place.
  const int index = root.GetRectTransform().SiblingIndex();
  const float top = kMargin + static_cast<float>(index) * kPitch;
  RectTransform& list = *root.GetRectTransform().ParentRect();
  // Stretches the list to end one margin below this cell, so the last cell built decides the
  // height.
  list.SetSize({list.Size().x, top + kRestingSize.y + kMargin});

  Tappable(root.At(Align::Top, kRestingSize, {0, top}))
      .Bind(cell.rectTransform)
      .OnClick(cell, &MorvaineDungeonCell::OnClick);
  cell.unselectedSize = kRestingSize;
  cell.selectedSize = kSelectedSize;

  const auto& pictures = ServiceAccess::Assets().dungeonArt;
  root.Image("Art").Fill(9).Bind(cell.art);
  // Pictures repeat when cells outnumber them: with 3 pictures, index 4 takes picture 1. The empty
  // check also keeps the remainder from dividing by zero.
  cell.art->SetSprite(pictures.empty() ? nullptr : pictures[index % pictures.size()]);
  cell.unselectedColor = {0.3f, 0.34f, 0.42f};
  root.Image("Border", "ui/border_plain").Bind(cell.frame);
  cell.selectedSprite = Sprite::Load("ui/border_selected");
  cell.unselectedSprite = Sprite::Load("ui/border_plain");

  Heading(root, "Name", "", 60)
      .Top(90, Margins::Sides(44, 26))
      .TextAt(Align::Left)
      .Outline(6, kInk)
      .Bind(cell.Name);
  TextButton(root, "Start", "DIVE", ButtonKind::Primary)
      .At(Align::BottomLeft, {320, kButtonHeight}, {40, kMargin})
      .Bind(cell.StartButton)
      .OnClick(cell, &MorvaineDungeonCell::OnStartClick);

  const UiNode lock =
      root.Group("Locked").Bottom(80, Margins::Sides(40, kMargin)).Bind(cell.lockGraphic);
  lock.Image("Icon", "ui/glyph_lock").At(Align::Left, {72, 72}).Tint(kMist);
  Text(lock, "Reason", "Clear the one above to unlock")
      .Fill({.left = 88})
      .Tint(kMist)
      .Outline(5, kInk)
      .TextAt(Align::Left);
}

}  // namespace

void BuildDungeonSelector(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Dungeons");
  auto& selector = window.Add<MorvaineDungeonSelector>();
  ui.dungeonSelector = selector;

  List(window, "List")
      .Fill({.top = kTopBarHeight, .bottom = kFooterHeight})
      .Content()
      .Bind(selector.ListRoot);
  selector.ElementTemplate = UiTemplate<MorvaineDungeonCell>("Dungeon", BuildCell);
  Text(window, "Hint", "Cowries you win are yours, even if you lose.", 32)
      .Bottom(kButtonHeight, {180, 0, kMargin, kMargin})
      .Tint(kMist)
      .Outline(6, kAbyss);
  BackButton(window).OnClick(selector, &MorvaineDungeonSelector::CloseClick);
  AddTopBar(window, "THE SEA");
  REQUIRE_BOUND(selector.ListRoot);
}

}  // namespace morvaine
