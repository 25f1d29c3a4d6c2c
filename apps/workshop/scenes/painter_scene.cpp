// Things to paint with the mouse: a textured quad, a mesh of two submeshes with a second set of
// texture coordinates, a posed skinned mesh and a terrain, all through the painter's own window.

#include <cmath>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/math/bone_weight.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label_3d.h"
#include "game/scene/theme.h"
#include "mesh/editor/grid_navigator.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

/// A checker of two colours with a border, so that strokes and seams are easy to see.
std::shared_ptr<Texture2D> Checker(int size, Color a, Color b) {
  auto texture =
      KeptWithScene(std::make_shared<Texture2D>(size, size, TextureFormat::Rgba32, true));
  std::vector<Color> pixels(static_cast<size_t>(size) * size);
  const int cell = std::max(1, size / 8);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool edge = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
      pixels[x + y * size] = edge ? Color::White() : ((x / cell + y / cell) % 2 ? a : b);
    }
  }
  texture->SetPixels(pixels);
  texture->SetWrap(WrapMode::Repeat);
  texture->Apply();
  return texture;
}

std::shared_ptr<Material> MaterialWith(std::string_view shader, std::string name,
                                       std::shared_ptr<Texture> texture) {
  auto material = KeptWithScene(Material::Create(shader));
  // The painter's window shows the texture by its name, and saves it under that name.
  if (texture && texture->Name().empty()) texture->SetName(name);
  material->SetName(std::move(name));
  material->SetMainTexture(std::move(texture));
  return material;
}

/// Puts a painter on the object; the first texture property is the one painted. The pointer finds
/// an object by its collider, so each gets its own at once (a skinned one, of its pose).
TintwrightPainter& Paintable(SceneObject& object) {
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  // Plain meshes show the brush under the pointer, so that a person sees where it will paint.
  const std::shared_ptr<Material> material = painter.Material();
  if (material && material->GetShader() && material->GetShader()->Name() == "Painter/Default") {
    if (const std::shared_ptr<MaterialMeta> meta = painter.MatDta()) meta->usePreviewShader = true;
  }
  return painter;
}

/// A box whose top and bottom are the second submesh; the second texture coordinates lay every
/// face into its own cell of a 3 x 2 atlas.
std::shared_ptr<Mesh> TwoPartBox() {
  const auto cube = Mesh::Cube();
  auto mesh = cube->Clone();
  mesh->SetName("Two-part box");
  const std::vector<Vec3>& normals = mesh->Normals();
  const std::vector<std::uint32_t> all = cube->Triangles();
  std::vector<std::uint32_t> sides, caps;
  for (size_t i = 0; i + 2 < all.size(); i += 3) {
    auto& to = std::abs(normals[all[i]].y) > 0.5f ? caps : sides;
    to.insert(to.end(), {all[i], all[i + 1], all[i + 2]});
  }
  mesh->SetSubmeshCount(2);
  mesh->SetTriangles(sides, 0);
  mesh->SetTriangles(caps, 1);

  // Four vertices a face, in the cube's order of faces.
  const std::vector<Vec4>& uv0 = mesh->Uvs(0);
  std::vector<Vec4> uv2(uv0.size());
  for (size_t v = 0; v < uv0.size(); ++v) {
    const int face = static_cast<int>(v / 4);
    const int row = face / 3;
    const Vec2 cellOrigin{static_cast<float>(face % 3) / 3, static_cast<float>(row) / 2};
    uv2[v] = Vec4(cellOrigin + Vec2(uv0[v]) * Vec2(1.0f / 3, 0.5f), 0, 0);
  }
  mesh->SetUvs(1, uv2);
  return mesh;
}

/// A flat strip standing up, two bones along it, the upper bent sideways.
SceneObject& SkinnedStrip(SceneObject& parent, const std::shared_ptr<Material>& material) {
  constexpr int kRows = 8;
  constexpr float kHeight = 2, kWidth = 0.7f;
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName("Skinned strip");
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<BoneWeight> weights;
  for (int row = 0; row <= kRows; ++row) {
    const float t = static_cast<float>(row) / kRows;
    for (int side = 0; side < 2; ++side) {
      vertices.push_back({(side - 0.5f) * kWidth, t * kHeight, 0});
      uvs.push_back({static_cast<float>(side), t});
      BoneWeight weight;
      weight.boneIndex = {0, 1, 0, 0};
      const float upper = std::clamp((t - 0.3f) / 0.4f, 0.0f, 1.0f);
      weight.weight = {1 - upper, upper, 0, 0};
      weights.push_back(weight);
    }
  }
  std::vector<std::uint32_t> triangles;
  for (std::uint32_t row = 0; row < kRows; ++row) {
    const std::uint32_t a = row * 2, b = a + 1, c = a + 2, d = a + 3;
    // Clockwise seen from the camera, which looks along +z.
    triangles.insert(triangles.end(), {a, c, b, b, c, d});
  }
  mesh->SetVertices(vertices);
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles(triangles);
  mesh->SetBoneWeights(weights);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();

  SceneObject& object = SceneObject::Create("Skinned strip", &parent);
  SceneObject& lower = SceneObject::Create("Lower bone", &object);
  SceneObject& upper = SceneObject::Create("Upper bone", &lower);
  upper.GetTransform().SetLocalPosition({0, kHeight / 2, 0});
  mesh->SetBindPoses(
      {glm::inverse(lower.GetTransform().LocalToWorld()) * object.GetTransform().LocalToWorld(),
       glm::inverse(upper.GetTransform().LocalToWorld()) * object.GetTransform().LocalToWorld()});

  auto& renderer = object.Add<SkinnedMeshRenderer>(mesh, material);
  renderer.SetBones({&lower.GetTransform(), &upper.GetTransform()});
  renderer.SetRootBone(&lower.GetTransform());
  // The pose: the upper half bends to one side.
  upper.GetTransform().SetLocalRotation(AngleAxis(-35, kForward));
  return object;
}

SceneObject& Hills(SceneObject& parent, const std::shared_ptr<Material>& material) {
  auto data = std::make_shared<TerrainData>();
  data->SetHeightmapResolution(65);
  data->SetSize({3, 0.5f, 2.5f});
  const int r = data->HeightmapResolution();
  std::vector<float> heights(static_cast<size_t>(r) * r);
  for (int y = 0; y < r; ++y) {
    for (int x = 0; x < r; ++x) {
      const float u = static_cast<float>(x) / (r - 1), v = static_cast<float>(y) / (r - 1);
      heights[x + y * r] = 0.5f + 0.25f * std::sin(u * 6.2f) * std::cos(v * 4.1f);
    }
  }
  data->SetHeights(0, 0, r, heights);

  SceneObject& object = SceneObject::Create("Terrain", &parent);
  object.Add<Terrain>(data).SetMaterialTemplate(material);
  object.Add<TerrainCollider>(data);
  return object;
}

/// A cube for the mesh editor: in the painter's window, "Edit Mesh" and then "Copy & Edit" edits
/// a copy of its mesh, whose corners the position tool drags along the grid.
void EditableCube(SceneObject& stage) {
  SceneObject& cube = SceneObject::Create("Editable Cube", &stage);
  cube.GetTransform().SetLocalPosition({-2.85f, 0.55f, 0});
  cube.GetTransform().SetLocalRotation(AngleAxis(25, kUp));
  cube.GetTransform().SetLocalScale(Vec3(0.7f));
  cube.Add<MeshFilter>(Mesh::Cube());

  // The camera looks along z and nearly level, so the flat grid would lie edge-on to it, and the
  // position tool does not drag along a grid seen that flat: the grid starts upright, facing the
  // camera. Z and X still turn it, as everywhere.
  if (GridNavigator* grid = GridNavigator::Inst()) {
    grid->gSide = Gridside::xy;
    PainterMesh::MeshEditContext::gridSide = Gridside::xy;
  }
  cube.Add<MeshRenderer>(
      MaterialWith("Painter/Default", "Editable Cube", Checker(128, theme::kFoam, theme::kAmber)));
  Paintable(cube);
}

/// A name under each thing to paint, so that a person knows what each shows.
void Captions(SceneObject& stage) {
  const struct {
    const char* text;
    Vec3 position;
  } captions[] = {{"Quad", {-2.5f, 1.42f, 0}},          {"Box of two submeshes", {0.3f, 1.42f, 0}},
                  {"Skinned strip", {2.8f, 1.42f, 0}},  {"Editable cube", {-2.85f, -0.2f, 0}},
                  {"Atlased strip", {-1.0f, -0.2f, 0}}, {"Volume", {1.05f, -0.2f, 0}},
                  {"UI image", {2.9f, -0.2f, 0}},       {"Raw image", {4.15f, -0.2f, 0}},
                  {"Terrain", {-1.7f, -1.95f, -0.6f}},  {"Merged terrain", {1.55f, -1.95f, -0.6f}}};
  for (const auto& caption : captions) {
    SceneObject& object = SceneObject::Create(std::string(caption.text) + " caption", &stage);
    object.GetTransform().SetLocalPosition(caption.position);
    auto& label = object.Add<TextLabel3D>();
    label.SetText(caption.text);
    label.lineHeight = 0.2f;
    label.color = theme::kMist;
    label.faceCamera = true;
  }
}

}  // namespace

void BuildPainterScene() {
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.GetObject().SetTag("MainCamera");
  camera.GetTransform().SetPosition({-1.2f, 1.6f, -8.5f});
  camera.GetTransform().SetLocalRotation(AngleAxis(8, kRight));
  camera.fieldOfView = 45;
  camera.backgroundColor = theme::kAbyss;

  // The painter camera of a scene left before stopped the making of a new one, as a program that
  // quits does; this scene brings its own.
  PainterSystem::applicationIsQuitting = false;
  // The painter's window shows in play, for the object last clicked with the right button.
  if (PainterCamera* painter = PainterCamera::Inst()) {
    painter->SetMainCamera(&camera);
    if (PainterDataAndConfig* cfg = PainterCamera::Data()) {
      cfg->enablePainterUIonPlay = true;
      // The sphere brush's radius is in world units, and its default of 16 would cover every
      // object here many times over (its slider does not reach it): a little less than the cube.
      TintwrightPainter::GlobalBrush().brush3DRadius = 0.2f;
    }
  }
  PainterDataAndConfig::toolEnabled = true;

  SceneObject& stage = SceneObject::Create("Stage");
  KeepSceneAssetsOn(stage);

  // A quad in the default material.
  SceneObject& quad = SceneObject::Create("Quad", &stage);
  quad.GetTransform().SetLocalPosition({-2.5f, 2.7f, 0});
  quad.GetTransform().SetLocalScale(Vec3(1.8f));
  quad.Add<MeshFilter>(Mesh::Quad());
  quad.Add<MeshRenderer>(
      MaterialWith("Painter/Default", "Quad", Checker(256, theme::kFoam, theme::kInk)));
  TintwrightPainter& quadPainter = Paintable(quad);

  // A box of two submeshes: the sides in the UV2 sample, the caps in the transparent layer.
  SceneObject& box = SceneObject::Create("Box", &stage);
  box.GetTransform().SetLocalPosition({0.3f, 2.6f, 0});
  box.GetTransform().SetLocalRotation(AngleAxis(30, kUp) * AngleAxis(-20, kRight));
  box.GetTransform().SetLocalScale(Vec3(1.2f));
  box.Add<MeshFilter>(TwoPartBox());
  auto sides =
      MaterialWith("Painter/Sample UV2", "Box sides", Checker(128, theme::kAmber, theme::kInk));
  auto detail = Checker(256, Color::White(), Color{0.8f, 0.85f, 1, 1});
  detail->SetName("Box detail");
  sides->SetTexture("_Detail_UV2", detail);
  auto caps = MaterialWith("Painter/Sample Transparent Layer", "Box caps",
                           Checker(128, theme::kFoam, theme::kAmber));
  auto overlay = KeptWithScene(std::make_shared<Texture2D>(256, 256, TextureFormat::Rgba32, true));
  overlay->SetName("Box overlay");
  overlay->Apply();
  caps->SetTexture("_OverlayTex", overlay);
  box.Add<MeshRenderer>().SetSharedMaterials({sides, caps});
  Paintable(box);

  SceneObject& strip = SkinnedStrip(
      stage, MaterialWith("Painter/Default", "Strip", Checker(128, theme::kAmber, theme::kFoam)));
  strip.GetTransform().SetLocalPosition({2.9f, 1.6f, 0});
  Paintable(strip);

  SceneObject& hills =
      Hills(stage,
            MaterialWith("Painter/Sample Terrain", "Hills",
                         Checker(256, Color{0.3f, 0.55f, 0.3f, 1}, Color{0.45f, 0.65f, 0.35f, 1})));
  hills.GetTransform().SetLocalPosition({-3.2f, -1.8f, -0.5f});
  Paintable(hills);

  EditableCube(stage);
  AddPainterModuleObjects(stage);
  AddAtlasingObjects(stage);
  AddPaintedUiObjects();
  Captions(stage);

  quadPainter.FocusOnThisObject();
  StopKeepingSceneAssets();
}

}  // namespace morvaine::workshop
