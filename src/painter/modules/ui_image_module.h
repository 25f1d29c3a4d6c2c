#pragma once

// Lets a painter component on a UI image paint the image's sprite texture, or the whole texture of
// a raw image. The graphic has no material property for that texture, so the module offers one.

#include <memory>

#include "painter/painting/component_module_base.h"

namespace morvaine {

class Sprite;

class PainterComponentUiModule final : public ComponentModuleBase {
 public:
  static constexpr std::string_view tag = "UiMdl";
  std::string_view ClassTag() const override { return tag; }

  /// "_UiSprite".
  static const ShaderProperty::TextureValue& textureName();

  /// The sprite of a UI-graphic painter whose graphic is an image; null otherwise.
  std::shared_ptr<Sprite> GetSprite() const;
  std::shared_ptr<Sprite> GetSprite(const ShaderProperty::TextureValue& field) const;
  /// The image's sprite texture, or the raw image's texture; null for anything else.
  std::shared_ptr<Texture> GetTexture() const;

  bool GetTexture(const ShaderProperty::TextureValue& field,
                  std::shared_ptr<Texture>& texture) override;
  void GetNonMaterialTextureNames(std::vector<ShaderProperty::TextureValue>& dest) override;
  /// The painted texture rectangle as tiling (its size) and offset (its lower corner), so that a
  /// stroke's uv x tiling + offset lands inside it.
  bool UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) override;
  bool BrushConfigKRIN() override;
};

}  // namespace morvaine
