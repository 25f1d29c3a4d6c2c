#include "bare_quad.h"

#include <time.h>

#include <algorithm>

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"
#include "engine/platform/screen.h"

namespace morvaine::bench {

namespace {

/// Opens a window and calls `frames` with a function that draws one bare quad frame, once the
/// shader has compiled.
template <class Frames>
void WithBareQuad(Frames frames) {
  Application application({.sound = false});
  Texture2D texture(Screen::Width(), Screen::Height(), TextureFormat::Rgb24);
  const Rect unit{0, 0, 1, 1};
  graphics::SetViewProjection(graphics::Orthographic(unit));
  const auto draw = [&] {
    graphics::DrawQuad(unit, {.texture = &texture, .opaque = true});
    graphics::Finish();
  };
  draw();
  frames(draw);
}

}  // namespace

void BareQuad(benchmark::State& state) {
  WithBareQuad([&](const auto& draw) {
    for ([[maybe_unused]] auto iteration : state) draw();
  });
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double BareQuadCpuSeconds() {
  constexpr int kFrames = 300;
  double least = 1e9;
  // The least of a few runs, as `TimeOf` takes the least of its repetitions.
  for (int run = 0; run < 3; ++run) {
    WithBareQuad([&](const auto& draw) {
      const double start = ProcessCpuSeconds();
      for (int frame = 0; frame < kFrames; ++frame) draw();
      least = std::min(least, (ProcessCpuSeconds() - start) / kFrames);
    });
  }
  return least;
}

namespace {

const Comparison kBareQuad = Figure("bare_quad", "ms", [] { return TimeOf(BareQuad)() * 1000; });

}  // namespace
}  // namespace morvaine::bench
