#include "engine/graphics/bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace morvaine {
namespace {

/// libpng's description of one file, freed however the work ends.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(this); }

  void Check(int succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("PNG error: ") + message);
  }
  /// Negative, because a PNG file starts with its top row.
  png_int_32 Stride() const { return -4 * static_cast<png_int_32>(width); }
};

/// Averages colours by their alpha, or evenly when all are invisible.
class ColorMix {
 public:
  void Add(Color32 c) {
    const glm::uvec3 rgb(c.r, c.g, c.b);
    even_ += rgb;
    weighted_ += rgb * static_cast<unsigned>(c.a);
    alpha_ += c.a;
    ++count_;
  }

  bool IsVisible() const { return alpha_ > 0; }

  Color32 Result() const {
    const glm::uvec3 rgb = IsVisible() ? (weighted_ + alpha_ / 2) / alpha_ : even_ / count_;
    const auto byte = [](unsigned value) { return static_cast<uint8_t>(value); };
    return {byte(rgb.x), byte(rgb.y), byte(rgb.z), byte((alpha_ + count_ / 2) / count_)};
  }

 private:
  glm::uvec3 even_{0};
  glm::uvec3 weighted_{0};
  unsigned alpha_ = 0;
  unsigned count_ = 0;
};

/// The alpha-weighted average of four pixels, not all of them opaque.
[[gnu::noinline]] Color32 MixedPixel(const Color32 (&corners)[4]) {
  ColorMix mix;
  for (const Color32& corner : corners) mix.Add(corner);
  return mix.Result();
}

/// The pixel of the halved image that covers these four, as `Bitmap::Halved` makes it.
inline Color32 HalvedPixel(const Color32 (&corners)[4]) {
  if ((corners[0].a & corners[1].a & corners[2].a & corners[3].a) != 255)
    return MixedPixel(corners);
  // Opaque, as most painted pixels are: the weighted average is the plain one, (sum + 2) / 4 in
  // each channel, worked out two channels at a time in 16-bit lanes.
  std::uint32_t low = 0x00020002, high = 0x00020002;
  for (const Color32& corner : corners) {
    const auto packed = std::bit_cast<std::uint32_t>(corner);
    low += packed & 0x00FF00FF;
    high += packed >> 8 & 0x00FF00FF;
  }
  const std::uint32_t mixed = (low >> 2 & 0x00FF00FF) | (high >> 2 & 0x00FF00FF) << 8;
  return std::bit_cast<Color32>(mixed);
}

/// The pixel of the halved image at column x, from the two rows of this one that it covers.
inline Color32 HalvedPixel(const Color32* const (&rows)[2], int x, int width) {
  const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
  return HalvedPixel({rows[0][left], rows[0][right], rows[1][left], rows[1][right]});
}

#ifdef __SSE2__
/// Writes four pixels of the halved image from eight of each row, as `HalvedPixel` would, when all
/// sixteen are opaque; else writes nothing and gives false. The plain average (sum + 2) / 4 is
/// worked out in 8-bit lanes: with p and q the rounded-up averages of the two pixels of each row,
/// it is the rounded-up average of p and q, less one where that rounded up what was odd (p and q
/// differ in their lowest bit) and either row's pair had an odd sum.
inline bool HalveFourOpaque(const Color32* top, const Color32* bottom, Color32* target) {
  const auto load = [](const Color32* at) {
    return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
  };
  const __m128 top0 = load(top), top1 = load(top + 4);
  const __m128 bottom0 = load(bottom), bottom1 = load(bottom + 4);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i all =
      _mm_castps_si128(_mm_and_ps(_mm_and_ps(top0, top1), _mm_and_ps(bottom0, bottom1)));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, alpha), alpha)) != 0xFFFF) return false;
  // The left and the right pixel of each square, four squares to a register.
  const auto lefts = [](__m128 first, __m128 second) {
    return _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
  };
  const auto rights = [](__m128 first, __m128 second) {
    return _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
  };
  const __m128i a = lefts(top0, top1), b = rights(top0, top1);
  const __m128i c = lefts(bottom0, bottom1), d = rights(bottom0, bottom1);
  const __m128i p = _mm_avg_epu8(a, b), q = _mm_avg_epu8(c, d);
  const __m128i oddSum = _mm_or_si128(_mm_xor_si128(a, b), _mm_xor_si128(c, d));
  const __m128i excess =
      _mm_and_si128(_mm_and_si128(_mm_xor_si128(p, q), oddSum), _mm_set1_epi8(1));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_sub_epi8(_mm_avg_epu8(p, q), excess));
  return true;
}

/// Four pixels of the halved image at `x`, opaque or not.
inline void HalveFour(const Color32* const (&rows)[2], int x, int width, Color32* target) {
  if (HalveFourOpaque(rows[0] + 2 * x, rows[1] + 2 * x, target + x)) return;
  for (int each = x; each < x + 4; ++each) target[each] = HalvedPixel(rows, each, width);
}
#endif

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument("An image cannot be " + std::to_string(width) + " by " +
                                std::to_string(height) + " pixels");
  }
  return {width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height)};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
  PngImage png;
  png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Bitmap image = Blank(static_cast<int>(png.width), static_cast<int>(png.height));
  png.Check(png_image_finish_read(&png, nullptr, image.pixels.data(), png.Stride(), nullptr));
  return image;
}

std::string Bitmap::ToPng() const {
  if (pixels.empty()) throw std::invalid_argument("An empty image cannot be a PNG");
  PngImage png;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  png.Check(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), png.Stride(),
                                      nullptr));
  return bytes.substr(0, size);
}

Bitmap Bitmap::Halved() const {
  if (pixels.empty()) return *this;
  Bitmap half = Blank(std::max(width / 2, 1), std::max(height / 2, 1));
  HalveInto(half, {0, 0}, {half.width, half.height});
  return half;
}

void Bitmap::HalveInto(Bitmap& half, Vec2Int min, Vec2Int max) const {
  min = glm::max(min, Vec2Int(0));
  max = glm::min(max, Vec2Int(half.width, half.height));
  if (max.x <= min.x) return;
  for (int y = min.y; y < max.y; ++y) {
    HalveRow(&At(0, std::min(2 * y, height - 1)), &At(0, std::min(2 * y + 1, height - 1)), width,
             &half.At(0, y), min.x, max.x);
  }
}

void HalveRow(const Color32* top, const Color32* bottom, int width, Color32* target, int begin,
              int end) {
#ifdef __SSE2__
  const Color32* const rows[] = {top, bottom};
  // Four at a time while all eight pixels of both rows lie inside the row, and then the last four
  // of the box once more rather than one at a time: they come out the same.
  if (end - begin >= 4 && 2 * end <= width) {
    for (; begin + 4 <= end; begin += 4) HalveFour(rows, begin, width, target);
    if (begin < end) HalveFour(rows, end - 4, width, target);
    return;
  }
#endif
  HalveRowPortably(top, bottom, width, target, begin, end);
}

void HalveRowPortably(const Color32* top, const Color32* bottom, int width, Color32* target,
                      int begin, int end) {
  // The squares that lie wholly inside the row, and then those cut by its last column.
  const int inside = std::min(end, width / 2);
  int x = begin;
  for (; x < inside; ++x) {
    target[x] = HalvedPixel({top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]});
  }
  const Color32* const rows[] = {top, bottom};
  for (; x < end; ++x) target[x] = HalvedPixel(rows, x, width);
}

void Bitmap::BleedEdges() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a > 0) continue;
      ColorMix mix;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
          if (At(column, row).a > 0) mix.Add(At(column, row));
        }
      }
      if (!mix.IsVisible()) continue;
      At(x, y) = mix.Result();
      At(x, y).a = 0;
    }
  }
}

}  // namespace morvaine
