/*
 * Loads a rendered PNG and its SVG and cuts the image down to the part worth packing. The slice
 * borders are read before the trim because they decide it: with borders the whole image stays,
 * without them the alpha channel sets the area. Opacity is judged last, on the cropped pixels
 * alone. An unreadable file or malformed borders end in a `std::runtime_error`.
 */
#include "picture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace morvaine::atlas_packer {
namespace {

/// Transparent pixels kept round the visible ones, so that an outline fades out at half scale too.
constexpr int kMargin = 2;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
  // refused just like one that did not open.
  if (!(bytes << in.rdbuf())) throw std::runtime_error("cannot read " + file.string());
  return bytes.str();
}

SpriteBorders ReadBorders(const std::filesystem::path& svg) {
  constexpr std::string_view kAttribute = "data-slice=";
  const std::string text = ReadFile(svg);
  const std::size_t at = text.find(kAttribute);
  SpriteBorders borders;
  if (at == std::string::npos) return borders;
  std::istringstream numbers(text.substr(at + kAttribute.size()));
  numbers.ignore();  // The opening quote.
  if (!(numbers >> borders.left >> borders.top >> borders.right >> borders.bottom)) {
    throw std::runtime_error(svg.string() + ": data-slice needs four numbers");
  }
  return borders;
}

// `max` is exclusive. In an image 64 wide, visible columns 7 to 20 give 7 and 21; the margin makes
// them 5 and 23, and the even start makes 5 into 4.
Rect VisiblePart(const Bitmap& image) {
  const Vec2Int size(image.width, image.height);
  Vec2Int min = size;
  Vec2Int max(0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  // A visible pixel raises `max.x` to at least 1, so 0 means there was none.
  if (max.x == 0) return {0, 0, 1, 1};
  // Starting on an even pixel gives the same half-scale texels as the untrimmed picture would have.
  return Rect::FromMinMax(glm::max(min - kMargin, 0) / 2 * 2, glm::min(max + kMargin, size));
}

Bitmap Crop(const Bitmap& image, const Rect& area) {
  const Vec2Int from = area.Min();
  const Vec2Int size = area.Size();
  Bitmap part = Bitmap::Blank(size.x, size.y);
  for (int y = 0; y < size.y; ++y)
    std::copy_n(&image.At(from.x, from.y + y), size.x, &part.At(0, y));
  return part;
}

}  // namespace

Picture Picture::Load(std::string name, const std::filesystem::path& svg,
                      const std::filesystem::path& png) {
  const Bitmap whole = Bitmap::FromPng(ReadFile(png));
  SpriteLayout layout;
  layout.size = {whole.width, whole.height};
  layout.borders = ReadBorders(svg);
  layout.trim = layout.borders.Any() ? Rect::FromMinMax({}, layout.size) : VisiblePart(whole);
  Bitmap image = Crop(whole, layout.trim);
  image.BleedEdges();
  layout.opaque = std::ranges::all_of(image.pixels, [](Color32 pixel) { return pixel.a == 255; });
  return {std::move(name), std::move(image), layout};
}

}  // namespace morvaine::atlas_packer
