#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// Switches the music and the sound effects, and replays the comic.
class MorvaineSettingsScreen final : public MorvaineBehaviourBase {
 public:
  void Fill() const;

  void ToggleMusic() const;
  void ToggleSoundEffects() const;
  void PlayIntroClick() const;
  void CloseClick() const;

  Ref<SceneObject> musicOn, musicOff, effectsOn, effectsOff;
};

}  // namespace morvaine
