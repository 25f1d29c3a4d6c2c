#pragma once

// A volume: a 3D grid of colour cells kept in a square 2D texture, so that shaders sample colour
// by world position without 3D textures. The texture holds h x h horizontal slices of S x S
// cells (S = width / h); slice n sits in tile column n mod h and tile row n / h. The grid's x and
// z are centred on the object and its y starts there.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "painter/core/painter_system.h"
#include "painter/painting/component_module_base.h"
#include "shader_properties/shader_property.h"
#include "shader_properties/texture_value.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Material;
class Texture;

class VolumeTexture final : public PainterSystemComponent, public IGotName {
 public:
  /// The enabled volumes, in enabling order.
  static std::vector<Ref<VolumeTexture>>& all();
  /// The width used when the volume has no texture and there is no texture pool.
  static inline int _tmpWidth = 1024;

  std::shared_ptr<TextureMeta> ImageMeta() const;
  void SetImageMeta(const std::shared_ptr<TextureMeta>& meta);
  const std::shared_ptr<morvaine::Texture>& Texture() const { return _texture; }
  void SetTexture(std::shared_ptr<morvaine::Texture> texture);

  /// The property named after the object; the three handles are made on first use and dropped
  /// when the object is renamed.
  ShaderProperty::TextureValue& TextureInShaderProperty();
  ShaderProperty::VectorValue& SlicesShadeProperty();
  ShaderProperty::VectorValue& PositionAndScaleProperty();

  /// The position snapped down to chunks of `changePositionOnOffset` cells, and 1 / size.
  Vec4 PosSize4Shader();
  /// (h, a / 2, 1 / a, 1 / h) with a = (W - 2h) / h.
  Vec4 Slices4Shader() const;
  int Width() const;
  int Height() const { return hSlices * hSlices; }
  int TextureWidth() const;
  bool NeedsToManageMaterials() const { return true; }

  bool AddIfNew(TintwrightPainter& painter);
  bool AddIfNew(const std::shared_ptr<Material>& material);
  void UpdateImageMeta();
  void UpdateMaterials();
  void OnBecomeActive() {}
  bool DrawGizmosOnPainter(TintwrightPainter&) { return false; }
  static void VolumeDocumentation();

  std::string NameForKRIN() const override;
  /// Renames the object, and so the property that materials receive the texture through.
  void SetNameForKRIN(std::string name) override;
  bool Inspect() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  bool setForGlobal = false;
  int changePositionOnOffset = 32;
  int hSlices = 1;
  float size = 1;
  std::vector<std::shared_ptr<Material>> materials;
  bool _searchedForPainter = false;
  Ref<TintwrightPainter> _painter;
  int inspectedElement = -1;
  int inspectedMaterial = -1;

 private:
  void DropPropertyHandles();

  std::shared_ptr<morvaine::Texture> _texture;
  std::unique_ptr<ShaderProperty::TextureValue> _textureInShaderr;
  std::unique_ptr<ShaderProperty::VectorValue> _slicesInShader;
  std::unique_ptr<ShaderProperty::VectorValue> _positionNsizeInShader;
  Vec3 _previousWorldPosition{0, 0, 0};
  std::shared_ptr<morvaine::Texture> _previousTarget;
};

/// Exposes the volume on the painter component's object as one of its texture properties.
class VolumeTextureComponentModule final : public ComponentModuleBase {
 public:
  static constexpr std::string_view tag = "VolTexM";
  std::string_view ClassTag() const override { return tag; }

  /// The assigned volume; when the stored text said one was assigned, the volume on the
  /// painter's object is taken on this first use.
  VolumeTexture* Volume();

  bool GetTexture(const ShaderProperty::TextureValue& field,
                  std::shared_ptr<morvaine::Texture>& texture) override;
  bool SetTextureOnMaterial(const ShaderProperty::TextureValue& field, TextureMeta* id) override;
  bool UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) override;
  void GetNonMaterialTextureNames(std::vector<ShaderProperty::TextureValue>& dest) override;
  bool Inspect() override;

  CfgEncoder Encode() override;
  using ComponentModuleBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  Ref<VolumeTexture> volumeTexture;
  bool expectingAVolume = false;
};

namespace VolumeEditingExtensions {

/// (width / slices, slices x slices, width / slices).
glm::ivec3 VolumeSize(const morvaine::Texture& texture, int slices);
void SetVolumeTexture(const std::vector<std::shared_ptr<Material>>& materials,
                      VolumeTexture* volume);
VolumeTexture* GetVolumeTextureData(const std::shared_ptr<morvaine::Texture>& texture);
/// The volume whose texture is this record's; null while no volume painting module was enabled.
VolumeTexture* GetVolumeTextureData(TextureMeta* meta);

}  // namespace VolumeEditingExtensions

}  // namespace morvaine
