#pragma once

// Component modules of a painter component on a terrain: they offer the terrain's alpha maps,
// layer textures, height texture and light texture as paintable properties, hand the right one to
// the painter, take a painted one back onto the terrain, and publish the terrain's layout to
// shaders.

#include <optional>
#include <string_view>

#include "painter/painting/component_module_base.h"

namespace morvaine {

class MergingTerrainController;
class Terrain;
class Texture;

/// The index a tagged terrain property carries at the front of its name: the whole run of digits,
/// so that layer 10 is not taken for layer 1. None without leading digits or when it overflows.
std::optional<int> TerrainPropertyIndex(std::string_view propertyName);

/// The alpha maps ("control" textures) of the terrain.
class TerrainControlModule final : public ComponentModuleBase {
 public:
  static constexpr std::string_view tag = "TerCol";
  std::string_view ClassTag() const override { return tag; }

  bool GetTexture(const ShaderProperty::TextureValue& field,
                  std::shared_ptr<Texture>& texture) override;
  void OnComponentDirty() override;
  bool SetTextureOnMaterial(const ShaderProperty::TextureValue& field, TextureMeta* id) override;
  bool UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) override;
  void GetNonMaterialTextureNames(std::vector<ShaderProperty::TextureValue>& dest) override;
};

/// The painter component's height texture of the terrain.
class TerrainHeightModule final : public ComponentModuleBase {
 public:
  static constexpr std::string_view tag = "TerHeight";
  std::string_view ClassTag() const override { return tag; }

  static bool CorrectField(const ShaderProperty::TextureValue& field);
  static bool CorrectField(const ShaderProperty::TextureValue& field, TintwrightPainter* painter);

  bool GetTexture(const ShaderProperty::TextureValue& field,
                  std::shared_ptr<Texture>& texture) override;
  void OnComponentDirty() override;
  bool SetTextureOnMaterial(const ShaderProperty::TextureValue& field, TextureMeta* id) override;
  bool UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) override;
  void GetNonMaterialTextureNames(std::vector<ShaderProperty::TextureValue>& dest) override;
};

/// The light texture held by the terrain's merging controller.
class TerrainLightModule final : public ComponentModuleBase {
 public:
  static constexpr std::string_view tag = "TerLight";
  std::string_view ClassTag() const override { return tag; }

  void FindMergingTerrain(TintwrightPainter* painter);

  bool GetTexture(const ShaderProperty::TextureValue& field,
                  std::shared_ptr<Texture>& texture) override;
  void OnComponentDirty() override;
  bool SetTextureOnMaterial(const ShaderProperty::TextureValue& field, TextureMeta* id) override;
  bool UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) override;
  void GetNonMaterialTextureNames(std::vector<ShaderProperty::TextureValue>& dest) override;
  bool BrushConfigKRIN() override;

  Ref<MergingTerrainController> mergingTerrain;
};

/// The diffuse textures of the terrain's layers.
class TerrainSplatTextureModule final : public ComponentModuleBase {
 public:
  static constexpr std::string_view tag = "TerSplat";
  std::string_view ClassTag() const override { return tag; }

  static void SetSplashPrototypeTexture(Terrain* terrain, std::shared_ptr<Texture> texture,
                                        int index);

  bool GetTexture(const ShaderProperty::TextureValue& field,
                  std::shared_ptr<Texture>& texture) override;
  bool SetTextureOnMaterial(const ShaderProperty::TextureValue& field, TextureMeta* id) override;
  bool UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) override;
  void GetNonMaterialTextureNames(std::vector<ShaderProperty::TextureValue>& dest) override;
};

}  // namespace morvaine
