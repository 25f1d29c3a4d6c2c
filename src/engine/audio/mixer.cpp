/*
 * Plays clips through SDL_mixer on a fixed set of channels. One static Device holds the state:
 * Audio opens and closes it, and Voice::Start takes a free channel, gives it samples in the
 * device's format and returns a handle of channel and serial number. The mixer's thread reads
 * those samples as they play, so the Channel keeps a share of them. That thread also counts the
 * mixed bytes, from which Clock takes its time.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <array>
#include <atomic>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"

namespace morvaine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
// About 23 ms at 44100 frames a second, which is also roughly the step in which Clock moves on.
constexpr int kBlockFrames = 1024;
constexpr int kChannelCount = 32;

using Values = std::vector<int16_t>;

/// What the mixer's thread reads from; it stays in place until the channel is stopped or used
/// again.
struct Channel {
  std::shared_ptr<const Values> values;
  Mix_Chunk chunk{};
  uint64_t serial = 0;
};

struct Device {
  std::array<Channel, kChannelCount> channels;
  std::function<void(std::span<const int16_t>)> listener;
  uint64_t voicesStarted = 0;
  // Atomic, as the mixer's thread adds to it while Clock reads it. Close does not reset it, so the
  // clock carries on after reopening.
  std::atomic<uint64_t> mixedBytes = 0;
  bool open = false;
};

Device& TheDevice() {
  static Device device;
  return device;
}

std::shared_ptr<const Values> ToDeviceFormat(const Values& values, int channels, int frequency) {
  auto converted = std::make_shared<Values>();
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), frequency, AUDIO_S16SYS,
                         kStereo, kFrequency),
      &SDL_FreeAudioStream);
  if (!stream) return converted;
  SDL_AudioStreamPut(stream.get(), values.data(), static_cast<int>(std::span(values).size_bytes()));
  // Without the flush the resampler could hold back the last samples.
  SDL_AudioStreamFlush(stream.get());
  const int bytes = SDL_AudioStreamAvailable(stream.get());
  converted->resize(static_cast<size_t>(bytes) / sizeof(int16_t));
  SDL_AudioStreamGet(stream.get(), converted->data(), bytes);
  return converted;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card, ALSA would print a screenful of errors while SDL looks for one.
void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
  }
}

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

bool Audio::Open() {
  Device& device = TheDevice();
  if (device.open) return true;
  QuietAlsa();
  // The last 0 forbids SDL to change the format, so the constants above hold whatever the hardware
  // uses; Clock and ToDeviceFormat rely on that.
  device.open =
      Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kStereo, kBlockFrames, nullptr, 0) == 0;
  if (device.open) {
    Mix_AllocateChannels(kChannelCount);
    Mix_RegisterEffect(
        MIX_CHANNEL_POST, [](int, void*, int bytes, void*) { TheDevice().mixedBytes += bytes; },
        nullptr, nullptr);
  } else {
    Log::Info(fmt::format("Playing without sound: {}", Mix_GetError()));
  }
  return device.open;
}

bool Audio::IsOpen() { return TheDevice().open; }

void Audio::Close() {
  Device& device = TheDevice();
  if (!device.open) return;
  // Must come while `open` is still true, since SetMixListener does nothing on a closed device.
  SetMixListener(nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // This sets the serials to 0 while voicesStarted runs on, so no older voice matches a channel
  // after reopening.
  device.channels = {};
  device.open = false;
}

double Audio::Clock() {
  return static_cast<double>(TheDevice().mixedBytes) / (kFrequency * kStereo * sizeof(int16_t));
}

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (IsAlive(clip)) Voice::Start(*clip, volume, /*loops=*/false);
}

void Audio::SetMixListener(std::function<void(std::span<const int16_t>)> listener) {
  if (!TheDevice().open) return;
  // Unhooking first ensures that the mixer's thread is not calling the listener while it is
  // replaced.
  Mix_SetPostMix(nullptr, nullptr);
  TheDevice().listener = std::move(listener);
  if (!TheDevice().listener) return;
  Mix_SetPostMix(
      [](void*, Uint8* bytes, int count) {
        TheDevice().listener({reinterpret_cast<const int16_t*>(bytes),
                              static_cast<size_t>(count) / sizeof(int16_t)});
      },
      nullptr);
}

Voice Voice::Start(const AudioClip& clip, float volume, bool loops) {
  Device& device = TheDevice();
  Voice voice;
  // FrameCount waits for the decoding; a clip that failed to decode has 0 frames and stays silent.
  if (!device.open || clip.FrameCount() == 0) return voice;
  const int index = Mix_GroupAvailable(-1);
  if (index < 0) return voice;

  const AudioClip::Samples& samples = clip.Decoded();
  Channel& channel = device.channels[index];
  // A clip already in the device's format is not copied: the pointer shares ownership of the whole
  // Samples, so they outlast an Unload while the voice plays.
  channel.values = samples.channels == kStereo && samples.frequency == kFrequency
                       ? std::shared_ptr<const Values>(clip.samples_, &samples.values)
                       : ToDeviceFormat(samples.values, samples.channels, samples.frequency);
  // The mixer only reads the buffer, though its type does not say so.
  channel.chunk = {.allocated = 0,
                   .abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(channel.values->data())),
                   .alen = static_cast<Uint32>(std::span(*channel.values).size_bytes()),
                   .volume = MIX_MAX_VOLUME};
  // Set before playing, or the first block could sound at the volume of the channel's last user.
  Mix_Volume(index, MixerVolume(volume));
  voice.channel_ = Mix_PlayChannel(index, &channel.chunk, loops ? -1 : 0);
  voice.serial_ = channel.serial = ++device.voicesStarted;
  return voice;
}

bool Voice::IsPlaying() const {
  // If voice 7 ended on channel 3 and voice 12 now plays there, 7 differs from 12, so the old
  // handle neither stops nor changes the new sound.
  return channel_ >= 0 && TheDevice().channels[channel_].serial == serial_ && Mix_Playing(channel_);
}

void Voice::SetVolume(float volume) const {
  if (IsPlaying()) Mix_Volume(channel_, MixerVolume(volume));
}

void Voice::Stop() const {
  if (!IsPlaying()) return;
  // Halting waits for the mixer's thread, which then no longer reads the buffer.
  Mix_HaltChannel(channel_);
  Channel& channel = TheDevice().channels[channel_];
  channel.chunk = {};
  channel.values.reset();
}

}  // namespace morvaine
