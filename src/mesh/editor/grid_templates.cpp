// The painter's own grid and vertex-marker templates. The grid plane and the snap dot take no
// collider, so that the pointer's rays pass through them onto the mesh; a marker takes one, so that
// the editor can tell the pointer is on it.

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label_3d.h"
#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_editor_manager.h"

namespace morvaine {

namespace {

constexpr std::string_view kGridShader = "Painter/Mesh Editor Grid";
constexpr std::string_view kMarkerShader = "Painter/Vertex Marker";

/// The marker's shape: a small cube, so that a marker scaled to a sixteenth of its distance from
/// the view stays a small dot on the screen.
std::shared_ptr<Mesh> MarkerMesh() {
  std::shared_ptr<Mesh> mesh = Mesh::Cube()->Clone();
  std::vector<Vec3> vertices = mesh->Vertices();
  for (Vec3& vertex : vertices) vertex *= 0.3f;
  mesh->SetVertices(std::move(vertices));
  return mesh;
}

MeshRenderer& AddQuad(SceneObject& parent, std::string name, std::shared_ptr<Material> material) {
  SceneObject& object = SceneObject::Create(std::move(name), &parent);
  object.Add<MeshFilter>(Mesh::Quad());
  return object.Add<MeshRenderer>(std::move(material));
}

/// A marker of the grid's template, sharing the grid's vertex-point material.
MarkerWithText MakeMarker(GridNavigator& grid, SceneObject& parent, std::string name) {
  SceneObject& made = grid.vertTemplate.Instantiate(&parent);
  made.SetName(std::move(name));
  if (auto* renderer = made.Get<MeshRenderer>())
    renderer->SetSharedMaterial(grid.vertexPointMaterial);
  MarkerWithText marker;
  marker.go = &made;
  marker.Init();
  return marker;
}

}  // namespace

const Template<SceneObject>& GridNavigator::VertexTemplate() {
  static const Template<SceneObject> made(
      std::string(VertexTemplateName), [](SceneObject& root) -> SceneObject& {
        root.SetTag(std::string(MeshEditorManager::VertexEditorUiElementTag));
        const std::shared_ptr<Mesh> cube = MarkerMesh();
        root.Add<MeshFilter>(cube);
        root.Add<MeshCollider>(cube);
        root.Add<MeshRenderer>(std::make_shared<Material>(Shader::Find(kMarkerShader)));
        SceneObject& label = SceneObject::Create("label", &root);
        label.SetTag(std::string(MeshEditorManager::VertexEditorUiElementTag));
        label.GetTransform().SetLocalPosition(Vec3(0, 0.5f, 0));
        TextLabel3D& text = label.Add<TextLabel3D>();
        text.faceCamera = true;
        text.lineHeight = 0.4f;
        return root;
      });
  return made;
}

const Template<GridNavigator>& GridNavigator::GridTemplate() {
  static const Template<GridNavigator> made(
      std::string(GridTemplateName), [](SceneObject& root) -> GridNavigator& {
        GridNavigator& grid = root.Add<GridNavigator>();
        grid.vertexPointMaterial = std::make_shared<Material>(Shader::Find(kMarkerShader));
        grid.vertTemplate = Templates::Find<SceneObject>(VertexTemplateName);
        if (!grid.vertTemplate) {
          grid.vertTemplate = VertexTemplate();
          Templates::Add(grid.vertTemplate);
        }
        grid.rendy = &AddQuad(root, "plane", std::make_shared<Material>(Shader::Find(kGridShader)));
        grid.dot = &AddQuad(root, "dot", grid.vertexPointMaterial);
        grid.pointedVertex = MakeMarker(grid, root, "pointedVertex");
        grid.selectedVertex = MakeMarker(grid, root, "SelectedVertex");
        return grid;
      });
  return made;
}

}  // namespace morvaine
