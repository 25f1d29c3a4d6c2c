// The texture roles' mip chain of a 2048 map against a plain halving pyramid, and the signed
// distance field of a 1024 disc against the exact Euclidean transform of a scientific library
// for Python (both sides of the edge), with the longest frame that waits for the routine.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "comparison.h"
#include "engine/app/application.h"
#include "painter/core/distance_field_processor.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/combined_maps.h"
#include "painter/modules/texture_roles.h"
#include "utilities/async/timed_enumeration.h"
#include "utilities/bw_async.h"

namespace morvaine::bench {
namespace {

constexpr int kMapSide = 2048;
constexpr int kDiscSide = 1024;

std::vector<Color> Noise(int side) {
  std::vector<Color> pixels(static_cast<std::size_t>(side) * side);
  std::uint32_t seed = 7;
  for (Color& c : pixels) {
    seed = seed * 1664525u + 1013904223u;
    const float v = static_cast<float>(seed >> 8) / 16777216.0f;
    c = Color(v, 1 - v, v * 0.5f, 1);
  }
  return pixels;
}

void RoleChain(benchmark::State& state) {
  TextureSetForCombinedMaps set;
  set.width = set.height = kMapSide;
  TextureRole& role = *TextureRole::At(0);
  const std::vector<Color> base = Noise(kMapSide);
  for (auto _ : state) {
    role.ClearPixels();
    role.pixels = base;
    benchmark::DoNotOptimize(role.GetMipPixels(set, nullptr).size());
  }
}

/// Each level the 2 x 2 mean of the one above, with the same copy of the base.
void HalvingPyramid(benchmark::State& state) {
  const std::vector<Color> base = Noise(kMapSide);
  for (auto _ : state) {
    std::vector<Color> copy = base;
    std::vector<std::vector<Color>> levels;
    const std::vector<Color>* above = &copy;
    for (int side = kMapSide / 2; side >= 1; side /= 2) {
      std::vector<Color> level(static_cast<std::size_t>(side) * side);
      const int wide = side * 2;
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          const Color* a = &(*above)[static_cast<std::size_t>(2 * y * wide + 2 * x)];
          const Color* b = a + wide;
          level[static_cast<std::size_t>(y * side + x)] =
              Color((a[0].r + a[1].r + b[0].r + b[1].r) * 0.25f,
                    (a[0].g + a[1].g + b[0].g + b[1].g) * 0.25f,
                    (a[0].b + a[1].b + b[0].b + b[1].b) * 0.25f,
                    (a[0].a + a[1].a + b[0].a + b[1].a) * 0.25f);
        }
      }
      levels.push_back(std::move(level));
      above = &levels.back();
    }
    benchmark::DoNotOptimize(levels.size());
  }
}

const Comparison kRoleMips = AtMost("role_mips", 2, TimeOf(RoleChain), TimeOf(HalvingPyramid));

std::vector<Color> Disc() {
  std::vector<Color> pixels(static_cast<std::size_t>(kDiscSide) * kDiscSide, Color::White());
  const float centre = kDiscSide / 2.0f, radius = kDiscSide / 4.0f;
  for (int y = 0; y < kDiscSide; ++y) {
    for (int x = 0; x < kDiscSide; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre;
      const float dy = static_cast<float>(y) + 0.5f - centre;
      if (dx * dx + dy * dy < radius * radius) {
        pixels[static_cast<std::size_t>(y * kDiscSide + x)] = Color::Black();
      }
    }
  }
  return pixels;
}

/// Both phases of the field, each pass as the routine runs it, without the routine around them.
void OurField(benchmark::State& state) {
  namespace Sdf = DistanceFieldProcessor;
  const std::vector<Color> disc = Disc();
  std::vector<float> field(disc.size());
  for (auto _ : state) {
    Sdf::Grid grid(kDiscSide, kDiscSide);
    Sdf::InitializePixels(grid, disc);
    Sdf::ComputeEdgeGradientsInside(grid);
    Sdf::ComputeEdgeGradientsBorder(grid);
    Sdf::GenerateDistanceTransform(grid);
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = grid.cells[i].distance;
    for (Sdf::Pixel& p : grid.cells) p.FlipOriginal();
    Sdf::ComputeEdgeGradientsInside(grid);
    Sdf::ComputeEdgeGradientsBorder(grid);
    Sdf::GenerateDistanceTransform(grid);
    for (std::size_t i = 0; i < field.size(); ++i) field[i] -= grid.cells[i].distance;
    benchmark::DoNotOptimize(field.data());
  }
}

/// The peer's seconds for the same disc, both sides, the least of five; 0 when it is missing.
double PeerField() {
  // One literal: g++ 12 warns falsely about joining long texts at run time.
  static constexpr const char* kCommand =
      "/usr/bin/python3 -c '"
      "import time, numpy as np\n"
      "from scipy import ndimage\n"
      "n = 1024\n"
      "y, x = np.mgrid[0:n, 0:n] + 0.5\n"
      "disc = (x - n / 2) ** 2 + (y - n / 2) ** 2 < (n / 4) ** 2\n"
      "best = 1e9\n"
      "for _ in range(5):\n"
      "    t = time.perf_counter()\n"
      "    f = ndimage.distance_transform_edt(~disc) - ndimage.distance_transform_edt(disc)\n"
      "    best = min(best, time.perf_counter() - t)\n"
      "print(best)\n"
      "' 2>/dev/null";
  FILE* pipe = popen(kCommand, "r");
  if (!pipe) return 0;
  double seconds = 0;
  if (std::fscanf(pipe, "%lf", &seconds) != 1) seconds = 0;
  pclose(pipe);
  return seconds;
}

const Comparison kDistanceField = AtLeastAsFast("distance_field", 1, TimeOf(OurField), PeerField);

/// The longest frame while the routine makes the field, in frames of 60 a second, over what the
/// promise allows: the routines' budget and one frame.
double LongestFrameOverAllowed() {
  Application application{{.sound = false}};
  auto record = std::make_shared<TextureMeta>();
  record->width = record->height = kDiscSide;
  record->SetPixels(Disc());
  const auto routine =
      BwAsync::StartManagedRoutine(DistanceFieldProcessor::Generate(record, 8, 8, 1));
  double longest = 0;
  while (!routine->Exited()) {
    const auto start = std::chrono::steady_clock::now();
    application.Step(1.0f / 60);
    BwAsync::UpdateManagedRoutines();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, took.count());
  }
  return longest / (BwAsync::TimedEnumeration::maxMilisecondsPerFrame + 1000.0 / 60);
}

const Comparison kDistanceFieldFrame =
    AtMost("distance_field_frame", 1, LongestFrameOverAllowed, [] { return 1.0; });

}  // namespace
}  // namespace morvaine::bench
