#include "packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <optional>

namespace morvaine::atlas_packer {
namespace {

/// Everything is placed on a grid of this many pixels and padded by as many, so a page halves into
/// a valid page with the same layout.
constexpr int kGrid = 2;
/// Small enough for any ES 3 device. Only a picture that is larger itself gets a larger page.
constexpr int kMaxPageSide = 2040;

/// In grid units, padding included.
Vec2Int CellOf(const Picture& picture) {
  return (Vec2Int(picture.image.width, picture.image.height) + kGrid - 1) / kGrid + 2;
}

struct Arrangement {
  Vec2Int size;
  std::vector<stbrp_rect> cells;
};

std::optional<Arrangement> ArrangeWithin(std::span<const Picture> pictures, Vec2Int room) {
  Arrangement arrangement;
  for (const Picture& picture : pictures) {
    stbrp_rect& cell = arrangement.cells.emplace_back();
    cell.w = CellOf(picture).x;
    cell.h = CellOf(picture).y;
  }
  stbrp_context context;
  std::vector<stbrp_node> nodes(room.x);
  stbrp_init_target(&context, room.x, room.y, nodes.data(), room.x);
  if (!stbrp_pack_rects(&context, arrangement.cells.data(), static_cast<int>(pictures.size()))) {
    return std::nullopt;
  }
  for (const stbrp_rect& cell : arrangement.cells) {
    arrangement.size =
        glm::max(arrangement.size, Vec2Int(cell.x + cell.w, cell.y + cell.h) * kGrid);
  }
  return arrangement;
}

/// The smallest of several page widths; none when the pictures do not fit on one page.
std::optional<Arrangement> Arrange(std::span<const Picture> pictures) {
  if (pictures.size() == 1) return ArrangeWithin(pictures, CellOf(pictures.front()));
  const auto area = [](const Arrangement& a) { return a.size.x * a.size.y; };
  constexpr int kSide = kMaxPageSide / kGrid;
  std::optional<Arrangement> best;
  for (int width = kSide; width > 0; width -= kSide / 12) {
    std::optional<Arrangement> next = ArrangeWithin(pictures, {width, kSide});
    if (next && (!best || area(*next) < area(*best))) best = std::move(next);
  }
  return best;
}

std::string_view FolderOf(const Picture& picture) {
  return std::string_view(picture.name).substr(0, picture.name.rfind('/'));
}

/// How many pictures, from the first, go on the next page.
std::size_t CountForPage(std::span<const Picture> pictures) {
  std::size_t count = 1;
  while (count < pictures.size() && Arrange(pictures.first(count + 1))) ++count;
  if (count == pictures.size()) return count;
  // Leave a folder that would be split to the next page, unless it started this one.
  std::size_t whole = count;
  while (whole > 0 && FolderOf(pictures[whole - 1]) == FolderOf(pictures[count])) --whole;
  return whole > 0 ? whole : count;
}

/// The software driver compiles each shader again for textures whose sides are powers of two.
int AvoidPowerOfTwo(int side) {
  return std::has_single_bit(static_cast<unsigned>(side)) ? side + kGrid : side;
}

}  // namespace

Bitmap Page::Paint() const {
  Bitmap page = Bitmap::Blank(size.x, size.y);
  for (const Picture* picture : pictures) {
    const Bitmap& image = picture->image;
    const Vec2Int origin = picture->layout.textureRect.Min();
    const Vec2Int end = CellOf(*picture) * kGrid - kGrid;
    for (int y = -kGrid; y < end.y; ++y) {
      for (int x = -kGrid; x < end.x; ++x) {
        page.At(origin.x + x, origin.y + y) =
            image.At(Clamp(x, 0, image.width - 1), Clamp(y, 0, image.height - 1));
      }
    }
  }
  return page;
}

std::vector<Page> Pack(std::span<Picture> pictures) {
  std::vector<Page> pages;
  while (!pictures.empty()) {
    const std::size_t count = CountForPage(pictures);
    const Arrangement arrangement = Arrange(pictures.first(count)).value();
    Page& page = pages.emplace_back();
    page.size = {AvoidPowerOfTwo(arrangement.size.x), AvoidPowerOfTwo(arrangement.size.y)};
    for (std::size_t i = 0; i < count; ++i) {
      SpriteLayout& layout = pictures[i].layout;
      const Vec2 origin = (Vec2Int(arrangement.cells[i].x, arrangement.cells[i].y) + 1) * kGrid;
      layout.textureRect = Rect::FromMinMax(origin, origin + layout.trim.Size());
      page.pictures.push_back(&pictures[i]);
    }
    pictures = pictures.subspan(count);
  }
  return pages;
}

}  // namespace morvaine::atlas_packer
