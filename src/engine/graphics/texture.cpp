#include "engine/graphics/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/context.h"
#include "engine/graphics/report_once.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace morvaine {
namespace {

void ApplySampling(FilterMode filter, WrapMode wrap, int levels) {
  constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
  constexpr GLint kMipFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
                                   GL_LINEAR_MIPMAP_LINEAR};
  const GLint plain = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? kMipFilters[static_cast<int>(filter)] : plain);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(wrap)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(wrap)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

int WrapIndex(int index, int size, WrapMode wrap) {
  if (wrap == WrapMode::Clamp) return Clamp(index, 0, size - 1);
  const int period = wrap == WrapMode::Mirror ? 2 * size : size;
  index = (index % period + period) % period;
  return index < size ? index : period - 1 - index;
}

void CheckPixelCount(const Bitmap& image, std::size_t count) {
  if (count == static_cast<std::size_t>(image.width) * image.height) return;
  throw std::invalid_argument(
      fmt::format("{} pixels do not fill {} by {}", count, image.width, image.height));
}

}  // namespace

Texture::Texture(Vec2Int size) { SetSize(size); }

void Texture::SetSize(Vec2Int size) {
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::kMaxSide) {
    throw std::invalid_argument(fmt::format("A texture cannot be {} by {} pixels", size.x, size.y));
  }
  size_ = size;
  Invalidate();
}

void Texture::SetFilter(FilterMode filter) {
  filter_ = filter;
  samplingStale_ = true;
}

void Texture::SetWrap(WrapMode wrap) {
  wrap_ = wrap;
  samplingStale_ = true;
}

void Texture::Bind() {
  stale_ = NeedsUpload();
  glBindTexture(GL_TEXTURE_2D, handle_ ? handle_.Id() : handle_.Create());
  if (stale_) levels_ = Upload();
  if (stale_ || samplingStale_) {
    ApplySampling(CanFilter() ? filter_ : FilterMode::Point, wrap_, levels_);
  }
  stale_ = samplingStale_ = false;
}

void Texture::Dispose() {
  handle_.Reset();
  Object::Dispose();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture({width, height}), format_(format), mipmaps_(mipmaps) {
  Resize(width, height);
}

Texture2D::Texture2D(Bitmap image, bool mipmaps)
    : Texture({image.width, image.height}), format_(TextureFormat::Rgba32), mipmaps_(mipmaps) {
  Adopt(std::move(image));
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view name) {
  const std::string path = fmt::format("art/{}.png", name);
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

const std::shared_ptr<Texture2D>& Texture2D::White() {
  // The software driver compiles each shader again for textures whose sides are powers of two.
  // Like the atlas pages, this one's are not, so they all share one compilation.
  static const auto white =
      std::make_shared<Texture2D>(Bitmap{3, 3, std::vector(9, Color32{255, 255, 255, 255})});
  return white;
}

Color Texture2D::GetPixel(int x, int y, int mip) const {
  const Vec2Int at = Wrapped(x, y, mip);
  return FromColor32(Mip(mip).At(at.x, at.y));
}

void Texture2D::SetPixel(int x, int y, Color color, int mip) {
  const Vec2Int at = Wrapped(x, y, mip);
  mips_[mip].At(at.x, at.y) = Stored(ToColor32(color));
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
}

void Texture2D::SetPixels32(std::span<const Color32> pixels, int mip) {
  CheckPixelCount(Mip(mip), pixels.size());
  std::ranges::transform(pixels, mips_[mip].pixels.begin(),
                         [this](Color32 color) { return Stored(color); });
}

void Texture2D::SetBlock(int x, int y, const Bitmap& block) {
  CheckPixelCount(block, block.pixels.size());
  if (x >= Width() || y >= Height()) return;
  const Vec2Int end = glm::min(Vec2Int(x + block.width, y + block.height), Size());
  for (int row = std::max(y, 0); row < end.y; ++row) {
    for (int column = std::max(x, 0); column < end.x; ++column) {
      mips_[0].At(column, row) = Stored(block.At(column - x, row - y));
    }
  }
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
  SetBlock(x, y, graphics::ReadPixels(source));
}

void Texture2D::Apply(bool updateMipmaps) {
  for (int mip = 1; updateMipmaps && mip < MipCount(); ++mip) mips_[mip] = mips_[mip - 1].Halved();
  Invalidate();
}

void Texture2D::Resize(int width, int height) { Adopt(Bitmap::Blank(width, height)); }

bool Texture2D::LoadPng(std::string_view bytes) {
  try {
    Adopt(Bitmap::FromPng(bytes));
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Cannot load the texture {}: {}", Name(), error.what()));
    return false;
  }
}

int Texture2D::Upload() {
  for (int mip = 0; mip < MipCount(); ++mip) {
    const Bitmap& image = mips_[mip];
    glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
  }
  return MipCount();
}

void Texture2D::Adopt(Bitmap image) {
  CheckPixelCount(image, image.pixels.size());
  SetSize({image.width, image.height});
  for (Color32& pixel : image.pixels) pixel = Stored(pixel);
  mips_.clear();
  mips_.push_back(std::move(image));
  while (mipmaps_ && mips_.back().pixels.size() > 1) mips_.push_back(mips_.back().Halved());
}

Vec2Int Texture2D::Wrapped(int x, int y, int mip) const {
  return {WrapIndex(x, Mip(mip).width, Wrap()), WrapIndex(y, Mip(mip).height, Wrap())};
}

Color32 Texture2D::Stored(Color32 color) const {
  if (format_ == TextureFormat::Alpha8) return {255, 255, 255, color.a};
  if (format_ == TextureFormat::Rgb24) color.a = 255;
  return color;
}

}  // namespace morvaine
