#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace morvaine {

class Voice;

/// Plays one clip at a time, once or looping. It falls silent when it ceases to run.
class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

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
  std::unique_ptr<Voice> voice_;
  float volume_ = 1;
  bool loops_ = false;
};

/// The sound device. While it is not open, everything plays silently.
namespace Audio {

/// False, with no error logged, where there is no device.
bool Open();
void Close();

/// Plays a clip once, over whatever else sounds. Nothing for a missing clip.
void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);

}  // namespace Audio
}  // namespace morvaine
