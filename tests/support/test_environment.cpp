#include "support/test_environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/graphics/shader.h"
#include "engine/gui/recorder.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/platform/social_sdk.h"
#include "engine/platform/system.h"
#include "engine/scene/lighting.h"
#include "engine/scene/scene.h"
#include "inspector_gui/confirmation.h"
#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/game_view.h"
#include "inspector_gui/state.h"
#include "utilities/bw_async.h"
#include "utilities/utilities_panel.h"

namespace morvaine::test {
namespace {

std::mutex logMutex;
std::array<std::vector<std::string>, 3> logLines;
std::vector<std::string> openedTargets;

/// The variables that a test may change, with the values that every test starts with: the drivers
/// of no display and no sound device, and the proxies that the program was started with.
std::vector<std::pair<std::string, std::optional<std::string>>>& Variables() {
  static std::vector<std::pair<std::string, std::optional<std::string>>> variables = [] {
    std::vector<std::pair<std::string, std::optional<std::string>>> found{
        {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
    for (const char* name : {"http_proxy", "https_proxy"}) {
      const char* value = std::getenv(name);
      found.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    return found;
  }();
  return variables;
}

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

/// The shader values and keywords that the program set before the first test.
std::pair<PropertyBlock, KeywordSet>& StartingShaderState() {
  static std::pair<PropertyBlock, KeywordSet> state{Shader::Globals(), Shader::GlobalKeywords()};
  return state;
}

/// The scene's fog, sky and shadow settings as the program starts.
struct Lighting {
  bool fog = SceneLighting::fog;
  FogMode fogMode = SceneLighting::fogMode;
  Color fogColor = SceneLighting::fogColor;
  float fogStartDistance = SceneLighting::fogStartDistance;
  float fogEndDistance = SceneLighting::fogEndDistance;
  float fogDensity = SceneLighting::fogDensity;
  Color ambientSkyColor = SceneLighting::ambientSkyColor;
  float shadowDistance = SceneLighting::shadowDistance;

  void Restore() const {
    SceneLighting::fog = fog;
    SceneLighting::fogMode = fogMode;
    SceneLighting::fogColor = fogColor;
    SceneLighting::fogStartDistance = fogStartDistance;
    SceneLighting::fogEndDistance = fogEndDistance;
    SceneLighting::fogDensity = fogDensity;
    SceneLighting::ambientSkyColor = ambientSkyColor;
    SceneLighting::shadowDistance = shadowDistance;
  }
};

const Lighting& StartingLighting() {
  static const Lighting lighting;
  return lighting;
}

/// What one test may leave in the process for the next: every test starts as the first would.
void StartAfresh() {
  for (const auto& [name, value] : Variables()) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  {
    const std::lock_guard lock(logMutex);
    for (auto& lines : logLines) lines.clear();
  }
  openedTargets.clear();
  Time::Reset();
  System::ForgetQuit();
  Task::SetRunAtOnce(false);
  Input::Reset();
  Screen::SetSize(Screen::kWithoutWindow);
  SocialSdk::Reset();
  BwAsync::ManagedRoutines().clear();
  BwAsync::_debugPauseRoutines = false;
  Gui::KeyboardFocus() = {};
  krin::GameView::ForgetMouseOverUI();
  EditorInputManager::mouseButtonState = {};
  ef::ResetInspectionTarget(nullptr);
  ef::globChanged = false;
  krin::ResetDrawingState();
  krin::ConfirmationDialogue::Close();
  krin::selectedFold = -1;
  krin::ForgetCollections();
  BwUtils::CloseInspectInspector();
  krin::FullWindowService::ResetPopUp();
  krin::FullWindowService::DiscordServer().clear();
  krin::FullWindowService::SupportEmail().clear();
  StartingLighting().Restore();
  Shader::Globals() = StartingShaderState().first;
  Shader::GlobalKeywords() = StartingShaderState().second;
  // What the last test loaded or registered and nothing holds any more: the painter's
  // configuration, for one.
  Resources::UnloadUnused();
  for (const auto& reset : Resets()) reset();
}

class Environment final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    std::string folder = (std::filesystem::temp_directory_path() / "morvaine-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    folder_ = folder;
    Files::SetPersistentFolder(folder_ / "data");
    std::filesystem::create_directory(Files::PersistentFolder());
    StartAfresh();
    Random::Seed(1);
  }

  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    Scene::Get().Clear();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error: " << error;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path folder_;
};

}  // namespace

ResetBeforeEachTest::ResetBeforeEachTest(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

std::vector<std::string> TakeLog(LogLevel level) {
  const std::lock_guard lock(logMutex);
  return std::exchange(logLines[static_cast<size_t>(level)], {});
}

const std::vector<std::string>& OpenedTargets() { return openedTargets; }

void StepFrames(int count, float seconds) {
  for (int i = 0; i < count; ++i) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Scene::Get().Update();
  }
}

bool RunManagedRoutines(double mostSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(mostSeconds);
  for (int frame = 0; BwAsync::GetActiveRoutinesCount() > 0; ++frame) {
    if (Clock::now() > deadline) return false;
    StepFrames();
    BwAsync::UpdateManagedRoutines();
    // Past the first frames the routines mostly wait for the pool: leave it the cores.
    if (frame > 100) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

}  // namespace morvaine::test

int main(int argc, char** argv) {
  using namespace morvaine;

  setenv("no_proxy", "127.0.0.1", 1);
  test::Variables();
  test::StartingShaderState();
  test::StartingLighting();
  System::SetOpener([](const std::string& target) { test::openedTargets.push_back(target); });
  Log::SetSink([](LogLevel level, std::string_view message) {
    const std::lock_guard lock(test::logMutex);
    test::logLines[static_cast<size_t>(level)].emplace_back(message);
  });

  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new test::Environment);
  const int result = RUN_ALL_TESTS();
  Log::SetSink(nullptr);
  return result;
}
