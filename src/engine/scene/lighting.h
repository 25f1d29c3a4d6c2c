#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace morvaine {

/// A directional light that shines along its object's forward axis. The built-in shaders are unlit:
/// a light is there for the code that hands it to shaders of its own.
class Light final : public Component {
 public:
  Color color = Color::White();
};

/// What lights the whole scene alike.
namespace SceneLighting {

inline Color fogColor = Color::Grey();

}  // namespace SceneLighting
}  // namespace morvaine
