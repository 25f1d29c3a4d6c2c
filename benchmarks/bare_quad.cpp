#include "bare_quad.h"

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"
#include "engine/platform/screen.h"

namespace morvaine::bench {

void BareQuad(benchmark::State& state) {
  Application application({.sound = false});
  Texture2D texture(Screen::Width(), Screen::Height(), TextureFormat::Rgb24);
  const Rect unit{0, 0, 1, 1};
  graphics::SetViewProjection(graphics::Orthographic(unit));
  const auto draw = [&] {
    graphics::DrawQuad(unit, {.texture = &texture, .opaque = true});
    graphics::Finish();
  };
  draw();  // Compiles the shader.
  for ([[maybe_unused]] auto iteration : state) draw();
}

namespace {

const Comparison kBareQuad = Figure("bare_quad", "ms", [] { return TimeOf(BareQuad)() * 1000; });

}  // namespace
}  // namespace morvaine::bench
