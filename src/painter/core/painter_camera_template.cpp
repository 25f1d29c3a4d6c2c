/*
 * Builds the painter camera's objects in code: a root with a switched-off camera and the painter
 * component, and a child that carries the mesh, its material and the brush renderer. The
 * components are tied together by plain pointers set here, which the render path relies on.
 */
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_brush.h"

namespace morvaine {

RenderBrush& PainterCamera::MakeBrushRenderer(SceneObject& parent) {
  SceneObject& brush = SceneObject::Create("Brush Renderer", &parent);
  brush.Add<MeshFilter>();
  MeshRenderer& renderer =
      brush.Add<MeshRenderer>(std::make_shared<Material>(Shader::Find("Painter/Buffer Copy")));
  RenderBrush& brushRenderer = brush.Add<RenderBrush>();
  brushRenderer.meshRenderer = &renderer;
  brushRenderer.meshFilter = brush.Get<MeshFilter>();
  // Stays inactive until the camera's render switches it on for a draw.
  brush.SetActive(false);
  return brushRenderer;
}

const Template<PainterCamera>& PainterCamera::PainterCameraTemplate() {
  // A function-local static, so callers share one recipe and the returned reference stays valid.
  static const Template<PainterCamera> made(std::string(PainterDataAndConfig::PainterCameraName),
                                            [](SceneObject& root) -> PainterCamera& {
                                              Camera& camera = root.Add<Camera>();
                                              // Rendering is started by explicit calls, not by the
                                              // engine's frame.
                                              camera.SetEnabled(false);
                                              camera.orthographic = true;
                                              camera.orthographicSize = OrthographicSize;
                                              // Nothing is cleared, so a draw lands on top of what
                                              // the target already holds, as successive strokes
                                              // need.
                                              camera.clearMode = ClearMode::Nothing;
                                              PainterCamera& painter = root.Add<PainterCamera>();
                                              painter.painterCamera = &camera;

                                              painter.brushRenderer = &MakeBrushRenderer(root);
                                              return painter;
                                            });
  return made;
}

}  // namespace morvaine
