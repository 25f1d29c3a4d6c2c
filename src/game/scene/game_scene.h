#pragma once

#include <string>

namespace morvaine {

struct GameOptions {
  /// The published sheet from which the content is refreshed. Without one nothing is requested.
  std::string sheetUrl{};
  /// Shows the inspector's button, and lets the keys 1 and 2 set the game's speed.
  bool inspector = false;
  /// Fights in the prototype combat screen, and offers the prototype home base.
  bool debugCombat = false;
};

/// Builds the whole game and starts it from the files of the persistent folder. Throws, by name,
/// when a reference or a page of the content is missing.
void BuildGameScene(const GameOptions& options = {});

}  // namespace morvaine
