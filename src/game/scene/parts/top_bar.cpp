/*
 * Builds the strip across a window's top and binds its title, avatar picture and money label to
 * the `TopPanel` added on the bar itself.
 */
#include "game/scene/parts/top_bar.h"

#include "game/scene/theme.h"

namespace morvaine {

using namespace theme;

TopPanel& AddTopBar(UiNode window, std::string title) {
  const UiNode bar = window.Image("Top bar").Tint(kInk).Top(kTopBarHeight);
  auto& panel = bar.Add<TopPanel>();
  bar.Image("Edge").Tint(kBrass).Bottom(4);
  // The purse takes 36 + 240 = 276 units at the right, so 290 clears it by 14. The same inset at
  // the left keeps the title centred.
  Heading(bar, "Title", std::move(title), kTitleText)
      .Fill(Margins::Sides(290))
      .NoWrap()
      .Bind(panel.windowName);

  const UiNode avatar = Tappable(bar.Button("Avatar")).At(Align::Left, {132, 132}, {kMargin, 2});
  avatar.OnClick(panel, &TopPanel::ChangeIcon).Image("Picture").Bind(panel.characterSprite);

  const UiNode purse = Panel(bar, "Cowries", kDeep, 44).At(Align::Right, {240, 88}, {kMargin, 2});
  purse.Image("Icon", "inline/cowrie").At(Align::Left, {64, 64}, {14, 0});
  Heading(purse, "Amount", "", 44)
      .Fill({.left = 84, .right = 24})
      .NoWrap()
      .TextAt(Align::Right)
      .Bind(panel.moneyAmount);
  return panel;
}

}  // namespace morvaine
