#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/math/geometry.h"

namespace morvaine {

class Texture;
class Texture2D;

/// Glyphs drawn at exactly the size at which they reach the screen, packed into shared textures.
class GlyphAtlas {
 public:
  /// Lengths are in pixels.
  struct Key {
    char32_t code = 0;
    bool bold = false;
    float size = 0;
    float shift = 0;
    float outline = 0;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    std::shared_ptr<Texture> texture;  ///< Null for a glyph with nothing to draw.
    Rect area;                         ///< In pixels from the pen.
    Rect uv;
  };

  static GlyphAtlas& Get();
  ~GlyphAtlas();

  /// The reference holds until the next call; the texture lives for as long as a mesh holds it.
  const Glyph& Find(const Key& key);
  /// Forgets every glyph, for when their sizes are of no more use.
  void Clear();
  /// How many glyphs have been drawn into the atlas so far, the forgotten ones included.
  std::uint64_t RasterisedCount() const { return rasterised_; }

 private:
  struct Page;

  GlyphAtlas();
  Glyph Add(const Key& key);

  std::map<Key, Glyph> glyphs_;
  std::unique_ptr<Page> page_;  ///< The one being filled.
  int pageCount_ = 0;
  std::uint64_t rasterised_ = 0;
};

}  // namespace morvaine
