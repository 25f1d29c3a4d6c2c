/*
 * Drives a single Voice for the component's clip, and starts sound only while the component runs.
 */
#include "engine/audio/audio_source.h"

#include "engine/math/scalar.h"

namespace morvaine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again lets it play on.
  if (clip != clip_) Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  voice_.SetVolume(volume_);
}

void AudioSource::Play() {
  Stop();
  if (IsRunning() && IsAlive(clip_)) voice_ = Voice::Start(*clip_, volume_, loops_);
}

void AudioSource::Stop() { voice_.Stop(); }

bool AudioSource::IsPlaying() const { return voice_.IsPlaying(); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) const {
  // No handle is kept, so a later Stop or SetVolume does not reach this sound.
  if (IsRunning()) Audio::PlayOneShot(clip, volume_ * volumeScale);
}

}  // namespace morvaine
