// A texture record, with its per-texture modules.

#include <cstdint>

#include "fuzz_reader.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/image_meta_painting_recording.h"

namespace morvaine::fuzz {

std::string SeedText() {
  TextureMeta record;
  record.target = TexTarget::RenderTexture;
  record.saveName = "Hull";
  record.enableUndoRedo = true;
  record.tiling = {2, 2};
  record.clearColor = Color::Grey();
  record.GetModule<ImageMetaPaintingRecording>()->showRecording = true;
  // The extra value "a|b" is 3 characters long and contains the separator, so a reader has to go
  // by the length and not by the next bar.
  return "kept|3|a|b|" + record.Encode().ToString();
}

void Read(std::string_view text) {
  TextureMeta read;
  read.Decode(text);
  // The product is taken in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass.
  Expect(static_cast<std::int64_t>(read.width) * read.height <= 4096 * 4096,
         "a size read from text stays one that a texture can have");
  TextureMeta again;
  again.Decode(read.Encode().ToString());
}

}  // namespace morvaine::fuzz
