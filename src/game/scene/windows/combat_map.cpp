/*
 * Builds the map band: a round caption, a row of kMaxEncounters cells and a marker for the player.
 * AddMap puts them in a group that its hider slides in from the left, and binds the parts into a
 * DungeonMapGrid on that group.
 */
#include "game/model/content/limits.h"
#include "game/scene/windows/combat_parts.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/combat/dungeon_map.h"
#include "game/screens/widgets/hiders.h"

namespace morvaine::combat_screen {
namespace {

using namespace theme;

constexpr Vec2 kCellSize{84, 84};

DungeonMapCell& AddCell(UiNode row) {
  // Each cell holds both looks, the question mark and the "Beaten" group with the enemy's picture
  // and a check. Both are bound so that the cell can switch between them.
  const UiNode root = row.Image("Encounter", "ui/disc").Size(kCellSize).Tint(kDeep);
  auto& cell = root.Add<DungeonMapCell>();
  root.Bind(cell.rectTransform);
  root.Image("Ahead", "ui/glyph_help").Fill(20).Tint(kMist).Bind(cell.questionIcon);

  const UiNode beaten = root.Group("Beaten").Bind(cell.mobContentRoot);
  beaten.Image("Enemy").Fill(4).KeepAspect().Bind(cell.mobIcon);
  const UiNode mark = beaten.Image("Mark", "ui/disc").At(Align::BottomRight, {36, 36}, {-4, -4});
  mark.Tint(kGreen).Image("Check", "ui/glyph_check").Fill(6).Tint(kInk);
  return cell;
}

}  // namespace

void AddMap(UiNode parent, DungeonCombatScreen& screen) {
  const UiNode slider = parent.Group("Map");
  // Sliding dereferences the hider, so mapFader must be set first.
  screen.mapFader = slider.Add<RectTransformHider>();
  Sliding(slider, *screen.mapFader, {-Canvas::kSize.x, 0});

  auto& map = slider.Add<DungeonMapGrid>();
  Outlined(slider, "Round", "", kHeadingText).Top(64, {.top = 160}).Bind(map.roundNumber);
  const UiNode route = slider.Group("Route").Top(kCellSize.y, {.top = 232}).Row(kGap);
  for (int i = 0; i < limits::kMaxEncounters; ++i) map.cells.emplace_back(AddCell(route));
  // A child of the row, so it shares the cells' coordinates, but out of the layout, so it takes no
  // slot and can move freely.
  route.Image("You", "ui/map_marker")
      .IgnoreLayout()
      .At(Align::TopLeft, {96, 96})
      .Bind(map.playerIcon);
  REQUIRE_BOUND(map.cells, map.roundNumber, map.playerIcon);
}

}  // namespace morvaine::combat_screen
