/*
 * Builds the window that closes a combat, with victory and defeat verdicts, a summary, an unlocked
 * dungeon and a button to continue. The sections are stacked in one column and bound into a
 * CombatResultPopUp, which receives the click and is stored in the MorvaineUiManager. Both
 * verdicts are always built, and the pop-up holds a reference to each.
 */
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/combat/combat_result_pop_up.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {
namespace {

using namespace theme;

constexpr float kWidth = 880;
constexpr float kPadding = 56;
// 880 - 2 * 56 = 768, the width given to each section of the column.
constexpr float kInnerWidth = kWidth - 2 * kPadding;

// The emblem and the word take 176 + 120 = 296, and the rule lies at 300 to 304. Defeat is exactly
// 304 high; victory's 440 leaves 136 below for the reward of 112.
UiNode AddVerdict(UiNode panel, const std::string& word, std::string_view emblem,
                  const Color& color, float height) {
  const UiNode frame = panel.Group(word).Size({kInnerWidth, height});
  Frame(frame, "Rule", color, 2).Top(4, {120, 300, 120, 0});
  frame.Image("Emblem", emblem).At(Align::Top, {176, 176});
  Heading(frame, "Word", word, 96).Top(120, {.top = 176}).Tint(color);
  return frame;
}

void AddReward(UiNode frame, CombatResultPopUp& popUp) {
  const UiNode reward = Panel(frame, "Reward", kAbyss).At(Align::Bottom, {480, 112}).Row(16);
  // The caption and the amount fit their width to the text, so the row adjusts to a reward of any
  // length.
  Text(reward, "Caption", "Reward", 40).NoWrap().Size({0, 64}).FitWidth().Tint(kMist);
  reward.Image("Cowrie", "inline/cowrie");
  Heading(reward, "Amount", "", kTitleText)
      .NoWrap()
      .Size({0, 84})
      .FitWidth()
      .Bind(popUp.rewardValue);
}

void AddUnlockedDungeon(UiNode panel, CombatResultPopUp& popUp) {
  // Keeps the art at 960 to 400: 768 * 400 / 960 = 320. The group adds 64 for the caption's 52 and
  // a gap of 12.
  constexpr float kArtHeight = kInnerWidth * 400 / 960;
  const UiNode group = panel.Group("Unlocked").Size({kInnerWidth, kArtHeight + 64});
  group.Bind(popUp.dungeonUnlocked);
  Heading(group, "Caption", "New dungeon unlocked", 40).Top(52).Tint(kGreen);
  const UiNode art = group.Image("Art").Bottom(kArtHeight).Bind(popUp.dungeonImage);
  Frame(art, "Frame", kBrass, 6).Fill(-3);
  Heading(art, "Name", "", 56).Bottom(96).Outline(6, kInk).Bind(popUp.dungeonName);
}

}  // namespace

void BuildCombatResult(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = canvas.Image("Result").Tint(Color::Hex(0x06121F, 0.6f)).Hidden();
  auto& popUp = window.Add<CombatResultPopUp>();
  // The window starts hidden, so this reference is the manager's way to reach it.
  ui.combatResultWindow = popUp;

  // The height of 0 only fills the argument; FitHeight takes the real height from the column's
  // content.
  const UiNode panel = Panel(window, "Panel", kDeep, 40).Center({kWidth, 0}).FitHeight();
  panel.Column(kGap).Padding(Margins::All(kPadding));
  // The frame surrounds the whole panel, so it must stay out of the column, which would otherwise
  // stack it as one more section.
  Frame(panel, "Frame", kBrass, 40).IgnoreLayout();
  AddVerdict(panel, "VICTORY", "module_textures/victory", kAmber, 440)
      .Bind(popUp.goodFrame)
      .Do(AddReward, popUp);
  // No reward is added here: it belongs to the victory frame, and shows and hides with it.
  AddVerdict(panel, "DEFEAT", "module_textures/damage", kCoral, 304).Bind(popUp.badFrame);
  Text(panel, "Summary", "", 40).Size({kInnerWidth, 0}).FitHeight().Bind(popUp.summary);
  AddUnlockedDungeon(panel, popUp);
  // The button is 132 high at the bottom of a footer of 148, which leaves 16 more above it than
  // the column's own gap.
  TextButton(panel.Group("Footer").Size({kInnerWidth, 148}), "Continue", "Continue",
             ButtonKind::Primary)
      .At(Align::Bottom, {480, 132})
      .OnClick(popUp, &CombatResultPopUp::OnClick);

  REQUIRE_BOUND(popUp.goodFrame, popUp.badFrame, popUp.summary, popUp.rewardValue,
                popUp.dungeonUnlocked, popUp.dungeonImage, popUp.dungeonName);
}

}  // namespace morvaine
