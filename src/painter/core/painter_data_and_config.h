#pragma once

// The painter configuration: one data asset, usually the resource "Painter_Data". It holds the
// shaders of every brush, copy and preview, the global brush, the texture and material records,
// brush masks, source textures, decals, palettes, mesh packaging profiles, folder names, mesh-tool
// settings and the painter's options. It keeps its state as Cfg text in its own field: decoded
// when the painter camera is enabled, written back when it closes. No file is written.
//
// The Cfg text (`Encode`, `Decode`) and the enable and close steps reach the brush, the modules,
// the mesh model and the tools, so their bodies sit with the painter's wiring.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "serialisation/cfg/cfg_references_holder.h"
#include "shader_properties/texture_value.h"
#include "utilities/loop_lock.h"
#include "utilities/my_int_vec2.h"

namespace morvaine {

class BlitModeCustom;
class Brush;
class ColorScheme;
class Material;
class MaterialMeta;
class MeshToolBase;
class Shader;
class Texture;
class TextureMeta;
class TintwrightPainter;

namespace BrushTypes {
class VolumetricDecal;
}  // namespace BrushTypes

namespace PainterMesh {
class MeshPackagingProfile;
}  // namespace PainterMesh

class PainterDataAndConfig final : public CfgReferencesHolder, public virtual IKeepMyCfg {
 public:
  /// The resource folder of the painter's templates.
  static constexpr std::string_view TEMPLATES_RESOURCE_FOLDER = "Painter";
  static constexpr std::string_view PainterCameraName = "PainterCamera";
  static constexpr std::string_view ToolName = "Tintwright Painter";
  /// The configuration asset's resource name.
  static constexpr std::string_view ResourceName = "Painter_Data";
  /// The resource folder of the mesh packaging profiles' texts.
  static constexpr std::string_view MeshProfilesFolder = "Mesh Profiles";
  static constexpr int TexSizesRange = 11;
  static constexpr int MinPowerOfSize = 2;

  explicit PainterDataAndConfig(std::string name = std::string(ResourceName));
  ~PainterDataAndConfig() override;

  // --- Enable and close
  // ---------------------------------------------------------------------------

  /// Restores the configuration from its own text; makes a brush and the packaging profiles when
  /// they are missing.
  void ManagedEnable();
  /// Writes the tools' settings and the configuration's text into the asset's fields.
  void ManagedDisable();

  std::string ConfigStd() const override { return stdData; }
  void SetConfigStd(std::string text) override { stdData = std::move(text); }
  CfgEncoder Encode() override;
  using CfgReferencesHolder::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  // --- Lookups
  // ------------------------------------------------------------------------------------

  /// The record of a material, made when there is none; null for a missing material. A record
  /// found beyond the fourth place moves to the front.
  std::shared_ptr<MaterialMeta> GetMaterialDataFor(const std::shared_ptr<Material>& material);
  /// The profile of exactly that name, else the first.
  PainterMesh::MeshPackagingProfile* GetMeshPackagingProfile(std::string_view name);
  /// Five profiles read from the "Mesh Profiles" texts, in their fixed order.
  void ResetMeshPackagingProfiles();
  /// The selected mesh tool, after clamping `meshTool` to the tool list; null without tools.
  MeshToolBase* MeshTool();

  /// "4" to "4096".
  static const std::vector<std::string>& NewTextureSizeOptions();
  static constexpr int SizeIndexToSize(int index) { return 1 << (index + MinPowerOfSize); }
  int SelectedWidthForNewTexture() const { return SizeIndexToSize(selectedWidthIndex); }
  int SelectedHeightForNewTexture() const { return SizeIndexToSize(selectedHeightIndex); }

  /// The strokes of a recording file in `vectorsFolderName`, read once and then served from the
  /// cache. A name that would leave the folder reads nothing.
  std::vector<std::string> StrokeRecordingsFromFile(std::string_view fileName);
  /// Whether a save name stays a plain file name inside its folder.
  static bool IsSafeFileName(std::string_view fileName);

  static TintwrightPainter* Painter();
  /// The channel copy shader for channel 0..3, else null.
  std::shared_ptr<Shader> GetShaderToWriteInto(int channel) const;

  bool Inspect() override;
  bool InspectLists();
  bool InspectColorSchemes();

  // --- Fields
  // -------------------------------------------------------------------------------------

  std::int32_t tintwrightPainterLayer = 30;
  bool isLineraColorSpace = false;
  static inline bool toolEnabled = false;
  std::vector<std::shared_ptr<BlitModeCustom>> customBlitModes;
  std::int32_t selectedCustomBlitMode = 0;
  std::shared_ptr<Material> defaultMaterial;
  bool dontIncludeShaderInBuild = false;
  std::vector<std::shared_ptr<Shader>> shadersToBuldWith;

  std::shared_ptr<Shader> additiveAlphaOutput;
  std::shared_ptr<Shader> additiveAlphaAndUVOutput;
  std::shared_ptr<Shader> multishadeBufferBlit;
  std::shared_ptr<Shader> blurAndSmudgeBufferBlit;
  std::shared_ptr<Shader> projectorBrushBufferBlit;
  std::shared_ptr<Shader> brushBlit;
  std::shared_ptr<Shader> brushAdd;
  std::shared_ptr<Shader> brushCopy;
  std::shared_ptr<Shader> pixPerfectCopy;
  std::shared_ptr<Shader> brushBufferCopy;
  std::shared_ptr<Shader> brushBlitSmoothed;
  std::shared_ptr<Shader> brushDoubleBuffer;
  std::shared_ptr<Shader> brushDoubleBufferProjector;
  std::shared_ptr<Shader> brushBlurAndSmudge;
  std::shared_ptr<Shader> inkColorSpread;
  std::shared_ptr<Shader> bufferColorFill;
  std::shared_ptr<Shader> bufferCopyR;
  std::shared_ptr<Shader> bufferCopyG;
  std::shared_ptr<Shader> bufferCopyB;
  std::shared_ptr<Shader> bufferCopyA;
  std::shared_ptr<Shader> bufferBlendRGB;
  std::shared_ptr<Shader> bufferCopyDownscaleX4;
  std::shared_ptr<Shader> bufferCopyDownscaleX8;
  std::shared_ptr<Shader> bufferCopyDownscaleX16_Approx;
  std::shared_ptr<Shader> bufferCopyDownscaleX32_Approx;
  std::shared_ptr<Shader> bufferCopyDownscaleX64_Approx;
  std::shared_ptr<Shader> rayTraceOutput;
  std::shared_ptr<Shader> previewMesh;
  std::shared_ptr<Shader> previewBrush;
  std::shared_ptr<Shader> previewTerrain;

  std::vector<std::string> tintwrightSavedTextures;
  std::vector<std::shared_ptr<TextureMeta>> imgMetas;
  std::vector<std::shared_ptr<MaterialMeta>> matMetas;
  bool showRecentTextures = false;
  bool showColorSchemes = false;
  std::unordered_map<ShaderProperty::TextureValue, std::vector<std::shared_ptr<TextureMeta>>>
      recentTextures;
  std::vector<std::shared_ptr<Texture>> sourceTextures;
  std::vector<std::shared_ptr<Texture>> masks;
  std::vector<std::shared_ptr<BrushTypes::VolumetricDecal>> decals;
  std::vector<std::shared_ptr<PainterMesh::MeshPackagingProfile>> meshPackagingSolutions;
  std::vector<std::shared_ptr<ColorScheme>> colorSchemes;
  std::int32_t selectedColorScheme = 0;
  std::int32_t inspectedColorScheme = -1;
  bool showUrlField = false;
  std::int32_t meshTool = 0;
  float bevelDetectionSensitivity = 6;
  std::string meshToolsStd;
  bool saveMeshUndos = false;
  bool makeVerticesUniqueOnEdgeColoring = false;
  bool snapToGrid = false;
  bool newVerticesUnique = false;
  bool pixelPerfectMeshEditing = false;
  std::int32_t gridSize = 1;
  bool newVerticesSmooth = true;
  bool useGridForBrush = false;
  bool showVolumeDetailsInPainter = false;
  std::string materialsFolderName = "Materials";
  std::string texturesFolderName = "Textures";
  std::string meshesFolderName = "Models";
  std::string vectorsFolderName = "Vectors";
  std::string atlasFolderName = "Atlases";
  bool enablePainterUIonPlay = false;
  /// The global brush, made at enabling when missing.
  std::shared_ptr<morvaine::Brush> Brush;
  bool showColorSliders = true;
  bool disableNonMeshColliderInPlayMode = false;
  bool moreOptions = false;
  bool allowExclusiveRenderTextures = false;
  bool showConfig = false;
  bool showTeachingNotifications = false;
  bool previewAlphaChanel = false;
  MyIntVec2 samplingMaskSize{0, 0};
  bool useDepthForProjector = false;
  bool useFloatForScalingBuffers = false;
  bool newTextureIsColor = true;
  Color newTextureClearColor{0, 0, 0, 1};
  Color newTextureClearNonColorValue{0.5f, 0.5f, 0.5f, 0.5f};
  std::int32_t selectedWidthIndex = 4;
  std::int32_t selectedHeightIndex = 4;
  /// The size options, made on first use.
  static inline std::vector<std::string> _texSizes;
  std::vector<std::string> recordingNames;
  std::int32_t browsedRecord = 0;
  /// Recording files by name: their text, or nothing for a file that was missing.
  static std::map<std::string, std::string, std::less<>>& Recordings();
  std::string stdData;
  LoopLock _encodeDecodeLock;
  std::int32_t systemLanguage = -1;
  static inline bool hideDocumentation = false;
  int _inspectedImgData = -1;
  int _inspectedList = -1;
  int _inspectedMaterial = -1;
  int _inspectedDecal = -1;
  int _inspectedMeshPackSol = -1;
};

}  // namespace morvaine
