#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace morvaine {

/// Plain 8-bit pixels with straight alpha, row by row from the bottom. Usable on any thread.
struct Bitmap {
  static constexpr int kMaxSide = 16384;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  /// Transparent black. Throws for a side that is negative or above `kMaxSide`.
  static Bitmap Blank(int width, int height);
  /// Throws, with the decoder's reason, when `bytes` is not a whole PNG file.
  static Bitmap FromPng(std::string_view bytes);

  std::string ToPng() const;

  Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Half as wide and high (at least one pixel). Colours are averaged by their alpha.
  Bitmap Halved() const;
  /// Rewrites the pixels [min, max) of `half`, which is as large as `Halved` makes it, from this.
  void HalveInto(Bitmap& half, Vec2Int min, Vec2Int max) const;
  /// Gives invisible pixels the colour of their visible neighbours, so that filtering across an
  /// outline shows no dark fringe.
  void BleedEdges();
};

/// One row of `Bitmap::HalveInto`: writes the pixels [begin, end) of `target`, a row of the halved
/// image, from the rows `top` and `bottom` of an image `width` wide that it covers. Uses the
/// processor's vector instructions where the build has them.
void HalveRow(const Color32* top, const Color32* bottom, int width, Color32* target, int begin,
              int end);
/// The same in plain integer arithmetic, which every processor has; it gives the same bits.
void HalveRowPortably(const Color32* top, const Color32* bottom, int width, Color32* target,
                      int begin, int end);

}  // namespace morvaine
