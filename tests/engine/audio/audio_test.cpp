/*
 * Plays sound through the real mixer and judges it by the level of the output. Clips hold one
 * constant level, so the mix of several voices is simply their sum. The mix listener stores the
 * latest level while the test polls for the expected one. Clips loaded from files are checked for
 * memory use and for errors.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "engine/scene/scene_object.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<AudioClip> Constant(float level, int frames) {
  return std::make_shared<AudioClip>("Constant", std::vector(frames, level), 1, 44100);
}

class Mix : public testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT returns from the function, which a constructor does not allow, so the device is
    // opened here.
    ASSERT_TRUE(Audio::Open());
    Audio::SetMixListener(
        [this](std::span<const int16_t> values) { level_ = values.back() / 32767.0f; });
  }
  void TearDown() override { Audio::Close(); }

  // Waits about ten seconds at least before giving up. It returns at the first match, so a level
  // that shows only briefly is enough.
  bool Reaches(float level) const {
    for (int tries = 0; tries < 10'000; ++tries) {
      if (std::abs(level_ - level) < 0.01f) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

 private:
  // Written by the listener while the test thread reads it.
  std::atomic<float> level_ = 0;
};

TEST_F(Mix, OneShotsOverlapALoopThatFollowsItsVolume) {
  auto& source = SceneObject::Create("Music").Add<AudioSource>();
  source.SetClip(Constant(0.4f, 100));
  source.SetLoops(true);
  source.Play();
  EXPECT_TRUE(Reaches(0.4f));

  source.SetVolume(0.5f);
  Audio::PlayOneShot(Constant(0.1f, 44100));
  source.PlayOneShot(Constant(0.4f, 44100));
  // The source's volume of 0.5 halves its loop and its own one-shot, from 0.4 to 0.2 each. The
  // shot played through Audio keeps its 0.1. One-shots last 44100 frames, a second, and then the
  // loop's 0.2 remains.
  EXPECT_TRUE(Reaches(0.2f + 0.1f + 0.2f));
  EXPECT_TRUE(Reaches(0.2f));

  source.SetObjectActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Reaches(0));
}

TEST_F(Mix, AnUnloadedSongIsGivenBackWhenItStopsAndDecodedAgainWhenItPlays) {
  const auto heap = [] { return static_cast<int64_t>(System::Memory().allocated); };
  const auto song = AudioClip::Load("music/base");
  const int frames = song->FrameCount();
  // Samples take 2 bytes each. The song must exceed a megabyte, so that other allocations cannot
  // blur the comparisons below.
  const int64_t decoded = int64_t{frames} * song->Channels() * 2;
  ASSERT_GT(decoded, 1 << 20);

  auto& source = SceneObject::Create("Music").Add<AudioSource>();
  source.SetClip(song);
  source.SetLoops(true);
  source.Play();
  const int64_t playing = heap();
  song->Unload();
  EXPECT_LT(std::abs(heap() - playing), decoded / 2) << "the voice keeps its share";
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  // Stopping drops the voice's share, the last one after Unload, so nearly all the decoded bytes
  // must go.
  EXPECT_LT(heap(), playing - decoded * 9 / 10);

  EXPECT_EQ(song->FrameCount(), frames);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Mix, TheClockRunsWithTheMix) {
  const double before = Audio::Clock();
  Audio::PlayOneShot(Constant(0.1f, 44100));
  ASSERT_TRUE(Reaches(0.1f) && Reaches(0));
  // The shot is one second long, so the clock must have gained at least that once silence returns.
  EXPECT_GE(Audio::Clock() - before, 1);
}

TEST(Audio, WithoutADeviceAllIsSilent) {
  // Names no real driver, so opening fails as it would on a machine without sound.
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(Audio::Open());
  auto& source = SceneObject::Create("Music").Add<AudioSource>();
  source.SetClip(Constant(1, 100));
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, AMissingOrBrokenFileIsOneErrorThatNamesIt) {
  EXPECT_GT(AudioClip::Load("effects/click_1")->Length(), 0);
  EXPECT_FALSE(AudioClip::Load("effects/none"));

  Files::Write(Files::PersistentFolder() / "broken.ogg", "OggS and nothing more");
  // Load takes a path relative to the audio folder and without an extension. Links are resolved
  // first, because each .. in the relative path climbs from the real folder.
  const Files::Path audio = std::filesystem::canonical(Files::AssetsFolder() / "audio");
  const auto broken =
      AudioClip::Load((Files::PersistentFolder() / "broken").lexically_relative(audio).string());
  // A broken file still gives a clip, an empty one, while a missing file gives null.
  EXPECT_EQ(broken->FrameCount(), 0);
  EXPECT_EQ(broken->Length(), 0);
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre(HasSubstr("effects/none.ogg"), HasSubstr("broken.ogg")));
}

}  // namespace
}  // namespace morvaine
