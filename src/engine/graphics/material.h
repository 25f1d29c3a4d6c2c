#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/graphics/property_block.h"
#include "engine/graphics/shader.h"

namespace morvaine {

/// A shader with values and keywords of its own. Reading a property that was never set gives the
/// shader's default. A material without a shader draws nothing.
class Material final : public Object, public PropertyBlock {
 public:
  explicit Material(std::shared_ptr<Shader> shader = nullptr);

  /// A new material of `Shader::Find(shaderName)`.
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  /// The shared materials for plain 2D drawing: texture times vertex colour.
  static const std::shared_ptr<Material>& DefaultSprite();
  static const std::shared_ptr<Material>& AdditiveSprite();

  std::shared_ptr<Material> Clone() const;

  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  /// Keeps the values and keywords.
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  /// Whether the shader declares the property.
  bool HasProperty(PropertyId id) const { return shader_ && shader_->HasProperty(id); }
  std::string Tag(std::string_view key, std::string_view defaultValue = {},
                  bool searchFallBacks = false) const;

  KeywordSet& Keywords() { return keywords_; }
  const KeywordSet& Keywords() const { return keywords_; }

  /// The property "_MainTex".
  std::shared_ptr<Texture> MainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture);

  /// A texture's tiling and offset, which shaders read as the vector "<name>_ST".
  Vec2 TextureScale(PropertyId texture) const;
  Vec2 TextureOffset(PropertyId texture) const;
  void SetTextureScale(PropertyId texture, Vec2 scale);
  void SetTextureOffset(PropertyId texture, Vec2 offset);

 private:
  const PropertyValue* Default(PropertyId id) const override;
  Vec4 TextureTransform(PropertyId texture) const;

  std::shared_ptr<Shader> shader_;
  KeywordSet keywords_;
};

}  // namespace morvaine
