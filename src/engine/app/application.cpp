#include "engine/app/application.h"

#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/window_events.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/window.h"
#include "engine/gui/gui.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/resources.h"
#include "engine/platform/system.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace morvaine {
namespace {

using Clock = std::chrono::steady_clock;
/// How long a step of a minimised window waits before the next one.
constexpr auto kHiddenStep = std::chrono::milliseconds(100);

/// A software driver allocates and frees large blocks in every frame. By default each would go back
/// to the system, and come again as fresh pages.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  // Decoded pictures and sounds are larger, and should go back.
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
}

void SetIcon(Window& window, const std::string& picture) {
  const std::string file = "art/" + picture + ".png";
  try {
    window.SetIcon(Bitmap::FromPng(Files::Read(Files::AssetsFolder() / file).value_or("")));
  } catch (const std::exception& error) {
    Log::Error("Cannot read the icon " + file + ": " + error.what());
  }
}

void NotifyColliderUnderPointer() {
  const Camera* camera = Camera::Main();
  const Vec2 pointer = Input::PointerPosition();
  if (!camera || Input::PointerCapturedByGui() || !camera->PixelRect().Contains(pointer)) return;
  const Ray ray = camera->ScreenPointToRay(pointer);
  if (const auto hit = Physics::Raycast(ray, camera->farPlane, camera->cullingMask)) {
    Scene::NotifyPointerOver(hit->collider->GetObject());
  }
}

}  // namespace

Application::Application(const Settings& settings) {
  KeepFreedMemory();
  window_ = std::make_unique<Window>(
      WindowOptions{.title = settings.title, .size = settings.size, .vsync = Time::VerticalSync()});
  if (!settings.icon.empty()) SetIcon(*window_, settings.icon);
  if (settings.sound) Audio::Open();
}

Application::~Application() {
  Scene::Get().Clear();
  Audio::Close();
  Resources::UnloadUnused();
}

void Application::Run() {
  bool verticalSync = Time::VerticalSync();
  auto previous = Clock::now();
  auto due = previous;
  while (!System::QuitRequested()) {
    if (const auto paused = PumpWindowEvents(*window_)) SetPaused(*paused);
    const auto now = Clock::now();
    // A minimised window is not drawn, and its loop slows to a few steps a second, since no
    // swap waits for the display then.
    const bool shown = window_->IsShown();
    Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count(), shown);
    if (!shown) std::this_thread::sleep_for(kHiddenStep);

    if (std::exchange(verticalSync, Time::VerticalSync()) != Time::VerticalSync()) {
      window_->SetVsync(verticalSync);
    }
    if (const int rate = Time::TargetFrameRate(); rate > 0) {
      // A late frame is not made up for.
      due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
      std::this_thread::sleep_until(due);
    }
  }
  Scene::Get().NotifyQuit();
}

void Application::Step(float seconds, bool draw) {
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  window_->BeginFrame();

  Log::Guard(Ui::DispatchPointerEvents);
  Log::Guard(NotifyColliderUnderPointer);
  Scene::Get().Update();
  Log::Guard(Ui::UpdateLayout);
  if (draw) {
    Log::Guard(Camera::RenderAll);
  } else if (const Camera* camera = Camera::Main()) {
    Scene::NotifyAfterRender(camera->GetObject());
  }

  Gui::BeginPass();
  Scene::Get().RunGuiPass();
  Log::Guard([draw] { Gui::EndPass(draw); });
  if (draw) window_->Present();
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) Scene::Get().NotifyPause(paused);
}

}  // namespace morvaine
