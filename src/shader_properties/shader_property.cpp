#include "shader_properties/shader_property.h"

namespace morvaine::ShaderProperty {

CfgEncoder BaseShaderPropertyIndex::Encode() { return CfgEncoder().Add_String("n", name); }

bool BaseShaderPropertyIndex::Decode(std::string_view tag, std::string_view data) {
  if (tag != "n") return false;
  name = data;
  id = name;
  return true;
}

void BaseShaderPropertyIndex::SetOn(IfAlive<Material> material) const {
  if (material) WriteTo(*material);
}

Renderer& BaseShaderPropertyIndex::SetOnSlot(Renderer& renderer, int materialIndex) const {
  PropertyBlock block = renderer.GetPropertyBlock(materialIndex);
  WriteTo(block);
  renderer.SetPropertyBlock(block, materialIndex);
  return renderer;
}

ColorFloat4Value::ColorFloat4Value(std::string name, bool convertToLinear)
    : ColorFloat4Value(std::move(name), Color::Grey(), convertToLinear) {}

ColorFloat4Value::ColorFloat4Value(std::string name, const Color& startingColor,
                                   bool convertToLinear)
    : IndexGeneric(std::move(name)), _convertToLinear(convertToLinear) {
  latestValue = startingColor;
}

ColorFloat4Value& ColorFloat4Value::tintColor() {
  static ColorFloat4Value handle("_TintColor");
  return handle;
}

void ColorFloat4Value::WriteTo(PropertyBlock& block) const {
  block.SetColor(Id(), ConvertedColor());
}

bool Has(IfAlive<const Material> material, const BaseShaderPropertyIndex& property) {
  return material && material->HasProperty(property.Id());
}

}  // namespace morvaine::ShaderProperty
