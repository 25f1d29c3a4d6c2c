#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "shader_properties/shader_property.h"

namespace morvaine::ShaderProperty {

/// A texture slot, with tags that say what it is used for.
class TextureValue final : public IndexGeneric<std::shared_ptr<Texture>> {
 public:
  static constexpr std::string_view FILL_ASPECT_RATION_SUFFIX = "_ScreenFillAspect";

  TextureValue() = default;
  explicit TextureValue(std::string name) : IndexGeneric(std::move(name)) {}
  TextureValue(std::string name, std::same_as<bool> auto withScreenFillAspect)
      : TextureValue(std::move(name), "", withScreenFillAspect) {}
  TextureValue(std::string name, std::string usageTag, bool withScreenFillAspect = false);

  /// The shared handle of "_MainTex".
  static TextureValue& mainTexture();

  TextureValue& AddUsageTag(std::string tag);
  bool HasUsageTag(std::string_view tag) const;

  /// A material that is not alive reads as untiled and not shifted.
  Vec2 GetTiling(IfAlive<const Material> material) const;
  Vec2 GetOffset(IfAlive<const Material> material) const;
  void SetTiling(IfAlive<Material> material, Vec2 tiling) const;
  void SetOffset(IfAlive<Material> material, Vec2 offset) const;
  /// The offset from the rectangle's position, the tiling from its size.
  void Set(IfAlive<Material> material, const Rect& area) const;

  /// A companion vector. Once it exists, it follows every global write of the texture.
  VectorValue& GetScreenFillAspect();

  /// Publishes the companion: xy scale texture coordinates so that the latest texture covers the
  /// screen undistorted, and zw are the size of a texel.
  void Set_ScreenFillAspect();

  CfgEncoder Encode() override;
  using IndexGeneric::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

 private:
  void WriteGlobal() override;

  std::vector<std::string> _usageTags;
  std::optional<VectorValue> _screenFillAspect;
};

inline Vec2 GetTiling(IfAlive<const Material> material, const TextureValue& property) {
  return property.GetTiling(material);
}
inline Vec2 GetOffset(IfAlive<const Material> material, const TextureValue& property) {
  return property.GetOffset(material);
}
inline void SetTiling(IfAlive<Material> material, const TextureValue& property, Vec2 tiling) {
  property.SetTiling(material, tiling);
}
inline void SetOffset(IfAlive<Material> material, const TextureValue& property, Vec2 offset) {
  property.SetOffset(material, offset);
}

/// Only an editor lists a material's texture slots.
inline std::vector<TextureValue> MyGetTextureProperties_Editor(IfAlive<const Material>) {
  return {};
}

}  // namespace morvaine::ShaderProperty
