#pragma once

// Paints volumes with the world-space sphere brush. As a brush plug-in it takes every stroke on a
// texture record that belongs to a volume: on the CPU cell by cell inside a sphere around the
// stroke point; on the GPU with a full-texture blit through the volume brush shader; or, with ray
// tracing, after the depth projector has shown what the surface sees, whose average becomes the
// brush colour.

#include <memory>

#include "painter/core/camera_module_base.h"
#include "painter/core/depth_projector_camera.h"
#include "painter/core/stroke.h"
#include "painter/painting/paint_command.h"
#include "shader_properties/shader_features.h"
#include "shader_properties/shader_property.h"

namespace morvaine {

class VolumeTexture;

namespace PaintCommand {
class UV;
}

class VolumePaintingCameraModule final : public CameraModuleBase,
                                         public IPainterManagerModuleComponentKRIN,
                                         public IPainterManagerModuleBrush,
                                         public IPainterManagerModuleGizmis,
                                         public IUseDepthProjector,
                                         public IUseReplacementCamera {
 public:
  static constexpr std::string_view tag = "VolumePntng";
  std::string_view ClassTag() const override { return tag; }

  static ShaderProperty::VectorValue& VOLUME_H_SLICES();
  static ShaderProperty::VectorValue& VOLUME_POSITION_N_SIZE();
  static ShaderProperty::VectorValue& VOLUME_H_SLICES_BRUSH();
  static ShaderProperty::VectorValue& VOLUME_POSITION_N_SIZE_BRUSH();
  /// "VOLUME_BRUSH_DYRECTION": (collision normal, smoothing).
  static ShaderProperty::VectorValue& VOLUME_BRUSH_DIRECTION();
  /// "_SMOOTHING".
  static ShaderProperty::ShaderKeyword& UseSmoothing();
  /// The module enabled last; volumes are recognised only while there is one.
  static inline VolumePaintingCameraModule* _inst = nullptr;
  static ProjectorCameraConfiguration& rayTraceCameraConfiguration();

  /// The largest 3D brush radius that CPU painting uses: 2.5% of the volume's width.
  static float BrushScaleMaxForCpu(const VolumeTexture& volume);

  std::string NameForDisplayKRIN() const override { return "Volume Painting"; }
  void Enable() override;
  void Disable() override;

  // Brush plug-in.
  bool IsA3DBrush(TintwrightPainter& painter, Brush& brush, bool& overrideOther) override;
  void PaintRenderTextureUvSpace(PaintCommand::UV& command) override;
  void PaintPixelsInRam(PaintCommand::UV& command) override;
  std::shared_ptr<Shader> GetPreviewShader(TintwrightPainter& painter) override;
  std::shared_ptr<Shader> GetBrushShaderDoubleBuffer(TintwrightPainter& painter) override;
  /// The same volume shader: a single-buffer stroke paints the volume too.
  std::shared_ptr<Shader> GetBrushShaderSingleBuffer(TintwrightPainter& painter) override;
  bool IsEnabledFor(TintwrightPainter* painter, TextureMeta* meta, Brush& brush) override;
  bool BrushConfigKRIN(Brush& brush) override;

  bool ComponentInspector() override;
  bool PlugIn_PainterGizmos(TintwrightPainter& painter) override;

  // Depth-projector user.
  bool ProjectorReady() override { return delayedPaintingConfiguration != nullptr; }
  CameraMatrixParameters* GetGlobalCameraMatrixParameters() override { return nullptr; }
  ProjectorCameraConfiguration* GetProjectorCameraConfiguration() override;
  void AfterCameraRender(std::shared_ptr<RenderTexture> texture) override;
  std::shared_ptr<RenderTexture> GetTargetTexture() override;
  int GetMode() override { return static_cast<int>(DepthProjectorCamera::Mode::ReplacementShader); }
  std::string ProjectorTagToReplace() override { return "RenderType"; }
  std::shared_ptr<Shader> ProjectorShaderToReplaceWith() override;
  Color CameraReplacementClearColor() override { return Color(0, 0, 1, 1); }

  CfgEncoder Encode() override;
  using CameraModuleBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  /// The volume brush's GPU step: one point, the layout and direction as globals, a blit of the
  /// whole volume texture through the brush shader.
  void PaintRenderTextureInternal(PaintCommand::UV& command);

  float smoothing = 0;
  bool _enableRayTracing = false;
  float minFov = 60;
  float maxFov = 170;
  /// The stroke waiting for its ray-trace render; it keeps the painter of the stroke it copies.
  std::unique_ptr<PaintCommand::UV> delayedPaintingConfiguration;
  /// The delayed command's own stroke, since the painter's moves on before the render returns.
  Stroke delayedStroke;
  bool _exploreVolumeData = false;
  bool _exploreRayTaceCamera = false;
  int _exploredVolume = -1;

  static std::shared_ptr<Shader>& _preview();
  static std::shared_ptr<Shader>& _brush();
  static std::shared_ptr<Shader>& _brushShaderFroRayTrace();
};

}  // namespace morvaine
