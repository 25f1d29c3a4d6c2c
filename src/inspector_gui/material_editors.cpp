/*
 * Draws editors for a material's keywords, properties and textures. Each one reads the current
 * value into a local, lets a general editor change that local, and writes it back only when the
 * editor reports a change. The property overloads share one template and differ in value type and
 * in whether a range is given, while textures can also be reached by name alone.
 */
#include "inspector_gui/material_editors.h"

#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "inspector_gui/compound_editors.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/object_fields.h"
#include "inspector_gui/toggles.h"
#include "shader_properties/shader_property.h"

namespace morvaine::krin {
namespace {

using ShaderProperty::IndexGeneric;

// `range` is empty or holds the minimum and maximum, which are passed on after the value and so
// select the ranged editor.
template <class T>
Result EditProperty(Material& material, IndexGeneric<T>& property, std::string_view name,
                    auto... range) {
  if (name.empty()) name = property.Name();
  T value = property.Get(material);
  if (!edit({name, ApproximateLength(name)}, value, range...)) return false;
  // Reached only after an edit, so merely drawing the field never writes to the material.
  property.SetOn(material, value);
  return true;
}

}  // namespace

Result toggle(Material& material, std::string_view keyword) {
  bool on = material.Keywords().Has(keyword);
  if (!toggleIcon(keyword, on)) return false;
  material.Keywords().Set(keyword, on);
  return true;
}

Result edit(Material& material, IndexGeneric<float>& property, std::string_view name) {
  return EditProperty(material, property, name);
}

Result edit(Material& material, IndexGeneric<float>& property, std::string_view name, float min,
            float max) {
  return EditProperty(material, property, name, min, max);
}

Result edit(Material& material, IndexGeneric<Color>& property, std::string_view name) {
  return EditProperty(material, property, name);
}

Result edit(Material& material, IndexGeneric<Vec4>& property, std::string_view name) {
  return EditProperty(material, property, name);
}

Result edit(Material& material, IndexGeneric<std::shared_ptr<Texture>>& property,
            std::string_view name) {
  return EditProperty(material, property, name);
}

// Takes a name instead of a property object, so the identifier is made here. The label is written
// separately because the texture field is called without one.
Result editTexture(Material& material, std::string_view name, std::string_view display) {
  if (display.empty()) display = name;
  write({display, ApproximateLength(display)});
  const PropertyId id(name);
  std::shared_ptr<Texture> texture = material.GetTexture(id);
  if (!edit(texture)) return false;
  material.SetTexture(id, std::move(texture));
  return true;
}

}  // namespace morvaine::krin
