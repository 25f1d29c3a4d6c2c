/*
 * Registers the pointer dynamics and stores their settings, and for the jitter one bends the
 * pointer's ray. The registry is filled inside a function-local static on the first call to `all`,
 * which the base constructor makes, so class tags exist before a dynamic is used.
 */
#include "painter/painting/brush_dynamics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "inspector_gui/krin.h"
#include "serialisation/cfg/value_codecs.h"

namespace morvaine::BrushDynamic {

namespace {

/// A rotation drawn evenly over all rotations.
Quat RandomRotation() {
  // The squares of `a` and `b` add up to 1, so the quaternion has unit length whatever is drawn.
  const float u1 = Random::Value();
  const float u2 = Random::Value() * 2 * std::numbers::pi_v<float>;
  const float u3 = Random::Value() * 2 * std::numbers::pi_v<float>;
  const float a = std::sqrt(1 - u1);
  const float b = std::sqrt(u1);
  return Quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3));
}

}  // namespace

TaggedTypesCfg& Base::all() {
  static TaggedTypesCfg& registry = []() -> TaggedTypesCfg& {
    RegisterType<None, Base>({.tag = "none", .displayName = "None"});
    // Saved brushes hold this tag, so its spelling must stay.
    RegisterType<Jitter, Base>({.tag = "gitter", .displayName = "Jitter"});
    RegisterType<SpeedToSize, Base>({.tag = "sts", .displayName = "Size from Speed"});
    return *TaggedTypesCfg::TryGetOrCreate<Base>();
  }();
  return registry;
}

CfgEncoder Base::Encode() { return CfgEncoder().Add("t", testValue); }

bool Base::Decode(std::string_view tag, std::string_view data) {
  if (tag != "t") return false;
  testValue = DecodeExtensions::ToInt(data);
  return true;
}

void Jitter::OnPrepareRay(TintwrightPainter* /*painter*/, Brush& /*brush*/, Ray& ray) {
  const Vec3 d = ray.direction;
  const float strength = std::clamp(jitterStrength, 0.0f, 1.0f);
  const Vec3 turned = RandomRotation() * d;
  // With strength 0.1, (0, 0, 1) turned to (1, 0, 0) gives (0.1, 0, 0.9), a tilt of about 6
  // degrees.
  const Vec3 blended = Normalized(d + (turned - d) * strength);
  // Halfway to the opposite direction there is none; the ray then stays as it was.
  if (blended != Vec3{}) ray.direction = blended;
}

// The slider stops at 0.25, though decoded strengths up to 1 take effect.
bool Jitter::Inspect() { return krin::edit("Strength", jitterStrength, 0.00001f, 0.25f).nl(); }

CfgEncoder Jitter::Encode() { return CfgEncoder().Add("j", jitterStrength); }

bool Jitter::Decode(std::string_view tag, std::string_view data) {
  if (tag != "j") return false;
  jitterStrength = DecodeExtensions::ToFloat(data);
  return true;
}

}  // namespace morvaine::BrushDynamic
