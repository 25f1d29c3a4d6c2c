#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace morvaine {

class Camera;
class Texture;

class ScreenBlurController final : public Component {
 public:
  /// Adds a controller, with the shipped shaders and its targets, to the camera's object.
  static ScreenBlurController& AddTo(Camera& camera);

  void RequestUpdate(std::function<void()> onFirstRendered, std::function<void()> onEveryUpdate);
  std::shared_ptr<Texture> CurrentTexture() const;
};

}  // namespace morvaine
