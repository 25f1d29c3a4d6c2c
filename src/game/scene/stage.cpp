/*
 * Sets up the locator's sound: the audio manager gets an object of its own below the locator's and
 * is stored in `locator.audioManager`.
 */
#include "game/scene/stage.h"

#include "engine/scene/scene_object.h"
#include "game/model/test_bootstrap.h"
#include "game/presentation/audio_manager.h"

namespace morvaine {

void FillCatalogue(RuzedeZezoAssets& /*assets*/) {}

void BuildAudio(TestBootstrap& locator) {
  locator.audioManager =
      SceneObject::Create("Audio", &locator.GetObject()).Add<RuzedeZezoAudioManager>();
}

void BuildSea(TestBootstrap& /*locator*/) {}

}  // namespace morvaine
