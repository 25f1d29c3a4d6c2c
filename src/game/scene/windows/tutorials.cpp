#include "engine/graphics/material.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/onboarding/tutorial_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

/// A sharp piece of the blurred screen, and what is said of it. Heights count down from the top.
struct Note {
  Rect shown;
  float textTop;
  const char* title;
  const char* text;
};

constexpr float kNoteHeight = 210;

void BuildView(UiNode root, const char* name, Ref<CanvasGroupHider>& hider,
               std::initializer_list<Note> notes) {
  const UiNode view = root.Child<CanvasGroup>(name).With<CanvasGroupHider>().Hidden().Bind(hider);
  view.Get<CanvasGroup>().SetAlpha(0);
  view.Get<CanvasGroup>().SetBlocksRaycasts(false);

  const auto sharp = Material::Create("UI/Screen Grab");
  for (const Note& note : notes) {
    const UiNode piece =
        view.Image("Piece").At(Align::TopLeft, note.shown.Size(), note.shown.Min());
    piece.Paint(sharp).Image("Border", "ui/border_selected").Fill(-10);
  }
  for (const Note& note : notes) {
    const UiNode panel = Panel(view, "Note", kAbyss).Top(kNoteHeight, {60, note.textTop, 60, 0});
    Frame(panel, "Frame", kBrass);
    Heading(panel, "Title", note.title, 44).Top(60, Margins::Sides(kGap, 14));
    Text(panel, "Text", note.text).Fill({kMargin, 74, kMargin, 14});
  }
  Heading(view, "Hint", "Tap to continue", kBodyText).Bottom(48, {.bottom = 4}).Outline(5, kInk);
}

}  // namespace

void BuildTutorials(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode root = canvas.Group("Tutorials").Hidden();
  auto& tutorials = root.Add<TutorialController>();
  ui.tutorialMgmt = tutorials;

  const UiNode underlay =
      root.Child<RawImage>("Underlay").Tint({0.45f, 0.5f, 0.56f}).Hidden().Bind(tutorials.underlay);
  underlay.OnClick(tutorials, &TutorialController::ToggleOverlay).Get<Button>().pressedTint =
      Color::White();

  BuildView(root, "At home", tutorials.mainMenu,
            {{{660, 460, 410, 480},
              220,
              "Welcome home",
              "Spend the cowries you win on modules and vessels in the Shop."},
             {{570, 950, 500, 450},
              1410,
              "Then dive again",
              "Fit what you bought in the Dock, and tap DIVE to go deeper."}});
  BuildView(root, "In the dock", tutorials.garage,
            {{{450, 410, 590, 150},
              170,
              "Your sockets",
              "Only the modules fitted here fight. Tap one to take it out."},
             {{36, 616, 1008, 352},
              1010,
              "Your modules",
              "Tap Equip to fit one. Each socket holds one module."}});
  BuildView(
      root, "Buying a vessel", tutorials.shop,
      {{{36, 316, 1008, 352},
        710,
        "A better boat",
        "More hull, and sockets for more modules. After buying one, choose it in the Dock."}});
  BuildView(root, "Combat basics", tutorials.combatBasics,
            {{{24, 1026, 1032, 508},
              760,
              "Your cards",
              "Each card acts once a round, from left to right. When its ultimate is ready, that "
              "fires instead."},
             {{246, 1584, 588, 160},
              300,
              "Tap BATTLE to play a round",
              "Sink the creature within ten rounds. Your hull must last the whole dive."}});
  BuildView(
      root, "Turn order", tutorials.arrangeView,
      {{{24, 1026, 1032, 508},
        1566,
        "Order matters",
        "Drag a card left to act sooner: strike, stun or mend before the enemy's blow lands."},
       {{24, 386, 1032, 508},
        150,
        "The enemy's cards",
        "The sides take turns, card by card. Who goes first changes every round."}});
  BuildView(root, "During a round", tutorials.combatAnimation,
            {{{20, 1560, 1040, 180},
              1320,
              "The round plays by itself",
              "This strip shows who acts next, and how each turn went."},
             {{20, 16, 1040, 144},
              190,
              "Choosing a target",
              "When a card needs a target, the round waits: tap a card, then tap Select."}});

  RoundButton(root, "Help", "help")
      .At(Align::BottomRight, Vec2(kRoundButtonSize), Vec2(kMargin))
      .Bind(tutorials.toggleButton)
      .OnClick(tutorials, &TutorialController::ToggleOverlay);
}

}  // namespace morvaine
