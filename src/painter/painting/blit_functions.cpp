#include "painter/painting/blit_functions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where the compiler can build code for a wider instruction set than the target's baseline, the
// opaque blend also comes in an AVX2 form, chosen at start-up when the processor has it. (An
// AVX-512 form measured no faster: by then the pixels' memory is what the stamp waits for.)
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MORVAINE_OPAQUE_WIDE 1
#endif

namespace morvaine::BlitFunctions {
namespace {

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

/// The nearest whole number, halves to the even one.
int Nearest(float v) { return static_cast<int>(std::nearbyint(v)); }

int Wrap(int v, int size) {
  if (static_cast<unsigned>(v) < static_cast<unsigned>(size)) return v;  // no division inside
  const int m = v % size;
  return m < 0 ? m + size : m;
}

#if defined(__SSE2__)
/// Red, green and blue become sqrt((1 - k) d² + k s²), with s² given; alpha is left alone.
[[gnu::always_inline]] inline void MixSquaresRgb(Color& d, const Color& s2, float k) {
  float lanes[4];
  std::memcpy(lanes, &d, sizeof lanes);
  float squares[4];
  std::memcpy(squares, &s2, sizeof squares);
  const __m128 p = _mm_loadu_ps(lanes);
  const __m128 mixed = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(1 - k), _mm_mul_ps(p, p)),
                                  _mm_mul_ps(_mm_set1_ps(k), _mm_loadu_ps(squares)));
  _mm_storeu_ps(lanes, _mm_sqrt_ps(mixed));
  d.r = lanes[0], d.g = lanes[1], d.b = lanes[2];
}

/// The opaque blend of all four channels at once: red, green and blue mix squares, alpha mixes
/// linearly, and the pixel is read and written whole.
[[gnu::always_inline]] inline void OpaqueAllChannels(Color& d, const Color& s, const Color& s2,
                                                     float k) {
  float lanes[4], colour[4], squares[4];
  std::memcpy(lanes, &d, sizeof lanes);
  std::memcpy(colour, &s, sizeof colour);
  std::memcpy(squares, &s2, sizeof squares);
  const __m128 p = _mm_loadu_ps(lanes);
  const __m128 keep = _mm_set1_ps(1 - k), take = _mm_set1_ps(k);
  const __m128 root = _mm_sqrt_ps(
      _mm_add_ps(_mm_mul_ps(keep, _mm_mul_ps(p, p)), _mm_mul_ps(take, _mm_loadu_ps(squares))));
  const __m128 linear = _mm_add_ps(_mm_mul_ps(keep, p), _mm_mul_ps(take, _mm_loadu_ps(colour)));
  const __m128 colourLanes = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
  _mm_storeu_ps(lanes,
                _mm_or_ps(_mm_and_ps(colourLanes, root), _mm_andnot_ps(colourLanes, linear)));
  std::memcpy(&d, lanes, sizeof lanes);
}
#define MORVAINE_OPAQUE_ALL_CHANNELS 1
#else
[[gnu::always_inline]] inline void MixSquaresRgb(Color& d, const Color& s2, float k) {
  d.r = std::sqrt((1 - k) * (d.r * d.r) + k * s2.r);
  d.g = std::sqrt((1 - k) * (d.g * d.g) + k * s2.g);
  d.b = std::sqrt((1 - k) * (d.b * d.b) + k * s2.b);
}
#endif

float MixSquares(float d, float s2, float k) { return std::sqrt((1 - k) * (d * d) + k * s2); }

/// The shared state that a blend reads, copied once a stamp so that the pixel loop keeps it in
/// registers rather than reading it back after every pixel it writes.
struct Source {
  Source()
      : colour(cSrc),
        squared(cSrc * cSrc),
        r(BlitFunctions::r),
        g(BlitFunctions::g),
        b(BlitFunctions::b),
        a(BlitFunctions::a),
        all(r && g && b && a) {}

  Color colour, squared;
  bool r, g, b, a, all;
};

[[gnu::always_inline]] inline void MixColour(Color& d, const Source& s, float k) {
  if (s.r && s.g && s.b) return MixSquaresRgb(d, s.squared, k);
  if (s.r) d.r = MixSquares(d.r, s.squared.r, k);
  if (s.g) d.g = MixSquares(d.g, s.squared.g, k);
  if (s.b) d.b = MixSquares(d.b, s.squared.b, k);
}

// The blends, written once for the stamp's inlined loops and for the function pointers that the
// blit modes hand out.
struct Opaque {
  [[gnu::always_inline]] static void Blend(Color& d, float k, const Source& s) {
#ifdef MORVAINE_OPAQUE_ALL_CHANNELS
    if (s.all) return OpaqueAllChannels(d, s.colour, s.squared, k);
#endif
    MixColour(d, s, k);
    if (s.a) d.a = (1 - k) * d.a + k * s.colour.a;
  }
};

/// The opaque blend over `count` contiguous pixels, each with its own coverage.
using OpaqueRunFunction = void (*)(Color* pixels, const float* cover, int count, const Source& s);

void OpaqueRunPlain(Color* pixels, const float* cover, int count, const Source& s) {
#ifdef MORVAINE_OPAQUE_ALL_CHANNELS
  if (s.all) {
    for (int i = 0; i < count; ++i) OpaqueAllChannels(pixels[i], s.colour, s.squared, cover[i]);
    return;
  }
#endif
  for (int i = 0; i < count; ++i) Opaque::Blend(pixels[i], cover[i], s);
}

#ifdef MORVAINE_OPAQUE_WIDE
static_assert(sizeof(Color) == 4 * sizeof(float), "a pixel is four packed floats");

/// Two pixels a step, with the same operations in the same order as `Opaque::Blend`, so that the
/// result is the same to the bit: each colour channel that the mask lets through takes the mixed
/// squares' root, alpha the linear mix, and a channel held back keeps its value.
[[gnu::target("avx2")]] void OpaqueRunAvx2(Color* pixels, const float* cover, int count,
                                           const Source& s) {
  const Color &c = s.colour, &q = s.squared;
  const __m256 colour = _mm256_setr_ps(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
  const __m256 squared = _mm256_setr_ps(q.r, q.g, q.b, q.a, q.r, q.g, q.b, q.a);
  const __m256 one = _mm256_set1_ps(1);
  const int r = s.r ? -1 : 0, g = s.g ? -1 : 0, b = s.b ? -1 : 0, a = s.a ? -1 : 0;
  const __m256 toRoot = _mm256_castsi256_ps(_mm256_setr_epi32(r, g, b, 0, r, g, b, 0));
  const __m256 toLinear = _mm256_castsi256_ps(_mm256_setr_epi32(0, 0, 0, a, 0, 0, 0, a));
  const __m256i spread = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
  int i = 0;
  for (; i + 2 <= count; i += 2) {
    float* at = &pixels[i].r;
    const __m256 p = _mm256_loadu_ps(at);
    const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cover + i));
    const __m256 take =
        _mm256_permutevar8x32_ps(_mm256_castps128_ps256(_mm_castsi128_ps(pair)), spread);
    const __m256 keep = _mm256_sub_ps(one, take);
    const __m256 root = _mm256_sqrt_ps(
        _mm256_add_ps(_mm256_mul_ps(keep, _mm256_mul_ps(p, p)), _mm256_mul_ps(take, squared)));
    const __m256 linear = _mm256_add_ps(_mm256_mul_ps(keep, p), _mm256_mul_ps(take, colour));
    _mm256_storeu_ps(at, _mm256_blendv_ps(_mm256_blendv_ps(p, root, toRoot), linear, toLinear));
  }
  if (i < count) Opaque::Blend(pixels[i], cover[i], s);
}
#endif

/// The widest of the runs that the processor can take, no wider than `bits`.
OpaqueRunFunction ChooseOpaqueRun(int bits) {
#ifdef MORVAINE_OPAQUE_WIDE
  __builtin_cpu_init();  // it may run before the constructor that fills the processor's features
  if (bits >= 256 && __builtin_cpu_supports("avx2")) return OpaqueRunAvx2;
#endif
  static_cast<void>(bits);
  return OpaqueRunPlain;
}

OpaqueRunFunction opaqueRun = ChooseOpaqueRun(256);

struct Transparent {
  [[gnu::always_inline]] static void Blend(Color& d, float k, const Source& s) {
    const float t = s.colour.a * k;
    const float sum = d.a + t;
    MixColour(d, s, sum > 0 ? Clamp01(t / sum) : 0);
    if (s.a) d.a = (1 - k) * d.a + k * s.colour.a;
  }
};

template <class Channel>
struct PerChannel {
  [[gnu::always_inline]] static void Blend(Color& d, float k, const Source& s) {
    if (s.r) d.r = Channel::Of(d.r, s.colour.r, k);
    if (s.g) d.g = Channel::Of(d.g, s.colour.g, k);
    if (s.b) d.b = Channel::Of(d.b, s.colour.b, k);
    if (s.a) d.a = Channel::Of(d.a, s.colour.a, k);
  }
};

/// Not clamped, as on the GPU's float buffers: a channel may pass one until the texture is read.
struct AddChannel {
  static float Of(float d, float s, float k) { return d + k * s; }
};
struct SubtractChannel {
  static float Of(float d, float s, float k) { return std::max(0.0f, d - k * s); }
};
struct MaxChannel {
  static float Of(float d, float s, float k) { return d + k * std::max(0.0f, s - d); }
};
struct MinChannel {
  static float Of(float d, float s, float k) { return d - k * std::max(0.0f, d - s); }
};

/// The circle's coverage of each pixel of the square, kept while the size and strength stay.
struct Coverage {
  float half = -1, strength = -1;
  int fromX = 0, toX = -1, fromY = 0, toY = -1;
  std::vector<float> k;
  /// For each row, the first and one past the last covered column, counted from `fromX`. A disc
  /// covers one run of each row.
  std::vector<std::pair<int, int>> spans;

  int Side() const { return toX - fromX + 1; }
};

const Coverage& CircleCoverage(int fromX, int toX, int fromY, int toY) {
  static Coverage cached;
  if (cached.half == half && cached.strength == brAlpha && cached.fromX == fromX &&
      cached.toX == toX && cached.fromY == fromY && cached.toY == toY) {
    return cached;
  }
  cached = {half, brAlpha, fromX, toX, fromY, toY, {}, {}};
  cached.k.reserve(static_cast<std::size_t>(cached.Side()) * (toY - fromY + 1));
  for (y = fromY; y <= toY; ++y) {
    int first = cached.Side(), last = 0;
    for (x = fromX; x <= toX; ++x) {
      const bool covered = CircleAlpha();
      cached.k.push_back(covered ? alpha : 0);
      if (covered) first = std::min(first, x - fromX), last = x - fromX + 1;
    }
    cached.spans.emplace_back(first, std::max(first, last));
  }
  return cached;
}

/// The circle alpha and one blend, inlined. Each row is split where it wraps, so the inner loop
/// runs over contiguous pixels.
template <class Blend>
void CircleStamp(Color* pixels, int width, int height, int cx, int cy, int fromX, int toX,
                 int fromY, int toY) {
  const Coverage& coverage = CircleCoverage(fromX, toX, fromY, toY);
  const Source source;
  // The rows of a wide record lie far apart and share cache sets, so the processor cannot guess
  // the next one: ask for a row a few ahead while this one is blended.
  constexpr int kRowsAhead = 4;
  for (int py = fromY; py <= toY; ++py) {
    if (py + kRowsAhead <= toY) {
      const auto [first, end] = coverage.spans[py + kRowsAhead - fromY];
      const Color* ahead =
          pixels + static_cast<std::ptrdiff_t>(Wrap(cy + py + kRowsAhead, height)) * width;
      const int from = std::max(0, cx + fromX + first), to = std::min(width, cx + fromX + end);
      constexpr int kPixelsALine = 4;
      for (int px = from; px < to; px += kPixelsALine) __builtin_prefetch(ahead + px, 1, 3);
    }
    Color* row = pixels + static_cast<std::ptrdiff_t>(Wrap(cy + py, height)) * width;
    const float* k = coverage.k.data() + static_cast<std::ptrdiff_t>(py - fromY) * coverage.Side();
    const auto [first, end] = coverage.spans[py - fromY];
    int px = fromX + first;
    const int last = fromX + end - 1;
    while (px <= last) {
      const int start = Wrap(cx + px, width);
      const int run = std::min(last - px + 1, width - start);
      Color* pixel = row + start;
      const float* cover = k + (px - fromX);
      if constexpr (std::is_same_v<Blend, Opaque>) {
        opaqueRun(pixel, cover, run, source);
      } else {
        for (int i = 0; i < run; ++i) Blend::Blend(pixel[i], cover[i], source);
      }
      px += run;
    }
  }
}

template <class Blend>
bool TryInlined(Color* pixels, int width, int height, int cx, int cy, int fromX, int toX, int fromY,
                int toY, BlitModeFunction blend) {
  if (blitMode != blend) return false;
  CircleStamp<Blend>(pixels, width, height, cx, cy, fromX, toX, fromY, toY);
  return true;
}

}  // namespace

int LimitVectorWidth(int bits) {
  opaqueRun = ChooseOpaqueRun(bits);
#ifdef MORVAINE_OPAQUE_WIDE
  if (opaqueRun == OpaqueRunAvx2) return 256;
#endif
  return 128;
}

void Set(ColorMask mask) {
  r = BwMath::HasFlag(mask, ColorMask::R);
  g = BwMath::HasFlag(mask, ColorMask::G);
  b = BwMath::HasFlag(mask, ColorMask::B);
  a = BwMath::HasFlag(mask, ColorMask::A);
}

bool NoAlpha() { return true; }

bool CircleAlpha() {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  alpha = Clamp01((half + 1 - std::sqrt(fx * fx + fy * fy)) / half) * brAlpha;
  return alpha > 0;
}

bool SphereAlpha() {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
  alpha = Clamp01((half + 1 - std::sqrt(fx * fx + fy * fy + fz * fz)) / half) * brAlpha;
  return alpha > 0;
}

void AlphaBlitOpaque(Color& pixel) { Opaque::Blend(pixel, alpha, Source()); }
void AlphaBlitTransparent(Color& pixel) { Transparent::Blend(pixel, alpha, Source()); }
void AddBlit(Color& pixel) { PerChannel<AddChannel>::Blend(pixel, alpha, Source()); }
void SubtractBlit(Color& pixel) { PerChannel<SubtractChannel>::Blend(pixel, alpha, Source()); }
void MaxBlit(Color& pixel) { PerChannel<MaxChannel>::Blend(pixel, alpha, Source()); }
void MinBlit(Color& pixel) { PerChannel<MinChannel>::Blend(pixel, alpha, Source()); }

std::pair<Vec2Int, Vec2Int> StampReach(Vec2 offset) {
  const float h = half - 0.5f;
  return {{Nearest(offset.x - h), Nearest(offset.y - h)},
          {Nearest(h + offset.x) + 1, Nearest(h + offset.y) + 1}};
}

void Stamp(Color* pixels, int width, int height, int cx, int cy, Vec2 offset) {
  if (!pixels || width <= 0 || height <= 0 || !alphaMode || !blitMode) return;
  const auto [from, to] = StampReach(offset);
  const int fromX = from.x, fromY = from.y, toX = to.x - 1, toY = to.y - 1;

  if (alphaMode == CircleAlpha &&
      (TryInlined<Opaque>(pixels, width, height, cx, cy, fromX, toX, fromY, toY, AlphaBlitOpaque) ||
       TryInlined<Transparent>(pixels, width, height, cx, cy, fromX, toX, fromY, toY,
                               AlphaBlitTransparent) ||
       TryInlined<PerChannel<AddChannel>>(pixels, width, height, cx, cy, fromX, toX, fromY, toY,
                                          AddBlit) ||
       TryInlined<PerChannel<SubtractChannel>>(pixels, width, height, cx, cy, fromX, toX, fromY,
                                               toY, SubtractBlit) ||
       TryInlined<PerChannel<MaxChannel>>(pixels, width, height, cx, cy, fromX, toX, fromY, toY,
                                          MaxBlit) ||
       TryInlined<PerChannel<MinChannel>>(pixels, width, height, cx, cy, fromX, toX, fromY, toY,
                                          MinBlit))) {
    return;
  }

  for (y = fromY; y <= toY; ++y) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(Wrap(cy + y, height)) * width;
    for (x = fromX; x <= toX; ++x) {
      if (alphaMode()) blitMode(pixels[row + Wrap(cx + x, width)]);
    }
  }
}

Color AddBackground(const Color& pixel, const Color& background) {
  const float k = pixel.a;
  return {pixel.r * k + background.r * (1 - k), pixel.g * k + background.g * (1 - k),
          pixel.b * k + background.b * (1 - k), 1};
}

Color ColorToAlpha(const Color& pixel, const Color& background) {
  // The share of the background is worked out within 0..1. A channel past it, as strokes that add
  // leave on the CPU, would be divided by nothing against a white or black background.
  const auto unit = [](float value) { return std::clamp(static_cast<double>(value), 0.0, 1.0); };
  const double p[3] = {unit(pixel.r), unit(pixel.g), unit(pixel.b)};
  const double q[3] = {unit(background.r), unit(background.g), unit(background.b)};
  double most = 0;
  for (int c = 0; c < 3; ++c) {
    double part = 0;
    if (p[c] > q[c]) part = (p[c] - q[c]) / (1 - q[c]);
    if (p[c] < q[c]) part = (q[c] - p[c]) / q[c];
    most = std::max(most, part);
  }
  if (most < 0.0001) return {0, 0, 0, 0};
  const auto channel = [&](int c) { return static_cast<float>(q[c] + (p[c] - q[c]) / most); };
  return {channel(0), channel(1), channel(2), static_cast<float>(most * pixel.a)};
}

}  // namespace morvaine::BlitFunctions
