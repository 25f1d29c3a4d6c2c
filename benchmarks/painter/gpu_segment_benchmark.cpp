// One stroke segment of the normal brush into a 2048 painting buffer, against one bare draw over
// the whole of a render texture of the same side, each drawn and waited for.

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/paint_command.h"

namespace morvaine::bench {
namespace {

constexpr int kSide = 2048;

void BareFullTargetDraw(benchmark::State& state) {
  Application application({.sound = false});
  auto target = std::make_shared<RenderTexture>(kSide, kSide);
  Texture2D texture(64, 64, TextureFormat::Rgb24);
  const Rect unit{0, 0, 1, 1};
  const auto draw = [&] {
    const graphics::StateScope scope;
    graphics::SetTarget(target);
    graphics::SetViewProjection(graphics::Orthographic(unit));
    graphics::DrawQuad(unit, {.texture = &texture, .opaque = true});
    graphics::Finish();
  };
  draw();  // Compiles the shader.
  for ([[maybe_unused]] auto iteration : state) draw();
}

void OurSegment(benchmark::State& state) {
  Application application({.sound = false});
  RenderTextureBuffersManager::renderBuffersSize = kSide;
  // Each repetition is a new scene: the camera closed with the last one is made again.
  PainterSystem::applicationIsQuitting = false;
  PainterCamera::Inst();
  Brush& brush = PainterSystem::GlobalBrush();

  auto record = std::make_shared<TextureMeta>();
  record->texture2D = std::make_shared<Texture2D>(kSide, kSide);
  record->width = record->height = kSide;
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);

  Stroke stroke;
  // A short drag across the middle, as one frame of painting lays it.
  float x = 0.3f;
  const auto segment = [&] {
    stroke.uvFrom = Vec2(x, 0.5f);
    x = x > 0.7f ? 0.3f : x + 0.01f;
    stroke.uvTo = Vec2(x, 0.5f);
    PaintCommand::UV command(stroke, record, brush);
    brush.Paint(command);
    graphics::Finish();
  };
  segment();  // Compiles the shaders.
  for ([[maybe_unused]] auto iteration : state) segment();
}

const Comparison kGpuSegment =
    AtMost("gpu_segment", 3, TimeOf(OurSegment), TimeOf(BareFullTargetDraw));

}  // namespace
}  // namespace morvaine::bench
