#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/renderer.h"
#include "engine/ui/alignment.h"

namespace morvaine {

class Texture2D;

/// Plain text standing in the scene: a flat sign in its object's x-y plane, read from the side that
/// its -z faces, or turned to face the camera. It draws over nothing it does not cover: the glyphs
/// are alpha-blended and tested against depth. Newlines break lines; there are no tags.
class TextLabel3D final : public Renderer {
 public:
  TextLabel3D();
  ~TextLabel3D() override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  Color color = Color::White();
  /// The height of a line, in world units.
  float lineHeight = 0.5f;
  /// Which point of the text's box sits at the object's origin.
  Align anchor = Align::Center;
  /// Turns the sign to face each camera that draws it, upright.
  bool faceCamera = false;

  /// The box of the text with a thin margin, in world units, before the object's own scale.
  Vec2 Size();

  void Draw(const Camera& camera) override;

 private:
  void Rasterise();

  std::string text_;
  std::shared_ptr<Texture2D> texture_;
  bool stale_ = true;
};

}  // namespace morvaine
