/*
 * Reads the command line into plain values, then applies the saves folder, opens the application,
 * builds the scene and runs the loop, in that order; an exception on the way becomes one line on
 * stderr and exit status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/app/application.h"
#include "engine/platform/files.h"
#include "game/scene/game_scene.h"

int main(int argc, char** argv) try {
  using namespace morvaine;

  CLI::App options("Morvaine, a turn-based underwater combat game.", "morvaine");
  GameOptions game;
  std::string dataFolder;
  options.set_version_flag("--version", "Morvaine " MORVAINE_VERSION);
  options.add_option("--data-dir", dataFolder, "Keep the saves here")->type_name("DIR");
  options.add_option("--sheet-url", game.sheetUrl, "Refresh the content from this published sheet")
      ->type_name("URL");
  options.add_flag("--inspector", game.inspector, "Show the in-game inspector's button");
  options.add_flag("--debug-combat", game.debugCombat, "Use the prototype base and combat screens");
  // This macro returns from main on a parse error, and also after --help or --version, so nothing
  // below runs then.
  CLI11_PARSE(options, argc, argv);

  if (!dataFolder.empty()) Files::SetPersistentFolder(dataFolder);
  Application application({.title = "Morvaine", .icon = "brand/window_icon"});
  BuildGameScene(game);
  application.Run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "morvaine: {}\n", error.what());
  return 1;
}
