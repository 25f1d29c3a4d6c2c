#pragma once

// The painter's record of one material: the texture property selected for painting, whether the
// preview shader shows on it, the texture properties listed for it, and where the shared painting
// buffer was last put onto it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "painter/core/painter_system.h"
#include "shader_properties/texture_value.h"

namespace morvaine {

class TextureMeta;
class TintwrightPainter;

class MaterialMeta : public PainterSystemKeepUnrecognizedCfg,
                     public IGotDisplayName,
                     public IKRIN_ListInspect {
 public:
  MaterialMeta() = default;
  explicit MaterialMeta(std::shared_ptr<Material> material) : material(std::move(material)) {}

  std::shared_ptr<Material> material;
  /// Index of the selected texture property.
  int selectedTexture = 0;
  bool usePreviewShader = false;
  /// Read by the mesh editor when it merges submeshes.
  bool colorToVertexColorOnMerge = false;
  /// Not stored.
  bool selectedForMerge = false;
  std::vector<std::shared_ptr<ShaderProperty::TextureValue>> materialsTextureFields;
  /// The property and the painter that last received the shared painting buffer.
  std::shared_ptr<ShaderProperty::TextureValue> bufferParameterTarget;
  Ref<TintwrightPainter> painterTarget;

  /// Puts the record's current texture back where the buffer was, while that painter lives.
  void SetTextureOnLastTarget(TextureMeta& record);

  CfgEncoder Encode() override;
  using PainterSystemKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// "Error" without a material.
  std::string NameForDisplayKRIN() const override;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  bool Inspect() override;
};

}  // namespace morvaine
