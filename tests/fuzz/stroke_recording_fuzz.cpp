// A recorded stroke, played back as the painter plays it: one record each frame.

#include "fuzz_reader.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/image_meta_painting_recording.h"

namespace morvaine::fuzz {

std::string SeedText() {
  return CfgEncoder()
      .Add("trg", "C")
      .Add("s", CfgEncoder().Add("fU", Vec2(0.25f, 0.5f)))
      .Add("s", CfgEncoder().Add("tU", Vec2(0.5f, 0.5f)).Add("Up", "_"))
      .ToString();
}

void Read(std::string_view text) {
  auto record = std::make_shared<TextureMeta>();
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  // The two static lists belong together: the record to paint on and the text of its stroke.
  ImageMetaPaintingRecording::playbackMetas = {record};
  ImageMetaPaintingRecording::playbackVectors = {std::string(text)};
  int frames = 0;
  // Each update advances the playback, which is over when the list is empty. The limit turns a
  // playback that never ends into a failed expectation instead of a hang.
  while (!ImageMetaPaintingRecording::playbackMetas.empty() && frames < 100000) {
    recording.ManagedUpdate();
    ++frames;
  }
  Expect(frames < 100000, "a playback ends");
  // The lists outlive this call, so they are emptied before the next input.
  ImageMetaPaintingRecording::CancelAllPlaybacks();
}

}  // namespace morvaine::fuzz
