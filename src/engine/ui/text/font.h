#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

/// A glyph's coverage, bottom row first, and where it lies relative to the pen (pixels, y up).
struct GlyphBitmap {
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// One weight of the UI's typeface. Characters that it lacks come from a fallback typeface.
/// Measures are in ems, so they hold at every size.
class Font {
 public:
  static constexpr float kLineHeight = 1.25f;
  /// From the top of a line to its baseline; this puts capitals in the middle of the line.
  static constexpr float kAscent = 0.975f;

  /// Throws when the font files cannot be read.
  static Font& Get(bool bold);
  ~Font();

  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);

  /// Draws a character `size` pixels to the em, moved right by `shift` pixels and grown by
  /// `outline` pixels on every side.
  GlyphBitmap Rasterise(char32_t code, float size, float shift, float outline);

 private:
  struct Faces;
  Font(const char* file, const char* fallbackFile);

  std::unique_ptr<Faces> faces_;
};

}  // namespace morvaine
