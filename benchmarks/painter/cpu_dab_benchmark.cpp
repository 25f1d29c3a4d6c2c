// Dabs of the normal brush into a 1024 x 1024 CPU texture, against a plain loop over the same
// disc and, where it is installed, a peer painting library with the same hardness and opacity.

#include <cmath>
#include <vector>

#include "comparison.h"
#include "engine/core/random.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"

#if MORVAINE_HAS_LIBMYPAINT
#include <mypaint-fixed-tiled-surface.h>
#include <mypaint-surface.h>
#include <omp.h>
#endif

namespace morvaine::bench {
namespace {

constexpr int kSide = 1024;
constexpr float kRadius = 32;
constexpr int kDabsAnIteration = 16;
constexpr float kHardness = 0.5f;
constexpr float kOpacity = 1;
const Color kColour(0.9f, 0.3f, 0.2f, 1);

struct Dab {
  int x, y;
};

/// Along strokes, a quarter of the radius apart, as a drag lays them; each stroke starts at a
/// random place and heads in a random direction.
std::vector<Dab> Dabs() {
  std::vector<Dab> dabs;
  while (dabs.size() < 4096) {
    Vec2 at(Random::Range(40.0f, kSide - 40.0f), Random::Range(40.0f, kSide - 40.0f));
    const float angle = Random::Range(0.0f, 6.2831853f);
    const Vec2 step = Vec2(std::cos(angle), std::sin(angle)) * (kRadius / 4);
    for (int i = 0; i < 64; ++i, at += step) {
      if (at.x < 40 || at.y < 40 || at.x > kSide - 40 || at.y > kSide - 40) break;
      dabs.push_back({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
  }
  return dabs;
}

/// The normal brush's CPU dabs through the paint command, into a record's pixel copy.
void OurDabs(benchmark::State& state) {
  PainterSystem::applicationIsQuitting = true;  // no painter camera: the CPU side needs none
  auto record = std::make_shared<TextureMeta>();
  record->width = record->height = kSide;
  record->SetPixels(std::vector<Color>(kSide * kSide, Color(0.5f, 0.5f, 0.5f, 1)));
  Brush brush;
  brush.SetBrushType(true, BrushTypes::Normal::Inst());
  brush.SetBlitMode(true, *BlitModes::Base::AllModes()[0]);
  brush.brush2DRadius = kRadius * 2;  // the 2D "radius" is the brush's full width
  brush.mask = ColorMask::All;
  brush.Color = kColour;
  Stroke stroke;
  PaintCommand::UV command(stroke, record, brush);
  command.strokeAlphaPortion = kOpacity;
  const std::vector<Dab> dabs = Dabs();
  std::size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDabsAnIteration; ++i, ++next) {
      const Dab& dab = dabs[next % dabs.size()];
      stroke.uvFrom = Vec2(dab.x, dab.y) / static_cast<float>(kSide);
      BlitFunctions::Paint(command);
    }
    benchmark::DoNotOptimize(record->Pixels().data());
  }
}

/// The same blend over the same disc with nothing around it: no wrapping, no shared state.
void PlainLoop(benchmark::State& state) {
  std::vector<Color> pixels(kSide * kSide, Color(0.5f, 0.5f, 0.5f, 1));
  const std::vector<Dab> dabs = Dabs();
  const float half = kRadius;
  const int reach = static_cast<int>(std::nearbyint(half - 0.5f));
  std::size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDabsAnIteration; ++i, ++next) {
      const Dab& dab = dabs[next % dabs.size()];
      for (int y = -reach; y <= reach; ++y) {
        Color* row = pixels.data() + (dab.y + y) * kSide + dab.x;
        for (int x = -reach; x <= reach; ++x) {
          const float d = std::sqrt(static_cast<float>(x * x + y * y));
          const float k = std::fmin(1.0f, (half + 1 - d) / half) * kOpacity;
          if (k <= 0) continue;
          Color& p = row[x];
          p.r = std::sqrt((1 - k) * p.r * p.r + k * kColour.r * kColour.r);
          p.g = std::sqrt((1 - k) * p.g * p.g + k * kColour.g * kColour.g);
          p.b = std::sqrt((1 - k) * p.b * p.b + k * kColour.b * kColour.b);
          p.a = (1 - k) * p.a + k * kColour.a;
        }
      }
    }
    benchmark::DoNotOptimize(pixels.data());
  }
}

const Comparison kCpuDabPlain = AtMost("cpu_dab_plain", 2, TimeOf(OurDabs), TimeOf(PlainLoop));

#if MORVAINE_HAS_LIBMYPAINT
/// The peer's fixed tiled surface, with its dabs flushed once an iteration as a stroke event does.
/// It runs on one thread, as ours does.
void PeerDabs(benchmark::State& state) {
  omp_set_num_threads(1);
  MyPaintFixedTiledSurface* fixed = mypaint_fixed_tiled_surface_new(kSide, kSide);
  MyPaintSurface* surface = mypaint_fixed_tiled_surface_interface(fixed);
  const std::vector<Dab> dabs = Dabs();
  std::size_t next = 0;
  for (auto _ : state) {
    mypaint_surface_begin_atomic(surface);
    for (int i = 0; i < kDabsAnIteration; ++i, ++next) {
      const Dab& dab = dabs[next % dabs.size()];
      mypaint_surface_draw_dab(surface, static_cast<float>(dab.x), static_cast<float>(dab.y),
                               kRadius, kColour.r, kColour.g, kColour.b, kOpacity, kHardness, 1, 1,
                               0, 0, 0);
    }
    MyPaintRectangle roi;
    mypaint_surface_end_atomic(surface, &roi);
  }
  mypaint_surface_unref(surface);
}

const Comparison kCpuDabPeer = AtLeastAsFast("cpu_dab", 4, TimeOf(OurDabs), TimeOf(PeerDabs));
#endif

}  // namespace
}  // namespace morvaine::bench
