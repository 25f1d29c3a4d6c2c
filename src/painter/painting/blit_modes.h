#pragma once

// How the brush colour is combined with the pixels under the brush. There is one fixed list of
// twelve modes; a brush stores two indexes into it, one for CPU targets and one for GPU targets.
// Their order is stored in brushes and in the configuration, so it never changes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "inspector_gui/messages.h"
#include "painter/core/painter_system.h"
#include "painter/painting/blit_functions.h"
#include "shader_properties/shader_property.h"
#include "utilities/interfaces.h"
#include "utilities/my_int_vec2.h"

namespace morvaine {

class Shader;
class Texture;

/// A shader that the user supplies for the custom blit mode, with what the mode reports of it.
class BlitModeCustom : public DataAsset, public virtual IKRIN {
 public:
  /// Its shader is set.
  bool AllSetUp() const { return shader != nullptr; }
  bool Inspect() override;

  bool selectSourceTexture = false;
  bool showColorSliders = true;
  bool usingWorldSpacePosition = false;
  /// Paints through the shared buffer pair; when false, into a texture's own render texture.
  bool doubleBuffer = false;
  /// Used for all four GPU passes.
  std::shared_ptr<Shader> shader;
  /// Source of the inspector's two test buttons.
  std::shared_ptr<Texture> sourceTexture;
};

namespace BlitModes {

class Base : public PainterSystem, public IEditorDropdown, public IGotDisplayName {
 public:
  explicit Base(int index) : index(index) {}
  ~Base() override = default;
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;

  /// Alpha, Add, Subtract, Copy, Min, Max, Blur, Bloom, SamplingOffset, Projector, Filler, Custom.
  static const std::vector<std::unique_ptr<Base>>& AllModes();

  /// The keyword that selects the mode in the brush shaders; empty for none.
  virtual std::string_view ShaderKeyword(const TextureMeta* meta) const;
  virtual std::vector<std::string> ShaderKeywords() const { return {}; }
  /// The preview's keywords.
  virtual void SetGlobalShaderParameters();
  /// The CPU blend; the transparent alpha blend for a transparent layer.
  virtual BlitFunctions::BlitModeFunction BlitFunctionTex2D(const TextureMeta& meta) const;
  virtual bool AllSetUp() const { return true; }
  virtual bool SupportedByTex2D() const { return true; }
  /// Through the pair of shared painting buffers.
  virtual bool SupportedByRenderTexturePair() const { return true; }
  /// Straight into a texture's own render texture.
  virtual bool SupportedBySingleBuffer() const { return true; }
  virtual bool SupportsAlphaBufferPainting() const { return true; }
  /// Reads the brush's selected source texture.
  virtual bool UsingSourceTexture() const { return false; }
  /// Whether the brush colour matters.
  virtual bool ShowColorSliders() const { return true; }
  /// Only world-space brush types may paint with it.
  virtual bool NeedsWorldSpacePosition() const { return false; }
  // The configuration's shaders of the four GPU passes; null when it lacks one.
  virtual std::shared_ptr<Shader> ShaderForDoubleBuffer() const;
  virtual std::shared_ptr<Shader> ShaderForSingleBuffer() const;
  virtual std::shared_ptr<Shader> ShaderForAlphaOutput() const;
  virtual std::shared_ptr<Shader> ShaderForAlphaBufferBlit() const;
  virtual MsgPainter Translation() const { return MsgPainter::Unnamed; }
  std::string NameForDisplayKRIN() const override;
  virtual std::string ToolTip() const;
  /// Whether the brush inspector offers the mode for what is inspected.
  bool ShowInDropdown() const override;
  /// The mode's own settings.
  virtual bool Inspect() { return false; }
  /// Called by the brush before every paint of a command.
  virtual void PrePaint(PaintCommand::UV& command);

  /// Switches every mode's keyword off and this one's on; returns this mode.
  Base& SetKeyword(const TextureMeta* meta);
  /// The brush-settings section of the inspected brush: the mode's own settings, then hardness,
  /// flow, size and source texture.
  bool Inspect(Brush& brush);

  const int index;
};

class Alpha final : public Base {
 public:
  using Base::Base;
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeAlpha; }
};

class Add final : public Base {
 public:
  using Base::Base;
  using Base::Inspect;
  static Add& Inst();
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  BlitFunctions::BlitModeFunction BlitFunctionTex2D(const TextureMeta&) const override;
  std::shared_ptr<Shader> ShaderForSingleBuffer() const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeAdd; }
  bool Inspect() override;
};

class Subtract final : public Base {
 public:
  using Base::Base;
  using Base::Inspect;
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  BlitFunctions::BlitModeFunction BlitFunctionTex2D(const TextureMeta&) const override;
  bool SupportedBySingleBuffer() const override { return false; }
  MsgPainter Translation() const override { return MsgPainter::BlitModeSubtract; }
  bool Inspect() override;
};

class Copy final : public Base {
 public:
  using Base::Base;
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  bool SupportedByTex2D() const override { return false; }
  bool UsingSourceTexture() const override { return true; }
  bool ShowColorSliders() const override { return false; }
  std::shared_ptr<Shader> ShaderForSingleBuffer() const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeCopy; }
};

/// What `Min` and `Max` share: a per-channel pick that only the CPU blits do.
class CpuOnly : public Base {
 public:
  using Base::Base;
  bool SupportedByRenderTexturePair() const final { return false; }
  bool SupportedBySingleBuffer() const final { return false; }
};

class Min final : public CpuOnly {
 public:
  using CpuOnly::CpuOnly;
  BlitFunctions::BlitModeFunction BlitFunctionTex2D(const TextureMeta&) const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeMin; }
};

class Max final : public CpuOnly {
 public:
  using CpuOnly::CpuOnly;
  BlitFunctions::BlitModeFunction BlitFunctionTex2D(const TextureMeta&) const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeMax; }
};

/// What `Blur` and `Bloom` share: both mix each pixel with its neighbours through the buffer pair,
/// with the blur shaders of the configuration and the brush's `blurAmount`.
class NeighbourMix : public Base {
 public:
  using Base::Base;
  using Base::Inspect;
  bool SupportedByTex2D() const final { return false; }
  bool SupportedBySingleBuffer() const final { return false; }
  bool ShowColorSliders() const final { return false; }
  std::shared_ptr<Shader> ShaderForDoubleBuffer() const final;
  std::shared_ptr<Shader> ShaderForAlphaBufferBlit() const final;
};

class Blur final : public NeighbourMix {
 public:
  using Base::Inspect;
  using NeighbourMix::NeighbourMix;
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeBlur; }
  bool Inspect() override;
};

class Bloom final : public NeighbourMix {
 public:
  using Base::Inspect;
  using NeighbourMix::NeighbourMix;
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeBloom; }
  bool Inspect() override;
};

/// "Pixel Reshape": the brush shader samples the texture at a displaced position, chosen from a
/// grid of cells, the sampling mask, whose size the configuration keeps.
class SamplingOffset final : public Base {
 public:
  enum class ColorSetMethod { MDownPosition = 0, MDownColor = 1, Manual = 2 };

  explicit SamplingOffset(int index);
  using Base::Inspect;
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  void SetGlobalShaderParameters() override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeOff; }
  void PrePaint(PaintCommand::UV& command) override;
  bool Inspect() override;

  /// Selects the cell under the texture position.
  void FromUv(Vec2 uv);
  /// Selects the cell that the colour's red and green displace `uv` into, each centred on 0.5.
  void FromColor(Brush& brush, Vec2 uv);
  /// Writes the default displacement mask into the record's pixels and applies them. A record on
  /// its GPU target is copied back first and returned after, so nothing painted there is lost.
  void GenerateDefault(TextureMeta& meta);

  /// The mask size of the configuration, (4, 4) without one.
  static MyIntVec2 MaskSize();

  static ShaderProperty::VectorValue& BRUSH_SAMPLING_DISPLACEMENT();

  MyIntVec2 currentPixel;
  ColorSetMethod method = ColorSetMethod::MDownPosition;

 private:
  ShaderProperty::VectorValue _pointedUvUnTiledProperty;
};

/// Paints a source texture as the depth projector sees it.
class Projector final : public Base {
 public:
  using Base::Base;
  using Base::Inspect;
  std::string_view ShaderKeyword(const TextureMeta*) const override;
  /// Only once a depth projector exists.
  bool AllSetUp() const override;
  void SetGlobalShaderParameters() override;
  bool SupportedByTex2D() const override { return false; }
  bool SupportedBySingleBuffer() const override { return false; }
  bool UsingSourceTexture() const override { return true; }
  bool NeedsWorldSpacePosition() const override { return true; }
  std::shared_ptr<Shader> ShaderForDoubleBuffer() const override;
  std::shared_ptr<Shader> ShaderForAlphaOutput() const override;
  std::shared_ptr<Shader> ShaderForAlphaBufferBlit() const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeProjector; }
  bool Inspect() override;
};

/// "Ink Filler": spreads colour over what was painted without crossing black lines.
class Filler final : public Base {
 public:
  using Base::Base;
  using Base::Inspect;
  bool SupportedByTex2D() const override { return false; }
  bool SupportedBySingleBuffer() const override { return false; }
  bool SupportsAlphaBufferPainting() const override { return false; }
  std::shared_ptr<Shader> ShaderForDoubleBuffer() const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeFiller; }
  bool Inspect() override;
};

/// Paints with the shader of the configuration's selected `BlitModeCustom`. Without one it reports
/// the buffer pair and the single buffer, nothing else, and no shader.
class Custom final : public Base {
 public:
  using Base::Base;
  using Base::Inspect;
  /// The configuration's selected asset, or null when the index is outside its list.
  static BlitModeCustom* CustomCfg();
  /// An asset is selected and has its shader.
  static bool IsBlitReady();

  bool SupportedByTex2D() const override { return false; }
  bool SupportedByRenderTexturePair() const override;
  bool SupportedBySingleBuffer() const override;
  bool SupportsAlphaBufferPainting() const override { return false; }
  bool UsingSourceTexture() const override;
  bool ShowColorSliders() const override;
  bool NeedsWorldSpacePosition() const override;
  std::shared_ptr<Shader> ShaderForDoubleBuffer() const override;
  std::shared_ptr<Shader> ShaderForSingleBuffer() const override;
  std::shared_ptr<Shader> ShaderForAlphaOutput() const override;
  std::shared_ptr<Shader> ShaderForAlphaBufferBlit() const override;
  MsgPainter Translation() const override { return MsgPainter::BlitModeCustom; }
  bool ShowInDropdown() const override { return true; }
  bool Inspect() override;

  bool _showConfig = false;
};

/// The mode at a stored index, or null outside the list.
Base* ByIndex(int index);

}  // namespace BlitModes
}  // namespace morvaine
