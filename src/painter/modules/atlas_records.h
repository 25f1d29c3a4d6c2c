#pragma once

// The records that the tileable-atlasing camera module keeps: the builder of one atlas texture
// from a texture or a colour per tile, one tile field of it, the record of an atlased material,
// and the mapping of one texture property of such a material to a builder.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "serialisation/cfg/abstract_keep_unrecognized_cfg.h"
#include "serialisation/cfg/list_meta_data.h"
#include "shader_properties/texture_value.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Material;
class PainterCamera;
class PainterDataAndConfig;
class Texture2D;
class TintwrightPainter;
class FieldAtlas;

/// One tile: a texture, or a plain colour when there is none.
class AtlasTextureField final : public AbstractKeepUnrecognizedCfg, public IKRIN_ListInspect {
 public:
  AtlasTextureField() = default;
  AtlasTextureField(std::shared_ptr<Texture2D> texture, Color color)
      : texture(std::move(texture)), color(color) {}

  CfgEncoder Encode() override;
  using AbstractKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool InspectInList(IInspectedList& list, int index, int& edited) override;
  bool Inspect() override { return false; }

  std::shared_ptr<Texture2D> texture;
  Color color{0, 0, 0, 1};
  bool used = true;
};

/// Builds one atlas texture of `_atlasSize` square from tiles of `_textureSize`.
class AtlasTextureCreator final : public AbstractKeepUnrecognizedCfg, public IGotName {
 public:
  AtlasTextureCreator();
  explicit AtlasTextureCreator(std::string name);

  /// Tiles along a side; 0 when the sizes make no tile.
  int Row() const;
  int TextureCount() const { return Row() * Row(); }
  static PainterDataAndConfig* Cfg();

  /// Appends grey fields until there is one for every tile; surplus fields stay.
  void AdjustListSize();
  void Init() { AdjustListSize(); }
  void AddTargets(const FieldAtlas& mapping, const ShaderProperty::TextureValue& property);
  /// Fills the tile in column x and row y of the atlas texture.
  void ColorToAtlas(Color color, int x, int y);
  /// Remakes the atlas texture's pixels from the fields; the caller applies them.
  void ReconstructAtlas();
  /// Makes the opposite borders of every tile equal at that mip level, mixing in linear space.
  static void SmoothBorders(Texture2D& atlas, int mipLevel, int atlasSize, int textureSize);
  void SmoothBorders(const std::shared_ptr<Texture2D>& atlas, int mipLevel);

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string newName) override { name = std::move(newName); }
  CfgEncoder Encode() override;
  using AbstractKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override { return false; }

  /// The largest atlas side the builder makes.
  static constexpr int MaxAtlasSize = 16384;

  int _atlasSize = 2048;
  int _textureSize = 512;
  bool _sRgb = true;
  std::string name;
  std::vector<std::shared_ptr<ShaderProperty::TextureValue>> targetFields;
  std::vector<std::string> atlasFields;
  std::vector<std::string> _srcFields;
  std::shared_ptr<Texture2D> aTexture;
  std::vector<std::shared_ptr<AtlasTextureField>> textures;
  ListMetaData _texturesMeta{"Textures", true, true, false, true, true, true, true, icon::Painter};
};

/// One texture property of an atlased material and the builder that feeds it.
class FieldAtlas final : public AbstractKeepUnrecognizedCfg {
 public:
  /// The camera module's builder at `atlasCreatorId`, or null outside their list.
  AtlasTextureCreator* AtlasCreator() const;
  static PainterCamera* TexMGMT();

  CfgEncoder Encode() override;
  using AbstractKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  std::string atlasedField;
  int originField = 0;
  int atlasCreatorId = 0;
  bool enabled = false;
  Color col{0, 0, 0, 0};

 private:
  bool _atlasEntered = false;
};

/// The record of one atlased material.
class MaterialAtlases final : public AbstractKeepUnrecognizedCfg, public IGotName {
 public:
  std::shared_ptr<Material> DestinationMaterial() const {
    return _atlasedMaterial ? _atlasedMaterial : originalMaterial;
  }
  void FindAtlas(int fieldIndex);
  void ConvertToAtlased(TintwrightPainter* painter) { (void)painter; }
  void OnChangeMaterial(TintwrightPainter* painter) { (void)painter; }

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string newName) override { name = std::move(newName); }
  CfgEncoder Encode() override;
  using AbstractKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  std::string name;
  std::shared_ptr<Material> originalMaterial;
  std::vector<std::shared_ptr<ShaderProperty::TextureValue>> originalTextures;
  std::shared_ptr<Material> _atlasedMaterial;
  std::vector<std::shared_ptr<FieldAtlas>> _fields;

  static inline MaterialAtlases* inspectedAtlas = nullptr;
};

}  // namespace morvaine
