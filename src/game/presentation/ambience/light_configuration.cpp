/*
 * Glides the sea's shader globals and keywords toward the active LightConfiguration, and offers
 * the controls to edit, activate and copy configurations. One static set of Lights holds the
 * current values for the whole program. Each update first collects a portion from the values into
 * one shared step and then moves them by it, so that they travel together. Switching themes
 * therefore only means replacing the active pointer.
 */
#include "game/presentation/ambience/light_configuration.h"

#include <memory>

#include "animation_ui/linked_lerp/shader_values.h"
#include "inspector_gui/krin.h"
#include "shader_properties/shader_features.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

using LinkedLerp::MaterialColor;
using LinkedLerp::MaterialVector4;

constexpr float kSpeed = 1.5f;
constexpr float kAtOnce = 100;

// The initialisers are the state that ResetLights returns to. Where a colour is given a second
// string, that is the shader keyword which goes off with its alpha.
struct Lights {
  LerpData step;
  MaterialColor ambient{"_Morvaine_WaterAmbient", Color::Clear(), kSpeed};
  MaterialColor caustics{"_Morvaine_Caustics", Color::Clear(), "_Morvaine_Use_Caustics", 1};
  MaterialColor flashlight{"_Morvaine_Flashlight", Color::Clear(), "_Morvaine_Use_Flashlight",
                           kSpeed};
  MaterialVector4 pointPosition{"_Morvaine_FloatingLightPos", Vec4(0.5f), kSpeed};
  MaterialColor pointColor{"_Morvaine_FloatingLightColor", Color::Clear(),
                           "_Morvaine_Use_LightPoint", kSpeed};
  MaterialColor particles{"_Morvaine_TravelParticles", Color::White(), kSpeed};
  MaterialColor horizon{"_Morvaine_Horizont_Color", Color::Clear(), kSpeed};
  MaterialColor water{"_Morvaine_Water_Color", Color::Clear(), kSpeed};
  MaterialColor farObjects{"_Morvaine_Far_Color", Color::Grey(), kSpeed};
  MaterialVector4 fogDistance{"Morvaine_FogDistance", Vec4(0), kSpeed};
  ShaderProperty::ShaderKeyword terror{"_Morvaine_UseTerror"};

  // The shaders offer a second floating light, which no theme switches on.
  MaterialVector4 secondPosition{"_Morvaine_FloatingLightPos2", Vec4(0.5f), kAtOnce};
  MaterialColor secondColor{"_Morvaine_FloatingLightColor2", Color::Clear(),
                            "_Morvaine_Use_LightPoint2", kAtOnce};
};

/// The values that glide; they mirror the shader globals and keywords that they have written.
std::unique_ptr<Lights>& TheLights() {
  // Held by pointer so that ResetLights can swap in a fresh set; a reference to the old one must
  // not be kept across that call.
  static std::unique_ptr<Lights> lights = std::make_unique<Lights>();
  return lights;
}

// Shared by the rows of the list. It points to the chosen configuration itself, not a snapshot, so
// edits made before the paste are pasted too.
std::shared_ptr<LightConfiguration>& CopyBuffer() {
  static std::shared_ptr<LightConfiguration> buffer;
  return buffer;
}

void EditSwitchedColor(const char* label, Color& color) {
  // The alpha doubles as the switch. Turning the colour off keeps its red, green and blue, but an
  // alpha of 0.4 comes back as 1.
  bool on = color.a > 0;
  if (krin::toggleIcon(label, on)) color.a = on ? 1 : 0;
  if (on) krin::edit(color);
  krin::nl();
}

}  // namespace

std::shared_ptr<LightConfiguration>& LightConfiguration::activeConfiguration() {
  // Returned by reference so that callers can assign the slot; it shares ownership, so the active
  // configuration outlives its list entry.
  static std::shared_ptr<LightConfiguration> active;
  return active;
}

void LightConfiguration::ManagedLerpUpdate(bool canSkip) {
  if (!activeConfiguration()) return;
  const LightConfiguration& to = *activeConfiguration();
  Lights& lights = *TheLights();
  LerpData& step = lights.step;

  // The step is kept between frames, so the last frame's portions must be cleared before new ones
  // are added.
  step.Reset();
  lights.ambient.Portion(step, to.ambient);
  lights.caustics.Portion(step, to.caustics);
  lights.flashlight.Portion(step, to.flashlight);
  lights.particles.Portion(step, to.particles);
  lights.horizon.Portion(step, to.horizont);
  lights.water.Portion(step, to.water);
  lights.farObjects.Portion(step, to.farObjects);
  // A light that is switched off heads for a clear colour and so fades out instead of vanishing at
  // once.
  lights.pointColor.Portion(step, to.useLightOne ? to.lightOneColor : Color::Clear());
  // Carries the distance with its reciprocal, 10 and 0.1 for instance, so the distance must not be
  // 0.
  lights.fogDistance.Portion(step, Vec4(to._fogDistance, 1 / to._fogDistance, 0, 0));
  // Packs four numbers into one vector: position in x and y, size in z, terror in w.
  lights.pointPosition.Portion(
      step, Vec4(to.lightOneScreenPos, to.lightOneSize, to.useTerror ? to.terrorCoefficient : 0));

  // A second pass, because each value needs the step that all the portions above have shaped. The
  // second light's colour is given no portion here and keeps to its clear start.
  for (ILinkedLerping* value : std::initializer_list<ILinkedLerping*>{
           &lights.ambient, &lights.caustics, &lights.flashlight, &lights.particles,
           &lights.horizon, &lights.water, &lights.farObjects, &lights.fogDistance,
           &lights.pointColor, &lights.pointPosition, &lights.secondColor}) {
    value->Lerp(step, canSkip);
  }
  // Follows the gliding value, not the theme's flag, so terror stays enabled until it has faded
  // out. The absolute value is needed as the coefficient may be negative.
  lights.terror.SetEnabled(std::abs(lights.pointPosition.CurrentValue().w) > 0.01f);
}

void LightConfiguration::ResetLights() {
  // Without an active configuration the next updates return early, so the fresh lights write
  // nothing from there until a theme is chosen.
  activeConfiguration().reset();
  TheLights() = std::make_unique<Lights>();
}

// The assignment also takes the name, so pasting "Deep" gives "Deep (Copy)". The base
// enable_shared_from_this does not copy its weak reference, so this object's ownership is
// unchanged.
void LightConfiguration::CopyFrom(const LightConfiguration& other) {
  *this = other;
  name += " (Copy)";
}

bool LightConfiguration::InspectInList(IInspectedList& /*list*/, int ind, int& edited) {
  const krin::ChangeWatch changed;
  // Null unless a shared_ptr owns this object, which the comparisons and the copy buffer below
  // rely on.
  const std::shared_ptr<LightConfiguration> self = weak_from_this().lock();
  krin::foldout(name, edited, ind);
  if (activeConfiguration() == self) {
    krin::write(icon::Active);
  } else if (krin::Click(icon::Play)) {
    activeConfiguration() = self;
  }

  // An empty buffer offers copying, the buffered row offers clearing, and the other rows offer
  // pasting.
  std::shared_ptr<LightConfiguration>& buffer = CopyBuffer();
  if (!buffer) {
    if (krin::Click(icon::Copy)) buffer = self;
  } else if (buffer == self) {
    if (krin::Click(icon::Clear, "Clear copy buffer")) buffer.reset();
  } else if (krin::ClickConfirm(
                 this, icon::Paste, "lcfgCpy",
                 BwUtils::F(
                     "Are you sure you want to override this light config with another one ({0})",
                     buffer->name))) {
    // Empties the buffer, so one copy serves one paste, while the temporary pointer keeps the
    // source alive until the copying is done.
    CopyFrom(*std::exchange(buffer, nullptr));
  }
  return changed;
}

bool LightConfiguration::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Name: ", name).nl();
  krin::edit("Ambient", ambient).nl();
  EditSwitchedColor("Caustics", caustics);
  EditSwitchedColor("Flashlight", flashlight);
  krin::edit("Travel particles", particles).nl();
  krin::edit("Horizont", horizont).nl();
  krin::edit("Water", water).nl();
  krin::edit("Far Objects", farObjects).nl();
  krin::edit("Lerp Speed", lerpSpeed).nl();
  // The lower bound keeps the reciprocal taken in ManagedLerpUpdate finite.
  krin::edit("Fog Distance", _fogDistance, 0.1f, 30).nl();

  krin::toggleIcon("Use Terror", useTerror).nl();
  if (useTerror) krin::edit("Foggy", terrorCoefficient, -1, 1).nl();

  krin::toggleIcon("Floating light Point 0", useLightOne).nl();
  // The hidden fields keep their values, so switching the light on again restores its former look.
  if (useLightOne) {
    krin::edit("_pos", lightOneScreenPos, -1, 1).nl();
    krin::nl(" 0 0 is the center");
    krin::edit("_col", lightOneColor).nl();
    krin::edit("_size", lightOneSize, 0.1f, 1).nl();
  }

  if (lerpSpeed <= 0) krin::writeWarning("Lerp speed should be positive");
  krin::writeHint(
      "To disable something set alpha to 0 (not color to black), this will also disable "
      "ShaderFeature, making it lighter");
  return changed;
}

}  // namespace morvaine
