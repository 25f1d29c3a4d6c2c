#include "painter/painting/blit_functions.h"

#include <algorithm>
#include <cmath>

namespace morvaine::BlitFunctions {
namespace {

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

/// The nearest whole number, halves to the even one.
int Nearest(float v) { return static_cast<int>(std::nearbyint(v)); }

int Wrap(int v, int size) {
  const int m = v % size;
  return m < 0 ? m + size : m;
}

float MixSquares(float d, float s, float k) { return std::sqrt((1 - k) * d * d + k * s * s); }

// The blends, written once for the stamp's inlined loops and for the function pointers that the
// blit modes hand out.
struct Opaque {
  static void Blend(Color& d, float k) {
    if (r) d.r = MixSquares(d.r, cSrc.r, k);
    if (g) d.g = MixSquares(d.g, cSrc.g, k);
    if (b) d.b = MixSquares(d.b, cSrc.b, k);
    if (a) d.a = (1 - k) * d.a + k * cSrc.a;
  }
};

struct Transparent {
  static void Blend(Color& d, float k) {
    const float t = cSrc.a * k;
    const float sum = d.a + t;
    const float mix = sum > 0 ? Clamp01(t / sum) : 0;
    if (r) d.r = MixSquares(d.r, cSrc.r, mix);
    if (g) d.g = MixSquares(d.g, cSrc.g, mix);
    if (b) d.b = MixSquares(d.b, cSrc.b, mix);
    if (a) d.a = (1 - k) * d.a + k * cSrc.a;
  }
};

template <class Channel>
struct PerChannel {
  static void Blend(Color& d, float k) {
    if (r) d.r = Channel::Of(d.r, cSrc.r, k);
    if (g) d.g = Channel::Of(d.g, cSrc.g, k);
    if (b) d.b = Channel::Of(d.b, cSrc.b, k);
    if (a) d.a = Channel::Of(d.a, cSrc.a, k);
  }
};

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

/// The circle alpha and one blend, inlined. Each row is split where it wraps, so the inner loop
/// runs over contiguous pixels.
template <class Blend>
void CircleStamp(Color* pixels, int width, int height, int cx, int cy, int fromX, int toX,
                 int fromY, int toY) {
  const float reach = half + 1;
  const float over = half;
  const float strength = brAlpha;
  for (int py = fromY; py <= toY; ++py) {
    Color* row = pixels + static_cast<std::ptrdiff_t>(Wrap(cy + py, height)) * width;
    const float yy = static_cast<float>(py) * static_cast<float>(py);
    int px = fromX;
    while (px <= toX) {
      const int start = Wrap(cx + px, width);
      const int run = std::min(toX - px + 1, width - start);
      Color* pixel = row + start;
      for (int i = 0; i < run; ++i) {
        const float fx = static_cast<float>(px + i);
        const float k = Clamp01((reach - std::sqrt(fx * fx + yy)) / over) * strength;
        if (k > 0) Blend::Blend(pixel[i], k);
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

void AlphaBlitOpaque(Color& pixel) { Opaque::Blend(pixel, alpha); }
void AlphaBlitTransparent(Color& pixel) { Transparent::Blend(pixel, alpha); }
void AddBlit(Color& pixel) { PerChannel<AddChannel>::Blend(pixel, alpha); }
void SubtractBlit(Color& pixel) { PerChannel<SubtractChannel>::Blend(pixel, alpha); }
void MaxBlit(Color& pixel) { PerChannel<MaxChannel>::Blend(pixel, alpha); }
void MinBlit(Color& pixel) { PerChannel<MinChannel>::Blend(pixel, alpha); }

void Stamp(Color* pixels, int width, int height, int cx, int cy, Vec2 offset) {
  if (!pixels || width <= 0 || height <= 0 || !alphaMode || !blitMode) return;
  const float h = half - 0.5f;
  const int fromX = Nearest(offset.x - h), fromY = Nearest(offset.y - h);
  const int toX = Nearest(h + offset.x), toY = Nearest(h + offset.y);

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
  const double p[3] = {pixel.r, pixel.g, pixel.b};
  const double q[3] = {background.r, background.g, background.b};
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
