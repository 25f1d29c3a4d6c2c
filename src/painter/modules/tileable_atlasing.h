#pragma once

// Tileable atlasing: one material samples several tileable textures packed as r x r tiles into
// one atlas. Each triangle carries the number of its tile in the third component of the first
// UV channel; painting moves the hit UV into that tile, and a CPU dab wraps around the tile's
// borders so the tile stays seamless. Tile k lies in column k mod r and row k div r, row 0 at
// v = 0.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "painter/core/camera_module_base.h"
#include "painter/modules/atlas_records.h"
#include "painter/painting/component_module_base.h"

namespace morvaine {

class Material;
class Mesh;

namespace AtlasingExtensions {

bool IsAtlased(TintwrightPainter* painter);
bool IsAtlased(const Material* material, const ShaderProperty::TextureValue* property);
bool IsAtlased(const Material* material, std::string_view propertyName);
bool IsAtlased(const Material* material);
bool IsProjected(TintwrightPainter* painter);
/// True when no field of the list holds the texture (the form the atlas search relies on).
bool Contains(const std::vector<std::shared_ptr<AtlasTextureField>>& fields,
              const Texture2D* texture);

}  // namespace AtlasingExtensions

class TileableAtlasingCameraModule final : public CameraModuleBase,
                                           public IPainterManagerModuleBrush,
                                           public IMeshToolPlugin {
 public:
  ~TileableAtlasingCameraModule() override;

  static inline TileableAtlasingCameraModule* inst = nullptr;

  std::string NameForDisplayKRIN() const override { return "Tilable Atlasing"; }
  void Enable() override { inst = this; }

  bool IsA3DBrush(TintwrightPainter& painter, Brush& brush, bool& overrideOther) override;
  void PaintRenderTextureUvSpace(PaintCommand::UV& command) override { (void)command; }
  void PaintPixelsInRam(PaintCommand::UV& command) override;
  std::shared_ptr<Shader> GetPreviewShader(TintwrightPainter&) override { return nullptr; }
  std::shared_ptr<Shader> GetBrushShaderDoubleBuffer(TintwrightPainter&) override {
    return nullptr;
  }
  std::shared_ptr<Shader> GetBrushShaderSingleBuffer(TintwrightPainter&) override {
    return nullptr;
  }
  bool IsEnabledFor(TintwrightPainter* painter, TextureMeta* meta, Brush& brush) override;
  bool BrushConfigKRIN(Brush& brush) override {
    (void)brush;
    return false;
  }
  bool MeshToolInspection(MeshToolBase* currentTool) override;
  /// Puts an edge on every line between neighbouring triangles of different tiles at the channel.
  static void AutoEdge(PainterMesh::EditableMesh& mesh, int channel);

  CfgEncoder Encode() override;
  using CameraModuleBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  std::vector<std::shared_ptr<AtlasTextureCreator>> atlases;
  std::vector<std::shared_ptr<MaterialAtlases>> atlasedMaterials;
  int inspectedAtlas = -1;
  int InspectedItems = -1;
};

class TileableAtlasingComponentModule final : public ComponentModuleBase {
 public:
  bool OffsetAndTileUv(const RaycastHit& hit, Vec2& uv) override;
  /// The CPU dab of the command, kept inside the tile; false when the painter is not atlased.
  bool PaintTexture2D(PaintCommand::UV& command);
  void BeforeGpuStroke(PaintCommand::ForPainterComponent& command) override;
  void AfterGpuStroke(PaintCommand::ForPainterComponent& command) override;
  void Update_Brush_Parameters_For_Preview_Shader() override;
  bool BrushConfigKRIN() override;
  /// (tile column, tile row).
  Vec2 GetAtlasedSection() const;

  /// Puts back what atlasing replaced, as far as it was recorded.
  void UndoAtlasing();

  CfgEncoder Encode() override;
  using ComponentModuleBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::vector<std::shared_ptr<Material>> preAtlasingMaterials;
  std::shared_ptr<Mesh> preAtlasingMesh;
  std::string preAtlasingSavedMesh;
  int _inAtlasIndex = 0;
  int atlasRows = 1;

  static inline Vec2Int atlasSector{0, 0};
  static inline int sectorSize = 1;
};

}  // namespace morvaine
