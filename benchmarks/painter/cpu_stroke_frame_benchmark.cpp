// A frame of dragging the brush over a 1024 x 1024 CPU texture on a quad: the stroke segment is
// stamped into the record's pixels, the pixels are applied with their mipmaps and the frame is
// drawn. The baseline draws the same scene with no painting.

#include <cmath>

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine::bench {
namespace {

constexpr int kSide = 1024;

/// The camera, the painter camera and a quad that fills most of the view, ready to paint on the
/// CPU.
struct PaintScene {
  PaintScene() {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.GetObject().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -2.2f});
    PainterCamera::Inst()->SetMainCamera(&camera);
    PainterDataAndConfig::toolEnabled = true;

    auto texture = std::make_shared<Texture2D>(kSide, kSide, TextureFormat::Rgba32, true);
    texture->SetWrap(WrapMode::Repeat);
    texture->Apply();
    auto material = Material::Create("Painter/Default");
    material->SetMainTexture(texture);
    SceneObject& quad = SceneObject::Create("Quad");
    quad.GetTransform().SetLocalScale(Vec3(2));
    quad.Add<MeshFilter>(Mesh::Quad());
    quad.Add<MeshRenderer>(material);
    painter = &quad.Add<TintwrightPainter>();
    painter->InitIfNotInitialized();
    painter->UpdateOrSetTexTarget(TexTarget::Texture2D);

    Brush& brush = TintwrightPainter::GlobalBrush();
    brush.targetIsTex2D = true;
    brush.brush2DRadius = 48;
    brush.Color = Color(0.9f, 0.3f, 0.2f, 1);
    application.Step(1.0f / 60);
  }

  /// The next segment of a drag that circles the middle of the texture.
  void Drag() {
    Stroke& stroke = painter->stroke;
    const float angle = 0.05f * static_cast<float>(step++);
    stroke.uvTo = Vec2(0.5f) + 0.3f * Vec2(std::cos(angle), std::sin(angle));
    stroke.SetMouseDownEvent(step == 1);
    TintwrightPainter::GlobalBrush().Paint(painter->PaintCommand());
    painter->TexMeta()->SetAndApply(true);
  }

  Application application{{.sound = false}};
  TintwrightPainter* painter = nullptr;
  int step = 0;
};

Measurement Frame(bool paint) {
  return TimeOf([paint](benchmark::State& state) {
    static PaintScene scene;
    for (auto _ : state) {
      if (paint) scene.Drag();
      scene.application.Step(1.0f / 60);
      graphics::Finish();
    }
  });
}

const Comparison kCpuStrokeFrame = AtMost("cpu_stroke_frame", 4, Frame(true), Frame(false));

}  // namespace
}  // namespace morvaine::bench
