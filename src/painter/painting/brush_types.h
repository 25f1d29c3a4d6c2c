#pragma once

// The shapes of a stroke segment, and how each reaches its target: on the CPU by stepping along the
// segment and blitting into the record's pixels, on the GPU by drawing a brush mesh in the painter
// camera's plane or by drawing the painted object itself from world positions. The registry's order
// is stored in brushes: Normal 0, Decal 1, Lazy 2, Sphere 3, Pixel 4.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "inspector_gui/messages.h"
#include "painter/core/painter_system.h"
#include "painter/core/volumetric_decal.h"
#include "shader_properties/shader_property.h"
#include "shader_properties/texture_value.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Brush;
class PainterCamera;
class RenderTexture;
class Stroke;
class TextureMeta;
class Transform;

namespace PaintCommand {
class UV;
class WorldSpace;
}  // namespace PaintCommand

namespace BrushTypes {

class Base : public PainterSystem, public IEditorDropdown, public IKRIN, public IGotDisplayName {
 public:
  Base();
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;
  ~Base() override = default;

  /// The registry, built on first use.
  static const std::vector<Base*>& AllTypes();

  /// The position in the registry.
  int index;

  /// Empty for none.
  virtual std::string_view ShaderKeyword(bool /*texcoord2*/) const { return {}; }
  virtual bool SupportedByTex2D() const { return false; }
  virtual bool SupportedByRenderTexturePair() const { return true; }
  virtual bool SupportedBySingleBuffer() const { return true; }
  virtual bool IsAWorldSpaceBrush() const { return false; }
  virtual bool SupportsAlphaBufferPainting() const { return true; }
  virtual bool IsPixelPerfect() const { return false; }
  virtual bool IsUsingDecals() const { return false; }
  /// When false, the painter component paints nothing in the press frame of a GPU target.
  virtual bool StartPaintingTheMomentMouseIsDown() const { return true; }
  virtual bool SupportedForTerrainRt() const { return true; }
  /// Strokes come from the editing grid rather than the pointer ray.
  virtual bool NeedsGrid() const { return false; }
  std::string NameForDisplayKRIN() const override;
  virtual std::string ToolTip() const;
  /// Whether the inspector lists the type for the inspected painter and brush.
  bool ShowInDropdown() const override;
  /// The mask options of a GPU brush.
  bool Inspect() override;
  /// Sets the type's own brush globals; called whenever the painter camera pushes the brush.
  virtual void OnShaderBrushUpdate(Brush& /*brush*/) {}
  virtual void PaintPixelsInRam(PaintCommand::UV& command);
  virtual void PaintRenderTextureInWorldSpace(PaintCommand::WorldSpace& /*command*/) {}
  virtual void PaintRenderTextureUvSpace(PaintCommand::UV& command);
  /// The common end of a GPU segment.
  virtual void AfterStroke(PaintCommand::UV& command);

  /// Switches every type's keyword off, then this one's on.
  void SetKeyword(bool texcoord2) const;
  Base& AsBase() { return *this; }

  /// The painter camera's plane position of a texture coordinate: 0..1 spans -128..128.
  static Vec2 UvToPosition(const Vec2& uv);
  /// The common start of a GPU segment.
  static void BeforeStroke(PaintCommand::UV& command);

 protected:
  /// The key of the type's name and description in the painter's message table.
  virtual MsgPainter Translation() const { return MsgPainter::Unnamed; }

  /// What a GPU segment in texture space paints with.
  struct GpuSegment {
    PainterCamera& camera;
    Transform& brushTransform;
  };
  /// The painter camera and its brush after `BeforeStroke`, or none (and nothing done) when
  /// either is missing.
  static std::optional<GpuSegment> BeginGpuSegment(PaintCommand::UV& command);
  /// For a dab or a line along the segment: a segment that crosses a seam starts at its end, and
  /// the stroke's alpha portion and segment go to the shaders.
  static void PrepareUvSegment(PainterCamera& camera, PaintCommand::UV& command);

 private:
  static inline int _typesCount = 0;
};

/// The round brush in texture space: a long mesh along each segment.
class Normal final : public Base {
 public:
  static Normal& Inst();

  std::string_view ShaderKeyword(bool) const override { return "BRUSH_2D"; }
  bool SupportedByTex2D() const override { return true; }

  /// One dot at a texture coordinate of a render texture.
  static void Paint(const Vec2& uv, Brush& brush,
                    const std::shared_ptr<RenderTexture>& renderTexture);
  /// The stroke's segment on the render texture.
  static void Paint(const std::shared_ptr<RenderTexture>& renderTexture, Brush& brush,
                    Stroke& stroke);

 protected:
  MsgPainter Translation() const override;

 private:
  friend const std::vector<Base*>& Base::AllTypes();
  Normal() = default;
};

/// Stamps a volumetric decal into the shared buffer pair.
class Decal final : public Base {
 public:
  enum class RotationMethod : int { Constant = 0, Random = 1, FaceStrokeDirection = 2 };

  static Decal& Inst();

  std::string_view ShaderKeyword(bool) const override { return "BRUSH_DECAL"; }
  bool SupportedBySingleBuffer() const override { return false; }
  bool SupportsAlphaBufferPainting() const override { return false; }
  bool IsUsingDecals() const override { return true; }
  bool SupportedForTerrainRt() const override { return false; }
  void OnShaderBrushUpdate(Brush& brush) override;
  void PaintRenderTextureUvSpace(PaintCommand::UV& command) override;
  void AfterStroke(PaintCommand::UV& command) override;
  bool Inspect() override;

  /// The last texture position of the stroke-direction rotation; kept across strokes.
  Vec2 _previousUv{};

 protected:
  MsgPainter Translation() const override;

 private:
  friend const std::vector<Base*>& Base::AllTypes();
  Decal() = default;

  ShaderProperty::TextureValue _decalHeightProperty{"_VolDecalHeight"};
  ShaderProperty::TextureValue _decalOverlayProperty{"_VolDecalOverlay"};
  ShaderProperty::VectorValue _decalParametersProperty{"_DecalParameters"};
};

MORVAINE_ENUM_NAMES(Decal::RotationMethod, Constant, Random, FaceStrokeDirection);

/// A smoothed line that trails the pointer by about one brush diameter, drawn as a joined streak.
class Lazy final : public Base {
 public:
  static Lazy& Inst();

  std::string_view ShaderKeyword(bool) const override { return "BRUSH_2D"; }
  bool StartPaintingTheMomentMouseIsDown() const override { return false; }
  void PaintRenderTextureUvSpace(PaintCommand::UV& command) override;

  /// Reset on each stroke's first painted segment.
  float _lazySpeedDynamic = 1;
  float _lazyAngleSmoothed = 1;
  Vec2 previousDirectionLazy{};

 protected:
  MsgPainter Translation() const override;

 private:
  friend const std::vector<Base*>& Base::AllTypes();
  Lazy() = default;
};

/// Paints from world positions by drawing the painted object itself.
class Sphere final : public Base {
 public:
  static Sphere& Inst();

  std::string_view ShaderKeyword(bool texcoord2) const override {
    return texcoord2 ? "BRUSH_3D_TEXCOORD2" : "BRUSH_3D";
  }
  bool IsAWorldSpaceBrush() const override { return true; }
  bool SupportsAlphaBufferPainting() const override { return true; }
  bool SupportedForTerrainRt() const override { return false; }
  bool NeedsGrid() const override;
  void PaintRenderTextureInWorldSpace(PaintCommand::WorldSpace& command) override;
  bool Inspect() override;

  static void PrepareSphereBrush(PaintCommand::WorldSpace& command);
  /// World-space painting outside the dispatch.
  static void Paint(PaintCommand::WorldSpace& command);
  static void PaintAtlased(PaintCommand::WorldSpace& command, int texturesInAtlasRow);

 protected:
  MsgPainter Translation() const override;

 private:
  friend const std::vector<Base*>& Base::AllTypes();
  Sphere() = default;
};

/// The size, in the record's texels, that a texture-space brush paints with on the GPU: its own,
/// but never under `leastTexels` texels of the render target that the record paints into. A dab
/// thinner than a texel covers no texel's centre and paints nothing, which the CPU's never does;
/// and a texture larger than the painting buffers makes even a brush of many of its texels that
/// thin. An upright square of one texel holds a centre wherever it lies; a turned strip needs half
/// a texel more. Without a record, the brush's own size.
float GpuDabSize(const Brush& brush, TextureMeta* record, float leastTexels = 1.5f);

/// Square dabs of whole texels.
class Pixel final : public Base {
 public:
  static Pixel& Inst();

  std::string_view ShaderKeyword(bool) const override { return "BRUSH_SQUARE"; }
  bool SupportedByTex2D() const override { return true; }
  bool IsPixelPerfect() const override { return true; }
  void PaintRenderTextureUvSpace(PaintCommand::UV& command) override;

 protected:
  MsgPainter Translation() const override;

 private:
  friend const std::vector<Base*>& Base::AllTypes();
  Pixel() = default;
};

}  // namespace BrushTypes
}  // namespace morvaine
