#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace morvaine {

/// Any texture stretched over the rectangle. Each texture costs a draw call of its own.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) {
    if (Change(texture_, std::move(texture))) SetVerticesDirty();
  }

  /// The part that shows, in texture coordinates.
  const Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv) {
    if (Change(uvRect_, uv)) SetVerticesDirty();
  }

  std::shared_ptr<Texture> MainTexture() const override { return texture_; }

 protected:
  void PopulateMesh(UiMesh& mesh) override {
    mesh.Use(texture_).AddQuad(GetRectTransform().GetRect(), uvRect_, ToColor32(GetColor()));
  }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace morvaine
