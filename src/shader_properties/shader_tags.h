#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shader_properties/shader_property.h"

namespace morvaine {

/// A key under which a shader says how it wants to be used. A material that is not alive has no
/// tags.
class ShaderTag final : public IGotDisplayName {
 public:
  using Property = ShaderProperty::BaseShaderPropertyIndex;

  explicit ShaderTag(std::string tag) : tag(std::move(tag)) {}

  std::string Get(IfAlive<const Material> material) const { return Get(material, false); }
  /// With `searchFallBacks`, the tag is looked for along the shader's fallbacks too.
  std::string Get(IfAlive<const Material> material, std::same_as<bool> auto searchFallBacks,
                  std::string_view defaultValue = {}) const {
    return material ? material->Tag(tag, defaultValue, searchFallBacks) : std::string(defaultValue);
  }

  /// The tag of one property: its key is the prefix, or the property's name, followed by `tag`.
  std::string Get(IfAlive<const Material> material, std::string_view prefix,
                  bool searchFallBacks = false) const;
  std::string Get(IfAlive<const Material> material, const Property& property,
                  bool searchFallBacks = false) const;

  /// Whether the value is there and not empty.
  bool Has(IfAlive<const Material> material) const;

  /// Only an editor can search the asset files.
  std::vector<std::shared_ptr<Material>> GetTaggedMaterialsFromAssets() const { return {}; }

  std::string NameForDisplayKRIN() const override { return tag; }

  std::string tag;
};

/// One value that a tag may have. It is compared exactly.
class ShaderTagValue final : public IGotDisplayName {
 public:
  ShaderTagValue(std::string value, ShaderTag tag) : value(std::move(value)), tag(std::move(tag)) {}

  bool Has(IfAlive<const Material> material, bool searchFallBacks = false) const;
  bool Has(IfAlive<const Material> material, const ShaderTag::Property& property,
           bool searchFallBacks = false) const;
  bool Equals(std::string_view text) const { return value == text; }

  std::string NameForDisplayKRIN() const override { return value; }

  std::string value;
  ShaderTag tag;
};

namespace ShaderTags {

/// A hint for the inspector.
inline const ShaderTag ShaderTip{"ShaderTip"};
inline const ShaderTag Queue{"Queue"};

namespace Queues {
inline const ShaderTagValue Background{"Background", Queue};
inline const ShaderTagValue Geometry{"Geometry", Queue};
inline const ShaderTagValue AlphaTest{"AlphaTest", Queue};
inline const ShaderTagValue Transparent{"Transparent", Queue};
inline const ShaderTagValue Overlay{"Overlay", Queue};
}  // namespace Queues

}  // namespace ShaderTags

/// The same lookups with the material first.
namespace ShaderTagExtensions {

inline std::string Get(IfAlive<const Material> material, const ShaderTag& tag,
                       bool searchFallBacks = false, std::string_view defaultValue = {}) {
  return tag.Get(material, searchFallBacks, defaultValue);
}
inline std::string Get(IfAlive<const Material> material, const ShaderTag::Property& property,
                       const ShaderTag& tag, bool searchFallBacks = false) {
  return tag.Get(material, property, searchFallBacks);
}
inline std::string Get(IfAlive<const Material> material, std::string_view prefix,
                       const ShaderTag& tag, bool searchFallBacks = false) {
  return tag.Get(material, prefix, searchFallBacks);
}
inline bool Has(IfAlive<const Material> material, const ShaderTag& tag) {
  return tag.Has(material);
}
inline bool Has(IfAlive<const Material> material, const ShaderTagValue& value,
                bool searchFallBacks = false) {
  return value.Has(material, searchFallBacks);
}
inline bool Has(IfAlive<const Material> material, const ShaderTag::Property& property,
                const ShaderTagValue& value, bool searchFallBacks = false) {
  return value.Has(material, property, searchFallBacks);
}

}  // namespace ShaderTagExtensions
}  // namespace morvaine
