#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace morvaine {

/// A sound. A *frame* holds one value for each channel; values are interleaved, from -1 to 1.
class AudioClip final : public Object {
 public:
  /// The file `path` + ".ogg" of the audio assets, decoded on first use. A missing file is logged
  /// and gives null; a broken one is logged when it is decoded, and is empty.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  AudioClip(std::string name, std::span<const float> values, int channels, int frequency);

  /// Starts decoding on the thread pool, so that the first play does not stall a frame.
  void Preload() const;
  /// Gives the decoded sound back, for a long clip that is seldom heard; the next use decodes
  /// the file again. A voice that plays the clip keeps its share until it stops. Does nothing
  /// for a clip that was not loaded from a file.
  void Unload() const;

  int Channels() const;
  int Frequency() const;
  int FrameCount() const;
  /// In seconds.
  float Length() const;
  std::vector<float> Values() const;

 private:
  friend class Voice;

  struct Samples {
    std::vector<int16_t> values;
    int channels = 1;
    int frequency = 44100;
  };

  explicit AudioClip(std::string name) : Object(std::move(name)) {}
  static Samples DecodeOgg(const std::string& file);
  const Samples& Decoded() const;

  mutable std::shared_ptr<Samples> samples_ = std::make_shared<Samples>();
  std::string file_;
  mutable std::string undecodedFile_;
  mutable Task decoding_;
};

}  // namespace morvaine
