#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// The light at one depth. The sea's shaders read it from global properties, which glide to the
/// active configuration together. An alpha of 0 switches an effect, and its shader keyword, off.
class LightConfiguration final : public IKRIN,
                                 public IKRIN_ListInspect,
                                 public IGotName,
                                 public std::enable_shared_from_this<LightConfiguration> {
 public:
  /// What the lights move toward; with none they stay as they are.
  static std::shared_ptr<LightConfiguration>& activeConfiguration();
  /// One frame of that movement.
  static void ManagedLerpUpdate(bool canSkip);
  /// Drops the active configuration and puts the lights back as they start, as if they had never
  /// written a shader global or keyword: for a host that resets those.
  static void ResetLights();

  /// Takes every value, and the other's name marked as a copy.
  void CopyFrom(const LightConfiguration& other);

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string value) override { name = std::move(value); }
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  bool Inspect() override;

  std::string name;
  Color ambient = Color::White();
  Color caustics{0, 1, 1};
  Color flashlight = Color::Black();
  Color particles = Color::White();
  Color horizont = Color::White();
  Color water = Color::White();
  Color farObjects = Color::Grey();
  bool useTerror = false;
  float terrorCoefficient = 0;  ///< From -1 to 1.
  bool useLightOne = false;
  Vec2 lightOneScreenPos{0, 1};  ///< From -1 to 1; (0, 0) is the centre.
  Color lightOneColor = Color::White();
  float lightOneSize = 1;
  float _fogDistance = 10;
  float lerpSpeed = 1;  ///< Kept for designers; each light has a speed limit of its own.
};

}  // namespace morvaine
