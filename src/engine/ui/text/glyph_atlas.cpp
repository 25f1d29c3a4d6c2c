/*
 * Looks a glyph up by its key and, on a miss, rasterises it, adds a border and packs it into the
 * current page. The atlas keeps just that one page; a full page's texture lives on through the
 * glyphs that refer to it.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <stb/stb_rect_pack.h>

#include <array>
#include <optional>

#include "engine/graphics/texture.h"
#include "engine/ui/text/font.h"

namespace morvaine {
namespace {

constexpr int kPageSize = 1024;
/// Beyond this the atlas starts afresh, so text of ever new sizes cannot use up the memory.
constexpr int kMaxPages = 6;
/// Clear pixels around each glyph, which let its edge fade out when it is scaled.
constexpr int kBorder = 1;

// A 10 by 12 glyph becomes a 12 by 14 block, white throughout, with the coverage in alpha alone.
Bitmap WhiteWithBorder(const GlyphBitmap& glyph) {
  Bitmap block = Bitmap::Blank(glyph.width + 2 * kBorder, glyph.height + 2 * kBorder);
  for (Color32& pixel : block.pixels) pixel = {255, 255, 255, 0};
  auto coverage = glyph.coverage.begin();
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) block.At(x + kBorder, y + kBorder).a = *coverage++;
  }
  return block;
}

}  // namespace

struct GlyphAtlas::Page {
  // One node per pixel of width lets the packer work without rounding widths. It keeps pointers
  // into the array, so a page must stay where it was built.
  Page() { stbrp_init_target(&packer, kPageSize, kPageSize, nodes.data(), kPageSize); }

  std::optional<Vec2Int> Place(const Bitmap& block) {
    stbrp_rect place{};
    place.w = static_cast<stbrp_coord>(block.width);
    place.h = static_cast<stbrp_coord>(block.height);
    if (!stbrp_pack_rects(&packer, &place, 1)) return std::nullopt;
    texture->SetBlock(place.x, place.y, block);
    texture->Apply();
    return Vec2Int(place.x, place.y);
  }

  std::shared_ptr<Texture2D> texture =
      std::make_shared<Texture2D>(kPageSize, kPageSize, TextureFormat::Alpha8);
  stbrp_context packer{};
  std::array<stbrp_node, kPageSize> nodes{};
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Runs before the new glyph is added, so the returned reference survives. With a limit of 6, the
  // first miss after a seventh page was opened clears everything.
  if (pageCount_ > kMaxPages) Clear();
  return glyphs_.emplace(key, Add(key)).first->second;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  page_.reset();
  pageCount_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
  ++rasterised_;
  const GlyphBitmap glyph =
      Font::Get(key.bold).Rasterise(key.code, key.size, key.shift, key.outline);
  // Find stores this empty result too, so a space is not rasterised again.
  if (glyph.coverage.empty()) return {};

  const Bitmap block = WhiteWithBorder(glyph);
  std::optional<Vec2Int> place = page_ ? page_->Place(block) : std::nullopt;
  if (!place) {
    page_ = std::make_unique<Page>();
    ++pageCount_;
    place = page_->Place(block);
    // A block larger than a whole page ends up as an empty glyph.
    if (!place) return {};
  }
  const Vec2 corner(glyph.left - kBorder, glyph.bottom - kBorder);
  const Vec2 size(block.width, block.height);
  const Vec2 pageSize(kPageSize);
  // A block 12 pixels wide placed at x = 512 gets texture coordinates from 0.5 to about 0.512.
  return {page_->texture, Rect::FromMinMax(corner, corner + size),
          Rect::FromMinMax(Vec2(*place) / pageSize, (Vec2(*place) + size) / pageSize)};
}

}  // namespace morvaine
