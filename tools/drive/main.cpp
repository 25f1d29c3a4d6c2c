/*
 * Plays one scene by script and turns the outcome into an exit code. The scene builders are
 * gathered before the options are parsed, because the parser checks the scene's name against them.
 * Log, opener and save folder are set up before the driver exists, since constructing it already
 * builds the scene and runs frames. A logged error gives 1 even when the script reached its end,
 * and so does an exception.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <fstream>
#include <iostream>
#include <map>

#include "driver/driver.h"
#include "driver/script.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "game/scene/game_scene.h"
#include "workshop/scenes/scenes.h"

int main(int argc, char** argv) try {
  using namespace morvaine;

  GameOptions game;
  // The builder holds `game` by reference and runs only once the driver calls it, so it sees the
  // flags parsed further down.
  std::map<std::string, std::function<void()>> scenes{{"game", [&] { BuildGameScene(game); }}};
  // Each workshop scene as the workshop opens it, with the list of scenes; "workshop" is the list
  // alone, as when no scene is named.
  for (const auto& scene : workshop::Scenes()) {
    scenes.emplace(scene.name, [&scene] {
      scene.build();
      workshop::AddSceneList(scene.name);
    });
  }
  scenes.emplace("workshop", [] { workshop::AddSceneList({}); });

  CLI::App options("Plays a scene by script, with no display.", "drive");
  options.footer(kScriptHelp);
  std::string scene;
  std::string dataFolder;
  std::string scriptFile;
  Driver::Options settings;
  std::pair size{settings.size.x, settings.size.y};
  options.add_option("--scene", scene)->required()->check(CLI::IsMember(scenes));
  options.add_option("--data-dir", dataFolder, "Keep saved files here")->required();
  options.add_option("--seed", settings.seed, "Of the random numbers");
  options.add_option("--size", size, "The window's width and height");
  // The leading "!" makes the flag store false, so giving it clears `draw`.
  options.add_flag("!--no-draw", settings.draw, "Draw only the frames of screenshots");
  options.add_flag("--inspector", game.inspector, "As for the game");
  options.add_flag("--debug-combat", game.debugCombat, "As for the game");
  options.add_option("script", scriptFile, "A file, or - for standard input")->required();
  CLI11_PARSE(options, argc, argv);

  std::ifstream file;
  if (scriptFile != "-") {
    file.open(scriptFile);
    if (!file) throw std::runtime_error("Cannot read " + scriptFile);
  }

  static std::atomic<int> errors = 0;
  // `print` keeps the sink that was there before, so messages are counted and still passed on.
  static const Log::Sink print = Log::SetSink([](LogLevel level, std::string_view message) {
    errors += level == LogLevel::Error;
    print(level, message);
  });
  System::SetOpener([](const std::string& target) { std::cout << "opens " << target << '\n'; });
  Files::SetPersistentFolder(dataFolder);
  settings.size = {size.first, size.second};
  {
    // The block ends the driver's life before the old sink returns, so errors logged while it is
    // torn down are counted too.
    Driver driver(settings, scenes.at(scene));
    RunScript(driver, scriptFile == "-" ? std::cin : file, std::cout);
    driver.Quit();
  }
  Log::SetSink(print);
  return errors == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "drive: {}\n", error.what());
  return 1;
}
