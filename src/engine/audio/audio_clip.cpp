/*
 * Holds sounds as interleaved 16-bit samples, made from given values or decoded from Ogg Vorbis.
 * Load only records the path; Preload hands the decoding to a task, and the readers go through
 * Decoded, which starts that task if need be and waits for it. A non-empty undecodedFile_ means
 * that decoding has yet to start, and Unload brings a loaded clip back to that state.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace morvaine {
namespace {

constexpr float kFullScale = 32767;

}  // namespace

AudioClip::AudioClip(std::string name, std::span<const float> values, int channels, int frequency)
    : Object(std::move(name)) {
  if (channels < 1 || frequency < 1) {
    throw std::invalid_argument("A clip needs a positive channel count and frequency");
  }
  samples_->channels = channels;
  samples_->frequency = frequency;
  // Values that do not fill a last frame are dropped: 7 values in stereo keep 6.
  for (const float value : values.first(values.size() - values.size() % channels)) {
    samples_->values.push_back(
        static_cast<int16_t>(RoundToInt(Clamp(value, -1.0f, 1.0f) * kFullScale)));
  }
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  const std::string resource = fmt::format("audio/{}.ogg", path);
  if (auto known = Resources::Find<AudioClip>(resource)) return known;

  const Files::Path file = Files::AssetsFolder() / resource;
  if (!std::filesystem::is_regular_file(file)) {
    Log::Error(fmt::format("The sound {} is missing", resource));
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip(file.stem().string()));
  clip->file_ = clip->undecodedFile_ = file.string();
  Resources::Register(resource, clip);
  return clip;
}

AudioClip::Samples AudioClip::DecodeOgg(const std::string& file) {
  const std::runtime_error broken(fmt::format("The sound {} is not a whole Ogg Vorbis file", file));
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) throw broken;
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&ogg, &ov_clear);

  // At 2 bytes a value this allows 256 MiB, which also keeps the byte count given to ov_read
  // within an int. In stereo it is 67108864 frames.
  constexpr int64_t kMostValues = 1 << 27;
  const vorbis_info& info = *ov_info(&ogg, -1);
  const int64_t frames = ov_pcm_total(&ogg, -1);
  if (frames < 0 || frames > kMostValues / info.channels) throw broken;

  Samples samples{std::vector<int16_t>(static_cast<size_t>(frames * info.channels)), info.channels,
                  static_cast<int>(info.rate)};
  for (auto rest = std::as_writable_bytes(std::span(samples.values)); !rest.empty();) {
    const long read =
        ov_read(&ogg, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
                std::endian::native == std::endian::big, sizeof(int16_t),
                /*signed=*/1, nullptr);
    // One call may yield only part of the sound, hence the loop; 0 means that the file ended
    // before the promised frames, and a negative number is a decoding error.
    if (read <= 0) throw broken;
    rest = rest.subspan(static_cast<size_t>(read));
  }
  return samples;
}

void AudioClip::Preload() const {
  if (undecodedFile_.empty()) return;
  // Emptying undecodedFile_ here keeps a second call from starting another task. The task holds
  // its own share of the samples; if it fails, they stay empty with one channel at 44100, so the
  // clip has 0 frames.
  decoding_ = Task::Run([samples = samples_, file = std::exchange(undecodedFile_, {})] {
    Log::Guard([&] { *samples = DecodeOgg(file); });
  });
}

void AudioClip::Unload() const {
  if (file_.empty() || !undecodedFile_.empty()) return;
  // A decoding that is under way finishes into the samples it was given, which are then dropped.
  samples_ = std::make_shared<Samples>();
  undecodedFile_ = file_;
  decoding_ = {};
}

// The reference holds until Unload puts a new Samples in place.
const AudioClip::Samples& AudioClip::Decoded() const {
  Preload();
  decoding_.Wait();
  return *samples_;
}

int AudioClip::Channels() const { return Decoded().channels; }
int AudioClip::Frequency() const { return Decoded().frequency; }
int AudioClip::FrameCount() const { return static_cast<int>(Decoded().values.size()) / Channels(); }

float AudioClip::Length() const {
  return static_cast<float>(FrameCount()) / static_cast<float>(Frequency());
}

std::vector<float> AudioClip::Values() const {
  std::vector<float> values;
  values.reserve(Decoded().values.size());
  for (const int16_t value : Decoded().values)
    values.push_back(static_cast<float>(value) / kFullScale);
  return values;
}

}  // namespace morvaine
