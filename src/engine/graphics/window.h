#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace morvaine {

struct Bitmap;

struct WindowOptions {
  std::string title;
  /// In points. The window shrinks, keeping its shape, to what the display fits.
  Vec2Int size{540, 960};
  /// The size in pixels at which a screenful of sprites shows one texel a pixel. A window of about
  /// half of that or less uses the half-scale atlases.
  Vec2Int artSize{1080, 1920};
  bool vsync = true;
};

/// The one window and its OpenGL ES 3 context. It starts and stops SDL's video subsystem; events
/// are left to the frame loop. Under `SDL_VIDEODRIVER=offscreen` the screen is a texture.
class Window {
 public:
  /// Throws `std::runtime_error`, with a message for the user, when there is no display or context.
  explicit Window(const WindowOptions& options = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// In points, the unit of SDL's pointer events.
  Vec2Int Size() const;
  /// Larger than `Size()` on a high-DPI display.
  Vec2Int PixelSize() const;
  bool IsOffscreen() const;
  /// False while the window is minimised or hidden, when nothing drawn can be seen.
  bool IsShown() const;

  /// On a display, shrunk to what it fits, and placed in its middle.
  void Resize(Vec2Int size);
  void SetIcon(const Bitmap& icon);
  /// False when the driver cannot pace frames, so the caller has to.
  bool SetVsync(bool on);

  /// Takes over a size that the user gave the window, as `Screen::Size()`.
  void FollowSize();
  /// Call before a frame's first draw: follows the window's size, makes the screen the target,
  /// zeroes the statistics and steps the continuous `SelfUpdatingTexture`s.
  void BeginFrame();
  /// Serves the requested screen captures and shows the frame.
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace morvaine
