/*
 * Assembles the combat window from the pieces of its sister builders and adds the portraits,
 * prompts and buttons itself. BuildCombatScreen first creates the DungeonCombatScreen and
 * CombatCaptions components, then passes them to each builder, which binds its nodes into them.
 * The calls run from back to front, so the shades lie behind everything and the board's cards on
 * top. The check at the end must stay last, because the references it names are filled in by those
 * calls.
 */
#include "game/scene/windows.h"
#include "game/scene/windows/combat_parts.h"
#include "game/screens/combat/alpha_follower.h"
#include "game/screens/combat/combat_captions.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/combat/health_bar.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/widgets/hiders.h"

namespace morvaine {
namespace {

using namespace theme;
using namespace combat_screen;

constexpr float kPlateHeight = 120;

/// A side's portrait, name and health.
void DescribeSide(UiNode plate, bool isPlayer, DungeonCombatScreen& screen,
                  CombatCaptions& captions) {
  const Color color = isPlayer ? kPlayerColor : kEnemyColor;
  // The ring is 132 on a plate 120 high, so it stands out by 6 above and below, and the -6 does
  // the same on the left.
  const UiNode ring =
      plate.Image("Ring", "ui/disc").At(Align::Left, Vec2(kPlateHeight + 12), {-6, 0});
  ring.Tint(color).Image("Backing", "ui/disc").Fill(5).Tint(kAbyss);
  // The player's portrait fills the whole ring and covers its colour where it is opaque, while the
  // enemy's is inset by 8 and leaves a coloured rim.
  ring.Image("Portrait")
      .Fill(isPlayer ? 0 : 8)
      .KeepAspect()
      .Bind(isPlayer ? screen.PlayerIcon : screen.EnemyIcon);

  const UiNode details = plate.Group("Details").Fill({.left = kPlateHeight + kGap});
  Heading(details, "Name", "", 40)
      .Top(56)
      .TextAt(Align::Left)
      .NoWrap()
      .Tint(color)
      .Bind(isPlayer ? captions.vesselName : captions.enemyName);

  const UiNode health = details.Group("Health").Bottom(52, {.bottom = 10});
  // Health has two displays in the same place, plain figures and a bar with figures of its own.
  // Each is bound separately, so the screen can show one without the other.
  const UiNode figures = Text(health, "Figures", "", 44).Bold().TextAt(Align::Left).NoWrap();
  figures.Fill({.left = 56}).Bind(isPlayer ? screen.playerHealth : screen.enemyHealth);

  const UiNode track = Tile(health, "Bar", kInk).Fill({.left = 56, .top = 4, .bottom = 4});
  // The CanvasGroup has to be on the track before it is bound to the bar below.
  auto& bar = track.With<CanvasGroup>().Add<MorvaineHealthBar>();
  bar.IsPlayer = isPlayer;
  track.Bind(bar.canvasGroup);
  Tile(track, "Filler", isPlayer ? kGreen : kEnemyColor).Fill(4).Bind(bar.filler);
  Outlined(track, "Figures", "", 34).NoWrap().Bind(bar.healthValue);

  // Each display has its own heart as a child, so the heart goes wherever its display goes. Both
  // start 56 in, which leaves room for a heart of 48 and a gap of 8.
  for (const UiNode display : {figures, track}) {
    display.Image("Heart", "inline/hp").At(Align::Left, {48, 48}, {-56, 0}).Tint(color);
  }
}

void AddSides(UiNode content, DungeonCombatScreen& screen, CombatCaptions& captions) {
  const Color backing = Color::Hex(0x0F3550, 0.85f);
  const auto addPlate = [&](UiNode plate, bool isPlayer) {
    // The backing starts at 60, half the plate's height, so the round portrait juts out of its
    // left end.
    Panel(plate, "Backing", backing).Fill({.left = kPlateHeight / 2});
    plate.Group("Content").Fill({.right = kGap}).Do(DescribeSide, isPlayer, screen, captions);
  };
  // The enemy's plate spans the width of the canvas. The player's is only 590 wide, because the
  // auto-combat button shares its band.
  addPlate(content.Group("Enemy").Top(kPlateHeight, {kMargin, 28, kMargin, 0}), false);
  addPlate(content.Group("Player").At(Align::BottomLeft, {590, kPlateHeight}, Vec2(kMargin)), true);
}

/// A ribbon that points at the side's acting card. Returns the graphic that fades it.
Graphic& AddTurnBanner(UiNode banners, bool isPlayer) {
  const UiNode root = banners.Child<CanvasGroup>(isPlayer ? "Your turn" : "Enemy turn");
  // The player's banner hangs at 1040 + 350 = 1390 and 30 to the left, the enemy's at 1266 and 30
  // to the right.
  root.At(Align::Top, {520, 112}, {isPlayer ? -30 : 30, kPlayerCardsTop + (isPlayer ? 350 : 226)});
  Color color = isPlayer ? kPlayerColor : kEnemyColor;
  // Starts transparent, so neither banner's ribbon is seen before its turn.
  color.a = 0;
  const UiNode ribbon = root.Image("Ribbon", "ui/turn_banner").Tint(color).Hittable(false);
  // Mirrors the enemy's ribbon to point the other way. The words are its sibling and not its
  // child, so they are not mirrored.
  ribbon.Scale({isPlayer ? 1 : -1, 1});
  Heading(root, "Words", isPlayer ? "YOUR TURN" : "ENEMY TURN", 56).Tint(kInk);

  auto& follower = root.Add<AlphaFollower>();
  ribbon.Bind(follower.leader);
  root.Bind(follower.group);
  // The leader is the ribbon bound just above; without that Bind there would be nothing to
  // dereference.
  return *follower.leader;
}

void AddPrompts(UiNode content, DungeonCombatScreen& screen, CombatCaptions& captions) {
  Outlined(content, "Round", "", kHeadingText).Top(64, {.top = 160}).Bind(screen.roundIndex);
  Outlined(content, "First side", "", kBodyText)
      .Top(56, {.top = kEnemyCardsTop - 66})
      .Tint(kGlow)
      .Bind(captions.firstSide);

  const UiNode banners = content.Group("Whose turn").Bind(captions.turnBanners);
  // The screen keeps only the ribbons' graphics, while the captions keep the group around both
  // banners.
  screen.playerTurnHighlight = AddTurnBanner(banners, true);
  screen.enemyTurnHighlight = AddTurnBanner(banners, false);

  const UiNode prompt =
      Panel(content, "Target prompt", kAbyss).Hidden().Bind(captions.targetPrompt);
  // Runs from 800 to 950, which ends 90 above the player's cards and so keeps the possible targets
  // clear.
  prompt.Top(150, {kMargin, kPlayerCardsTop - 240, kMargin, 0});
  Frame(prompt, "Frame", kAmber);
  Heading(prompt, "Request").Top(70, {kGap, 14, kGap, 0}).NoWrap().Bind(captions.targetRequest);
  Text(prompt, "How", "Tap the card, then tap Select").Bottom(52, {.bottom = 14});
}

void AddButtons(UiNode content, DungeonCombatScreen& screen) {
  const UiNode group = content.Group("Buttons");
  // This controller also serves as the group's hider, so one component both slides the group and
  // holds the Battle button.
  auto& fader = group.Add<CombatButtonsController>();
  screen.buttonsFader = fader;
  Sliding(group, fader, {-Canvas::kSize.x, 0});
  // Spans 1532 to 1580, just under the cards' end at 1520, with the Battle button following at
  // 1596.
  Text(group, "Hint", "Drag a card past its neighbour to change the order", 32)
      .Top(48, {.top = kBelowCards - 8})
      .Tint(kMist);
  TextButton(group, "Battle", "BATTLE", ButtonKind::Primary)
      .At(Align::Top, {560, 136}, {0, kBelowCards + 56})
      .OnClick(screen, &DungeonCombatScreen::Battle)
      .Bind(fader.buttons)
      .Do([](UiNode button) { CaptionOf(button).Get<Label>().SetFontSize(kTitleText); });

  // A child of content and not of the sliding group, so it stays in place when the Battle button
  // slides away.
  const UiNode automatic = TextButton(content, "Auto", "").Hidden().Bind(screen.autoBattleButton);
  automatic.At(Align::BottomLeft, {250, kButtonHeight}, {650, kMargin})
      .OnClick(screen, &DungeonCombatScreen::AutoCombat);
  // Must come before the two lines below, which use autoBattleText.
  CaptionOf(automatic).Bind(screen.autoBattleText);
  screen.autoBattleText->SetFontSize(34);
  screen.autoBattleText->SetWrapping(true);
}

}  // namespace

void BuildCombatScreen(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = canvas.Group("Combat").Hidden();
  auto& screen = window.Add<DungeonCombatScreen>();
  auto& captions = window.Add<CombatCaptions>();
  ui._combatControllerNew = screen;

  const UiNode content = window.Child<CanvasGroup>("Content").Bind(screen.allContentCanvasGroup);
  // Content starts transparent, so unhiding the window shows nothing until this alpha is raised.
  // The underlay below has its own group and alpha, which fade it separately.
  screen.allContentCanvasGroup->SetAlpha(0);
  content.Image("Shade").Tint(kInk).Hittable(false).With<CanvasGroup>().Bind(
      screen.fullScreenUnderlay);
  screen.fullScreenUnderlay->SetAlpha(0);
  // Covers the canvas from 480 down and starts with an alpha of 0, like the other shade. It does
  // not take the pointer, so it never blocks the cards.
  content.Image("Target shade", "ui/target_shade")
      .Fill({.top = 480})
      .Tint(Color::Hex(0x06121F, 0))
      .Hittable(false)
      .Bind(screen.centralGridUnderlay);

  AddSides(content, screen, captions);
  AddMap(content, screen);
  AddPulseLine(content, screen);
  AddExecutionStrip(content, screen);
  AddPrompts(content, screen, captions);
  AddButtons(content, screen);
  AddBoard(content, screen);

  REQUIRE_BOUND(screen.playerModules, screen.enemyModules, screen.centralGrid, screen.pulseLine,
                screen.centralGridUnderlay, screen.playerTurnHighlight, screen.enemyTurnHighlight,
                screen.PlayerIcon, screen.EnemyIcon, screen.playerHealth, screen.enemyHealth,
                screen.roundIndex, screen.mapFader, screen.attacksList, screen.attacksListFader,
                screen.buttonsFader, screen.autoBattleButton, captions.enemyName,
                captions.vesselName, captions.firstSide, captions.turnBanners,
                captions.targetPrompt, captions.targetRequest);
}

}  // namespace morvaine
