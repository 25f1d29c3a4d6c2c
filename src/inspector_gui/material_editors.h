#pragma once

#include <memory>
#include <string_view>

#include "inspector_gui/state.h"

namespace morvaine {

class Material;
class Texture;

namespace ShaderProperty {
template <class T>
class IndexGeneric;
}  // namespace ShaderProperty

/// Editors of a material's keywords and properties. The label defaults to the property's name.
namespace krin {

Result toggle(Material& material, std::string_view keyword);

Result edit(Material& material, ShaderProperty::IndexGeneric<float>& property,
            std::string_view name = {});
Result edit(Material& material, ShaderProperty::IndexGeneric<float>& property,
            std::string_view name, float min, float max);
Result edit(Material& material, ShaderProperty::IndexGeneric<Color>& property,
            std::string_view name = {});
Result edit(Material& material, ShaderProperty::IndexGeneric<Vec4>& property,
            std::string_view name = {});

/// A texture is chosen among those the engine knows (the object field), or none.
Result edit(Material& material, ShaderProperty::IndexGeneric<std::shared_ptr<Texture>>& property,
            std::string_view name = {});
Result editTexture(Material& material, std::string_view name, std::string_view display = {});

}  // namespace krin

/// Base of the inspectors that are written for one shader's materials.
class KRIN_Inspector_Material {
 public:
  virtual ~KRIN_Inspector_Material() = default;

  /// True when the material changed.
  virtual bool Inspect(Material& material) = 0;

 protected:
  /// An editor would list the shader's properties here; the game has no such list.
  void DrawDefaultInspector() {}
};

}  // namespace morvaine
