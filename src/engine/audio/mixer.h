#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace morvaine {

class AudioClip;

/// The sound device. While it is not open, everything plays silently.
namespace Audio {

/// False, with no error logged, where there is no device.
bool Open();
bool IsOpen();
void Close();

/// The seconds of sound that the device has mixed. It stands still while the device is closed.
double Clock();

/// Plays a clip once, over whatever else sounds. Nothing for a missing clip.
void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);

/// Hands every block of the open device's stereo mix to `listener`, on the mixer's thread.
void SetMixListener(std::function<void(std::span<const int16_t> values)> listener);

}  // namespace Audio

/// A handle to a clip on one of the mixer's channels.
class Voice {
 public:
  /// Silent when the device is closed or every channel is busy.
  static Voice Start(const AudioClip& clip, float volume, bool loops);

  bool IsPlaying() const;
  void SetVolume(float volume) const;
  void Stop() const;

 private:
  int channel_ = -1;
  uint64_t serial_ = 0;  ///< Tells this voice from later ones on its channel.
};

}  // namespace morvaine
