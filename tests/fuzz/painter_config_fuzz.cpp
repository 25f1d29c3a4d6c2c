// The painter configuration's text.

#include "fuzz_reader.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"

namespace morvaine::fuzz {

// The extra entry in front gives its value's length, 2 for "ab".
std::string SeedText() { return "kept|2|ab|" + PainterDataAndConfig().Encode().ToString(); }

void Read(std::string_view text) {
  PainterDataAndConfig read;
  read.Decode(text);
  // The size is static, so decoding a configuration changes it for the whole process; no text may
  // push it out of these bounds.
  Expect(RenderTextureBuffersManager::renderBuffersSize >= 64 &&
             RenderTextureBuffersManager::renderBuffersSize <= 4096,
         "the buffers' size stays in range");
  PainterDataAndConfig again;
  again.Decode(read.Encode().ToString());
}

}  // namespace morvaine::fuzz
