#pragma once

// Component modules extend one painter component each: every component owns one module of each
// registered class, stored in its own text under "mdls". They answer for texture properties that
// the material does not hold (terrain layers, UI sprites, volumes, atlases), remap paint UVs and
// hear about GPU strokes. Questions go to the modules in list order, and the first true answer
// wins; notifications go to every module.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "painter/core/painter_system.h"
#include "serialisation/cfg/tagged_modules_list.h"
#include "shader_properties/texture_value.h"

namespace morvaine {

class Texture;
struct RaycastHit;

namespace PaintCommand {
class ForPainterComponent;
}

class ComponentModuleBase : public PainterSystemCfg,
                            public virtual IGotClassTag,
                            public virtual IKRIN {
 public:
  /// The owner's texture record while the owner is alive, else null.
  TextureMeta* ImgMeta() const;

  /// True when the module supplies the property's texture (which may be null).
  virtual bool GetTexture(const ShaderProperty::TextureValue& field,
                          std::shared_ptr<Texture>& texture) {
    (void)field;
    (void)texture;
    return false;
  }
  virtual void OnComponentDirty() {}
  /// True when the module took the texture, and the material is not to be touched.
  virtual bool SetTextureOnMaterial(const ShaderProperty::TextureValue& field, TextureMeta* id) {
    (void)field;
    (void)id;
    return false;
  }
  /// True when the module has set the record's tiling and offset.
  virtual bool UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) {
    (void)fieldName;
    return false;
  }
  /// Appends the properties that the module paints beside the material's.
  virtual void GetNonMaterialTextureNames(std::vector<ShaderProperty::TextureValue>& dest) {
    (void)dest;
  }
  /// True when the module gives the final UV of the hit.
  virtual bool OffsetAndTileUv(const RaycastHit& hit, Vec2& uv) {
    (void)hit;
    (void)uv;
    return false;
  }
  virtual void Update_Brush_Parameters_For_Preview_Shader() {}
  virtual void BeforeGpuStroke(PaintCommand::ForPainterComponent& command) { (void)command; }
  virtual void AfterGpuStroke(PaintCommand::ForPainterComponent& command) { (void)command; }
  virtual bool BrushConfigKRIN() { return false; }
  bool Inspect() override { return false; }

  CfgEncoder Encode() override { return {}; }
  using PainterSystemCfg::Decode;
  /// Takes and drops every record a subclass does not read.
  bool Decode(std::string_view, std::string_view) override { return true; }

  /// Set by the owner's module list when it fills in its modules.
  Ref<TintwrightPainter> painter;
};

}  // namespace morvaine
