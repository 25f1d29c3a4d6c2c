// The brush, with its dynamics.

#include "fuzz_reader.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_dynamics.h"

namespace morvaine::fuzz {

std::string SeedText() {
  Brush brush;
  // Fields are moved off their plain state so that the seed carries a dynamic and mask settings.
  brush.brushDynamic = std::make_shared<BrushDynamic::Jitter>();
  brush.maskTiling = 4;
  brush.useMask = true;
  return brush.Encode().ToString();
}

void Read(std::string_view text) {
  Brush read;
  read.Decode(text);
  // A fresh brush shows that whatever was accepted can be written and read again.
  Brush again;
  again.Decode(read.Encode().ToString());
}

}  // namespace morvaine::fuzz
