#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "utilities/if_alive.h"

namespace morvaine::BwEngine {

/// Plays the clip once. The mixer is not spatial, so it sounds the same at any position.
void Play(const std::shared_ptr<AudioClip>& clip, float volume = 1);
void Play(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);

/// A new clip of what follows `cutPoint`, up to `duration` long. Both are in seconds, and are
/// clamped to the clip. A clip that is not alive is returned as it is.
std::shared_ptr<AudioClip> Cut(const std::shared_ptr<AudioClip>& clip, float cutPoint);
std::shared_ptr<AudioClip> Cut(const std::shared_ptr<AudioClip>& clip, float cutPoint,
                               float duration);

/// The last moment at which the clip gets more than `increase` times as loud as at the moment
/// found before it: the onset of a sound, and not the peak that it creeps up to.
float GetFirstLoudPointInSeconds(IfAlive<const AudioClip> clip, float increase = 3);
float GetLoudestPointInSeconds(IfAlive<const AudioClip> clip);

}  // namespace morvaine::BwEngine
