/*
 * Lays out pieces that several screens can share, from the module card to lists, buttons and
 * dialogs. The public functions add nodes under the one they are given and return the node from
 * which the caller goes on. Labels and images whose content changes later are bound to references
 * of the caller or of a view component, which is why many texts are empty here.
 */
#include "game/scene/parts/base_parts.h"

#include "game/scene/theme.h"
#include "game/screens/widgets/module_cell_base.h"

namespace morvaine {

using namespace theme;

namespace {

constexpr float kCardPadding = 16;
constexpr float kArtSize = 208;
constexpr float kLineHeight = 44;

void BuildStatLine(UiNode line, ModuleActionStatCell& cell) {
  line.Size({0, kLineHeight}).Row(7, Align::Left);
  line.Image("Icon").Size({34, 34}).Hittable(false).Bind(cell.statIcon);
  line.Image("Arrow").Size({26, 26}).Hittable(false).Bind(cell.arrowIcon);
  // The value is as wide as its text, and the label after it takes the rest of the row by its
  // weight. A longer value therefore narrows the meaning and does not push it out of the row.
  line.Label("Value", "", 30).Size({0, kLineHeight}).Bold().NoWrap().FitWidth().Bind(cell.value);
  Text(line, "Meaning", "", kSmallText)
      .Size({0, kLineHeight})
      .Weight()
      .Tint(kMist)
      .NoWrap()
      .TextAt(Align::Left)
      .Bind(cell.fullName);
}

// The box carries the view component that is returned, so the card can keep it and fill it later.
// `weight` is the box's share of the row.
ModulesListElementActionView& BuildAction(UiNode row, const std::string& title, const Color& color,
                                          float weight) {
  const UiNode box = Panel(row, title, kAbyss, 18).Weight(weight);
  auto& view = box.Add<ModulesListElementActionView>();
  const UiNode header = box.Group("Header").Top(56, {10, 4, 12, 0});
  Heading(header, "Kind", title, 30).Tint(color).TextAt(Align::Left);
  // The 56 left free on the right hold the icon, which is 48 wide, and a gap of 8.
  Text(header, "Armed", "", kSmallText)
      .Fill({.right = 56})
      .Tint(kGreen)
      .TextAt(Align::Right)
      .Bind(view.armedStateText);
  header.Image("Icon").At(Align::Right, {48, 48}).Hittable(false).Bind(view.icon);
  // The header takes 56 from an offset of 4 and so ends at 60, and the stats begin just below it
  // at 62.
  box.Group("Stats").Fill({10, 62, 0, 0}).Column().Stretch().Bind(view.ListRoot);
  // Only the template is stored: a stat line exists once one has been made from it.
  view.ElementTemplate = UiTemplate<ModuleActionStatCell>("Stat", BuildStatLine);
  return view;
}

// Looks at the list again in each late frame, so code that adds or removes entries need not
// mention the hint. Both references must be bound before the first such frame, as `ListWithHint`
// does.
class EmptyListHint final : public Component {
 public:
  Ref<RectTransform> content;
  Ref<Label> hint;

 private:
  void OnLateFrame() override { hint->SetEnabled(content->Children().empty()); }
};

}  // namespace

// Returns the empty strip, 100 high, at the bottom of the art column, where the caller puts its
// own control.
UiNode LayOutModuleCard(UiNode root, MorvaineModuleCellBase& card) {
  Panel(root, "Backing");
  Frame(root, "Frame").Bind(card.graphicsToColor);

  const UiNode left = root.Group("Left").Left(kArtSize, Margins::All(kCardPadding));
  left.Image("Art").Top(kArtSize).Bind(card.moduleSprite);
  // The border reaches 6 beyond the art on every side, so its height is 208 + 12 = 220.
  left.Image("Border", "ui/border_plain").Top(kArtSize + 12, {-6, -6, -6, 0});

  // The left inset is 208 + 2 * 16 = 240: the padding, the art and the padding again. It follows
  // `kArtSize`, so the two columns cannot overlap when the art is resized.
  const UiNode right =
      root.Group("Right").Fill({kArtSize + 2 * kCardPadding, 8, kCardPadding, kCardPadding});
  Heading(right, "Name", "", 44)
      .Top(76, {.left = 8, .right = 300})
      .NoWrap()
      .TextAt(Align::Left)
      .Bind(card.Name);
  const UiNode actions = right.Group("Actions").Fill({.top = 82}).Row(8).Stretch();
  // Ultimates have the longest lines, such as "10 - 12 Damage over time".
  card.baseAttack = BuildAction(actions, "Basic", kFoam, 0.88f);
  // The two weights add up to 2, so the basic attack gets 44 percent of the shared width and the
  // ultimate 56 percent.
  card.ultAttack = BuildAction(actions, "Ultimate", kAmber, 1.12f);
  return left.Group("Action").Bottom(100);
}

UiNode InfoButton(UiNode card) {
  return RoundButton(card, "Info", "help").At(Align::TopRight, {76, 76}, {14, 10});
}

UiNode TradeButton(UiNode place, Ref<Label>& verb, Ref<Label>& price) {
  const UiNode button = TextButton(place, "Trade", "", ButtonKind::Primary);
  Heading(button, "Verb", "", kSmallText).Top(36, {.top = 5}).Tint(kInk).Bind(verb);
  // The button's own caption, created empty, becomes the price. Its top inset moves it down to
  // leave room for the verb.
  CaptionOf(button).Fill({.top = 34, .bottom = 10}).Bind(price);
  return button;
}

UiNode VesselStat(UiNode row, std::string name, std::string_view icon) {
  const UiNode stat = row.Group(name).Weight();
  stat.Image("Icon", icon).At(Align::Left, {52, 52});
  // The name is moved only here, at its last use. The group above needs it first and must stay
  // ahead of this line.
  Text(stat, "Meaning", std::move(name), kSmallText)
      .Fill({.left = 62, .top = 46})
      .Tint(kMist)
      .TextAt(Align::Left);
  // The label of the value is returned, and not the whole stat, so that the caller can bind or
  // restyle it directly.
  return Heading(stat, "Value", "", 42).Top(52, {.left = 62}).Tint(kFoam).TextAt(Align::Left);
}

UiNode ListWithHint(UiNode area, std::string whenEmpty) {
  // The watching component sits on the area and not on the hint, because it switches the hint
  // itself off and must go on running to switch it on again.
  auto& hint = area.Add<EmptyListHint>();
  const UiNode content = List(area, "List").Content().Bind(hint.content);
  Text(area, "Hint", std::move(whenEmpty), 40)
      .Fill(Margins::Sides(140))
      .Tint(kMist)
      .Bind(hint.hint);
  return content;
}

// Only the layout is fixed here. The amount and the time shown come later through the two
// references.
UiNode ResearchBar(UiNode parent, Ref<Image>& fill, Ref<Label>& timer) {
  const UiNode bar = parent.Image("Research", "ui/pill").Tint(kInk);
  bar.Image("Left to do", "ui/pill").Fill(5).Tint(kViolet).Bind(fill);
  Heading(bar, "Timer", "", 32).Tint(kFoam).Bind(timer);
  return bar;
}

// The width is fixed and the caller chooses the height, which must leave room for the title: 100
// high, below a margin of `kMargin`. The caller's content goes under that.
UiNode Dialog(UiNode modal, std::string title, float height) {
  const UiNode panel = Panel(modal, "Panel").Center({920, height});
  Frame(panel, "Frame", kBrass);
  Heading(panel, "Title", std::move(title), 56).Top(100, Margins::All(kMargin));
  return panel;
}

}  // namespace morvaine
