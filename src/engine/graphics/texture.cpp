/*
 * Defers GL work to `Bind`: setters of size, filter and wrap raise flags and take a new version,
 * and `Bind` reads those flags to upload whole levels or changed boxes and then set the sampling.
 * In a `Texture2D`, pixel writes land in CPU memory, follow the format rule in `Stored` and report
 * to `MarkChanged`, which grows one box per mip level. The boxes wait for `Apply`, which rebuilds
 * the smaller levels and picks a whole or a partial upload. `Adopt` is the shared path for new
 * sizes and images, and needs no `Apply`.
 */
#include "engine/graphics/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <stdexcept>

#include "engine/graphics/context.h"
#include "engine/graphics/report_once.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace morvaine {
namespace {

// Acts on the texture bound at the moment. Both tables are indexed by enum value, so their order
// must match `WrapMode` and `FilterMode`.
void ApplySampling(FilterMode filter, WrapMode wrap, int levels) {
  constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
  constexpr GLint kMipFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
                                   GL_LINEAR_MIPMAP_LINEAR};
  const GLint plain = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
  // Mipmap filters need further levels to read; with a single level, Trilinear comes out the same
  // as Bilinear.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? kMipFilters[static_cast<int>(filter)] : plain);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(wrap)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(wrap)]);
  // GL otherwise expects a chain down to 1 by 1, and a texture without it is incomplete and
  // samples as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

int WrapIndex(int index, int size, WrapMode wrap) {
  if (wrap == WrapMode::Clamp) return Clamp(index, 0, size - 1);
  const int period = wrap == WrapMode::Mirror ? 2 * size : size;
  // `%` keeps the sign of a negative index, hence the added period. With size 4, index -1 gives 3
  // for Repeat; for Mirror the period is 8, so -1 becomes 7 and then 0, while 4 becomes 3.
  index = (index % period + period) % period;
  return index < size ? index : period - 1 - index;
}

/// Asks for the lines of the box [from, to) of `image` ahead of writing them. A painted box lies
/// anywhere in a large texture, a row or more of a level apart, so each of its rows is a miss of
/// its own; asked for together, they arrive together.
void PrefetchForWriting(Bitmap& image, Vec2Int from, Vec2Int to) {
  constexpr int kPixelsALine = 64 / sizeof(Color32);
  for (int row = from.y; row < to.y; ++row) {
    Color32* first = &image.At(from.x, row);
    for (int x = 0; x < to.x - from.x; x += kPixelsALine) __builtin_prefetch(first + x, 1);
    // The steps start at the box's edge, which may lie inside a cache line, so the last pixel can
    // be one line beyond the last step. The box must not be empty; callers leave before this when
    // it is.
    __builtin_prefetch(first + (to.x - from.x - 1), 1);
  }
}

void CheckPixelCount(const Bitmap& image, std::size_t count) {
  // Widened before multiplying, so the product is not computed in `int`.
  if (count == static_cast<std::size_t>(image.width) * image.height) return;
  throw std::invalid_argument(
      fmt::format("{} pixels do not fill {} by {}", count, image.width, image.height));
}

}  // namespace

Texture::Texture(Vec2Int size, ColorConversion conversion) : conversion_(conversion) {
  SetSize(size);
}

void Texture::SetSize(Vec2Int size) {
  // Checked before anything is assigned, so a refused size leaves the texture as it was.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::kMaxSide) {
    throw std::invalid_argument(fmt::format("A texture cannot be {} by {} pixels", size.x, size.y));
  }
  size_ = size;
  Invalidate();
}

// The pixels stay where they are: the next `Bind` sets the GL parameters again without an upload.
void Texture::SetFilter(FilterMode filter) {
  filter_ = filter;
  samplingStale_ = true;
  NewVersion();
}

void Texture::SetWrap(WrapMode wrap) {
  wrap_ = wrap;
  samplingStale_ = true;
  NewVersion();
}

void Texture::NewVersion() {
  // One counter for all textures, atomic so that two threads cannot draw the same number.
  static std::atomic<std::uint64_t> last{0};
  version_ = ++last;
}

void Texture::Bind() {
  // Must come before `Create`, because `NeedsUpload` also looks for a missing handle and would no
  // longer see one.
  stale_ = NeedsUpload();
  glBindTexture(GL_TEXTURE_2D, handle_ ? handle_.Id() : handle_.Create());
  if (stale_) {
    levels_ = Upload();
  } else if (changesPending_) {
    UploadChanges();
  }
  // A whole upload has covered the pending boxes too, so the flag falls in either case.
  changesPending_ = false;
  // A new GL texture starts with GL's default parameters, and an upload may change the number of
  // levels, so both call for the sampling to be set again.
  if (stale_ || samplingStale_) {
    ApplySampling(CanFilter() ? filter_ : FilterMode::Point, wrap_, levels_);
  }
  stale_ = samplingStale_ = false;
}

void Texture::Dispose() {
  handle_.Reset();
  Object::Dispose();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps,
                     ColorConversion conversion)
    : Texture({width, height}, conversion), format_(format), mipmaps_(mipmaps) {
  Resize(width, height);
}

Texture2D::Texture2D(Bitmap image, bool mipmaps, ColorConversion conversion)
    : Texture({image.width, image.height}, conversion),
      format_(TextureFormat::Rgba32),
      mipmaps_(mipmaps) {
  Adopt(std::move(image));
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view name) {
  const std::string path = fmt::format("art/{}.png", name);
  // A failed load is not registered, so a later call tries the file again.
  if (auto loaded = Resources::Find<Texture2D>(path)) return loaded;
  try {
    const std::optional<std::string> bytes = Files::Read(Files::AssetsFolder() / path);
    if (!bytes) throw std::runtime_error("no such file");
    Bitmap image = Bitmap::FromPng(*bytes);
    image.BleedEdges();
    auto texture = std::make_shared<Texture2D>(std::move(image));
    texture->SetName(std::string(name));
    Resources::Register(path, texture);
    return texture;
  } catch (const std::exception& error) {
    ReportOnce(fmt::format("Cannot load the texture {}: {}", path, error.what()));
    return nullptr;
  }
}

const std::vector<std::string>& Texture2D::Names() {
  // The pictures ship with the program; their folder does not change while it runs.
  static const std::vector<std::string> names = Resources::List("art", ".png");
  return names;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
  // The software driver compiles each shader again for textures whose sides are powers of two.
  // Like the atlas pages, this one's are not, so they all share one compilation.
  static const auto white =
      std::make_shared<Texture2D>(Bitmap{3, 3, std::vector(9, Color32{255, 255, 255, 255})});
  return white;
}

// Reads the CPU's copy, so writes show here even before `Apply`.
Color Texture2D::GetPixel(int x, int y, int mip) const {
  const Vec2Int at = Wrapped(x, y, mip);
  return FromColor32(Mip(mip).At(at.x, at.y));
}

void Texture2D::SetPixel(int x, int y, Color color, int mip) {
  const Vec2Int at = Wrapped(x, y, mip);
  // `Wrapped` has already thrown for a wrong level through `Mip`, so the unchecked index is in
  // range.
  mips_[mip].At(at.x, at.y) = Stored(ToColor32(color));
  MarkChanged(mip, at, at + 1);
}

std::vector<Color> Texture2D::GetPixels(int mip) const {
  std::vector<Color> colors(Mip(mip).pixels.size());
  std::ranges::transform(Mip(mip).pixels, colors.begin(), FromColor32);
  return colors;
}

void Texture2D::SetPixels(std::span<const Color> pixels, int mip) {
  CheckPixelCount(Mip(mip), pixels.size());
  std::ranges::transform(pixels, mips_[mip].pixels.begin(),
                         [this](const Color& color) { return Stored(ToColor32(color)); });
  MarkChanged(mip, {0, 0}, {Mip(mip).width, Mip(mip).height});
}

void Texture2D::SetPixelsInBox(std::span<const Color> pixels, Vec2Int from, Vec2Int to, int mip) {
  // `pixels` spans the whole level, not the box, so one offset serves both source and target: in a
  // level 8 wide, a box from (2, 3) starts at 3 * 8 + 2 = 26.
  CheckPixelCount(Mip(mip), pixels.size());
  const int width = Mip(mip).width;
  from = glm::max(from, Vec2Int(0));
  to = glm::min(to, Vec2Int(width, Mip(mip).height));
  if (to.x <= from.x || to.y <= from.y) return;
  for (int row = from.y; row < to.y; ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * width + from.x;
    std::transform(pixels.begin() + first, pixels.begin() + first + (to.x - from.x),
                   mips_[mip].pixels.begin() + first,
                   [this](const Color& color) { return Stored(ToColor32(color)); });
  }
  MarkChanged(mip, from, to);
}

void Texture2D::SetPixels32(std::span<const Color32> pixels, int mip) {
  CheckPixelCount(Mip(mip), pixels.size());
  std::ranges::transform(pixels, mips_[mip].pixels.begin(),
                         [this](Color32 color) { return Stored(color); });
  MarkChanged(mip, {0, 0}, {Mip(mip).width, Mip(mip).height});
}

void Texture2D::SetBlock(int x, int y, const Bitmap& block) {
  CheckPixelCount(block, block.pixels.size());
  // Nothing would fit, and leaving here keeps a huge x or y out of the sums below.
  if (x >= Width() || y >= Height()) return;
  const Vec2Int end = glm::min(Vec2Int(x + block.width, y + block.height), Size());
  const Vec2Int start = glm::max(Vec2Int(x, y), Vec2Int(0));
  if (end.x <= start.x || end.y <= start.y) return;  // wholly to the left or below
  const int first = start.x;
  PrefetchForWriting(mips_[0], start, end);
  for (int row = start.y; row < end.y; ++row) {
    // A negative x skips the block's first columns: with x = -3 and a block 8 wide, the target
    // starts at 0, the source at column 3, and 5 pixels are copied.
    const Color32* source = &block.At(first - x, row - y);
    Color32* target = &mips_[0].At(first, row);
    // `Stored` changes nothing in this format, so the row can be copied as it is.
    if (format_ == TextureFormat::Rgba32) {
      std::copy(source, source + (end.x - first), target);
    } else {
      std::transform(source, source + (end.x - first), target,
                     [this](Color32 color) { return Stored(color); });
    }
  }
  MarkChanged(0, start, end);
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
  SetBlock(x, y, graphics::ReadPixels(source));
}

// Works in two passes: the first finds the box to rebuild in each level, the second fills it from
// the level below. Without `updateMipmaps`, boxes already marked are still sent, but no level is
// rebuilt.
void Texture2D::Apply(bool updateMipmaps) {
  // The pixels of each level that the changed ones of the level below feed, asked for first.
  std::array<Area, std::bit_width(unsigned{Bitmap::kMaxSide})> fed{};
  const int levels = updateMipmaps ? MipCount() : 0;
  for (int mip = 1; mip < levels; ++mip) {
    // A copy, so that adding the box about to be rebuilt leaves `changed_` alone.
    Area below = changed_[mip - 1];
    below.Add(fed[mip - 1].min, fed[mip - 1].max);
    if (below.IsEmpty()) continue;
    // The start rounds down and the end up, to take in pixels that are fed only in part: [3, 6)
    // below feeds [1, 3) here. The limit keeps the rounded end inside the level.
    fed[mip].Add(below.min / 2,
                 glm::min((below.max + 1) / 2, Vec2Int(Mip(mip).width, Mip(mip).height)));
    PrefetchForWriting(mips_[mip], fed[mip].min, fed[mip].max);
  }
  for (int mip = 1; mip < levels; ++mip) {
    if (fed[mip].IsEmpty()) continue;
    // Goes from large to small, since each level reads the one just rebuilt. Pixels set by hand
    // inside the box are replaced.
    mips_[mip - 1].HalveInto(mips_[mip], fed[mip].min, fed[mip].max);
    MarkChanged(mip, fed[mip].min, fed[mip].max);
  }
  // Past a quarter of the pixels, one whole upload costs less than boxes of them.
  std::int64_t changed = 0;
  for (const Area& area : changed_) {
    if (!area.IsEmpty())
      changed += std::int64_t{area.max.x - area.min.x} * (area.max.y - area.min.y);
  }
  // The sum runs over all levels but is held against the first: at 100 by 100, 2500 changed pixels
  // still go as boxes and 2501 go whole.
  if (changed > std::int64_t{Width()} * Height() / 4) {
    Invalidate();
  } else if (changed > 0) {
    InvalidateChanges();
  }
}

std::pair<Vec2Int, Vec2Int> Texture2D::ChangedArea(int mip) const {
  const Area& area = changed_.at(mip);
  return {area.min, area.max};
}

void Texture2D::Area::Add(Vec2Int from, Vec2Int to) {
  // An empty box must not count, or its corners would stretch the union towards them.
  if (to.x <= from.x || to.y <= from.y) return;
  if (IsEmpty()) {
    min = from;
    max = to;
  } else {
    // One box covers everything, gaps included: [2, 4) and [10, 12) become [2, 12).
    min = glm::min(min, from);
    max = glm::max(max, to);
  }
}

// Records the change for `Apply`; by itself it makes no upload due.
void Texture2D::MarkChanged(int mip, Vec2Int from, Vec2Int to) {
  if (mip == 0) ++writes_;
  changed_.at(mip).Add(from, to);
}

void Texture2D::UploadChanges() {
  GLint rowLength = 0;
  for (int mip = 0; mip < MipCount(); ++mip) {
    Area& area = changed_[mip];
    if (area.IsEmpty()) continue;
    const Bitmap& image = mips_[mip];
    const Vec2Int size = area.max - area.min;
    // Rows of the box are a whole row of the level apart.
    if (const GLint length = size.x == image.width ? 0 : image.width; length != rowLength) {
      glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength = length);
    }
    glTexSubImage2D(GL_TEXTURE_2D, mip, area.min.x, area.min.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, &image.At(area.min.x, area.min.y));
    area = {};
  }
  // This is GL state shared by later uploads, and `Upload` relies on tightly packed rows.
  if (rowLength != 0) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// The blank pixels pass through `Stored` as well, so Rgb24 becomes opaque and Alpha8 white.
void Texture2D::Resize(int width, int height) { Adopt(Bitmap::Blank(width, height)); }

bool Texture2D::LoadPng(std::string_view bytes) {
  try {
    // Decoding and the size checks throw before any member changes, which keeps the old picture
    // after a failure.
    Adopt(Bitmap::FromPng(bytes));
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Cannot load the texture {}: {}", Name(), error.what()));
    return false;
  }
}

int Texture2D::Upload() {
  // Whole levels are sent below, so no box is left to send.
  std::ranges::fill(changed_, Area{});
  const GLint internal = IsSrgb() ? GL_SRGB8_ALPHA8 : GL_RGBA8;
  for (int mip = 0; mip < MipCount(); ++mip) {
    const Bitmap& image = mips_[mip];
    glTexImage2D(GL_TEXTURE_2D, mip, internal, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
  }
  return MipCount();
}

// The checks come first because they throw. `SetSize` also makes a whole upload due, so the boxes
// can start out empty.
void Texture2D::Adopt(Bitmap image) {
  CheckPixelCount(image, image.pixels.size());
  SetSize({image.width, image.height});
  // Done before halving, so the smaller levels are made from pixels that already obey the format.
  for (Color32& pixel : image.pixels) pixel = Stored(pixel);
  mips_.clear();
  mips_.push_back(std::move(image));
  while (mipmaps_ && mips_.back().pixels.size() > 1) mips_.push_back(mips_.back().Halved());
  changed_.assign(mips_.size(), Area{});
  ++writes_;
}

Vec2Int Texture2D::Wrapped(int x, int y, int mip) const {
  return {WrapIndex(x, Mip(mip).width, Wrap()), WrapIndex(y, Mip(mip).height, Wrap())};
}

// Applied on writing, so reads give what the GPU gets. Pixels take four channels in memory
// whatever the format.
Color32 Texture2D::Stored(Color32 color) const {
  if (format_ == TextureFormat::Alpha8) return {255, 255, 255, color.a};
  if (format_ == TextureFormat::Rgb24) color.a = 255;
  return color;
}

}  // namespace morvaine
