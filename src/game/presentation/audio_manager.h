#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class RuzedeZezoAudioManager final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
};

namespace AudioSourceExtensions {
inline void Play(SoundEffects /*sound*/, float /*volume*/ = 1) {}
}  // namespace AudioSourceExtensions

}  // namespace morvaine
