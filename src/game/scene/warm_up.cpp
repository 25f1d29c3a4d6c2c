#include "animation_ui/rounded_graphic.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/scene/stage.h"

namespace morvaine {
namespace {

std::shared_ptr<Material> WaterVariant(bool terror) {
  auto water = Material::Create("Sea/Water");
  for (const char* keyword :
       {"_Morvaine_Use_Caustics", "_Morvaine_Use_Flashlight", "_Morvaine_Use_LightPoint"}) {
    water->Keywords().Set(keyword, true);
  }
  water->Keywords().Set("_Morvaine_UseTerror", terror);
  return water;
}

/// Spreads the work over the frames after the first, while the player is still looking around.
Routine WarmUp() {
  co_await NextFrame{};
  co_await NextFrame{};
  for (const char* folder : {"home/", "effects/", "sea/", "ui/", "inline/", "avatars/", "vessels/",
                             "backdrops/", "modules/", "module_icons/", "module_textures/",
                             "stat_icons/", "mobs/", "portraits/", "dungeons/", "brand/"}) {
    Sprite::Preload(folder);
  }

  const std::vector<std::shared_ptr<Material>> materials = {
      Material::AdditiveSprite(),   RoundedGraphic::SharedMaterial("Outline"),
      WaterVariant(false),          WaterVariant(true),
      SceneryMaterial(0),           Material::Create("UI/Screen Grab"),
      Material::Create("UI/Dimmed")};
  for (const auto& material : materials) {
    graphics::Warm(*material);
    co_await NextFrame{};
  }
}

}  // namespace

void StartWarmUp(Component& owner) { owner.StartRoutine(WarmUp()); }

}  // namespace morvaine
