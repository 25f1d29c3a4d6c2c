/*
 * Drives the sea's global shader properties from the game's state. Enabling publishes the masks,
 * Fill chooses the theme for the current encounter, and each frame advances the clock, then the
 * ripple, then the lights. The chosen theme travels through the shared slot
 * LightConfiguration::activeConfiguration, so Fill only sets a goal and the frame update moves
 * toward it.
 */
#include "game/presentation/ambience/ambient_manager.h"

#include "animation_ui/lerp_utils.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "game/model/combat/combat_service.h"
#include "inspector_gui/krin.h"
#include "shader_properties/texture_value.h"

namespace morvaine {
namespace {

// The clock gains a tenth of Time::Delta, so it reaches this after 5000 units of that time.
constexpr double kClockLimit = 500;

}  // namespace

void Morvaine_AmbientThemesAsset::SetDepth(int targetDepth) const {
  // With three themes, depth 3 or -1 falls back to theme 0. An empty list makes the active
  // configuration null, which leaves the lights as they are.
  const bool listed = targetDepth >= 0 && targetDepth < std::ssize(depth);
  LightConfiguration::activeConfiguration() =
      depth.empty() ? nullptr : depth[listed ? targetDepth : 0];
}

bool Morvaine_AmbientThemesAsset::Inspect() {
  return krin::edit_List("Deep Levels", depth, _inspectedDepth).nl();
}

void Morvaine_MasksAsset::SetTextureMasks() const {
  const std::pair<const char*, std::shared_ptr<Texture>> published[] = {
      {"_Global_Water_Particles_Mask_L", waterParticlesLight},
      {"_Global_Water_Particles_Mask_D", waterParticlesDark},
      {"_Global_Water_Caustics_Mask", waterCaustics},
      {"_Morvaine_GodRays", lightRays},
      {"_Flashlight_Mask", flashlightMask},
      {"_LightBlick_Mask", lightBlickMask},
      {"_Terror_Mask", underwaterTerror}};
  for (const auto& [name, texture] : published)
    ShaderProperty::TextureValue(name).SetGlobal(texture);
}

bool Morvaine_MasksAsset::InspectInList(IInspectedList& /*list*/, int ind, int& edited) {
  const krin::ChangeWatch changed;
  krin::write(TypeOf(*this).Name());
  if (krin::Click("Set")) SetTextureMasks();
  if (krin::Click(icon::Enter)) edited = ind;
  return changed;
}

void Morvaine_AmbientManager::OnViewChange() {
  if (_morvaineTime > kClockLimit) _morvaineTime = 0;
}

void Morvaine_AmbientManager::Fill() {
  ambientThemes->SetDepth(CombatService().dungeonEncounterIndex);
}
void Morvaine_AmbientManager::OnEnable() { masks->SetTextureMasks(); }
void Morvaine_AmbientManager::OnPause(bool /*paused*/) { _morvaineTime = 0; }

void Morvaine_AmbientManager::OnFrame() {
  _morvaineTime += Time::Delta() * 0.1;
  OnViewChange();
  // Summed as a double and narrowed only here, after the limit check, so the small steps of a
  // frame are not lost in the sum.
  _timeProperty.SetGlobal(static_cast<float>(_morvaineTime));
  UpdateRipple();
  // Touches the keyword only when the strength has crossed zero, not on each frame.
  if (_touchLight.Enabled() != (_mouseDownStrength > 0))
    _touchLight.SetEnabled(!_touchLight.Enabled());
  LightConfiguration::ManagedLerpUpdate(/*canSkip=*/false);
}

void Morvaine_AmbientManager::UpdateRipple() {
  const bool held = Input::IsHeld(MouseButton::Left);
  const bool pressed = Input::WentDown(MouseButton::Left);
  // Once the ripple has ebbed, the globals keep their last values. The initial strength of 0.1
  // lets the first frames through, so they are published even before a press.
  if (!held && _mouseDownStrength <= 0) return;

  float& spread = _mouseDownStrengthOneDirectional;
  if (pressed) {
    spread = 0;
    _mouseDownStrength = 0;
    downClickFullyShown = false;
  }
  // After release the speed falls as the spread grows: 3 at 0, 1.5 at 0.5, so it eases toward 1.
  LerpUtils::IsLerpingBySpeed(spread, held ? 0.0f : 1.0f, held ? 4 : 3 - 3 * spread);

  // A held press stops at 0.9, short of the 0.99 that marks it fully shown. Release raises the
  // goal to 1, so even a quick tap swells completely before it ebbs to 0.
  const float peak = held ? 0.9f : 1;
  const float releasedSpeed = downClickFullyShown ? 0.75f : 2.5f;
  LerpUtils::IsLerpingBySpeed(_mouseDownStrength, downClickFullyShown ? 0 : peak,
                              held ? 5 : releasedSpeed);
  downClickFullyShown |= _mouseDownStrength > 0.99f;

  const Vec2 screen = Screen::Size();
  if (held) {
    // Runs before the position is refreshed, so the trail follows the last frame's pointer by a
    // quarter of the gap: from 0.2 toward 0.6 it moves to 0.3.
    if (glm::distance(_mouseDownPosition_Prev, _mouseDownPosition) > 0.01f) {
      _mouseDownPosition_Prev = (_mouseDownPosition + 3.0f * _mouseDownPosition_Prev) / 4.0f;
    }
    _mouseDownPosition = Input::PointerPosition() / screen;
    // A new press starts its trail at the pointer; otherwise it would streak from the previous
    // press.
    if (pressed) _mouseDownPosition_Prev = _mouseDownPosition;
  }
  _previousMouseProperty.SetGlobal(Vec4(_mouseDownPosition_Prev, spread, 0));
  _mouseProperty.SetGlobal(Vec4(_mouseDownPosition, _mouseDownStrength, screen.x / screen.y));
}

bool Morvaine_AmbientManager::Inspect() {
  const krin::ChangeWatch changed;
  krin::ClickHighlight(*this);
  krin::enter_Inspect_AsList("Masks", masks, _inspectedSection, 0).nl();
  krin::enter_Inspect(ambientThemes, _inspectedSection, 1).nl();
  return changed;
}

}  // namespace morvaine
