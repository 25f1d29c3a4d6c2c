#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/gpu_handle.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"

namespace morvaine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

/// How stored values relate to what shaders see. `Srgb` keeps colours on the sRGB curve in 8 bits:
/// sampling gives linear light, and a render texture encodes what is drawn into it and blends in
/// linear light, while read-backs give the stored encoding. `Linear` keeps values as they are.
/// `Default` is the engine's own choice, which is no conversion: the engine works in gamma space,
/// where values read back as written.
enum class ColorConversion { Default, Linear, Srgb };

/// Anything a shader can sample. Texture coordinate (0, 0) is the bottom-left corner.
class Texture : public Object {
 public:
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  Vec2Int Size() const { return size_; }

  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode filter);
  WrapMode Wrap() const { return wrap_; }
  void SetWrap(WrapMode wrap);
  /// The conversion asked for at creation.
  ColorConversion Conversion() const { return conversion_; }
  /// Whether the stored values are sRGB-encoded, which a format without 8-bit colour never is.
  virtual bool IsSrgb() const { return conversion_ == ColorConversion::Srgb; }

  /// Binds to the active texture unit, uploading first when needed. For the renderer.
  void Bind();

  /// Changes whenever sampling the texture may give something else, and never takes a value that
  /// another texture had. Drawing into a render texture does not change it.
  std::uint64_t Version() const { return version_; }
  /// Whether draws land in the texture, which then changes with no new version.
  virtual bool IsDrawnInto() const { return false; }
  /// Whether every sample taken inside `uv`, in texture coordinates and with either filter, has
  /// alpha 0. False when that is not known.
  virtual bool SamplesClear(const Rect& /*uv*/) const { return false; }

 protected:
  /// Throws unless both sides are from 1 to 16384.
  explicit Texture(Vec2Int size, ColorConversion conversion = ColorConversion::Default);
  void SetSize(Vec2Int size);

  /// Fills the bound GL texture. Returns the number of mip levels it then has.
  virtual int Upload() = 0;
  virtual bool CanFilter() const { return true; }
  /// Has the next `Bind` upload again.
  void Invalidate() {
    stale_ = true;
    NewVersion();
  }
  /// Has the next `Bind` call `UploadChanges`, unless a whole upload is due anyway.
  void InvalidateChanges() {
    changesPending_ = true;
    NewVersion();
  }
  /// Brings the parts of the bound GL texture up to date that `InvalidateChanges` announced.
  virtual void UploadChanges() {}
  /// Gives the GPU's copy back; the next `Bind` uploads again.
  void ReleaseUpload() {
    handle_.Reset();
    NewVersion();
  }
  bool NeedsUpload() const { return stale_ || !handle_; }
  std::uint32_t GlName() const { return handle_.Id(); }
  void Dispose() override;

 private:
  void NewVersion();

  Vec2Int size_{1, 1};
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  ColorConversion conversion_;
  GpuHandle handle_{GpuHandle::Kind::Texture};
  int levels_ = 1;
  bool stale_ = true;
  bool changesPending_ = false;
  bool samplingStale_ = true;
  std::uint64_t version_ = 0;
};

/// Which channels a `Texture2D` keeps; each is stored in 8 bits. `Rgb24` is always opaque and
/// `Alpha8` always white.
enum class TextureFormat { Alpha8, Rgb24, Rgba32 };

/// A texture whose pixels the CPU can read and write, row by row from the bottom. Changes show
/// after `Apply`, which sends only the box around what changed (in each mip level) to the GPU, and
/// rebuilds only the part of the mip levels that it touches. A wrong mip level or number of pixels
/// throws.
class Texture2D : public Texture {
 public:
  /// Starts as transparent black, as far as the format allows.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba32,
            bool mipmaps = false, ColorConversion conversion = ColorConversion::Default);
  explicit Texture2D(Bitmap image, bool mipmaps = false,
                     ColorConversion conversion = ColorConversion::Default);

  /// The picture that `Sprite::Load(name)` shows, whole and in a texture of its own, which can
  /// therefore repeat. Shared between callers. Null, after one logged error, when it is missing.
  static std::shared_ptr<Texture2D> Load(std::string_view name);
  /// The names that `Load` can read, sorted.
  static const std::vector<std::string>& Names();
  /// What a missing texture samples.
  static const std::shared_ptr<Texture2D>& White();

  TextureFormat Format() const { return format_; }
  int MipCount() const { return static_cast<int>(mips_.size()); }
  const Bitmap& Mip(int mip = 0) const { return mips_.at(mip); }

  /// Coordinates outside the texture follow the wrap mode.
  Color GetPixel(int x, int y, int mip = 0) const;
  void SetPixel(int x, int y, Color color, int mip = 0);
  std::vector<Color> GetPixels(int mip = 0) const;
  void SetPixels(std::span<const Color> pixels, int mip = 0);
  /// Copies only the box [from, to) of a whole level's `pixels`, cut to the level.
  void SetPixelsInBox(std::span<const Color> pixels, Vec2Int from, Vec2Int to, int mip = 0);
  const std::vector<Color32>& GetPixels32(int mip = 0) const { return Mip(mip).pixels; }
  void SetPixels32(std::span<const Color32> pixels, int mip = 0);
  /// Copies `block` with its bottom-left corner at (x, y), cutting off what does not fit.
  void SetBlock(int x, int y, const Bitmap& block);

  /// Copies `source`, in pixels of the current render target, to (x, y).
  void ReadPixels(const Rect& source, int x = 0, int y = 0);
  void Apply(bool updateMipmaps = true);
  /// Counts the writes into the pixels of the first level, a new size or image included: a copy
  /// of them taken at one count is theirs for as long as the count stays.
  std::uint64_t Writes() const { return writes_; }
  /// The pixels of a mip level that changed since they were last sent to the GPU: [min, max).
  /// Empty (max not above min) when none did.
  std::pair<Vec2Int, Vec2Int> ChangedArea(int mip = 0) const;

  /// Changes the size and clears the pixels.
  void Resize(int width, int height);
  /// Takes the size and pixels of a PNG file and applies them. A broken file is logged, changes
  /// nothing and gives false.
  bool LoadPng(std::string_view bytes);
  std::string EncodePng() const { return Mip().ToPng(); }

 private:
  /// A box of pixels, [min, max).
  struct Area {
    Vec2Int min{0}, max{0};
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    void Add(Vec2Int from, Vec2Int to);
  };

  int Upload() override;
  void UploadChanges() override;
  void Adopt(Bitmap image);
  void MarkChanged(int mip, Vec2Int from, Vec2Int to);
  Vec2Int Wrapped(int x, int y, int mip) const;
  Color32 Stored(Color32 color) const;

  TextureFormat format_;
  bool mipmaps_;
  std::vector<Bitmap> mips_;
  /// By mip level; only what no upload has sent yet.
  std::vector<Area> changed_;
  std::uint64_t writes_ = 0;
};

}  // namespace morvaine
