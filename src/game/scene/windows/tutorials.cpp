/*
 * Builds the tutorial overlay: an underlay, six views with notes, and a help button. A view shows
 * sharp pieces of the screen, each with a boxed note above or below it. Places are worked out
 * once, at build time, either measured from a finished window by PlaceOf or set from layout
 * constants through Band. BuildTutorials therefore needs the home, garage and shop windows to be
 * built and stored in ui before it runs.
 */
#include "engine/graphics/material.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/scene/windows/combat_parts.h"
#include "game/screens/base/garage.h"
#include "game/screens/base/home_base_controller.h"
#include "game/screens/base/shop.h"
#include "game/screens/onboarding/tutorial_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

enum class Side { Above, Below };

/// A sharp piece of the blurred screen, and what is said beside it. The text is two lines or none.
struct Note {
  Rect shown;  ///< In canvas units, from the top left.
  Side side;
  std::string title;
  std::string text = {};
};

/// Between a piece and the edge of its cut-out.
constexpr float kPadding = 12;

/// Where the window's first object of that name lies.
Rect PlaceOf(const Component& window, std::string_view name) {
  const SceneObject* object = window.GetObject().Find(name);
  // An object that was renamed stops the build with its name in the message, rather than leaving a
  // note in the wrong place.
  if (!object) throw std::runtime_error("A tutorial shows the missing object " + std::string(name));
  const Rect whole = RectTransform::Of(window).WorldBounds();
  const Rect part = RectTransform::Of(*object).WorldBounds();
  const float scale = Canvas::kSize.x / whole.width;
  // World y grows upwards while the result counts down from the window's top, so the two upper
  // edges are subtracted. With a canvas 1080 wide and a window 540 wide in the world, the scale is
  // 2, and a part 50 below the top gets y = 100. The width sets the scale for both axes.
  return {(part.x - whole.x) * scale, (whole.Max().y - part.Max().y) * scale, part.width * scale,
          part.height * scale};
}

/// For what is not in its place until the window shows: cards, list entries, sliding groups.
Rect Band(float top, float height, float width = Canvas::kSize.x - 2 * kMargin) {
  return {(Canvas::kSize.x - width) / 2, top, width, height};
}

// Only the top of the list is measured. The height comes from the card size, because the entries
// are not there yet.
Rect FirstEntryOf(const Component& window, std::string_view list) {
  return Band(PlaceOf(window, list).y, kModuleCardSize.y + 8);
}

void BuildNote(UiNode view, const Note& note) {
  // Counted from the piece itself, so the note stands kGap clear of the padded cut-out.
  constexpr float kDistance = kPadding + kGap;
  const Vec2 size = note.text.empty() ? Vec2(680, 88) : Vec2(960, 184);
  // For a piece from y = 1000 to 1200 and a note 184 high, Above gives 1000 - 12 - kGap - 184 =
  // 804 - kGap, and Below gives 1212 + kGap.
  const float top =
      note.side == Side::Above ? note.shown.y - kDistance - size.y : note.shown.Max().y + kDistance;
  const UiNode panel = Panel(view, "Note", kAbyss).At(Align::Top, size, {0, top});
  Frame(panel, "Frame", kBrass);
  Heading(panel, "Title", note.title, 44).Top(60, Margins::Sides(kGap, 14));
  if (!note.text.empty()) Text(panel, "Text", note.text).Fill({kGap, 70, kGap, 12});
}

void BuildView(UiNode root, const char* name, Ref<CanvasGroupHider>& hider,
               std::initializer_list<Note> notes) {
  const UiNode view = root.Child<CanvasGroup>(name).With<CanvasGroupHider>().Hidden().Bind(hider);
  view.Get<CanvasGroup>().SetAlpha(0);
  // Taps pass through the notes to the underlay, whose click toggles the overlay. Otherwise the
  // hint to tap anywhere would not hold on the view itself.
  view.Get<CanvasGroup>().SetBlocksRaycasts(false);

  const auto sharp = Material::Create("UI/Screen Grab");
  for (const Note& note : notes) {
    // The piece grows by the padding on every side: 100 by 50 at (40, 60) becomes 124 by 74 at
    // (28, 48).
    view.Image("Piece")
        .At(Align::TopLeft, note.shown.Size() + 2 * kPadding, note.shown.Min() - kPadding)
        .Paint(sharp)
        .Image("Border", "ui/border_selected")
        .Fill(-10);
  }
  // A loop of its own puts the notes after all the pieces, so no later piece covers an earlier
  // note.
  for (const Note& note : notes) BuildNote(view, note);
  Text(view, "Hint", "Tap anywhere to continue").Bottom(48, {.bottom = 12}).Bold().Outline(5, kInk);
}

void BuildBaseViews(UiNode root, const MorvaineUiManager& ui, TutorialController& tutorials) {
  // Without the picture's empty edges, and with the name plate that hangs below it.
  const auto building = [&](std::string_view name) {
    // A picture of 300 by 200 at (100, 400) becomes the piece from (124, 430) to (376, 656): 24
    // less at each side, 30 less at the top and 56 more at the bottom.
    const Rect art = PlaceOf(*ui.homeBase, name);
    return Rect::FromMinMax(art.Min() + Vec2(24, 30), art.Max() + Vec2(-24, 56));
  };
  BuildView(root, "At home", tutorials.mainMenu,
            {{building("Shop"), Side::Above, "Welcome home",
              "Spend the cowries you win in the Shop,\non new modules and vessels."},
             {building("Dock"), Side::Below, "Then dive again",
              "Fit what you bought in the Dock,\nand tap DIVE to go deeper."}});
  BuildView(root, "In the dock", tutorials.garage,
            {{PlaceOf(*ui.garage, "Slots"), Side::Above, "Your sockets",
              "Only the modules fitted here fight.\nTap one to take it out."},
             {FirstEntryOf(*ui.garage, "Owned"), Side::Below, "Your modules",
              "Tap Equip to fit one, Unequip to free a socket.\nEach socket holds one module."}});
  BuildView(
      root, "Buying a vessel", tutorials.shop,
      {{FirstEntryOf(*ui.shop, "Vessel list"), Side::Below, "A better boat",
        "More hull, and sockets for more modules.\nAfter buying one, choose it in the Dock."}});
}

void BuildCombatViews(UiNode root, TutorialController& tutorials) {
  using namespace combat_screen;
  // These places come from the constants of the combat layout and from plain numbers, not from a
  // built window, so a change to that layout must be repeated here.
  const Rect enemy = Band(28, 120);
  const Rect enemyCards = Band(kEnemyCardsTop, kCardSize.y);
  const Rect playerCards = Band(kPlayerCardsTop, kCardSize.y);

  // The last note has a title only, so BuildNote gives it the small panel of 680 by 88.
  BuildView(root, "Combat basics", tutorials.combatBasics,
            {{enemy, Side::Below, "Your enemy",
              "Beat it within ten rounds.\nYour own hull must last the whole dive."},
             {playerCards, Side::Above, "Your cards",
              "Each acts once a round, from left to right.\n"
              "When its ultimate is ready, that fires instead."},
             {Band(kBelowCards + 56, 136, 560), Side::Below, "BATTLE plays one round"}});
  BuildView(root, "Turn order", tutorials.arrangeView,
            {{enemyCards, Side::Above, "The enemy's cards",
              "The sides take turns, card by card.\nWho goes first changes every round."},
             {playerCards, Side::Below, "Order matters",
              "Drag a card left to act sooner: strike, stun\n"
              "or mend before the enemy's blow lands."}});
  BuildView(root, "During a round", tutorials.combatAnimation,
            {{playerCards, Side::Above, "The cards play by themselves",
              "When one needs a target, the round waits:\ntap a card, then tap Select."},
             {Band(kBelowCards + 20, 170, 1032), Side::Below, "Every turn of the round"}});
}

}  // namespace

void BuildTutorials(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode root = canvas.Group("Tutorials").Hidden();
  auto& tutorials = root.Add<TutorialController>();
  ui.tutorialMgmt = tutorials;

  // Made before the views, so that they lie on top of it.
  const UiNode underlay =
      root.Child<RawImage>("Underlay").Tint({0.45f, 0.5f, 0.56f}).Hidden().Bind(tutorials.underlay);
  underlay.OnClick(tutorials, &TutorialController::ToggleOverlay).Get<Button>().pressedTint =
      Color::White();

  BuildBaseViews(root, ui, tutorials);
  BuildCombatViews(root, tutorials);

  RoundButton(root, "Help", "help")
      .At(Align::BottomRight, Vec2(kRoundButtonSize), Vec2(kMargin))
      .Bind(tutorials.toggleButton)
      .OnClick(tutorials, &TutorialController::ToggleOverlay);
}

}  // namespace morvaine
