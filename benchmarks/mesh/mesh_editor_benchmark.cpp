// The mesh editor over a grid of 100,000 triangles under the pointer. A frame of hovering (the
// proximity sort, the pointed-triangle search and the ray casts of picking and markers) against
// one brute-force pass of the pointer's ray over every triangle; and a frame of dragging one
// vertex, with the rebuild and the collider's refresh, against a bare frame of the same scene.

#include <cmath>

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/editor_input_manager.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/painting/tintwright_painter.h"
#include "support/grid_mesh.h"

namespace morvaine::bench {
namespace {

constexpr int kTriangles = 100'000;

/// A flat grid of one unit across in the xy plane, facing the camera.
std::shared_ptr<Mesh> FlatGrid() {
  const int n = static_cast<int>(std::sqrt(kTriangles / 2.0));
  return test::GridMesh(n, [n](int x, int y) {
    return Vec3(static_cast<float>(x) / n - 0.5f, static_cast<float>(y) / n - 0.5f, 0);
  });
}

struct EditScene {
  EditScene() {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    camera = &SceneObject::Create("Camera").Add<Camera>();
    camera->GetObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -1.5f});
    PainterCamera::Inst()->SetMainCamera(camera);
    SceneObject& object = SceneObject::Create("Grid");
    object.Add<MeshFilter>(FlatGrid());
    object.Add<MeshRenderer>(Material::Create("Painter/Default"));
    painter = &object.Add<TintwrightPainter>();
    painter->InitIfNotInitialized();
    painter->meshEditing = true;
    MeshEditorManager::Inst().EditMesh(*painter, true);
    Input::PostPointer(Vec2(Screen::Size()) * 0.5f + Vec2(3, 2));
    application.Step(1.0f / 60);
  }

  /// One pass of the pointer's ray over every triangle of the built mesh.
  float BruteForceRay() const {
    const Ray ray = EditorInputManager::GetScreenMousePositionRay(camera);
    const Mesh& mesh = *painter->SharedMesh();
    const std::vector<Vec3>& v = mesh.Vertices();
    const Mat4 toWorld = painter->GetTransform().LocalToWorld();
    float nearest = 1e30f;
    for (int s = 0; s < mesh.SubmeshCount(); ++s) {
      const std::vector<std::uint32_t>& t = mesh.Triangles(s);
      for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 a = Vec3(toWorld * Vec4(v[t[i]], 1));
        const Vec3 e1 = Vec3(toWorld * Vec4(v[t[i + 1]], 1)) - a;
        const Vec3 e2 = Vec3(toWorld * Vec4(v[t[i + 2]], 1)) - a;
        const Vec3 p = glm::cross(ray.direction, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 s0 = ray.origin - a;
        const float u = glm::dot(s0, p) / det;
        if (u < 0 || u > 1) continue;
        const Vec3 q = glm::cross(s0, e1);
        const float w = glm::dot(ray.direction, q) / det;
        if (w < 0 || u + w > 1) continue;
        nearest = std::min(nearest, glm::dot(e2, q) / det);
      }
    }
    return nearest;
  }

  void Hover() {
    MeshEditorManager& manager = MeshEditorManager::Inst();
    manager.ProcessMouseActions();
    manager.SortAndUpdate();
  }

  void Drag() {
    MeshEditorManager& manager = MeshEditorManager::Inst();
    auto& mesh = *MeshEditorManager::editedMesh;
    mesh.meshPoints.front()->localPos.z = 0.05f * std::sin(0.1f * static_cast<float>(step++));
    mesh.dirtyPosition = true;
    manager.RebuildStep();
  }

  Application application{{.sound = false}};
  Camera* camera = nullptr;
  TintwrightPainter* painter = nullptr;
  int step = 0;
};

EditScene& Scene() {
  static EditScene scene;
  return scene;
}

Measurement Hover(bool ours) {
  return TimeOf([ours](benchmark::State& state) {
    EditScene& scene = Scene();
    for (auto _ : state) {
      if (ours) {
        scene.Hover();
      } else {
        benchmark::DoNotOptimize(scene.BruteForceRay());
      }
    }
  });
}

Measurement DragFrame(bool drag) {
  return TimeOf([drag](benchmark::State& state) {
    EditScene& scene = Scene();
    for (auto _ : state) {
      if (drag) scene.Drag();
      scene.application.Step(1.0f / 60);
      graphics::Finish();
    }
  });
}

const Comparison kHover = AtMost("mesh_hover_frame", 2, Hover(true), Hover(false));
const Comparison kDrag = AtMost("mesh_drag_frame", 4, DragFrame(true), DragFrame(false));

}  // namespace
}  // namespace morvaine::bench
