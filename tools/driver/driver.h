#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/app/application.h"
#include "engine/platform/input.h"

namespace morvaine {

/// Plays a real scene with no display, a fixed time step, a fixed seed and a wall clock that starts
/// at a fixed time and runs with the frames. It acts only as a person can: by pointer and key
/// events, at things that are in view. `FindTargets` tells how they are named. A step that cannot
/// be taken throws `std::runtime_error` and lists what is in view.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct Options {
    uint32_t seed = 1;
    Vec2Int size{540, 960};
    /// Off, only the frame of a screenshot is drawn, so a long play-through is quick.
    bool draw = true;
    bool sound = false;
    /// Work handed to the thread pool runs at once, so that a seeded play repeats frame for frame;
    /// off, it runs on the pool as in play, for a measurement of play as it is.
    bool workAtOnce = true;
  };

  /// Opens the window, calls `buildScene` and runs the first frames.
  Driver(const Options& options, const std::function<void()>& buildScene);

  Application& App() { return application_; }
  void SetDrawing(bool draw) { draw_ = draw; }
  /// Has every frame run through `wrapper`, which may time it apart from the driver's own work.
  using FrameWrapper = std::function<void(const std::function<void()>& frame)>;
  void SetFrameWrapper(FrameWrapper wrapper) { wrapper_ = std::move(wrapper); }

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Runs until `condition` holds; `what` names it in the failure.
  void Until(std::string_view what, const std::function<bool()>& condition, float timeout = 60);
  /// Runs until the named thing is in view and not covered.
  void Until(std::string_view name, float timeout = 60);

  /// In view and not covered.
  bool Sees(std::string_view name) const;
  /// Where the pointer reaches the first thing of that name that is not covered.
  Vec2 Locate(std::string_view name) const;
  /// The texts in view on and below the named object, joined by " | ".
  std::string TextOf(std::string_view name) const;

  void Hover(std::string_view name) { MoveTo(Locate(name)); }
  void Tap(std::string_view name) { TapAt(Locate(name)); }
  void Drag(std::string_view from, std::string_view to) { DragAt(Locate(from), Locate(to)); }
  /// Turns the wheel over the named thing; negative notches scroll down.
  void Scroll(std::string_view name, float notches);
  void Press(Key key);
  void Type(std::string_view text);

  // Points are screen pixels, y up.
  void MoveTo(Vec2 point);
  void TapAt(Vec2 point);
  void DragAt(Vec2 from, Vec2 to);

  void Resize(Vec2Int size);
  /// For what the program itself does to its window, in the middle of a frame.
  Window& GetWindow() { return application_.GetWindow(); }
  void Screenshot(const std::filesystem::path& file);
  /// Ends the program as closing its window does. Takes effect once.
  void Quit();

 private:
  /// Runs until the posted events have been taken, and their effects show.
  void Settle();

  Application application_;
  FrameWrapper wrapper_;
  bool draw_;
  bool quit_ = false;
};

}  // namespace morvaine
