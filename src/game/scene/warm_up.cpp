#include <utility>

#include "animation_ui/rounded_graphic.h"
#include "animation_ui/screen_blur_controller.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/model/service_access.h"
#include "game/scene/stage.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {
namespace {

std::shared_ptr<Material> WaterVariant(bool terror, bool touched, bool deep) {
  auto water = Material::Create("Sea/Water");
  for (const char* keyword :
       {"_Morvaine_Use_Caustics", "_Morvaine_Use_Flashlight", "_Morvaine_Use_LightPoint"}) {
    water->Keywords().Set(keyword, true);
  }
  water->Keywords().Set("_Morvaine_UseTerror", terror);
  water->Keywords().Set("_Morvaine_Touch_Light", touched);
  water->Keywords().Set("_Morvaine_Below_Web", deep);
  return water;
}

/// Draws the material into the target with its own keywords only. The global ones of the moment
/// belong to the harbour's lights, which would otherwise turn each variant into the one that they
/// call for.
void WarmAlone(const Material& material, RenderTexture* target) {
  struct Restore {
    ~Restore() { Shader::GlobalKeywords() = saved; }
    KeywordSet saved = std::exchange(Shader::GlobalKeywords(), {});
  } restore;
  graphics::Blit(nullptr, target, &material);
}

/// Spreads the work over the frames after the first, while the player is still looking around.
Routine WarmUp() {
  co_await NextFrame{};
  co_await NextFrame{};
  PreloadSounds(ServiceAccess::Locator());
  // No window can ask for the blur before the player has seen the first frame.
  if (const Ref<ScreenBlurController>& blur = ServiceAccess::UiManager().screenBlur) blur->Warm();
  co_await NextFrame{};
  for (const char* folder : {"home/", "effects/", "sea/", "ui/", "inline/", "avatars/", "vessels/",
                             "backdrops/", "modules/", "module_icons/", "module_textures/",
                             "stat_icons/", "mobs/", "portraits/", "dungeons/", "brand/"}) {
    Sprite::Preload(folder);
  }

  // The software driver compiles a shader again for each kind of target and texture that it meets:
  // the water is drawn into a small picture that is then enlarged, and the scenery samples its
  // atlas pages, so each is warmed the way that it is drawn.
  {
    RenderTexture picture(8, 8);
    for (const bool terror : {false, true}) {
      for (const bool touched : {false, true}) {
        // The water's rows below the web of light use a variant of their own.
        for (const bool deep : {false, true})
          WarmAlone(*WaterVariant(terror, touched, deep), &picture);
        co_await NextFrame{};
      }
    }
    graphics::DrawQuad({}, {.texture = &picture, .opaque = true});
  }
  if (const auto scenery = Sprite::Find("sea/far")) {
    graphics::DrawQuad(
        {}, {.material = SceneryMaterial(0).get(), .texture = scenery->GetTexture().get()});
    co_await NextFrame{};
  }
  const std::vector<std::shared_ptr<Material>> materials = {
      Material::AdditiveSprite(), RoundedGraphic::SharedMaterial("Outline"), SceneryMaterial(0),
      Material::Create("UI/Screen Grab"), Material::Create("UI/Dimmed")};
  for (const auto& material : materials) {
    graphics::Warm(*material);
    co_await NextFrame{};
  }
  // The interface's kept layers are drawn into an eight-bit render texture, for which the driver
  // compiles the sprites' shader again. The harbour keeps only textured sprites there, so the plain
  // fills of the first window to open would wait for theirs.
  {
    RenderTexture layer(8, 8);
    const graphics::StateScope scope;
    graphics::SetTarget({std::shared_ptr<void>(), &layer});
    graphics::Warm(*Material::DefaultSprite());
  }
  co_await NextFrame{};
  // Under the full dim of the arrange screen, the camera draws the sea into a picture of its own,
  // which has depth, and then copies that onto the screen.
  {
    RenderTexture picture(8, 8, 24);
    {
      const graphics::StateScope scope;
      graphics::SetTarget({std::shared_ptr<void>(), &picture});
      RenderTexture water(8, 8);
      graphics::DrawQuad({}, {.texture = &water, .opaque = true});
      if (const auto scenery = Sprite::Find("sea/far")) {
        graphics::DrawQuad(
            {}, {.material = SceneryMaterial(0).get(), .texture = scenery->GetTexture().get()});
      }
      graphics::Warm(*Material::DefaultSprite());
      graphics::Warm(*Material::AdditiveSprite());
    }
    graphics::DrawQuad(
        {}, {.material = Material::Create("Copy").get(), .texture = &picture, .opaque = true});
  }
  co_await NextFrame{};

  // A mob's file is small, but each names a rig of some thirty kilobytes, which takes a few
  // milliseconds to read: too long for the frame in which the mob first shows.
  for (const auto& mob : ServiceAccess::Prototypes().mobs) {
    if (mob) SkeletonData::Load(MobSkeletonFile(*mob));
    co_await NextFrame{};
  }
}

}  // namespace

void PreloadFirstScreen() {
  // A returning player opens in the harbour. A new one opens in the comic, which loads its own
  // pages as it plays.
  if (!ServiceAccess::Progression().firstLaunchDone) return;
  for (const char* folder : {"home/", "ui/", "vessels/", "effects/"}) Sprite::Preload(folder);
}

void StartWarmUp(Component& owner) { owner.StartRoutine(WarmUp()); }

}  // namespace morvaine
