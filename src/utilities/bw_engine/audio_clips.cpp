/*
 * Cuts clips and finds loud moments by working on raw sample values. Times in seconds become frame
 * numbers through the clip's frequency, and frames become sample positions through its channel
 * count, since the values of all channels are interleaved.
 */
#include "utilities/bw_engine/audio_clips.h"

#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"

namespace morvaine::BwEngine {

void Play(const std::shared_ptr<AudioClip>& clip, float volume) {
  Audio::PlayOneShot(clip, volume);
}

void Play(const std::shared_ptr<AudioClip>& clip, Vec3 /*position*/, float volume) {
  Play(clip, volume);
}

std::shared_ptr<AudioClip> Cut(const std::shared_ptr<AudioClip>& clip, float cutPoint) {
  return Cut(clip, cutPoint, std::numeric_limits<float>::infinity());
}

std::shared_ptr<AudioClip> Cut(const std::shared_ptr<AudioClip>& clip, float cutPoint,
                               float duration) {
  if (!IsAlive(clip)) return clip;
  const double frequency = clip->Frequency();
  // The start is clamped first because the frames left after it bound the length, which keeps the
  // range inside the samples.
  const int start = Clamp(RoundToInt(frequency * cutPoint), 0, clip->FrameCount());
  const int frames = Clamp(RoundToInt(frequency * duration), 0, clip->FrameCount() - start);

  const std::vector<float> values = clip->Values();
  const auto channels = static_cast<std::size_t>(clip->Channels());
  // At 100 Hz in stereo, a cut at 0.5 s lasting 0.25 s starts at frame 50 and keeps 25 frames: 50
  // values from index 100. This is only a view, so `values` must outlive it.
  const auto kept = std::span(values).subspan(start * channels, frames * channels);
  return std::make_shared<AudioClip>(clip->Name(), kept, clip->Channels(), clip->Frequency());
}

float GetFirstLoudPointInSeconds(IfAlive<const AudioClip> clip, float increase) {
  if (!clip || clip->FrameCount() == 0) return 0;
  const std::vector<float> values = clip->Values();
  std::size_t loud = 0;
  float threshold = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each new loud point raises the bar. With an increase of 3, the values 0.1, 0.2, 0.4, 0.9 set
    // it to 0.3 and then 1.2, so index 2 wins. A silent clip stays at 0.
    if (std::abs(values[i]) > threshold) {
      loud = i;
      threshold = std::abs(values[i]) * increase;
    }
  }
  const std::size_t frame = loud / static_cast<std::size_t>(clip->Channels());
  return static_cast<float>(frame) / static_cast<float>(clip->Frequency());
}

float GetLoudestPointInSeconds(IfAlive<const AudioClip> clip) {
  // With a factor of 1 the bar is the highest value so far, and the first of equal peaks wins.
  return GetFirstLoudPointInSeconds(clip, 1);
}

}  // namespace morvaine::BwEngine
