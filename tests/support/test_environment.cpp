#include "support/test_environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <mutex>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/system.h"
#include "engine/scene/scene.h"

namespace morvaine::test {
namespace {

std::mutex logMutex;
std::array<std::vector<std::string>, 3> logLines;
std::vector<std::string> openedTargets;

class Environment final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    std::string folder = (std::filesystem::temp_directory_path() / "morvaine-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    folder_ = folder;
    Files::SetPersistentFolder(folder_ / "data");
    std::filesystem::create_directory(Files::PersistentFolder());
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

}  // namespace morvaine::test

int main(int argc, char** argv) {
  using namespace morvaine;

  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("no_proxy", "127.0.0.1", 1);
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
