// The CPU stamp as the brush drives it: the shared state from a brush and a record, and one stamp
// at a command's stroke. The stamp itself stands alone in blit_functions.cpp.

#include "engine/graphics/texture.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"

namespace morvaine::BlitFunctions {

// Leaves `brAlpha` alone, so the caller sets the stroke's strength itself. `half` stays above zero
// because `Brush::Size` never returns less than 0.01; a size of 16 gives 8.
void PrepareCpuBlit(Brush& brush, TextureMeta& meta) {
  half = brush.Size(false) * 0.5f;
  const bool pixel = &brush.GetBrushType(true) == &BrushTypes::Pixel::Inst();
  alphaMode = pixel ? NoAlpha : CircleAlpha;
  blitMode = brush.GetBlitMode(true).BlitFunctionTex2D(meta);
  // `NoAlpha` never writes the coverage, so without this reset a pixel stamp would inherit the
  // value that the last circle stamp left behind.
  alpha = 1;
  Set(brush.mask);
  cSrc = brush.Color;
}

void Paint(PaintCommand::UV& command) {
  const std::shared_ptr<TextureMeta>& meta = command.TextureData();
  if (!meta) return;
  std::vector<Color>& pixels = meta->PixelsToStamp();
  // `Stamp` gets a bare pointer and trusts the width and height, so a buffer shorter than they
  // promise is skipped. The cast makes the product `std::size_t` instead of `int`.
  if (pixels.empty() || pixels.size() < static_cast<std::size_t>(meta->width) * meta->height) {
    return;
  }
  brAlpha = command.strokeAlphaPortion;
  Brush& brush = command.Brush();
  PrepareCpuBlit(brush, *meta);

  Vec2 offset;
  const Vec2Int centre = meta->UvToPixelNumber(command.Stroke().uvFrom, offset);
  // Only the pixel brush keeps the shift that `UvToPixelNumber` reported.
  if (&brush.GetBrushType(true) != &BrushTypes::Pixel::Inst()) offset = {0, 0};
  Stamp(pixels.data(), meta->width, meta->height, centre.x, centre.y, offset);
  // The same offset as the stamp's, so the mark matches what was touched. The rectangle is not
  // wrapped: centre 2 with a reach from -8 starts at -6.
  const auto [from, to] = StampReach(offset);
  meta->MarkStamped(centre + from, centre + to);
}

void Paint(Vec2 uv, float brushAlpha, const std::shared_ptr<Texture2D>& texture, Vec2 offset,
           Vec2 tiling, Brush& brush) {
  const std::shared_ptr<TextureMeta> meta =
      TextureEditorExtensionFunctions::GetTextureMeta(texture);
  if (!meta) return;
  meta->offset = offset;
  meta->tiling = tiling;
  Stroke stroke(uv);
  PaintCommand::UV command(stroke, meta, brush);
  command.strokeAlphaPortion = brushAlpha;
  Paint(command);
}

}  // namespace morvaine::BlitFunctions
