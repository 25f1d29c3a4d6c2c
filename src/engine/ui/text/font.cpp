/*
 * Measures and draws characters, using FreeType for advances and bitmaps and stb_truetype for
 * kerning. Font passes its calls to Faces, which holds the main face and opens the fallback when a
 * character first needs it. Advances and kernings are cached per character and per pair; bitmaps
 * are drawn anew on each call.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/platform/resources.h"

namespace morvaine {
namespace {

// Makes a deleter out of a C release function, so that a handle is freed on every way out,
// exceptions included.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  GlyphBitmap result;
  result.width = static_cast<int>(glyph.bitmap.width);
  result.height = static_cast<int>(glyph.bitmap.rows);
  result.left = glyph.left;
  // FreeType gives the height of the top row above the baseline: a top of 10 with 12 rows puts the
  // bottom at -2, below the line.
  result.bottom = glyph.top - result.height;
  // Rows are taken last to first, as the result starts at the bottom, and one by one, since the
  // pitch may be wider than the row.
  for (int row = result.height - 1; row >= 0; --row) {
    const unsigned char* source = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
    result.coverage.insert(result.coverage.end(), source, source + result.width);
  }
  return result;
}

/// One font file.
class Face {
 public:
  explicit Face(const char* path) : file_(TextAsset::Load(path)) {
    if (!file_) throw std::runtime_error(std::string("The font is missing: ") + path);
    const auto* bytes = reinterpret_cast<const unsigned char*>(file_->Text().data());

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
      FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file_->Text().size()), 0, &face);
    }
    // Ownership is taken before the check, so the throw below still frees whatever was opened.
    library_.reset(library);
    face_.reset(face);
    if (!face || !stbtt_InitFont(&kerning_, bytes, 0)) {
      throw std::runtime_error(std::string("The font is broken: ") + path);
    }
  }

  bool Has(char32_t code) const { return IndexOf(code) != 0; }

  float Advance(char32_t code) const {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units and do not depend on the size that Rasterise last set;
    // 600 units of 1000 to the em give 0.6.
    FT_Get_Advance(face_.get(), IndexOf(code), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face_->units_per_EM;
  }

  float Kerning(char32_t left, char32_t right) const {
    // Index 0 stands for a missing glyph, which has no kerning.
    if (!Has(left) || !Has(right)) return 0;
    const int units = stbtt_GetGlyphKernAdvance(&kerning_, static_cast<int>(IndexOf(left)),
                                                static_cast<int>(IndexOf(right)));
    return static_cast<float>(units) / face_->units_per_EM;
  }

  GlyphBitmap Rasterise(char32_t code, float size, float shift, float outline) {
    FT_Vector offset{ToFixed(shift), 0};
    // The transform takes effect when the glyph is loaded, so it must be set first. A shift of
    // 0.25 pixels becomes 16 units.
    FT_Set_Transform(face_.get(), nullptr, &offset);
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the size passes straight through. The first step
    // to fail ends the chain, and the result is an empty bitmap.
    if (FT_Set_Char_Size(face_.get(), 0, ToFixed(size), 72, 72) ||
        FT_Load_Glyph(face_.get(), IndexOf(code), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->glyph, &glyph)) {
      return {};
    }
    if (outline > 0) Grow(glyph, outline);
    const FT_Error failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // The conversion replaces the glyph when it succeeds and leaves the old one when it fails, so
    // taking ownership only now frees the right one in both cases.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
    return failed ? GlyphBitmap{} : CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }

 private:
  FT_UInt IndexOf(char32_t code) const { return FT_Get_Char_Index(face_.get(), code); }

  void Grow(FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_.get(), &stroker)) return;
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Replaces the glyph by its outer border. If this or the stroker fails, the glyph is drawn
    // without growth.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }

  // FreeType and stb_truetype both read these bytes in place. Members are destroyed in reverse
  // order, so the face goes before the library and the file goes last.
  std::shared_ptr<TextAsset> file_;
  Owned<FT_Library, FT_Done_FreeType> library_;
  Owned<FT_Face, FT_Done_Face> face_;
  stbtt_fontinfo kerning_{};  // FreeType does not read kerning from a GPOS table.
};

}  // namespace

struct Font::Faces {
  Faces(const char* file, const char* fallbackFile) : main(file), fallbackFile(fallbackFile) {}

  // A character that neither face has still gets the fallback, which then supplies its missing
  // glyph. The first call that needs the fallback throws if its file cannot be loaded.
  Face& For(char32_t code) {
    if (main.Has(code)) return main;
    if (!fallback) fallback.emplace(fallbackFile);
    return *fallback;
  }

  Face main;
  const char* fallbackFile;
  std::optional<Face> fallback;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

Font::Font(const char* file, const char* fallbackFile)
    : faces_(std::make_unique<Faces>(file, fallbackFile)) {}

Font::~Font() = default;

Font& Font::Get(bool bold) {
  // The family's own "Regular" is too thin for light text on a dark ground.
  static Font regularFont("fonts/Quicksand-Medium.ttf", "fonts/DejaVuSans.ttf");
  static Font boldFont("fonts/Quicksand-Bold.ttf", "fonts/DejaVuSans-Bold.ttf");
  return bold ? boldFont : regularFont;
}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = faces_->advances.try_emplace(code);
  if (isNew) entry->second = faces_->For(code).Advance(code);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // Packs the pair into one key with the left character in the upper half, so "AV" and "VA" stay
  // apart. The widening must come before the shift, which would be undefined on 32 bits.
  const auto [entry, isNew] = faces_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
  // Only the main face is asked, so a pair with a fallback character gets 0.
  if (isNew) entry->second = faces_->main.Kerning(left, right);
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, float size, float shift, float outline) {
  return faces_->For(code).Rasterise(code, size, shift, outline);
}

}  // namespace morvaine
