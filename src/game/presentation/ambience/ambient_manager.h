#pragma once

#include <memory>
#include <vector>

#include "game/presentation/ambience/light_configuration.h"
#include "game/presentation/behaviour_base.h"
#include "shader_properties/shader_features.h"
#include "shader_properties/shader_property.h"

namespace morvaine {

class Texture;

/// The light themes, one for each encounter of a dungeon.
class Morvaine_AmbientThemesAsset final : public DataAsset, public IKRIN {
 public:
  Morvaine_AmbientThemesAsset() : DataAsset("Themes") {}

  /// Makes that depth's theme the active one; beyond the list, the first.
  void SetDepth(int targetDepth) const;
  bool Inspect() override;

  std::vector<std::shared_ptr<LightConfiguration>> depth;

 private:
  int _inspectedDepth = -1;
};

/// The textures from which the sea's shaders make their effects.
class Morvaine_MasksAsset final : public DataAsset, public IKRIN_ListInspect {
 public:
  Morvaine_MasksAsset() : DataAsset("Masks") {}

  /// Publishes them as global textures.
  void SetTextureMasks() const;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  std::shared_ptr<Texture> waterParticlesLight;
  std::shared_ptr<Texture> waterParticlesDark;
  std::shared_ptr<Texture> waterCaustics;
  std::shared_ptr<Texture> lightRays;
  std::shared_ptr<Texture> flashlightMask;
  std::shared_ptr<Texture> lightBlickMask;
  std::shared_ptr<Texture> underwaterTerror;
  std::shared_ptr<Texture> monsterArteries;  ///< Not published.
};

/// Feeds the sea's shaders: the masks, a slow clock, the ripple of a press, and the light theme of
/// the current encounter.
class Morvaine_AmbientManager final : public MorvaineBehaviourBaseAutonomous, public IKRIN {
 public:
  /// Winds the clock back if it has run long, at a moment when the jump does not show.
  static void OnViewChange();

  void Fill() override;
  bool Inspect() override;

  std::shared_ptr<Morvaine_MasksAsset> masks;
  std::shared_ptr<Morvaine_AmbientThemesAsset> ambientThemes;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void UpdateRipple();

  /// A tenth of the time played. It stays small, since shaders have few digits.
  static inline double _morvaineTime = 0;

  ShaderProperty::FloatValue _timeProperty{"_Morvaine_Time"};
  ShaderProperty::VectorValue _mouseProperty{"_Morvaine_MousePosition"};
  ShaderProperty::VectorValue _previousMouseProperty{"_Morvaine_MousePosition_Prev"};
  /// On while a touch lights the water, which costs the water's shader its flashlight otherwise.
  ShaderProperty::ShaderKeyword _touchLight{"_Morvaine_Touch_Light"};

  float _mouseDownStrengthOneDirectional = 0;  ///< Grows from the release on.
  float _mouseDownStrength = 0.1f;             ///< Swells with a press, and ebbs after it.
  bool downClickFullyShown = true;
  Vec2 _mouseDownPosition;  ///< In fractions of the screen.
  Vec2 _mouseDownPosition_Prev;
  int _inspectedSection = -1;
};

}  // namespace morvaine
