#include "shader_properties/shader_tags.h"

#include "utilities/bw_engine/materials.h"

namespace morvaine {

std::string ShaderTag::Get(IfAlive<const Material> material, std::string_view prefix,
                           bool searchFallBacks) const {
  return ShaderTag(std::string(prefix) + tag).Get(material, searchFallBacks);
}

std::string ShaderTag::Get(IfAlive<const Material> material, const Property& property,
                           bool searchFallBacks) const {
  return Get(material, property.Name(), searchFallBacks);
}

bool ShaderTag::Has(IfAlive<const Material> material) const {
  return BwEngine::HasTag(material, tag);
}

bool ShaderTagValue::Has(IfAlive<const Material> material, bool searchFallBacks) const {
  return material && Equals(tag.Get(material, searchFallBacks));
}

bool ShaderTagValue::Has(IfAlive<const Material> material, const ShaderTag::Property& property,
                         bool searchFallBacks) const {
  return material && Equals(tag.Get(material, property, searchFallBacks));
}

}  // namespace morvaine
