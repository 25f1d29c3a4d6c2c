/*
 * Sets up what brush tests paint with: a window, a main camera, the painter camera and a quad that
 * shows a given texture. SetUp readies the cameras, then a test calls Quad and paints through the
 * painter it returns.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/window.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine::test {

inline std::shared_ptr<Texture2D> Filled(int side, Color color) {
  auto texture = std::make_shared<Texture2D>(side, side);
  // Widened before the multiplication, so a large side cannot overflow int.
  texture->SetPixels(std::vector<Color>(static_cast<size_t>(side) * side, color));
  texture->Apply();
  return texture;
}

/// A painter camera with small buffers and a main camera, and the painting tool on.
class BrushScene : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the painter camera is first asked for. With 256 pixels a side, tests find the
    // middle of the buffers at 128.
    RenderTextureBuffersManager::renderBuffersSize = 256;
    auto& camera = SceneObject::Create("Main").Add<Camera>();
    camera.GetObject().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -5});
    ASSERT_NE(PainterCamera::Inst(), nullptr);
    PainterCamera::Inst()->SetMainCamera(&camera);
    ASSERT_NE(PainterCamera::Data(), nullptr);
    PainterDataAndConfig::toolEnabled = true;
  }

  /// A quad facing the camera, painting `texture` in its main slot.
  TintwrightPainter& Quad(const std::shared_ptr<Texture>& texture) {
    SceneObject& object = SceneObject::Create("Quad");
    object.GetTransform().SetLocalScale(Vec3(2));
    object.Add<MeshFilter>(Mesh::Quad());
    auto material = Material::Create("Painter/Default");
    material->SetMainTexture(texture);
    object.Add<MeshRenderer>(material);
    auto& painter = object.Add<TintwrightPainter>();
    // Called directly, so the painter is ready without waiting for a frame.
    painter.InitIfNotInitialized();
    return painter;
  }

  // A member, so it exists before SetUp creates anything and outlives the test body.
  Window window{{.title = "Test", .size = {64, 64}}};
};

}  // namespace morvaine::test
