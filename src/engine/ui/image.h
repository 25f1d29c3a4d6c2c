#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace morvaine {

class Sprite;

/// A sprite stretched over the rectangle; one with borders is nine-sliced. Without a sprite it is
/// a rectangle of its colour.
class Image : public Graphic {
 public:
  /// The edge that a partly filled image grows from.
  enum class FillOrigin { Left, Right, Bottom, Top };

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);

  /// Fits the sprite into the rectangle instead of stretching it.
  bool PreservesAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);

  /// The share that shows, clamped to 0..1. A sliced sprite is shortened and keeps both its ends;
  /// any other is cut off.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  void SetFillOrigin(FillOrigin origin);

  std::shared_ptr<Texture> MainTexture() const override;
  std::optional<Vec2> PreferredSize(float maxWidth) const override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;
  bool HasOpaqueTextures() const override;

 private:
  Rect FilledPartOf(const Rect& area) const;

  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool preserveAspect_ = false;
};

}  // namespace morvaine
