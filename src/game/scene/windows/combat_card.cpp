/*
 * Builds one combat card as a stack of layers: glows, the plate of an empty slot, the face, and
 * the controls for choosing a target. AddCard creates the root and its component, then AddFace and
 * AddTargeting bind their nodes into that component, and a final check confirms the main
 * references. Texts and pictures that depend on the module are left blank and bound, to be filled
 * in later. Later siblings are drawn over earlier ones, so the order of the calls is the order of
 * the layers.
 */
#include "game/screens/combat/combat_card.h"

#include "game/scene/windows/combat_parts.h"
#include "game/screens/combat/combat_card_face.h"
#include "game/screens/combat/combat_layouts.h"
#include "game/screens/combat/status_effect_panel.h"

namespace morvaine::combat_screen {
namespace {

using namespace theme;
using Card = DungeonCombatModulePoolCell;

constexpr float kRadius = 20;
constexpr float kBorder = 5;
constexpr float kNameHeight = 48;
constexpr float kArtHeight = 176;
// The actions start where the name and the art end: 48 + 176 = 224.
constexpr float kActionsTop = kNameHeight + kArtHeight;
// Two actions share what is left above the bottom border: (480 - 224 - 5) / 2 = 125.5 each.
constexpr float kActionHeight = (kCardSize.y - kActionsTop - kBorder) / 2;
constexpr Margins kArtMargins{kBorder, kNameHeight, kBorder, 0};
/// A glow's soft edge lies this far outside the card.
constexpr float kGlowReach = -34;

// Icons let the pointer through, so one laid on a button does not take the button's taps.
UiNode Icon(UiNode parent, std::string name, std::string_view sprite = {}) {
  return parent.Image(std::move(name), sprite).KeepAspect().Hittable(false);
}

UiNode Figure(UiNode parent, std::string name, float size = kSmallText) {
  return Text(parent, std::move(name), "", size).Bold().NoWrap();
}

// Fills one element of an action's stat list. The value fits its width to the text, so the arrow
// after it moves along with longer numbers.
void DescribeStat(UiNode root, ModuleActionStatCell& cell) {
  root.Row(2, Align::Left);
  Icon(root, "Icon").Size({28, 28}).Bind(cell.statIcon);
  root.Label("Value", "", 29).Bold().NoWrap().Size({0, 36}).FitWidth().Bind(cell.value);
  Icon(root, "Arrow").Size({20, 26}).Bind(cell.arrowIcon);
}

MorvaineModuleAttackState& AddAction(UiNode face, const std::string& title, float top,
                                     const Color& accent) {
  // The plate is 3 lower than its share, which leaves a gap between the two. The second starts at
  // 349.5 + 2 = 351.5 and ends at 474, just above the border at 475.
  const UiNode view = Tile(face, title, Color::Hex(0x145A6B))
                          .Top(kActionHeight - 3, {kBorder + 2, top + 2, kBorder + 2, 0});
  auto& action = view.Add<MorvaineModuleAttackState>();
  action.ElementTemplate = UiTemplate<ModuleActionStatCell>("Stat", DescribeStat);

  Text(view, "Title", title, kSmallText).Top(40, {10, 4, 0, 0}).TextAt(Align::Left).Tint(accent);
  Icon(view, "Icon").At(Align::TopRight, {40, 40}, {8, 6}).Bind(action.icon);
  view.Child<ActionStatsLayout>("Stats").Fill({7, 42, 3, 6}).Bind(action.ListRoot);
  // Lies over the title, icon and stats, and so dims them, but under the outline and the cooldown,
  // which are added after it.
  Tile(view, "Idle", Color::Hex(0x06121F, 0.42f)).Bind(action.moduleInactiveOverlay);
  view.Image("Fires", "ui/outline").Tint(accent).Hittable(false).Bind(action.selectionOutline);

  // Covers the action's icon while it shows: the icon reaches 48 in from the right and 46 down,
  // this plate 66 and 46.
  const UiNode cooldown = Tile(view, "Cooldown", kFoam).At(Align::TopRight, {62, 42}, {4, 4});
  cooldown.Bind(action.cooldownGraphic);
  Icon(cooldown, "Icon", "stat_icons/cooldown").At(Align::Left, {28, 28}, {5, 0}).Tint(kInk);
  Figure(cooldown, "Rounds", 34).Fill({.left = 30}).Tint(kInk).Bind(action.cooldownTurnsLeft);
  return action;
}

// Fills one row of an effect list: a count, then kTurnsShown pairs of icon and amount. The pairs
// go into cell.icons from left to right, so an index there is a place in the row.
void DescribeEffect(UiNode root, MorvaineStatEffectCell& cell) {
  constexpr int kTurnsShown = 3;
  root.Size({190, 46}).Row(2);
  Figure(root, "Count").Size({64, 40}).Bind(cell.countText);
  for (int i = 0; i < kTurnsShown; ++i) {
    const UiNode turn = root.Group("Turn").Size({62, 40});
    auto& subcell = turn.Add<MorvaineStatEffectCellSubcell>();
    Icon(turn, "Icon").Left(28).Bind(subcell.icon);
    Figure(turn, "Amount").Fill({.left = 29}).TextAt(Align::Left).Bind(subcell.number);
    cell.icons.emplace_back(subcell);
  }
}

// What sets one status effect panel apart from the others. The pointers to members let
// AddEffectPanel serve every kind without a switch.
struct EffectKind {
  const char* title;
  const char* icon;
  Color color;
  Align corner;  ///< Of the art.
  Ref<MorvaineStatEffectPanel> Card::*panel;
  void (Card::*toggle)();
};

// In each entry the panel and the toggle must belong to the same kind, as one receives the panel
// and the other its button's clicks. The corners must differ too: two buttons of 84 take 168 of
// the art's 176 in height, so four fit without overlapping.
constexpr EffectKind kEffectKinds[] = {
    {"Damaging", "stat_icons/damage_over_time", Color::Hex(0xC9A2FF), Align::TopLeft,
     &Card::dotStats, &Card::ToggleDot},
    {"Healing", "stat_icons/heal_over_time", kGreen, Align::TopRight, &Card::hotStats,
     &Card::ToggleHot},
    {"Strength", "stat_icons/damage", kAmber, Align::BottomLeft, &Card::damStats,
     &Card::ToggleDamage},
    {"Accuracy", "stat_icons/chance", kLagoon, Align::BottomRight, &Card::accStats,
     &Card::ToggleAccuracy},
};

void AddEffectPanel(UiNode effects, Card& card, const EffectKind& kind) {
  const UiNode root = effects.Group(kind.title).Hidden();
  auto& panel = root.Add<MorvaineStatEffectPanel>();
  // Stores the panel in the card's field for this kind; for "Healing" that is card.hotStats.
  card.*kind.panel = panel;
  panel.ElementTemplate = UiTemplate<MorvaineStatEffectCell>("Effect", DescribeEffect);

  // This group covers just the band of the art, so that kind.corner picks a corner of the art and
  // not of the whole card.
  const UiNode corner = root.Group("Art").Top(kArtHeight, {0, kNameHeight, 0, 0});
  const UiNode button = Tappable(corner.Button("Toggle")).At(kind.corner, {84, 84});
  button.OnClick(card, kind.toggle);
  Icon(button, "Frame", "ui/effect_tab").Tint(kind.color).Bind(panel.buttonFrame);
  Icon(button, "Icon", kind.icon).Center({36, 36}).Tint(kind.color);

  // The list takes the place of both actions, from 224 down to the bottom border, and hides them
  // while it is expanded. Rows that run past its edge are clipped.
  const UiNode list = Tile(root, "List", kInk).Fill({kBorder, kActionsTop, kBorder, kBorder});
  list.Clip().Bind(panel.expandedPanel);
  Text(list, "Title", kind.title, kSmallText).Top(52).NoWrap().Tint(kind.color);
  list.Group("Effects").Fill({.top = 52}).Column().Bind(panel.ListRoot);
}

void AddStunOverlay(UiNode face, Card& card) {
  // Has the same height and margins as the art window, so the tint stays off the name and the
  // actions.
  const UiNode stun = face.Image("Stunned").Top(kArtHeight, kArtMargins).Hittable(false);
  stun.Tint(Color::Hex(0x8E5BE8, 0.4f)).Bind(card.stunOverlay);
  // In a cross, which leaves the corners to the status effects.
  Icon(stun, "Icon", "stat_icons/stun").Center({52, 52}, {0, 50}).Tint(kGlow);
  Outlined(stun, "Turns", "", 52).Center({60, 66}, {0, -50}).NoWrap().Bind(card.stunTurnsLeft);
  Outlined(stun, "Word", "Stunned", 30).Center({180, 40});
}

void AddFace(UiNode root, Card& card) {
  const UiNode face = root.Group("Face");
  auto& info = face.Add<DungeonCombatModuleInfo>();
  card.moduleDetails = info;

  // The border is a full-size panel, of which Back leaves only a rim of 5 visible. It is the bound
  // graphic, so recolouring it changes the rim and whatever shows through the translucent Back.
  Panel(face, "Border", Color::White(), kRadius).Bind(info.graphicsToColor);
  Tile(face, "Back", Color::Hex(0x06121F, 0.72f)).Fill(kBorder);
  const UiNode window = face.Group("Window").Top(kArtHeight, kArtMargins).Clip();
  // The art is a square of 230 in a window only 176 high, so clipping cuts 27 off its top and 27
  // off its bottom.
  window.Image("Art").Center(Vec2(kCardSize.x - 2 * kBorder)).Bind(info.moduleSprite);
  // A long name wraps onto the art in the narrow sockets.
  Outlined(face, "Name", "", 30)
      .Top(kNameHeight - 6, {3, 6, 3, 0})
      .TextAt(Align::Top)
      .Bind(info.Name);

  // AddAction returns the component by reference, and the info keeps it. The second call starts
  // one kActionHeight lower, at 349.5.
  info.baseAttack = AddAction(face, "Basic", kActionsTop, kFoam);
  info.ultAttack = AddAction(face, "Ultimate", kActionsTop + kActionHeight, kAmber);
  AddStunOverlay(face, card);
  // Added after the stun overlay, so the effect buttons stay on top of its tint.
  const UiNode effects = face.Group("Status effects");
  for (const EffectKind& kind : kEffectKinds) AddEffectPanel(effects, card, kind);
  REQUIRE_BOUND(info.Name, info.moduleSprite, info.graphicsToColor);
}

void AddTargeting(UiNode root, Card& card) {
  // An unseen button over the whole card, hidden until targeting needs it. The sight is its child,
  // so it shows and hides with it, and floats from 72 to 8 above the card's top edge.
  const UiNode whole = root.Button("Target").Hidden().OnClick(card, &Card::OnEntireModuleClick);
  whole.Bind(card.entireModuleButtonForTargeting);
  Icon(whole, "Sight", "stat_icons/chance").At(Align::Top, {64, 64}, {0, -72}).Tint(kFoam);

  root.Image("Selection", "ui/outline").Fill(-3).Hittable(false).Hidden().Bind(card.selectionFrame);
  const UiNode select = TextButton(root, "Select", "Select", ButtonKind::Primary).Hidden();
  // Sits inside the art: it starts at 52, below the name, and is 168 high, so it ends at 220, 4
  // short of the actions.
  select.Top(kArtHeight - 8, {10, kNameHeight + 4, 10, 0}).Bind(card.selectAsTargetButton);
  select.OnClick(card, &Card::OnSelectButtonClick);
  CaptionOf(select).Bottom(60, {.bottom = 18});
  Icon(select, "Action").At(Align::Top, {76, 76}, {0, 16}).Bind(card.selectButtonIcon);
}

}  // namespace

DungeonCombatModulePoolCell& AddCard(UiNode parent) {
  const UiNode root = parent.Group("Card").Center(kCardSize).Hidden();
  auto& card = root.Add<Card>();
  // Callers place the card through rectTransform, as AddCards does right after this function
  // returns, so it has to be bound here.
  root.Bind(card.rectTransform);

  const auto addGlow = [&](std::string name, uint32_t color) {
    // The alpha of 0 keeps a glow invisible although its colour is set; raising the alpha alone is
    // enough to show it.
    return root.Image(std::move(name), "ui/card_glow").Tint(Color::Hex(color, 0)).Hittable(false);
  };
  addGlow("Shadow", 0x000000).Fill({-20, -10, -48, -58}).Bind(card.shadow);
  addGlow("Highlight", 0xFFF3CF).Fill(kGlowReach).Bind(card.highlight);

  // Tile lets the pointer through, so Hittable() turns it back on here and the empty slot can
  // receive the pointer. The face is added later and covers this plate when both are shown.
  const UiNode empty = Tile(root, "Empty", Color::Hex(0x0A1F33, 0.7f)).Hittable();
  empty.Bind(card.emptyModule).Image("Edge", "ui/outline").Tint(kTeal);
  Text(empty, "Caption", "Empty\nslot").Tint(kMist);

  AddFace(root, card);
  AddTargeting(root, card);
  REQUIRE_BOUND(card.shadow, card.highlight, card.emptyModule, card.stunOverlay, card.stunTurnsLeft,
                card.dotStats, card.hotStats, card.damStats, card.accStats,
                card.entireModuleButtonForTargeting, card.selectAsTargetButton,
                card.selectButtonIcon);
  return card;
}

}  // namespace morvaine::combat_screen
