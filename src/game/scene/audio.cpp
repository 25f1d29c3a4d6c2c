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

void PreloadSong(const RuzedeZezoAudioManager::Song& song) {
  for (const auto& clip : song->clips) clip->Preload();
}

}  // namespace

void PreloadSounds(const TestBootstrap& locator) {
  if (!Audio::IsOpen() || !locator.audioManager) return;
  PreloadSong(locator.audioManager->InSeaMusic);
  for (const std::string& name : Resources::List("audio/effects", ".ogg")) {
    AudioClip::Load("effects/" + name)->Preload();
  }
}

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
  // The base's song plays from the second frame of a returning player's start. The other sounds
  // are asked for later, and their decoding would take the cores from the first frame.
  if (Audio::IsOpen()) PreloadSong(audio.InBaseMusic);
}

}  // namespace morvaine
