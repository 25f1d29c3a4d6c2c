#pragma once

#include <memory>

#include "engine/graphics/triangle_list.h"
#include "engine/scene/renderer.h"

namespace morvaine {

/// Draws a sprite centred on its object, one canvas unit to a local unit.
class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite = nullptr) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  void Draw(const Camera& camera) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  TriangleList quad_;
};

}  // namespace morvaine
