#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "driver/driver.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/scene/game_scene.h"
#include "game/screens/shell/ui_manager.h"
#include "support/pointer_player.h"
#include "support/test_environment.h"

namespace morvaine::test {

/// The whole game on the driver, drawn only for screenshots. `player` acts; the service getters
/// let a test arrange a situation and look behind the screens.
class GameTest : public testing::Test, public ServiceAccess {
 protected:
  /// Starts the game from the persistent folder, which is empty at first. When it is running
  /// already, it quits first, as a player would.
  void Launch(const GameOptions& options = {});
  /// Starts as a player who has read the comic and every tutorial and is at home.
  void LaunchAtHome(const GameOptions& options = {});
  /// From home, straight to arranging the cards of a dungeon's first encounter.
  void Dive(int dungeon = 0);

  /// Makes the vessel the current one, and the modules owned and fitted.
  void Outfit(std::string_view vessel, std::initializer_list<std::string_view> modules);

  /// Shows what a test has changed behind the screens.
  void Refresh();
  void WaitFor(CombatStateEnum state);

  static MorvaineUiManager& Ui() { return UiManager(); }
  /// The prototype of that name. An unknown name throws.
  static ModuleId Module(std::string_view name);
  static RevuraId Vessel(std::string_view name);
  static MobId Mob(std::string_view name);

  /// Set it before the first launch to change the seed, the size or the sound.
  Driver::Options driverOptions{.draw = false};
  std::optional<Driver> player;
};

}  // namespace morvaine::test
