#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace morvaine {

/// A sound. A *frame* holds one value for each channel; values are interleaved, from -1 to 1.
class AudioClip final : public Object {
 public:
  /// The file `path` + ".ogg" of the audio assets, decoded on first use. A missing file is logged
  /// and gives null; a broken one is logged when it is decoded, and is empty.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  AudioClip(std::string name, std::span<const float> values, int channels, int frequency);
  ~AudioClip() override;

  /// Starts decoding on the thread pool, so that the first play does not stall a frame.
  void Preload();

  int Channels() const;
  int Frequency() const;
  int FrameCount() const;
  /// In seconds.
  float Length() const;
  std::vector<float> Values() const;

 private:
  friend class Voice;
  struct Data;

  explicit AudioClip(std::string name);
  const Data& Decoded() const;

  std::shared_ptr<Data> data_;
};

}  // namespace morvaine
