/*
 * Builds the strip that lists the turns of a round, in a group that slides in from the right.
 * AddExecutionStrip creates the list and gives it DescribeCell as the template for its elements,
 * so no cell is built here directly. Each cell shows whose turn it is, the module's picture and
 * the outcome, all bound for the list's cells to fill.
 */
#include "engine/graphics/material.h"
#include "game/scene/windows/combat_parts.h"
#include "game/screens/combat/combat_layouts.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/combat/execution_strip.h"
#include "game/screens/widgets/hiders.h"

namespace morvaine::combat_screen {
namespace {

using namespace theme;

constexpr float kHeight = 192;
constexpr float kSeparatorWidth = 10;

// Both sides' tags occupy the same strip at the top of the plate, so a cell should show one at a
// time; the returned node lets the caller bind each.
UiNode AddTag(UiNode plate, const std::string& word, const Color& color) {
  const UiNode tag = Tile(plate, word, color).Top(36, {4, 4, 4, 0});
  Text(tag, "Word", word, kSmallText).Bold().NoWrap().Tint(kInk);
  return tag;
}

void DescribeCell(UiNode root, MorvaineDungeonAttackCell& cell) {
  cell.notPlayedColor = Color::Hex(0x06121F, 0.8f);
  cell.currentColor = kFoam;
  cell.playedColor = kDeep;

  // A margin of 5 on either side keeps neighbouring plates kSeparatorWidth, 10, apart.
  const UiNode plate = Tile(root, "Plate", kInk).Fill(Margins::Sides(kSeparatorWidth / 2));
  plate.Bind(cell.background);
  AddTag(plate, "You", kPlayerColor).Bind(cell.playerTag);
  AddTag(plate, "Foe", kEnemyColor).Bind(cell.enemyTag);
  // Static, so the material is created with the first cell and shared by the rest.
  static const auto dimmed = Material::Create("UI/Dimmed");
  // In a cell of the full height of 192 the tag ends at 40, the picture takes 46 to 142, and the
  // outcome the last 48, from 144.
  plate.Image("Module").Top(96, {6, 46, 6, 0}).KeepAspect().Paint(dimmed).Bind(cell.moduleIcon);

  const UiNode outcome = plate.Group("Outcome").Bottom(48).Row(8);
  // The texts fit their width, so the row closes up around short words and numbers.
  const auto addText = [&](std::string name) {
    return outcome.Label(std::move(name), "", kSmallText).NoWrap().Size({0, 40}).FitWidth();
  };
  outcome.Image("Result").Size({38, 38}).Bind(cell.effectIcon);
  outcome.Image("Stat").Size({28, 28}).Bind(cell.descriptionPanel);
  addText("Word").Tint(kFoam).Bind(cell.description);
  addText("Amount").Bold().Bind(cell.value);

  // Half of its 20 lies past the cell's right edge, which centres it on the boundary with the next
  // cell.
  root.Image("Separator", "ui/glyph_next")
      .At(Align::Right, {20, 20}, {-10, 0})
      .Tint(kFoam)
      .Bind(cell.rightSeparator);
}

}  // namespace

void AddExecutionStrip(UiNode parent, DungeonCombatScreen& screen) {
  const UiNode slider = parent.Group("Turns");
  screen.attacksListFader = slider.Add<RectTransformHider>();
  // Waits a full canvas width to the right, the opposite side from the map and the Battle button.
  Sliding(slider, *screen.attacksListFader, {Canvas::kSize.x, 0});

  const UiNode row = slider.Child<SqueezedRowLayout>("Strip", 92.0f, 150.0f);
  auto& strip = row.Add<MorvaineDungeonAttacksList>();
  // Runs from 1548 to 1740, below the cards and above the player's plate.
  row.Top(kHeight, {10, kBelowCards + 8, 10, 0}).Bind(strip.ListRoot);
  strip.ElementTemplate = UiTemplate<MorvaineDungeonAttackCell>("Turn", DescribeCell);
  screen.attacksList = strip;
}

}  // namespace morvaine::combat_screen
