// The painter's extension modules in the painter scene: a volume painted in world space with a
// second object that shows the volume's colour where it stands, a terrain whose layers the
// merging controller publishes, and a light that two stored weathers move.

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/scene/lighting.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/scene/transform.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/painter_camera.h"
#include "painter/modules/color_bleed_camera_module.h"
#include "painter/modules/merging_terrain_controller.h"
#include "painter/modules/volume_texture.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

std::shared_ptr<Texture2D> Plain(int side, Color color) {
  auto texture =
      KeptWithScene(std::make_shared<Texture2D>(side, side, TextureFormat::Rgba32, true));
  texture->SetPixels(std::vector<Color>(static_cast<size_t>(side) * side, color));
  texture->Apply();
  return texture;
}

/// Stripes, so that a painted sprite's rectangle shows inside its sheet.
std::shared_ptr<Texture2D> Stripes(int side, Color a, Color b) {
  auto texture =
      KeptWithScene(std::make_shared<Texture2D>(side, side, TextureFormat::Rgba32, true));
  std::vector<Color> pixels(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) pixels[x + y * side] = (x / 8 + y / 8) % 2 ? a : b;
  }
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

TintwrightPainter& PainterOn(SceneObject& object) {
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  return painter;
}

void AddVolume(SceneObject& stage) {
  // The volume and the block that paints it: 4 x 4 slices of 64 x 64 cells, 5 cm each.
  SceneObject& block = SceneObject::Create("_Volume", &stage);
  block.GetTransform().SetLocalPosition({1.0f, 0.4f, 0});
  block.GetTransform().SetLocalScale({1.2f, 0.6f, 1.2f});
  auto& volume = block.Add<VolumeTexture>();
  volume.hSlices = 4;
  volume.size = 0.05f;
  volume.changePositionOnOffset = 1;
  // Opaque cells of the block's own grey: the brush leaves alpha alone at first, and paint on
  // cells that stay clear would not show.
  auto cells = Plain(256, Color{0.5f, 0.5f, 0.55f, 1});
  cells->SetName("Volume cells");
  volume.SetTexture(cells);
  auto material = KeptWithScene(Material::Create("Painter/Sample Volume"));
  material->SetName("Volume block");
  material->SetColor("_Color", Color{0.5f, 0.5f, 0.55f, 1});
  // The collider is the shown mesh itself, or the painter warns that the two differ.
  const std::shared_ptr<Mesh> cube = Mesh::Cube();
  block.Add<MeshFilter>(cube);
  block.Add<MeshRenderer>(material);
  block.Add<MeshCollider>(cube);
  volume.AddIfNew(material);
  TintwrightPainter& painter = PainterOn(block);
  if (auto* link = painter.GetModule<VolumeTextureComponentModule>()) link->volumeTexture = &volume;
  volume.UpdateImageMeta();

  // A post standing in the volume takes its colour where it stands. It stands against the block's
  // face, a little before it, so that a stroke across it on the block, within the brush's reach of
  // the face, colours the post too. Below the volume it is of the block's grey, as the block is.
  SceneObject& post = SceneObject::Create("Volume post", &stage);
  post.GetTransform().SetLocalPosition({1.4f, 0.625f, -0.53f});
  post.GetTransform().SetLocalScale({0.2f, 1.05f, 0.2f});
  auto postMaterial = KeptWithScene(Material::Create("Painter/Sample Volume"));
  postMaterial->SetName("Volume post");
  postMaterial->SetColor("_Color", Color{0.5f, 0.5f, 0.55f, 1});
  post.Add<MeshFilter>(Mesh::Cube());
  post.Add<MeshRenderer>(postMaterial);
  volume.AddIfNew(postMaterial);
}

void AddMergedTerrain(SceneObject& stage) {
  auto data = std::make_shared<TerrainData>();
  data->SetHeightmapResolution(33);
  data->SetSize({2.5f, 0.3f, 2.5f});
  std::vector<std::shared_ptr<TerrainLayer>> layers;
  const struct {
    const char* name;
    Color color;
  } kinds[] = {{"Grass", {0.35f, 0.5f, 0.25f, 1}}, {"Dirt", {0.6f, 0.5f, 0.35f, 1}}};
  for (const auto& kind : kinds) {
    auto layer = std::make_shared<TerrainLayer>();
    layer->SetTileSize({1, 1});
    // The painter lists each layer's texture by its name. It tiles across the terrain, whose
    // shader leaves the repeating to the texture.
    auto stripes = Stripes(64, kind.color, kind.color * 0.8f);
    stripes->SetName(kind.name);
    stripes->SetWrap(WrapMode::Repeat);
    layer->SetDiffuseTexture(stripes);
    layers.push_back(layer);
  }
  data->SetLayers(layers);
  auto control = Plain(64, Color{1, 0, 0, 0});
  control->SetName("Meadow control");
  data->SetAlphaMaps({control});

  SceneObject& object = SceneObject::Create("Merged terrain", &stage);
  object.GetTransform().SetLocalPosition({0.3f, -1.8f, -0.5f});
  auto& terrain = object.Add<Terrain>(data);
  terrain.SetMaterialTemplate(KeptWithScene(Material::Create("Painter/Merged Terrain")));
  object.Add<TerrainCollider>(data);
  TintwrightPainter& painter = PainterOn(object);
  auto& merging = object.Add<MergingTerrainController>();
  for (int i = 0; i < 2; ++i) {
    auto set = std::make_shared<MergingTerrainController::ChannelSetsForDefaultMaps>();
    set->productName = i ? "Dirt" : "Grass";
    set->Product_colorWithAlpha = std::static_pointer_cast<Texture2D>(layers[i]->DiffuseTexture());
    merging.mergeSubMasks.push_back(set);
  }
  merging.lightTexture = Plain(64, Color{0.5f, 0.5f, 0.5f, 0});
  merging.lightTexture->SetName("Meadow light");
  merging.UpdateTextures();
  painter.UpdateModules();
  // The material's own texture is empty: start on the control map, whose strokes move the layers'
  // weights, so that the first stroke shows.
  const auto& properties = painter.GetAllTextureNames();
  for (int i = 0; i < static_cast<int>(properties.size()); ++i) {
    if (properties[i] && properties[i]->Name().ends_with("_Control")) painter.SetSelectedTexture(i);
  }
  painter.OnChangedTexture_OnMaterial();
}

void AddLightAndWeathers() {
  SceneObject& sun = SceneObject::Create("Sun");
  sun.GetTransform().SetLocalRotation(AngleAxis(50, kRight) * AngleAxis(-30, kUp));
  Light& light = sun.Add<Light>();
  PainterCamera* camera = PainterCamera::Inst();
  if (!camera) return;
  camera->mainDirectionalLight = &light;
  auto* lighting = CameraModuleBase::GetModule<ColorBleedCameraModule>();
  if (!lighting || !lighting->weatherConfigurations.empty()) return;
  // Two weathers to switch between: a clear noon and a foggy dusk.
  const auto weather = [&](std::string name, Color lightColor, float intensity, bool fog, Color sky,
                           float bleed) {
    auto& v = ColorBleedCameraModule::values();
    v.mainLightColor.targetValue = lightColor;
    v.mainLightIntensity.SetTargetValue(intensity);
    v.skyColor.targetValue = sky;
    v.colorBleed.SetTargetValue(bleed);
    v.fogColor.targetValue = sky;
    v.fogDensity.SetTargetValue(0.08f);
    SceneLighting::fog = fog;
    auto config = std::make_shared<ColorBleedCameraModule::WeatherConfig>();
    config->name = std::move(name);
    config->data = ColorBleedCameraModule::EncodeWeather().ToString();
    lighting->weatherConfigurations.push_back(config);
  };
  lighting->ReadCurrentValues();
  weather("Dusk", Color{1, 0.6f, 0.4f, 1}, 0.7f, true, Color{0.3f, 0.25f, 0.35f, 1}, 0.2f);
  weather("Noon", Color::White(), 1, false, Color{0.3f, 0.35f, 0.4f, 1}, 0.05f);
  SceneLighting::fog = false;
  lighting->ReadCurrentValues();
}

}  // namespace

void AddPainterModuleObjects(SceneObject& stage) {
  AddVolume(stage);
  AddMergedTerrain(stage);
  AddLightAndWeathers();
}

}  // namespace morvaine::workshop
