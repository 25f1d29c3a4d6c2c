#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace morvaine::test {

/// The last value of the next block that the open sound device mixes, from -1 to 1.
inline float MixLevel() {
  std::promise<float> level;
  std::future<float> mixed = level.get_future();
  Audio::SetMixListener([&level, heard = false](std::span<const int16_t> values) mutable {
    if (!std::exchange(heard, true)) level.set_value(values.back() / 32767.0f);
  });
  const float result = mixed.get();
  Audio::SetMixListener(nullptr);
  return result;
}

/// A minute of one level, so that the mix shows how often, and how loud, it plays.
inline std::shared_ptr<AudioClip> SteadyClip(std::string name, float level) {
  return std::make_shared<AudioClip>(std::move(name), std::vector(60 * 44100, level), 1, 44100);
}

}  // namespace morvaine::test
