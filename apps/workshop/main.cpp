#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/app/application.h"
#include "engine/platform/files.h"
#include "workshop/scenes/scenes.h"

int main(int argc, char** argv) try {
  using namespace morvaine;

  std::string sceneHelp = "The scene to show:";
  std::vector<std::string> names;
  for (const auto& scene : workshop::Scenes()) {
    names.emplace_back(scene.name);
    sceneHelp += fmt::format("\n{}: {}", scene.name, scene.summary);
  }

  CLI::App options("A live manual of Morvaine's engine and tool libraries.", "workshop");
  std::string name;
  std::string dataFolder;
  options
      .add_option("scene,--scene", name, sceneHelp + "\nWithout one, a list to pick from opens.")
      ->check(CLI::IsMember(names));
  options.add_option("--data-dir", dataFolder, "Keep saved files here")->type_name("DIR");
  CLI11_PARSE(options, argc, argv);

  if (!dataFolder.empty()) Files::SetPersistentFolder(dataFolder);
  Application application(
      {.title = name.empty() ? "Morvaine workshop" : "Morvaine workshop: " + name});
  for (const auto& scene : workshop::Scenes()) {
    if (scene.name == name) scene.build();
  }
  workshop::AddSceneList(name);
  application.Run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "workshop: {}\n", error.what());
  return 1;
}
