/*
 * Builds the prototype's combat screen: a column of cards for each side, with status, health and
 * the turn button around them. BuildPrototypeCombat adds the controller and stores in it the two
 * lists that BuildColumn returns. BuildColumn creates sockets and cards in pairs, and BuildCard
 * lays out one card and gives it templates for its actions and effects. The sides share this code;
 * the enemy flag marks the list and widens the action area of its cards.
 */
#include "game/model/content/limits.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/prototype/module_pool_element.h"
#include "game/screens/prototype/prototype_combat_ui_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

using Card = Prototype::ModulePoolElement;

constexpr Vec2 kCardSize{500, 250};
constexpr float kCardPadding = 18;
// Room for the swap icon, 48 wide, with kCardPadding on either side: 18 + 48 + 18 = 84.
constexpr float kGripWidth = 84;

// The width of 0 is a placeholder: the card's action column stretches its rows to its own width.
// The name leaves 76 on the left for the icon, which ends at 64, and 56 on the right for the
// cooldown.
void BuildAction(UiNode root, ModuleAttackCell& row) {
  root.Size({0, 72}).OnClick(row, &ModuleAttackCell::OnClick);
  Panel(root, "Backing", kInk, 16);
  root.Image("Icon").At(Align::Left, {56, 56}, {8, 0}).Bind(row.icon);
  Text(root, "Name", "", 32)
      .Fill({.left = 76, .right = 56})
      .Bold()
      .NoWrap()
      .TextAt(Align::Left)
      .Bind(row.Description);
  Heading(root, "Cooldown", "", kBodyText).Right(56).Bind(row.CooldownTurn);
  root.Image("Selected", "ui/glyph_check")
      .At(Align::Right, {40, 40}, {56, 0})
      .Bind(row.SelectionIcon);
}

void BuildEffect(UiNode root, ModuleAppliedEffectCell& cell) {
  root.Size({56, 56}).Image("Icon").Hittable(false).Bind(cell.image);
  Heading(root, "Turns", "", 30).Outline(4, kInk).Bind(cell.cooldown);
}

// Builds one card and returns its component, which lives on `root`. Later children lie over
// earlier ones: drag area, then texts and actions, then the targeting button on top.
Card& BuildCard(UiNode root, bool isEnemy) {
  auto& card = root.Size(kCardSize).Add<Card>();
  root.Bind(card.rectTransform);
  // An alpha of 0 makes the frame invisible at first; it is bound so that the card can change it.
  Frame(root, "Lifted", Color::Hex(0xFFB238, 0)).Bind(card.shadow);
  ShapedPanel(root, "Shape").Hittable(false).Bind(card.BackgroundPanelShape);

  // A drop is measured from the card's middle to the pointer, so the grip lies at that height.
  const UiNode handle = root.Image("Handle").Tint(Color::Clear()).Bind(card.dragArea);
  handle.Image("Icon", "ui/glyph_swap")
      .At(Align::Left, {48, 48}, {kCardPadding, 0})
      .Rotate(90)
      .Tint(kInk);
  Heading(root, "Modifiers", "", 30)
      .Top(76, Margins::Sides(kGap))
      .Tint(kFoam)
      .Outline(4, kInk)
      .NoWrap()
      .TextAt(Align::Left)
      .Bind(card.statDescription);
  root.Image("Warning", "ui/badge_attention").At(Align::TopLeft, {48, 48}).Bind(card.warning);

  const UiNode effects =
      root.Group("Effects").Top(76, {.right = kCardPadding}).Row(0, Align::Right);
  // The effects have their own list component on the same node that serves as its root, laid out
  // from the right edge.
  card.moduleStatEffects = effects.Add<ModuleStatEffects>();
  effects.Bind(card.moduleStatEffects->ListRoot);
  card.moduleStatEffects->ElementTemplate =
      UiTemplate<ModuleAppliedEffectCell>("Effect", BuildEffect);

  // Enemy cards keep no room for a grip: their actions are 500 - 18 - 18 = 464 wide, against 500 -
  // 84 - 18 = 398 on the player's cards.
  root.Group("Actions")
      .Fill({isEnemy ? kCardPadding : kGripWidth, 80, kCardPadding, 0})
      .Column(8)
      .Stretch()
      .Bind(card.AttacksParent);
  card.Template = UiTemplate<ModuleAttackCell>("Action", BuildAction);

  // Added last, so while active it lies over the actions and the drag area, and a tap anywhere on
  // it counts for the whole card.
  const UiNode target =
      root.Button("Target", "ui/border_selected").Bind(card.entireModuleButtonForTargeting);
  target.OnClick(card, &Card::OnEntireModuleClick);
  REQUIRE_BOUND(card.rectTransform, card.shadow, card.entireModuleButtonForTargeting, card.warning,
                card.moduleStatEffects, card.statDescription, card.AttacksParent, card.dragArea,
                card.BackgroundPanelShape, card.Template);
  return card;
}

// Sockets and cards are kept in separate groups. The grid places the sockets, 250 + 8 = 258 apart,
// while the cards get no layout and can be moved without disturbing it.
ReorderableListPrototype& BuildColumn(UiNode column, bool isEnemy) {
  auto& list = column.Add<ReorderableListPrototype>();
  list.IsEnemyList = isEnemy;
  const UiNode sockets = column.Group("Sockets").Grid(kCardSize, {0, 8}, 1).Bind(list.gridLayout);
  const UiNode cards = column.Group("Cards");
  // One socket and one card per pass, so the same index in both lists belongs together. The full
  // number is made here for either side, however many modules a fighter has.
  for (int i = 0; i < limits::kMaxModules; ++i) {
    sockets.Group("Socket").Bind(list.moduleSockets);
    list.modules.emplace_back(BuildCard(cards.Group("Card"), isEnemy));
  }
  return list;
}

}  // namespace

void BuildPrototypeCombat(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = canvas.Image("Prototype combat").Tint(Color::Hex(0x06121F, 0.94f)).Hidden();
  auto& screen = window.Add<MorvainePrototypeCombatUiController>();
  ui._combatControllerOld = screen;

  Text(window, "Status", "", 40)
      .Top(200, Margins::All(kGap))
      .Bold()
      .TextAt(Align::Top)
      .Bind(screen.CombatStatus);
  const UiNode health = window.Group("Health").Top(120, {kMargin, 190, kMargin, 0});
  Text(health, "Player", "", 42).Left(400).Bold().Bind(screen.PlayerHealth);
  Text(health, "Enemy", "", 42).Right(400).Bold().Bind(screen.EnemyHealth);

  const UiNode board =
      window.Group("Board").Fill({.left = 40, .top = 500, .right = 40, .bottom = kFooterHeight});
  // The enemy's column stands on the right and the player's on the left, each exactly one card
  // wide.
  screen.enemyModules =
      BuildColumn(board.Group("Enemy cards").Right(kCardSize.x), /*isEnemy=*/true);
  screen.playerModules =
      BuildColumn(board.Group("Your cards").Left(kCardSize.x), /*isEnemy=*/false);

  // The button covers the prompt, except while a target is being chosen.
  const UiNode footer =
      window.Group("Footer").At(Align::Bottom, {480, kButtonHeight}, {0, kMargin});
  // Comes before the button, which fills the same footer and so hides the prompt while it is
  // shown.
  Heading(footer, "Prompt", "Tap a framed card", 40);
  TextButton(footer, "Next turn", "Next turn", ButtonKind::Primary)
      .Fill()
      .Bind(screen.nextTurnButton)
      .OnClick(screen, &MorvaineCombatScreenManagerBase::NextTurn);

  REQUIRE_BOUND(screen.CombatStatus, screen.PlayerHealth, screen.EnemyHealth, screen.playerModules,
                screen.enemyModules, screen.nextTurnButton);
}

}  // namespace morvaine
