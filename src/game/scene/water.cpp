/*
 * Builds the sea's backdrop and the data that lights it. `MakeThemes` turns the constant table
 * into light configurations and `MakeMasks` loads the shader's textures; both go to the ambience
 * manager. The water and two scenery layers are then stacked by sorting order, and
 * `SceneryMaterial` gives each layer the distance by which it is tinted.
 */
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sprite_renderer.h"
#include "game/presentation/ambience/ambient_manager.h"
#include "game/presentation/ambience/water_backdrop.h"
#include "game/scene/stage.h"

namespace morvaine {
namespace {

// One row of the table below, in the order of its initialisers. The plain integers are 0xRRGGBB
// and become colours in `MakeThemes`; `caustics` and `light` are already colours because they
// carry an alpha too.
struct Theme {
  const char* name;
  uint32_t water, horizon, far, ambient;
  Color caustics, light;
  Vec2 lightPosition;
  // A `terror` of 0 also switches the effect off.
  float fogDistance, terror;
};

// Every theme has caustics, a flashlight and a floating light, however faint, so that the water's
// shader needs only two variants: with terror and without.
const Theme kThemes[] = {
    {"Sunlit",
     0x0F4C66,
     0x2E9CA3,
     0x2C8C99,
     0xBFF5E8,
     Color::Hex(0xDDF6F0, 0.9f),
     Color::Hex(0xFFF3CF, 0.7f),
     {-0.4f, 1},
     14,
     0},
    {"Green",
     0x0C4057,
     0x2A9C8F,
     0x217A7C,
     0xA5E6C8,
     Color::Hex(0xC8F5D2, 0.7f),
     Color::Hex(0xD9FFD0, 0.55f),
     {0.4f, 1},
     13,
     0},
    {"Blue",
     0x0B3050,
     0x1F7A9E,
     0x1B5F85,
     0x93C9EE,
     Color::Hex(0xA9E2FF, 0.5f),
     Color::Hex(0xA9E2FF, 0.45f),
     {0, 1},
     12,
     0},
    {"Twilight",
     0x0B2242,
     0x2A5596,
     0x22447A,
     0x93A8E8,
     Color::Hex(0xA9BCFF, 0.34f),
     Color::Hex(0x8FA8FF, 0.4f),
     {-0.5f, 0.8f},
     11,
     0},
    {"Violet",
     0x0C1734,
     0x3C357F,
     0x2E2C68,
     0xA08FD8,
     Color::Hex(0xC9A2FF, 0.22f),
     Color::Hex(0x8E5BE8, 0.5f),
     {0.4f, 0.5f},
     10,
     0.25f},
    {"Midnight",
     0x080F24,
     0x2E1F55,
     0x251C4A,
     0x8A72B5,
     Color::Hex(0xC9A2FF, 0.12f),
     Color::Hex(0xB0509E, 0.45f),
     {-0.3f, 0.3f},
     9,
     0.55f},
    {"Lightless",
     0x050813,
     0x2A1030,
     0x22112E,
     0x8A5A7C,
     Color::Hex(0xFF6B6B, 0.08f),
     Color::Hex(0xC73E5A, 0.55f),
     {0, 0.35f},
     8,
     0.9f},
};

// Keeps the table's order, so a row's place is its index in `depth`: "Sunlit" is 0 and "Lightless"
// is 6.
std::shared_ptr<Morvaine_AmbientThemesAsset> MakeThemes() {
  auto themes = std::make_shared<Morvaine_AmbientThemesAsset>();
  for (const Theme& theme : kThemes) {
    // The reference is to the configuration itself, not to the vector's element, so it stays valid
    // when `depth` grows.
    LightConfiguration& light = *themes->depth.emplace_back(std::make_shared<LightConfiguration>());
    light.name = theme.name;
    light.water = Color::Hex(theme.water);
    light.horizont = Color::Hex(theme.horizon);
    light.farObjects = Color::Hex(theme.far);
    light.ambient = Color::Hex(theme.ambient);
    // Particles take the ambient colour at an alpha of 0.55, so the two can't drift apart.
    light.particles = Color::Hex(theme.ambient, 0.55f);
    light.caustics = theme.caustics;
    light.flashlight = Color::Hex(0xFFD98A, 0.6f);
    light.useLightOne = true;
    light.lightOneColor = theme.light;
    light.lightOneScreenPos = theme.lightPosition;
    light._fogDistance = theme.fogDistance;
    // Comparing a float with 0 is exact here, because the table's zeros are literals. It turns
    // terror on for "Violet" (0.25), "Midnight" (0.55) and "Lightless" (0.9).
    light.useTerror = theme.terror != 0;
    light.terrorCoefficient = theme.terror;
  }
  return themes;
}

// A mask that isn't found is returned as null, without a wrap mode.
std::shared_ptr<Texture> Mask(const std::string& name, WrapMode wrap) {
  const std::shared_ptr<Texture2D> mask = Texture2D::Load("masks/" + name);
  if (mask) mask->SetWrap(wrap);
  return mask;
}

// The particles, caustics and rays repeat, so they can tile over any area. The other masks clamp:
// beyond their edge the border pixels go on, and no second copy shows.
std::shared_ptr<Morvaine_MasksAsset> MakeMasks() {
  auto masks = std::make_shared<Morvaine_MasksAsset>();
  masks->waterParticlesLight = Mask("particles_light", WrapMode::Repeat);
  masks->waterParticlesDark = Mask("particles_dark", WrapMode::Repeat);
  masks->waterCaustics = Mask("caustics", WrapMode::Repeat);
  masks->lightRays = Mask("rays", WrapMode::Repeat);
  masks->flashlightMask = Mask("flashlight", WrapMode::Clamp);
  masks->lightBlickMask = Mask("blick", WrapMode::Clamp);
  masks->underwaterTerror = Mask("terror", WrapMode::Clamp);
  return masks;
}

void AddLayer(SceneObject& parent, const char* sprite, float y, float distance, int order) {
  auto& layer = SceneObject::Create(sprite, &parent).Add<SpriteRenderer>(Sprite::Load(sprite));
  layer.GetTransform().SetLocalPosition({0, y, 0});
  layer.SetSharedMaterial(SceneryMaterial(distance));
  layer.SetSortingOrder(order);
}

}  // namespace

// Makes a new material on each call, so setting one distance can't change another's. To share one,
// keep the pointer, as `AddProps` does.
std::shared_ptr<Material> SceneryMaterial(float distance) {
  auto material = Material::Create("Sea/Scenery");
  material->Set(PropertyId("_Distance"), distance);
  return material;
}

// From back to front the orders are -30 for the water, -20 for the far layer, -10 for the props of
// `AddProps` and -1 for the near layer. A new layer has to fit between these. `BuildSea` passes
// the "Sea" object as `always` and its "Scenery" child as `atSea`, so the manager doesn't depend
// on the scenery being shown.
void BuildWater(SceneObject& always, SceneObject& atSea) {
  auto& ambience = always.Add<Morvaine_AmbientManager>();
  ambience.masks = MakeMasks();
  ambience.ambientThemes = MakeThemes();

  SceneObject::Create("Water", &atSea)
      .Add<WaterBackdrop>(Material::Create("Sea/Water"))
      .SetSortingOrder(-30);
  AddLayer(atSea, "sea/far", 200, 12, -20);
  AddLayer(atSea, "sea/near", 0, 1, -1);
}

}  // namespace morvaine
