#pragma once

// What the pointer's movement does to the ray before the painter component casts it, so that the
// painted spot varies from step to step. Stored inside a brush's text under its class tag.

#include <memory>
#include <string_view>

#include "engine/math/geometry.h"
#include "serialisation/cfg/abstract_cfg.h"
#include "serialisation/cfg/tagged_types_cfg.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Brush;
class TintwrightPainter;

namespace BrushDynamic {

class Base : public AbstractCfg, public IKRIN, public virtual IGotClassTag {
 public:
  Base() { all(); }  // a dynamic knows its class tag from the registry

  /// The registry of the family, in its stored order.
  static TaggedTypesCfg& all();
  static TaggedTypesCfg& AllTypes() { return all(); }

  /// Adjusts the ray in place; nothing in the base.
  virtual void OnPrepareRay(TintwrightPainter* /*painter*/, Brush& /*brush*/, Ray& /*ray*/) {}
  bool Inspect() override { return false; }

  /// "t" with the test value.
  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  int testValue = -1;
};

class None final : public Base {};

/// Blends the ray's direction toward a randomly rotated copy of it.
class Jitter final : public Base {
 public:
  void OnPrepareRay(TintwrightPainter* painter, Brush& brush, Ray& ray) override;
  bool Inspect() override;
  /// "j" only.
  CfgEncoder Encode() override;
  using Base::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  float jitterStrength = 0.1f;
};

/// Carries its class tag; it changes nothing yet.
class SpeedToSize final : public Base {};

}  // namespace BrushDynamic
}  // namespace morvaine
