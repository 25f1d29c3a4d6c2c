#pragma once

// The pieces of the combat screen. Its bands are measured from the top of the canvas:
//
//                 while arranging        while a round plays
//       24        the enemy's portrait and health
//      160        the map                the round
//      400        the enemy's cards      the enemy itself
//      880        the pulse line
//     1040        the player's cards     the acting cards, or the targets
//     1540        "Battle"               the execution strip
//     1764        the player's portrait and health, and auto-combat

#include "engine/ui/builder.h"
#include "game/scene/theme.h"

namespace morvaine {

class DungeonCombatModulePoolCell;
class DungeonCombatScreen;
class RectTransformHider;

namespace combat_screen {

inline constexpr Vec2 kCardSize{240, 480};
inline constexpr float kCardGap = 16;
inline constexpr float kEnemyCardsTop = 400;
inline constexpr float kPulseTop = kEnemyCardsTop + kCardSize.y;
inline constexpr float kPlayerCardsTop = 1040;
inline constexpr float kBelowCards = kPlayerCardsTop + kCardSize.y + 20;

inline constexpr Color kPlayerColor = theme::kAmber;
inline constexpr Color kEnemyColor = theme::kCoral;

/// A small rounded plate that lets the pointer through. Unlike a panel it batches with icons.
UiNode Tile(UiNode parent, std::string name, const Color& color);
/// Bold text with an outline, to be read over any picture.
UiNode Outlined(UiNode parent, std::string name, std::string text, float size);
/// A full-size group that its hider slides `away`. It starts there.
UiNode Sliding(UiNode group, RectTransformHider& hider, Vec2 away);

DungeonCombatModulePoolCell& AddCard(UiNode parent);
/// Both sides' cards and all their sockets.
void AddBoard(UiNode parent, DungeonCombatScreen& screen);
void AddMap(UiNode parent, DungeonCombatScreen& screen);
void AddPulseLine(UiNode parent, DungeonCombatScreen& screen);
void AddExecutionStrip(UiNode parent, DungeonCombatScreen& screen);

}  // namespace combat_screen
}  // namespace morvaine
