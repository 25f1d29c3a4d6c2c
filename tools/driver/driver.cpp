/*
 * Plays a scene by posting input events and stepping the application by a fixed time. Actions on a
 * name first look up a point that the pointer can reach, then hand over to the actions on points.
 * Those post their events and settle, so the next action meets a screen that has already reacted.
 * What cannot be found, or does not happen in time, throws with a list of what is in view.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "driver/screen_targets.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/window.h"
#include "engine/scene/scene.h"

namespace morvaine {
namespace {

[[noreturn]] void Fail(const std::string& reason) {
  throw std::runtime_error(fmt::format("{}. In view:\n{}", reason, DescribeScreen()));
}

// Called in the initializer of `application_`, so the variables are set before the application is
// constructed. The last argument of `setenv` replaces values that the environment already has.
Application::Settings Offscreen(const Driver::Options& options) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return {.size = options.size, .sound = options.sound};
}

std::optional<Vec2> FirstReachable(const std::vector<ScreenTarget>& targets) {
  for (const ScreenTarget& target : targets) {
    if (const auto point = ReachablePoint(target)) return point;
  }
  return std::nullopt;
}

}  // namespace

Driver::Driver(const Options& options, const std::function<void()>& buildScene)
    : application_(Offscreen(options)), draw_(options.draw) {
  Time::SetReal(Time::UnscaledNow());
  // Work on the thread pool would end after as many frames as it happened to take.
  Task::SetRunAtOnce(options.workAtOnce);
  // Whatever waits for the wall clock, such as research, then ends in the same frame of every run.
  WallClock::Set(std::chrono::local_days(std::chrono::year(2025) / 1 / 6) + std::chrono::hours(9));
  Random::Seed(options.seed);
  // The seed and both clocks are set by now, so whatever the scene draws or reads while it is
  // built repeats as well.
  buildScene();
  Settle();
}

void Driver::Step(int frames) {
  const std::function<void()> frame = [this] { application_.Step(kFrameSeconds, draw_); };
  for (int i = 0; i < frames; ++i) wrapper_ ? wrapper_(frame) : frame();
}

// Rounds to whole frames: 0.5 s is 30 frames, while 0.005 s is 0.3 of a frame and runs none.
void Driver::Wait(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

void Driver::Settle() {
  while (Input::HasQueuedEvents()) Step();
  // These run even when nothing was queued, so settling takes at least two frames.
  Step(2);
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition, float timeout) {
  // The condition is tested before the time, so one that already holds costs no frame, and one met
  // by the last frame still counts.
  for (int frame = 0; !condition(); ++frame) {
    if (static_cast<float>(frame) * kFrameSeconds > timeout) {
      Fail(fmt::format("Waited {} s in vain for \"{}\"", timeout, what));
    }
    Step();
  }
}

void Driver::Until(std::string_view name, float timeout) {
  Until(
      name, [&] { return Sees(name); }, timeout);
}

bool Driver::Sees(std::string_view name) const {
  return FirstReachable(FindTargets(name)).has_value();
}

Vec2 Driver::Locate(std::string_view name) const {
  const std::vector<ScreenTarget> targets = FindTargets(name);
  const auto point = FirstReachable(targets);
  if (!point) Fail(fmt::format("\"{}\" is {}", name, targets.empty() ? "not in view" : "covered"));
  return *point;
}

std::string Driver::TextOf(std::string_view name) const {
  const std::vector<ScreenTarget> named = FindTargets(name);
  if (named.empty()) Fail(fmt::format("\"{}\" is not in view", name));
  if (!named.front().object) return named.front().text;

  const Transform& root = named.front().object->GetTransform();
  std::vector<std::string> texts;
  // The empty name yields everything in view, of which the texts within the first match are kept.
  // A row with the labels "Harpoon" and "250" reads "Harpoon | 250".
  for (const ScreenTarget& target : FindTargets("")) {
    if (target.text.empty() || !target.object) continue;
    if (target.object->GetTransform().IsChildOf(root)) texts.push_back(target.text);
  }
  return fmt::to_string(fmt::join(texts, " | "));
}

void Driver::MoveTo(Vec2 point) {
  Input::PostPointer(point);
  Settle();
}

void Driver::TapAt(Vec2 point) {
  Input::PostPointer(point);
  Input::PostButton(MouseButton::Left, true);
  Input::PostButton(MouseButton::Left, false);
  Settle();
}

void Driver::DragAt(Vec2 from, Vec2 to) {
  constexpr int kMoveFrames = 20;
  constexpr int kRestFrames = 12;
  Input::PostPointer(from);
  Input::PostButton(MouseButton::Left, true);
  Settle();
  // The press has settled at `from`, so the moves start at 1/20 of the way and end exactly on
  // `to`, one a frame. The pointer then rests for 12 frames, or 0.2 s, before the button is let
  // go.
  for (int frame = 1; frame <= kMoveFrames; ++frame) {
    Input::PostPointer(Lerp(from, to, static_cast<float>(frame) / kMoveFrames));
    Step();
  }
  Step(kRestFrames);
  Input::PostButton(MouseButton::Left, false);
  Settle();
}

void Driver::Scroll(std::string_view name, float notches) {
  // The wheel event carries no position, so the pointer has to be over the target first.
  Hover(name);
  Input::PostWheel({0, notches});
  Settle();
}

void Driver::Press(Key key) {
  Input::PostKey(key, true);
  Input::PostKey(key, false);
  Settle();
}

void Driver::Type(std::string_view text) {
  Input::PostText(text);
  Settle();
}

void Driver::Resize(Vec2Int size) {
  application_.GetWindow().Resize(size);
  Settle();
}

void Driver::Screenshot(const std::filesystem::path& file) {
  // The capture is asked for before the frame that it records. That frame is drawn whatever
  // `draw_` says, and it bypasses `wrapper_`.
  graphics::CaptureScreen(file);
  application_.Step(kFrameSeconds, /*draw=*/true);
}

void Driver::Quit() {
  if (!std::exchange(quit_, true)) Scene::Get().NotifyQuit();
}

}  // namespace morvaine
