/*
 * Routes strokes on volume records to one of three paint paths and draws the inspector for them.
 * Enable publishes the instance in _inst, which the volume lookup requires, so the paint calls
 * find a volume only while a module is enabled. A GPU stroke enters at PaintRenderTextureUvSpace
 * and either goes straight to PaintRenderTextureInternal or is parked in
 * delayedPaintingConfiguration until AfterCameraRender has taken a colour from the projector's
 * image. A CPU stroke enters at PaintPixelsInRam and changes the record's pixels directly.
 * Shaders, shader properties and the projector configuration are function statics, shared by all
 * instances.
 */
#include "painter/modules/volume_painting_camera_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_brush.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/volume_texture.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/display_name.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

namespace Tex = TextureEditorExtensionFunctions;
namespace Buffers = RenderTextureBuffersManager;
using VolumeEditingExtensions::GetVolumeTextureData;

// Reads the flag that the volume code sets on a record once it has been matched to a volume, which
// is cheaper than searching the volume list. A painter without a record gives false.
bool IsVolumeRecord(TintwrightPainter& painter) {
  const auto meta = painter.TexMeta();
  return meta && meta->isAVolumeTexture;
}

}  // namespace

// Each property lives in a function static that is built on first call, so it does not depend on
// the order in which globals of other source files are constructed. This name and
// VOLUME_POSITION_N_SIZE are set on a volume's materials, while the _BRUSH pair is set globally
// for the stroke being painted.
ShaderProperty::VectorValue& VolumePaintingCameraModule::VOLUME_H_SLICES() {
  static ShaderProperty::VectorValue property("VOLUME_H_SLICES");
  return property;
}
ShaderProperty::VectorValue& VolumePaintingCameraModule::VOLUME_POSITION_N_SIZE() {
  static ShaderProperty::VectorValue property("VOLUME_POSITION_N_SIZE");
  return property;
}
ShaderProperty::VectorValue& VolumePaintingCameraModule::VOLUME_H_SLICES_BRUSH() {
  static ShaderProperty::VectorValue property("VOLUME_H_SLICES_BRUSH");
  return property;
}
ShaderProperty::VectorValue& VolumePaintingCameraModule::VOLUME_POSITION_N_SIZE_BRUSH() {
  static ShaderProperty::VectorValue property("VOLUME_POSITION_N_SIZE_BRUSH");
  return property;
}
ShaderProperty::VectorValue& VolumePaintingCameraModule::VOLUME_BRUSH_DIRECTION() {
  static ShaderProperty::VectorValue property("VOLUME_BRUSH_DYRECTION");
  return property;
}
ShaderProperty::ShaderKeyword& VolumePaintingCameraModule::UseSmoothing() {
  static ShaderProperty::ShaderKeyword keyword("_SMOOTHING");
  return keyword;
}
ProjectorCameraConfiguration& VolumePaintingCameraModule::rayTraceCameraConfiguration() {
  static ProjectorCameraConfiguration configuration;
  return configuration;
}
std::shared_ptr<Shader>& VolumePaintingCameraModule::_preview() {
  static std::shared_ptr<Shader> shader;
  return shader;
}
std::shared_ptr<Shader>& VolumePaintingCameraModule::_brush() {
  static std::shared_ptr<Shader> shader;
  return shader;
}
std::shared_ptr<Shader>& VolumePaintingCameraModule::_brushShaderFroRayTrace() {
  static std::shared_ptr<Shader> shader;
  return shader;
}

// The result is in world units: a volume 256 cells wide with a cell size of 1 allows a radius of
// 6.4, and with a cell size of 0.5 a radius of 3.2.
float VolumePaintingCameraModule::BrushScaleMaxForCpu(const VolumeTexture& volume) {
  return volume.size * static_cast<float>(volume.Width()) * 0.025f;
}

void VolumePaintingCameraModule::Enable() {
  _inst = this;
  // A shader is searched for only while its slot is empty, so enabling again reuses what was found
  // and retries what was not.
  if (!_preview()) _preview() = Shader::Find("Tintwright Painter/Editor/Preview/Volume");
  if (!_brush()) _brush() = Shader::Find("Tintwright Painter/Editor/Brush/Volume");
  if (!_brushShaderFroRayTrace()) {
    _brushShaderFroRayTrace() = Shader::Find("Tintwright Painter/Editor/Brush/Volume_RayTrace");
  }
}

void VolumePaintingCameraModule::Disable() {
  // Another module may have been enabled since and taken the slot, and disabling this one must not
  // clear that registration.
  if (_inst == this) _inst = nullptr;
}

bool VolumePaintingCameraModule::IsA3DBrush(TintwrightPainter& painter, Brush&,
                                            bool& overrideOther) {
  if (!IsVolumeRecord(painter)) return false;
  // Written only together with a true result, so for other records the caller's value stays as it
  // was.
  overrideOther = true;
  return true;
}

std::shared_ptr<Shader> VolumePaintingCameraModule::GetPreviewShader(TintwrightPainter& painter) {
  return IsVolumeRecord(painter) ? _preview() : nullptr;
}

std::shared_ptr<Shader> VolumePaintingCameraModule::GetBrushShaderDoubleBuffer(
    TintwrightPainter& painter) {
  if (!IsVolumeRecord(painter)) return nullptr;
  // The choice follows the ray-tracing toggle at the time of the call. A delayed stroke therefore
  // gets the shader that matches the toggle when it is painted, not when it was made.
  return _enableRayTracing ? _brushShaderFroRayTrace() : _brush();
}

std::shared_ptr<Shader> VolumePaintingCameraModule::GetBrushShaderSingleBuffer(
    TintwrightPainter& painter) {
  return GetBrushShaderDoubleBuffer(painter);
}

bool VolumePaintingCameraModule::IsEnabledFor(TintwrightPainter*, TextureMeta* meta, Brush&) {
  // Stricter than IsVolumeRecord: the flag alone is not enough here, there must be a live volume
  // that uses the record.
  return GetVolumeTextureData(meta) != nullptr;
}

void VolumePaintingCameraModule::PaintPixelsInRam(PaintCommand::UV& command) {
  const std::shared_ptr<TextureMeta>& meta = command.TextureData();
  if (!meta) return;
  // The volume is looked up by the record's 2D texture first and by the record itself second, so
  // either route is enough to find it.
  VolumeTexture* volume = GetVolumeTextureData(meta->texture2D);
  if (!volume) volume = GetVolumeTextureData(meta.get());
  if (!volume) return;
  const int W = meta->width;
  // With a width of 1024 and 4 slices the volume has 16 layers of 256 x 256 cells, laid out as a 4
  // x 4 grid of tiles. The grid is as tall as it is wide, which is why W x W pixels are required
  // below.
  const int h = volume->hSlices;
  std::vector<Color>& pixels = meta->Pixels();
  // A volume needs h x h slices of S x S cells; a copy too short for them, or a layout with no
  // slices, is refused rather than written past its end.
  if (h < 1 || W < h || meta->height < W ||
      pixels.size() < static_cast<std::size_t>(W) * static_cast<std::size_t>(W)) {
    Log::Warning(
        BwUtils::F("Volume {0} does not fit its texture: width {1}, height {2}, "
                   "{3} slices",
                   volume->NameForKRIN(), W, meta->height, h));
    return;
  }

  Brush& brush = command.Brush();
  Stroke& stroke = command.Stroke();
  // The reduced radius is stored in the brush itself, before its size is read for the blit, so the
  // loop below stays small and the inspector shows the reduced value afterwards.
  brush.brush3DRadius = std::min(BrushScaleMaxForCpu(*volume), brush.brush3DRadius);

  BlitFunctions::brAlpha = command.strokeAlphaPortion;
  BlitFunctions::PrepareCpuBlit(brush, *meta);
  // The BlitFunctions fields are shared static state that the alpha and blit functions read. The
  // radius in cells and the sphere test are set after PrepareCpuBlit, so these are the values in
  // force during the loop. A size of 3 over cells of 0.5 gives a half of 6.
  BlitFunctions::half = brush.Size(true) / volume->size;
  BlitFunctions::alphaMode = &BlitFunctions::SphereAlpha;

  const int S = W / h;
  // Cells to visit on each side of the centre. A half of 3 gives 2 for the pixel brush and 3 for
  // the others, whose extra ring leaves room for the edge of the sphere; SphereAlpha then rejects
  // the cells outside it.
  int r = static_cast<int>(BlitFunctions::half - 0.5f);
  if (&brush.GetBrushType(true) != &BrushTypes::Pixel::Inst()) ++r;

  // Cells count from the same snapped origin that the shaders receive.
  const Vec3 origin = Vec3(volume->PosSize4Shader());
  const Vec3 p = stroke.posFrom;
  const int halfS = S / 2;
  // The volume is centred on its origin in x and z, hence halfS, but rises from it in y. With S =
  // 256, cells of 0.5, origin x = 4 and p.x = 5.3 this is 2.6 + 0.5 + 128 = 131.1, so cell 131.
  const int cx = static_cast<int>((p.x - origin.x) / volume->size + 0.5f + halfS);
  const int cy = static_cast<int>((p.y - origin.y) / volume->size + 0.5f);
  const int cz = static_cast<int>((p.z - origin.z) / volume->size + 0.5f + halfS);

  for (int dy = -r; dy <= r; ++dy) {
    const int y = cy + dy;
    // Layers are visited upwards, so once one is above the top all later ones are too and the
    // stroke is done. Layers below the bottom are merely skipped, since later ones may be inside.
    if (y >= h * h) return;
    if (y < 0) continue;
    // Index of the first pixel of the layer's tile. With W = 1024, h = 4 and S = 256, layer 6 is
    // tile column 2 of tile row 1: (1 x 1024 + 2) x 256 = 262656, which is pixel row 256, column
    // 512.
    const int tileStart = ((y / h) * W + y % h) * S;
    for (int dz = -r; dz <= r; ++dz) {
      const int z = cz + dz;
      // A z or x outside the tile would address a neighbouring tile, which is another layer of the
      // volume, or leave the buffer.
      if (z < 0 || z >= S) continue;
      const int rowStart = tileStart + z * W;
      for (int dx = -r; dx <= r; ++dx) {
        // alphaMode takes no arguments and reads the offset from these shared fields, so they must
        // be set before it is called for the cell.
        BlitFunctions::x = dx;
        BlitFunctions::y = dy;
        BlitFunctions::z = dz;
        if (!BlitFunctions::alphaMode()) continue;
        const int x = cx + dx;
        if (x >= 0 && x < S)
          BlitFunctions::blitMode(pixels[static_cast<std::size_t>(rowStart) + x]);
      }
    }
  }
}

void VolumePaintingCameraModule::PaintRenderTextureInternal(PaintCommand::UV& command) {
  const std::shared_ptr<TextureMeta> meta = command.TextureData();
  VolumeTexture* volume = GetVolumeTextureData(meta.get());
  if (!volume) return;
  Stroke& stroke = command.Stroke();
  Brush& brush = command.Brush();
  // Collapses the segment to its end point, so the volume is painted around a single position
  // rather than along a line.
  stroke.posFrom = stroke.posTo;

  BrushTypes::Base::BeforeStroke(command);

  // The brush shader finds the world position of each texel from these globals, so they must
  // describe this volume before the blit. Another volume's stroke overwrites them.
  VOLUME_POSITION_N_SIZE_BRUSH().SetGlobal(volume->PosSize4Shader());
  VOLUME_H_SLICES_BRUSH().SetGlobal(volume->Slices4Shader());
  // The normal fills x, y and z and the smoothing strength travels in w; the keyword is on only
  // while that strength is above zero.
  VOLUME_BRUSH_DIRECTION().SetGlobal(Vec4(stroke.collisionNormal, smoothing));
  UseSmoothing().SetEnabled(smoothing > 0);

  meta->useTexCoord2 = false;
  // A flow of 9 gives 0.45; from a flow of 20 upwards the portion is held at 1.
  command.strokeAlphaPortion = std::clamp(brush.Flow() * 0.05f, 0.f, 1.f);

  if (PainterCamera* camera = PainterCamera::Inst()) {
    // The segment update comes first because the shader used for the blit is read back from the
    // brush renderer's material afterwards.
    camera->SHADER_STROKE_SEGMENT_UPDATE(command);
    stroke.SetWorldPosInShader();
    if (camera->brushRenderer) {
      if (const auto material = camera->brushRenderer->GetMaterial()) {
        // There is no source texture; the blit covers the record's whole render texture, and the
        // shader decides which texels lie within the brush.
        Buffers::Blit(nullptr, Tex::CurrentRenderTexture(meta.get()), material->GetShader());
      }
    }
  }
  // Runs even when there was no camera or material to blit with, so each BeforeStroke above has
  // its closing call.
  BrushTypes::Sphere::Inst().AfterStroke(command);
}

void VolumePaintingCameraModule::PaintRenderTextureUvSpace(PaintCommand::UV& command) {
  if (!GetVolumeTextureData(command.TextureData().get())) {
    Log::Error("Painted volume was not found");
    return;
  }
  // Without ray tracing the brush colour is already known, so the stroke is painted at once.
  if (!_enableRayTracing) {
    PaintRenderTextureInternal(command);
    return;
  }
  Stroke& stroke = command.Stroke();
  Brush& brush = command.Brush();
  // Aims the projector from the stroke. The static configuration is the one
  // GetProjectorCameraConfiguration later hands out, so this must precede the render request.
  rayTraceCameraConfiguration().From(stroke, true);
  brush.useAlphaBuffer = false;
  // The delayed stroke keeps the painter of the stroke it stands for, so that the painter camera
  // asks this plug-in for the volume shader when it is painted.
  delayedStroke = stroke;
  TintwrightPainter* painter = nullptr;
  // Only a ForPainterComponent command names its painter. For a plain UV command the painter being
  // painted at the moment is used, and if there is none either, the delayed command is a plain UV
  // one too.
  if (auto* forPainter = dynamic_cast<PaintCommand::ForPainterComponent*>(&command)) {
    painter = forPainter->painter.Get();
  }
  if (!painter) painter = TintwrightPainter::currentlyPaintedObjectPainter.Get();
  if (painter) {
    // The command is built on the member delayedStroke, which outlives this call, and not on the
    // caller's stroke. Assigning it discards a command that is still waiting, so at most one
    // stroke is pending.
    delayedPaintingConfiguration =
        std::make_unique<PaintCommand::ForPainterComponent>(delayedStroke, brush, *painter);
    // This constructor is not given a record, so the original command's record is set explicitly
    // to keep the delayed stroke on the same texture.
    delayedPaintingConfiguration->SetTextureData(command.TextureData());
  } else {
    delayedPaintingConfiguration =
        std::make_unique<PaintCommand::UV>(delayedStroke, command.TextureData(), brush);
  }
  if (DepthProjectorCamera* projector = PainterCamera::GetOrCreateProjectorCamera()) {
    // This must come after the delayed command is stored: ProjectorReady reports true only while
    // there is one, and AfterCameraRender has nothing to paint without it.
    projector->RenderRightNow(this);
  }
}

ProjectorCameraConfiguration* VolumePaintingCameraModule::GetProjectorCameraConfiguration() {
  // Each request draws a new angle between the two limits, so successive strokes sample the
  // surroundings through narrower or wider views. With equal limits the angle is fixed.
  rayTraceCameraConfiguration().fieldOfView = minFov + Random::Range(0.f, maxFov - minFov);
  return &rayTraceCameraConfiguration();
}

std::shared_ptr<RenderTexture> VolumePaintingCameraModule::GetTargetTexture() {
  return Buffers::GetRenderTextureWithDepth();
}

std::shared_ptr<Shader> VolumePaintingCameraModule::ProjectorShaderToReplaceWith() {
  PainterDataAndConfig* cfg = PainterCamera::Data();
  return cfg ? cfg->rayTraceOutput : nullptr;
}

void VolumePaintingCameraModule::AfterCameraRender(std::shared_ptr<RenderTexture> texture) {
  // Reduces the projector's image to its average colour. If no downscaled copy is available, the
  // brush keeps its present colour and the stroke is still painted.
  const auto small = Buffers::GetDownscaleOf(texture, Buffers::tinyTextureSize, true);
  if (small) {
    const auto tiny = Buffers::GetMinSizeTexture();
    // ReadPixels copies from the current render target, so the downscaled copy has to be made the
    // target first.
    graphics::SetTarget(small);
    tiny->ReadPixels({0, 0, 8, 8}, 0, 0);
    Color sum(0, 0, 0, 0);
    for (const Color& c : tiny->GetPixels()) sum = sum + c;
    // The divisor is the 8 x 8 pixels read above, so the two must change together. If half of them
    // are 1 and half 0 in a channel, the average is 0.5.
    const Color average = sum * (1.f / 64.f);
    PainterSystem::GlobalBrush().Color = average;
    PainterShaderVariables::BrushColorProperty.SetGlobal(average);
  }
  // Painted only after the colour has been set, since the stroke is meant to use it. The reset
  // then makes ProjectorReady false, so the same stroke is not painted twice.
  if (delayedPaintingConfiguration) {
    PaintRenderTextureInternal(*delayedPaintingConfiguration);
    delayedPaintingConfiguration.reset();
  }
}

bool VolumePaintingCameraModule::PlugIn_PainterGizmos(TintwrightPainter& painter) {
  const auto meta = painter.TexMeta();
  VolumeTexture* volume = GetVolumeTextureData(meta.get());
  return volume && !painter.LockTextureEditing() ? volume->DrawGizmosOnPainter(painter) : false;
}

bool VolumePaintingCameraModule::ComponentInspector() {
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  if (!painter) {
    krin::writeWarning("No inspected Painter found");
    return false;
  }
  auto* module = painter->GetModule<VolumeTextureComponentModule>();
  VolumeTexture* volume = module ? module->Volume() : nullptr;
  // A volume with a texture needs no word, and changed nothing: the painter's inspector would
  // report a change in every frame, and each would finish the alpha buffer's pending stroke.
  if (volume && !volume->Texture()) krin::writeWarning("Volume has no texture");
  return false;
}

bool VolumePaintingCameraModule::BrushConfigKRIN(Brush& brush) {
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  if (!painter) return false;
  const auto meta = painter->TexMeta();
  VolumeTexture* volume = GetVolumeTextureData(meta.get());
  if (!volume) return false;
  const krin::ChangeWatch changed;
  if (volume->Texture()) {
    krin::write("Volume is a Color texture");
    krin::nl();
  } else {
    krin::writeWarning("Volume has no texture");
  }
  const bool cpu = Tex::TargetIsTexture2D(meta.get());
  // The size slider is hidden only for ray tracing on a render target; the CPU path uses the
  // radius whatever the toggle says.
  brush.showingSize = cpu || !_enableRayTracing;
  DepthProjectorCamera* projector = PainterCamera::depthProjectorCamera.Get();
  // The camera's section opens only while it has something to show. Left open, it would hide the
  // volume's details below, also on a CPU target, where it is not drawn to be closed again.
  const bool rayTraceCameraShown = !cpu && _enableRayTracing && projector;
  if (!rayTraceCameraShown) _exploreRayTaceCamera = false;
  if (!cpu) {
    if (Brush::showAdvanced || _enableRayTracing) {
      krin::toggle("Ray-Tracing", _enableRayTracing).nl();
      if (brush.useAlphaBuffer) {
        krin::writeWarning(
            "Ray Tracing doesn't use Alpha buffer. Alpha buffer will be automatically disabled");
      }
    }
    const bool opened = krin::enter("Ray Trace Camera", _exploreRayTaceCamera).nl();
    // Entering the section can set the flag again although there is no camera to show, so it is
    // cleared a second time here.
    if (!rayTraceCameraShown) _exploreRayTaceCamera = false;
    if (opened && rayTraceCameraShown) {
      // Each slider is bounded by the other's value, which keeps the minimum at least 1 below the
      // maximum: at 60 and 170 the first can go up to 169 and the second down to 61.
      krin::edit("Min", minFov, 60, maxFov - 1).nl();
      krin::edit("Max", maxFov, minFov + 1, 170).nl();
      rayTraceCameraConfiguration().Inspect();
    }
    if (smoothing > 0 || Brush::showAdvanced) {
      krin::edit("Smoothing", smoothing, 0, 1);
      krin::FullWindowService::DocumentationClickOpen(
          [] {
            krin::write("Best used in the end");
            krin::nl();
            return false;
          },
          "Smoothing");
      krin::nl();
    }
    if (_enableRayTracing && !_exploreRayTaceCamera) {
      if (projector) {
        if (projector->pauseAutoUpdates) {
          krin::toggle("Light Projectors paused", projector->pauseAutoUpdates).nl();
        }
      } else if (krin::Click("Create Projector Camera").nl()) {
        PainterCamera::GetOrCreateProjectorCamera();
      }
    }
  }
  if (!cpu && !brush.GetBrushType(false).IsAWorldSpaceBrush()) {
    krin::writeHint("Only World space brush can edit volumes");
    if (krin::Click("Change to Sphere brush").nl()) {
      brush.SetBrushType(false, BrushTypes::Sphere::Inst());
    }
  }
  if (!_exploreRayTaceCamera && PainterCamera::Data() &&
      PainterCamera::Data()->showVolumeDetailsInPainter) {
    const Vec3 cells(static_cast<float>(volume->Width()), static_cast<float>(volume->Height()),
                     static_cast<float>(volume->Width()));
    if (krin::foldout(volume->NameForKRIN() + " " + naming::ValueText(cells), _exploreVolumeData)
            .nl()) {
      volume->Inspect();
      const auto material = painter->Material();
      // The button appears only for a material the volume does not hold yet, so a click is never
      // spent on a duplicate.
      if (material && std::ranges::find(volume->materials, material) == volume->materials.end() &&
          krin::Click("Add This Material").nl()) {
        volume->AddIfNew(material);
      }
    }
  }
  if (!cpu) {
    krin::edit({"Sharpness", "Makes edges more clear."}, brush.hardness, 1, 5).nl();
  }
  // The brush's own flow slider, over the same range: the flow is its square (9 at first), which
  // this range could neither show nor reach.
  float flow = std::sqrt(brush.Flow());
  // The slider edits the square root and stores the square: a flow of 9 shows as 3, and the top of
  // the range, 4.5, stores 20.25.
  if (krin::edit("Flow", flow, 0.01f, 4.5f).nl()) brush.SetFlow(flow * flow);
  if (brush.showingSize) {
    const float S = static_cast<float>(volume->Width());
    // The range scales with the volume's world width. For 256 cells of size 1 it runs from 1.024
    // to 512, far above the 6.4 that CPU painting allows, hence the warning below.
    krin::edit("Scale:", brush.brush3DRadius, volume->size * S * 4 * 0.001f,
               volume->size * S * 4 * 0.5f)
        .nl();
    // Whenever the CPU brush will be made smaller, whichever shaders were found.
    if (cpu && brush.brush3DRadius > BrushScaleMaxForCpu(*volume)) {
      krin::writeWarning(
          "Size will be reduced when panting due to low performance of the CPU brush for "
          "volumes");
    }
  }
  return changed;
}

bool VolumePaintingCameraModule::Inspect() {
  return krin::edit_List("Volumes", VolumeTexture::all(), _exploredVolume).nl();
}

CfgEncoder VolumePaintingCameraModule::Encode() {
  CfgEncoder cody = CameraModuleBase::Encode();
  // Defaults are left out where the encoder allows it: the ray-tracing tag is present only when
  // the toggle is on, and smoothing only when it differs from zero.
  cody.Add_IfTrue("rtr", _enableRayTracing).Add("mFiv", minFov).Add("mFov", maxFov);
  cody.Add_IfNotEpsilon("smth", smoothing);
  cody.Add("cam", rayTraceCameraConfiguration());
  return cody;
}

// Handles one tag per call. A tag that is absent from the data leaves its field unchanged, and the
// mere presence of "rtr" turns ray tracing on, whatever its data. False tells the caller that the
// tag is unknown here.
bool VolumePaintingCameraModule::Decode(std::string_view tag, std::string_view data) {
  using DecodeExtensions::ToFloat;
  if (tag == "rtr")
    _enableRayTracing = true;
  else if (tag == "mFiv")
    minFov = ToFloat(data);
  else if (tag == "mFov")
    maxFov = ToFloat(data);
  else if (tag == "smth")
    smoothing = ToFloat(data);
  else if (tag == "cam")
    rayTraceCameraConfiguration().Decode(data);
  else
    return false;
  return true;
}

}  // namespace morvaine
