#pragma once

// The CPU painter. A stamp walks the square of pixels around the brush centre, asks the alpha
// function how strongly each pixel is covered, and lets the blit mode's blend combine the brush
// colour with the pixel in place. The state is shared by every stamp, so one runs at a time, on the
// main thread; the volume and atlas modules reuse it with loops of their own.

#include <memory>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "utilities/color_mask.h"

namespace morvaine {

class Brush;
class TextureMeta;
class Texture2D;

namespace PaintCommand {
class UV;
}

namespace BlitFunctions {

/// Changes the pixel in place.
using BlitModeFunction = void (*)(Color& pixel);
/// Sets `alpha` for the current pixel; false leaves the pixel alone.
using AlphaModeFunction = bool (*)();

/// Which channels the blend may change.
inline bool r = true, g = true, b = true, a = true;
/// Coverage of the current pixel, written by the alpha function and read by the blend.
inline float alpha = 1;
/// Offset of the current pixel from the brush centre (`z` only for the sphere).
inline int x = 0, y = 0, z = 0;
/// Half the brush size, in pixels.
inline float half = 1;
/// Strength of this stamp: the stroke's alpha portion.
inline float brAlpha = 1;
inline AlphaModeFunction alphaMode = nullptr;
inline BlitModeFunction blitMode = nullptr;
/// The brush colour.
inline Color cSrc;

void Set(ColorMask mask);

// Alpha functions.
/// Leaves `alpha` as it is (1 after `PrepareCpuBlit`), so the stroke's strength is ignored.
bool NoAlpha();
bool CircleAlpha();
bool SphereAlpha();

// Blends. The colour channels of the two alpha blends mix squares and take the root; alpha mixes
// linearly. None of them clamps above 1.
void AlphaBlitOpaque(Color& pixel);
void AlphaBlitTransparent(Color& pixel);
void AddBlit(Color& pixel);
void SubtractBlit(Color& pixel);
void MaxBlit(Color& pixel);
void MinBlit(Color& pixel);

/// Fills the shared state for one stamp of the brush into the record.
void PrepareCpuBlit(Brush& brush, TextureMeta& meta);

/// The pixels that `Stamp` may touch, [first, last), relative to its centre.
std::pair<Vec2Int, Vec2Int> StampReach(Vec2 offset = {});
/// Stamps `half` around the pixel (cx, cy) of a `width` x `height` array, with the prepared state.
/// Pixels outside wrap around both edges. `offset` shifts the covered square (the pixel brush).
void Stamp(Color* pixels, int width, int height, int cx, int cy, Vec2 offset = {});

/// For tests: lets the stamp's opaque blend use no instruction set wider than `bits` (128 is the
/// baseline, 256 AVX2), and returns the width that it now uses on this processor.
int LimitVectorWidth(int bits);

/// One stamp at the stroke's start position. A record without pixels is skipped.
void Paint(PaintCommand::UV& command);
/// For code outside the painter component: stores `offset` and `tiling` in the texture's record and
/// stamps once at `uv`.
void Paint(Vec2 uv, float brushAlpha, const std::shared_ptr<Texture2D>& texture, Vec2 offset,
           Vec2 tiling, Brush& brush);

/// The pixel over an opaque background; alpha 1.
Color AddBackground(const Color& pixel, const Color& background);
/// Takes the background out of the pixel, leaving the least alpha that rebuilds it over that
/// background.
Color ColorToAlpha(const Color& pixel, const Color& background);

}  // namespace BlitFunctions
}  // namespace morvaine
