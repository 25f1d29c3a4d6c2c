#pragma once

// Every setting that decides how a stroke is painted, and `Brush::Paint`, the one entry through
// which a segment reaches its target. The configuration holds the global brush, through which
// interactive painting, playback and the mesh editor's colour tool all work.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "painter/core/painter_system.h"
#include "painter/painting/brush_dynamics.h"
#include "painter/painting/brush_types.h"
#include "serialisation/cfg/element_data.h"
#include "serialisation/dynamic_range_float.h"
#include "utilities/color_mask.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Terrain;
class Texture;
class TextureMeta;
class TintwrightPainter;

namespace BlitModes {
class Base;
}  // namespace BlitModes

namespace PaintCommand {
class UV;
}  // namespace PaintCommand

/// How a source texture's colour combines with the brush colour.
enum class SourceTextureColorUsage : std::int32_t {
  Unchanged = 0,
  MultiplyByBrushColor = 1,
  ReplaceWithBrushColor = 2
};
MORVAINE_ENUM_NAMES(SourceTextureColorUsage, Unchanged, MultiplyByBrushColor,
                    ReplaceWithBrushColor);

class Brush : public PainterSystemCfg, public IKRIN {
 public:
  Brush();

  /// The inspector's "Brush Options" fold-out.
  static inline bool showAdvanced = false;
  /// The brush whose inspector is being drawn, for the brush types and blit modes to read.
  static inline Brush* _inspectedBrush = nullptr;

  // The choices for a target. An index outside its registry reads as the first entry.

  BrushTypes::Base& GetBrushType(bool cpu) const;
  /// For the record's target; without one, for `targetIsTex2D`.
  BrushTypes::Base& GetBrushType(const TextureMeta* textureMeta) const;
  BlitModes::Base& GetBlitMode(bool cpu) const;
  BlitModes::Base& GetBlitMode(const TextureMeta* textureMeta) const;
  int _brushType(bool cpu) const { return cpu ? _inCpuBrushType : _inGpuBrushType; }
  int BlitMode(bool cpu) const { return cpu ? _inCpuBlitMode : _inGpuBlitMode; }
  void SetBrushType(bool cpu, const BrushTypes::Base& type);
  void SetBlitMode(bool cpu, const BlitModes::Base& mode);
  bool IsCpu(const TextureMeta* textureMeta) const;
  /// Whether the brush type for that target paints in world space.
  bool Is3DBrush(const TextureMeta* textureMeta) const;
  /// Replaces a brush type or blit mode that the target cannot paint with the first that it can;
  /// `rtDoubleBuffer` tells the shared buffer pair from a render texture of the record's own.
  void SetSupportedFor(bool cpu, bool rtDoubleBuffer);

  void MaskSet(ColorMask flag, bool to);
  /// The 3D or 2D radius, never below 0.01.
  float Size(bool worldSpace) const;
  /// The square of the flow slider.
  float Flow() const;
  void SetFlow(float value);
  bool PaintingAllChannels() const;
  bool PaintingRGB() const;

  /// Paints one segment of the command on its record's target.
  void Paint(PaintCommand::UV& command);
  /// The settings that a recorded stroke needs, for the painter's current texture.
  CfgEncoder EncodeStrokeFor(TintwrightPainter& painter);

  /// Only the pointer dynamic, under "dyn".
  CfgEncoder Encode() override;
  using PainterSystemCfg::Decode;
  /// The dynamic, every key of the stroke header, and "Speed".
  bool Decode(std::string_view tag, std::string_view data) override;

  // The inspector.

  bool Inspect() override;
  bool Mode_Type_KRIN();
  bool Targets_KRIN();
  bool ColorSliders();
  bool ColorSliders_TintwrightPainter();
  static bool ChannelSlider(ColorChanel chan, morvaine::Color& col);
  bool ChannelSlider(ColorMask flag, morvaine::Color& col, const std::shared_ptr<Texture>& icon,
                     bool slider);
  /// The diffuse texture of the terrain's layer, or null.
  static std::shared_ptr<Texture> GetSplashPrototypeTexture(Terrain* terrain, int index);
  static bool InspectedIsCpuBrush();
  /// Whether the inspected painter is editing its mesh with the vertex-colour tool. Defined where
  /// the mesh editor is seen.
  static bool InspectedPaintsVertexColors();

  int _inGpuBrushType = 0;
  int _inCpuBrushType = 0;
  int _inGpuBlitMode = 0;
  int _inCpuBlitMode = 0;
  /// Which pair of choices applies when no record is given: true for the CPU's.
  bool targetIsTex2D = false;
  int selectedSourceTexture = 0;
  bool clampSourceTexture = false;
  bool ignoreSrcTextureTransparency = false;
  SourceTextureColorUsage srcColorUsage = SourceTextureColorUsage::Unchanged;
  bool useMask = false;
  int selectedSourceMask = 0;
  bool maskFromGreyscale = false;
  Vec2 maskOffset{};
  /// A new random mask offset after every released stroke.
  bool randomMaskOffset = false;
  bool flipMaskAlpha = false;
  float maskTiling = 1;
  /// The channels that painting changes.
  ColorMask mask = ColorMask::Color;
  /// Asks the focused painter component to refresh the preview's brush values.
  bool previewDirty = false;
  int selectedDecal = 0;
  /// Degrees.
  float decalAngle = 0;
  BrushTypes::Decal::RotationMethod rotationMethod = BrushTypes::Decal::RotationMethod::Constant;
  /// A decal on every segment while the button is held, not only at the press.
  bool decalContentious = false;
  /// Degrees added to the stroke's direction.
  float decalAngleModifier = 0;
  bool showBrushDynamics = false;
  /// The settings of the dynamic types that are not selected.
  ElementData brushDynamicsConfigs;
  std::shared_ptr<BrushDynamic::Base> brushDynamic;
  /// Edge sharpness for the brush shader.
  float hardness = 256;
  float blurAmount = 1;
  /// World units.
  float brush3DRadius = 16;
  /// Texels; for both targets the full width of the dab.
  /// The widest 2D brush that any texture offers, in pixels: half the largest texture's side. More
  /// would only make the CPU stamp loop, which wraps round the texture, run on.
  static constexpr float kMaxRadius2D = Bitmap::kMaxSide / 2.0f;
  float brush2DRadius = 16;
  /// GPU painting goes through the alpha buffer, so that opacity can stay below 1.
  bool useAlphaBuffer = false;
  /// 0.01 to 1.
  float alphaLimitForAlphaBuffer = 1;
  bool worldSpaceBrushPixelJitter = false;
  morvaine::Color Color{0, 1, 0, 1};
  BwUtils::DynamicRangeFloat _dFlow{0.1f, 4.5f, 3};
  /// Whether a brush plug-in's panel shows its size slider.
  bool showingSize = true;
};

}  // namespace morvaine
