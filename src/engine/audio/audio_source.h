#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace morvaine {

/// Plays one clip at a time, once or looping. It falls silent when it ceases to run.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Another clip stops the one that plays.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool Loops() const { return loops_; }
  /// Takes effect at the next `Play`.
  void SetLoops(bool loops) { loops_ = loops; }
  float Volume() const { return volume_; }
  /// Clamped to 0..1.
  void SetVolume(float volume);

  /// Starts the clip from its beginning.
  void Play();
  void Stop();
  bool IsPlaying() const;

  /// Plays `clip` over whatever else sounds, at this source's volume times `volumeScale`.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1) const;

 private:
  void OnDisable() override { Stop(); }

  std::shared_ptr<AudioClip> clip_;
  Voice voice_;
  float volume_ = 1;
  bool loops_ = false;
};

}  // namespace morvaine
