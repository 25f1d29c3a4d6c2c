/*
 * Builds the middle of the combat screen: a row of cards for each side, the central grid and the
 * pulse line. AddBoard and AddPulseLine create the nodes and store each finished component in the
 * DungeonCombatScreen, which reaches them through those fields. Cards and pulse cells are made up
 * front, kMaxModules to a list, and the cards start hidden in an off-screen waiting area. AddRow
 * has to make that area before the cards, because AddCards copies its place.
 */
#include "engine/graphics/sprite.h"
#include "game/model/content/limits.h"
#include "game/scene/windows/combat_parts.h"
#include "game/screens/combat/combat_card.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/combat/pulse_line.h"
#include "game/screens/combat/reorderable_list.h"

namespace morvaine::combat_screen {
namespace {

using namespace theme;
using Row = MorvaineReordarableListHorisontal;

/// A socket just beyond the left or the right edge of the screen.
UiNode WaitingArea(UiNode row, std::string name, bool onTheLeft, float top) {
  const Align side = onTheLeft ? Align::TopLeft : Align::TopRight;
  // The x offset is -340: the card's own width of 240 and 100 more. Offsets count inward from the
  // chosen edge, so the same negative number serves both sides.
  return row.Group(std::move(name)).At(side, kCardSize, {-kCardSize.x - 100, top});
}

// Appends a full set of kMaxModules cards to the list. The row's futureCardsArea must already be
// bound, since it is dereferenced at once.
void AddCards(UiNode group, Row::Cards& cards, const Row& row, bool upsideDown = false) {
  const RectTransform& start = *row.futureCardsArea;
  for (int i = 0; i < limits::kMaxModules; ++i) {
    DungeonCombatModulePoolCell& card = AddCard(group);
    card.isUpsideDown = upsideDown;
    // AddCard returns a centred card. It needs the area's anchors as well as its position, because
    // an anchored position means a different spot under other anchors.
    card.rectTransform->SetAnchors(start.AnchorMin(), start.AnchorMax());
    card.rectTransform->SetAnchoredPosition(start.AnchoredPosition());
    cards.emplace_back(card);
  }
}

Row& AddRow(UiNode board, bool isPlayer) {
  const UiNode root = board.Group(isPlayer ? "Your cards" : "Enemy cards");
  auto& row = root.Add<Row>();
  row.IsEnemyList = !isPlayer;

  const UiNode sockets = root.Group("Sockets").Grid(kCardSize, {kCardGap, 0}, limits::kMaxModules);
  sockets.Padding({.top = isPlayer ? kPlayerCardsTop : kEnemyCardsTop}).Bind(row.gridLayout);
  for (int i = 0; i < limits::kMaxModules; ++i) sockets.Group("Socket").Bind(row.moduleSockets);
  // Each side's cards come and go at its own edge, so that none flies across the enemy.
  WaitingArea(root, "To come", isPlayer, kPlayerCardsTop - 160).Bind(row.futureCardsArea);
  WaitingArea(root, "Played", isPlayer, kPlayerCardsTop + 160).Bind(row.playedCardsArea);

  // Only the enemy's row gets this second set, marked upside down. The player's flippedModules
  // stays empty, so the check below does not name it.
  if (!isPlayer) AddCards(root.Group("Preview"), row.flippedModules, row, true);
  AddCards(root.Group("Cards"), row.modules, row);
  REQUIRE_BOUND(row.gridLayout, row.moduleSockets, row.futureCardsArea, row.playedCardsArea,
                row.modules);
  return row;
}

DungeonCombatCentralGrid& AddCentralGrid(UiNode board) {
  using Grid = DungeonCombatCentralGrid;
  const UiNode root = board.Group("Central grid");
  auto& grid = root.Add<Grid>();
  // Shares kPlayerCardsTop with the player's row, so the cells of this grid lie in the same band
  // as the player's cards.
  root.Grid(kCardSize, {Grid::kSpacing, 0}, Grid::kCellCount).Padding({.top = kPlayerCardsTop});
  root.Bind(grid.rectTransform).Bind(grid.gridLayout);
  for (int i = 0; i < Grid::kCellCount; ++i) root.Group("Socket").Bind(grid.cells);
  return grid;
}

/// A numbered turn in one half of a cell.
UiNode AddPulse(UiNode cell, int number, float left) {
  // Half a cell is 120 wide: the disc takes 42 and the pulse the other 78. With left at 120 the
  // pulse starts at 162 and ends at 240, the cell's right edge.
  const UiNode disc = cell.Image("Turn", "ui/disc").At(Align::Left, {42, 42}, {left, 0});
  Text(disc.Tint(kFoam).Hittable(false), "Number", std::to_string(number), 30).Bold().Tint(kInk);
  return cell.Image("Pulse").At(Align::Left, {78, 148}, {left + 42, 0}).Hittable(false);
}

MorvaineCombatPulseCell& AddPulseCell(UiNode line, int position) {
  const UiNode root = line.Group("Position").Size({kCardSize.x, 0});
  auto& cell = root.Add<MorvaineCombatPulseCell>();
  cell.flatLine = Sprite::Load("ui/pulse_flat");
  cell.baseLine = Sprite::Load("ui/pulse_base");
  cell.ultLine = Sprite::Load("ui/pulse_ultimate");
  cell.playerColor = kPlayerColor;
  cell.enemyColor = kEnemyColor;

  const auto addLine = [&](std::string name, std::string_view sprite, float length) {
    // Both lines stick out past the right edge of the cell by their own length. With kCardGap, 16,
    // "Next" just bridges the gap to the following cell.
    const UiNode node = root.Image(std::move(name), sprite).Tint(kMist).Hittable(false);
    return node.At(Align::Right, {length, 6}, {-length, 0});
  };
  addLine("Next", {}, kCardGap).Bind(cell.normalLine);
  addLine("End", "ui/pulse_end", 32).Bind(cell.lineFaded);
  // Two turns to a position, numbered from 1: position 0 shows 1 and 2, position 2 shows 5 and 6.
  AddPulse(root, 2 * position + 1, 0).Bind(cell.firstPulse);
  AddPulse(root, 2 * position + 2, kCardSize.x / 2).Bind(cell.secondPulse);
  return cell;
}

}  // namespace

void AddBoard(UiNode parent, DungeonCombatScreen& screen) {
  // Every group in it fills it, since cards take over their sockets' anchored positions.
  const UiNode board = parent.Group("Board").Fill(Margins::Sides(10));
  screen.centralGrid = AddCentralGrid(board);
  screen.enemyModules = AddRow(board, false);
  screen.playerModules = AddRow(board, true);
}

void AddPulseLine(UiNode parent, DungeonCombatScreen& screen) {
  const UiNode root = parent.Group("Pulse line").Hidden().Row(kCardGap).Stretch();
  // Fills the band between the rows, from 880, where the enemy's cards end, to 1040, where the
  // player's begin: 160 high.
  root.Top(kPlayerCardsTop - kPulseTop, {.top = kPulseTop});
  auto& line = root.Add<MorvaineCombatPulseController>();
  // The index in cells is the position counted in turn order, the same one that AddPulseCell turns
  // into numbers.
  for (int i = 0; i < limits::kMaxModules; ++i) line.cells.emplace_back(AddPulseCell(root, i));
  screen.pulseLine = line;
}

}  // namespace morvaine::combat_screen
