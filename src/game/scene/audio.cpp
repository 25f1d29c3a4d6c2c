#include "engine/audio/audio_source.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene_object.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/test_bootstrap.h"
#include "game/presentation/audio_manager.h"
#include "game/scene/stage.h"

namespace morvaine {
namespace {

constexpr float kMusicVolume = 0.8f;

RuzedeZezoAudioManager::Song LoadSong(const std::string& name) {
  const auto clip = AudioClip::Load("music/" + name);
  auto song = std::make_shared<MorvaineAudioFileWrapper>(name);
  if (clip) song->clips = {clip};
  song->volume = kMusicVolume;
  return song;
}

/// Decodes, on the thread pool, all that can be asked for without warning: the effects, and the
/// songs that a screen opens with.
void Preload(const RuzedeZezoAudioManager& audio) {
  for (const auto& song : {audio.InBaseMusic, audio.InSeaMusic}) {
    for (const auto& clip : song->clips) clip->Preload();
  }
  for (const std::string& name : Resources::List("audio/effects", ".ogg")) {
    AudioClip::Load("effects/" + name)->Preload();
  }
}

}  // namespace

void BuildAudio(TestBootstrap& locator) {
  SceneObject& object = SceneObject::Create("Audio", &locator.GetObject());
  auto& audio = object.Add<RuzedeZezoAudioManager>();
  locator.audioManager = audio;

  audio.audioSource = object.Add<AudioSource>();
  audio.InBaseMusic = LoadSong("base");
  audio.InSeaMusic = LoadSong("sea");
  audio.ComicBookMusic = LoadSong("comic_1");
  audio.ComicBookMusicTwo = LoadSong("comic_2");
  audio.ComicBookMusicThree = LoadSong("comic_3");
  if (Audio::IsOpen()) Preload(audio);
}

}  // namespace morvaine
