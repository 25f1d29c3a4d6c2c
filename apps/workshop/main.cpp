/*
 * Opens the workshop on one named scene, or on a list to pick from when no name is given. The
 * scene table serves three times: for the help text and the accepted names, for the shape of the
 * window, and for the build call once the application exists. Size text goes through the same
 * parser when the option is checked and again when the window is sized.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>

#include "engine/app/application.h"
#include "engine/graphics/window.h"
#include "engine/platform/files.h"
#include "workshop/scenes/scenes.h"

namespace {

using morvaine::Vec2Int;

/// "WIDTHxHEIGHT", as a size of at least one pixel each way; none otherwise.
std::optional<Vec2Int> ParseSize(const std::string& text) {
  int width = 0, height = 0;
  char x = 0, rest = 0;
  // A match must convert exactly three items: in "1280x720" the last %c finds nothing and the
  // count is 3, while "1280x720p" gives 4. Five digits at most keep each number far inside an int.
  if (std::sscanf(text.c_str(), "%5d%c%5d%c", &width, &x, &height, &rest) != 3 || x != 'x' ||
      width < 1 || height < 1) {
    return std::nullopt;
  }
  return Vec2Int(width, height);
}

}  // namespace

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
  std::string size;
  options
      .add_option("scene,--scene", name, sceneHelp + "\nWithout one, a list to pick from opens.")
      ->check(CLI::IsMember(names));
  options.add_option("--data-dir", dataFolder, "Keep saved files here")->type_name("DIR");
  options.add_option("--size", size, "The window's size, such as 1920x1080")
      ->type_name("WxH")
      ->check([](const std::string& text) {
        return ParseSize(text) ? std::string() : "give the size as WIDTHxHEIGHT, such as 1280x720";
      });
  CLI11_PARSE(options, argc, argv);

  // The tools' scenes, and the list of scenes, open wide; the game's own pieces upright.
  bool landscape = true;
  for (const auto& scene : workshop::Scenes()) {
    // With no scene named, nothing matches and the landscape default stands, which is the shape
    // for the list.
    if (scene.name == name) landscape = scene.shape == workshop::Shape::Landscape;
  }
  // The option's check has already refused malformed text, so an empty result here means that no
  // size was given.
  const std::optional<Vec2Int> sizeGiven = ParseSize(size);
  const Vec2Int windowSize = sizeGiven.value_or(
      workshop::DefaultSize(landscape ? workshop::Shape::Landscape : workshop::Shape::Portrait));

  if (!dataFolder.empty()) Files::SetPersistentFolder(dataFolder);
  Application application(
      {.title = name.empty() ? "Morvaine workshop" : "Morvaine workshop: " + name,
       .size = windowSize});
  for (const auto& scene : workshop::Scenes()) {
    if (scene.name == name) scene.build();
  }
  // A size that the user gave stays; else each scene picked from the list has its own shape.
  std::function<void(Vec2Int)> resize;
  if (!sizeGiven) resize = [&application](Vec2Int to) { application.GetWindow().Resize(to); };
  workshop::AddSceneList(name, resize);
  application.Run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "workshop: {}\n", error.what());
  return 1;
}
