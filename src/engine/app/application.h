#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace morvaine {

class Window;

/// The window, the sound device and the frame loop. Make one, build a scene, and `Run`.
class Application {
 public:
  struct Settings {
    std::string title = "Morvaine";
    std::string icon{};      ///< The name of a picture, as for `Sprite::Load`.
    Vec2Int size{540, 960};  ///< Shrunk to what the display fits.
    bool sound = true;
  };

  /// Throws `std::runtime_error`, with a message for the user, when there is no GL context.
  explicit Application(const Settings& settings);
  /// Destroys the scene, then closes the devices.
  ~Application();

  Window& GetWindow() { return *window_; }

  /// Runs frames in real time until the window closes, SIGINT or SIGTERM arrives or
  /// `System::RequestQuit` is called, and then tells the scene that the program quits.
  void Run();

  /// Runs one frame that lasts `seconds`. Without `draw` no camera renders and the GUI is not
  /// drawn; the frame is otherwise the same, the main camera's after-render callbacks included.
  void Step(float seconds, bool draw = true);

  /// Tells the scene, when the state changes.
  void SetPaused(bool paused);

 private:
  std::unique_ptr<Window> window_;
  bool paused_ = false;
};

}  // namespace morvaine
