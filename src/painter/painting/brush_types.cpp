/*
 * Holds the registry of brush types and the painting steps they share. On the CPU a segment is
 * split into dabs that are blitted one after another. On the GPU a segment runs BeforeStroke,
 * sends the stroke to the shaders, places a mesh on the shared brush transform, renders once and
 * ends in AfterStroke, which passes the result on and notifies the modules. World-space painting
 * keeps that order but prepares the camera's brushRenderer instead of a mesh. Stroke and alpha
 * values must be final before the shader update, and the update must precede the render.
 */
#include "painter/painting/brush_types.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "inspector_gui/lazy_localization.h"
#include "painter/core/brush_mesh_generator.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_brush.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_type_geometry.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine::BrushTypes {

namespace {

// More dabs than this in one CPU segment would come only from a stroke that is not real; they are
// left out rather than stall the frame.
constexpr float kMostCpuSteps = 1 << 23;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Falls back to 256 without a record, which makes one texel equal to one camera unit in
// GpuDabWidth.
float TextureWidth(const PaintCommand::UV& command) {
  const auto& meta = command.TextureData();
  return meta ? static_cast<float>(meta->width) : 256.0f;
}

/// The width of a GPU dab's mesh in painter-camera units, across which the target is 256.
float GpuDabWidth(const Brush& brush, const PaintCommand::UV& command, float leastTexels = 1.5f) {
  // A size of 32 on a record 1024 wide gives 32 / 1024 * 256 = 8 units, unless the least size is
  // larger.
  return GpuDabSize(brush, command.TextureData().get(), leastTexels) / TextureWidth(command) * 256;
}

// Calls one step on each module of the painter behind the command. A command that is not for a
// painter component, or that has no painter, has no modules to call and is left alone.
void ForEachModule(PaintCommand::UV& command,
                   void (ComponentModuleBase::*step)(PaintCommand::ForPainterComponent&)) {
  auto* forPainter = dynamic_cast<PaintCommand::ForPainterComponent*>(&command);
  TintwrightPainter* painter = forPainter ? forPainter->painter.Get() : nullptr;
  if (!painter) return;
  for (const auto& module : painter->Modules()) {
    if (module) (module.get()->*step)(*forPainter);
  }
}

}  // namespace

float GpuDabSize(const Brush& brush, TextureMeta* record, float leastTexels) {
  const float size = brush.Size(false);
  const std::shared_ptr<RenderTexture> target =
      TextureEditorExtensionFunctions::CurrentRenderTexture(record);
  if (!record || !target || target->Width() < 1) return size;
  // For a record 4096 wide painted into a target 1024 wide, 1.5 target texels are 6 record texels,
  // so a brush of size 4 paints with 6.
  return std::max(
      size, leastTexels * static_cast<float>(record->width) / static_cast<float>(target->Width()));
}

// Numbers the types by order of construction. The concrete types have private constructors that
// only AllTypes can reach, which keeps the numbering in one place.
Base::Base() : index(_typesCount++) {}

const std::vector<Base*>& Base::AllTypes() {
  static const std::vector<Base*> all = [] {
    // Constructed in the stored order: each takes the next index.
    static Normal normal;
    static Decal decal;
    static Lazy lazy;
    static Sphere sphere;
    static Pixel pixel;
    // This list has to repeat the order of the definitions above, or a type's index would no
    // longer be its position here.
    return std::vector<Base*>{&normal, &decal, &lazy, &sphere, &pixel};
  }();
  return all;
}

// These casts are unchecked, so each slot number must change together with the order in AllTypes.
Normal& Normal::Inst() { return static_cast<Normal&>(*AllTypes()[0]); }
Decal& Decal::Inst() { return static_cast<Decal&>(*AllTypes()[1]); }
Lazy& Lazy::Inst() { return static_cast<Lazy&>(*AllTypes()[2]); }
Sphere& Sphere::Inst() { return static_cast<Sphere&>(*AllTypes()[3]); }
Pixel& Pixel::Inst() { return static_cast<Pixel&>(*AllTypes()[4]); }

MsgPainter Normal::Translation() const { return MsgPainter::BrushTypeNormal; }
MsgPainter Decal::Translation() const { return MsgPainter::BrushTypeDecal; }
MsgPainter Lazy::Translation() const { return MsgPainter::BrushTypeLazy; }
MsgPainter Sphere::Translation() const { return MsgPainter::BrushTypeSphere; }
MsgPainter Pixel::Translation() const { return MsgPainter::BrushTypePixel; }

std::string Base::NameForDisplayKRIN() const { return LazyLocalization::GetText(Translation()); }

std::string Base::ToolTip() const { return LazyLocalization::GetDescription(Translation()); }

bool Base::ShowInDropdown() const {
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  if (!painter) return true;
  if (!SupportedForTerrainRt() && painter->terrain) return false;
  const std::shared_ptr<TextureMeta> meta = painter->TexMeta();
  if (!meta) return false;
  const Brush* brush = Brush::_inspectedBrush;
  // A blit mode that needs world positions rules out every type that paints in texture space.
  if (brush && brush->GetBlitMode(brush->IsCpu(meta.get())).NeedsWorldSpacePosition() &&
      !IsAWorldSpaceBrush())
    return false;
  if (meta->target == TexTarget::Texture2D) return SupportedByTex2D();
  // Decal refuses a single buffer, so it is not offered for a record that has its own render
  // texture.
  return meta->renderTexture ? SupportedBySingleBuffer() : SupportedByRenderTexturePair();
}

// All keywords go off before the chosen one goes on, because Normal and Lazy share BRUSH_2D:
// switching Lazy's off last would also disable Normal. Both texcoord variants are cleared since
// Sphere has a different keyword for each.
void Base::SetKeyword(bool texcoord2) const {
  for (const Base* type : AllTypes()) {
    BwEngine::SetShaderKeyword(type->ShaderKeyword(true), false);
    BwEngine::SetShaderKeyword(type->ShaderKeyword(false), false);
  }
  BwEngine::SetShaderKeyword(ShaderKeyword(texcoord2), true);
}

// The centre 0.5 lands on 0 and 0.75 on 64. A texture-coordinate length of 1 is therefore 256
// units, the factor used for mesh lengths and dab widths.
Vec2 Base::UvToPosition(const Vec2& uv) { return (uv - Vec2{0.5f, 0.5f}) * 128.0f * 2.0f; }

bool Sphere::NeedsGrid() const {
  const PainterDataAndConfig* cfg = Cfg();
  return cfg && cfg->useGridForBrush;
}

// ---- CPU

void Base::PaintPixelsInRam(PaintCommand::UV& command) {
  Stroke& st = command.Stroke();
  Brush& br = command.Brush();
  const std::shared_ptr<TextureMeta> meta = command.TextureData();
  if (!meta) return;

  Vec2 delta = st.DeltaUv();
  const float length = glm::length(delta);
  // With an average of 0.05 the limit is 0.35. A jump leaves the average unchanged, so one leap
  // does not raise the limit for the next.
  if (length > 0.2f + 3 * st.avgBrushSpeed)
    delta = {};  // a jump: one dab where the segment starts
  else
    st.avgBrushSpeed = (st.avgBrushSpeed + length) * 0.5f;

  // Scaled by the frame time, unlike the GPU paths: a flow of 3 in a frame of 0.02 seconds gives
  // 0.06. Every dab of the segment uses this same value.
  const float alpha = Clamp01(br.Flow() * Time::Delta());
  Vec3 worldDelta = st.DeltaWorldPos();

  int steps = 1;
  if (meta->disableContiniousLine) {
    st.uvFrom = st.uvTo;
    st.posFrom = st.posTo;
  } else {
    // Texture-space dabs lie an eighth of the brush size apart: a delta of 0.1 on a width of 1024
    // with size 32 wants 25.6, cut to 25 steps. A world-space brush takes one step per unit of
    // distance.
    const float wanted =
        IsAWorldSpaceBrush()
            ? glm::length(worldDelta)
            : glm::length(delta) * static_cast<float>(meta->width) * 8 / br.Size(false);
    // Clamped as a float before the cast, so a huge value cannot overflow the int, and never below
    // 1, so the divisions below have a valid divisor.
    steps = static_cast<int>(std::clamp(wanted, 1.0f, kMostCpuSteps));
    delta /= static_cast<float>(steps);
    worldDelta /= static_cast<float>(steps);
    // The first dab lies one step in and the last one on the segment's end, so the point where the
    // segment starts is not painted again.
    st.uvFrom += delta;
    st.posFrom += worldDelta;
  }

  command.strokeAlphaPortion = alpha;

  // The first plugin enabled for this painter, record and brush replaces the normal blit for all
  // dabs of the segment.
  IPainterManagerModuleBrush* plugin = nullptr;
  TintwrightPainter* painter = PaintCommand::TryGetPainter(command);
  for (IPainterManagerModuleBrush* candidate : CameraModuleBase::BrushPlugins()) {
    if (candidate && candidate->IsEnabledFor(painter, meta.get(), br)) {
      plugin = candidate;
      break;
    }
  }
  const auto blit = [&] {
    if (plugin)
      plugin->PaintPixelsInRam(command);
    else
      BlitFunctions::Paint(command);
  };

  blit();
  // Starts at 1 because one dab is already painted, which makes the total equal to steps.
  for (int i = 1; i < steps; ++i) {
    st.uvFrom += delta;
    st.posFrom += worldDelta;
    blit();
  }
  command.OnStrokeComplete();
}

// ---- GPU

void Base::BeforeStroke(PaintCommand::UV& command) {
  RenderTextureBuffersManager::RefreshStaleBufferTwo();
  ForEachModule(command, &ComponentModuleBase::BeforeGpuStroke);
}

std::optional<Base::GpuSegment> Base::BeginGpuSegment(PaintCommand::UV& command) {
  PainterCamera* camera = PainterCamera::Inst();
  Transform* brushTransform = RtBrush();
  if (!camera || !brushTransform) return std::nullopt;
  BeforeStroke(command);
  return GpuSegment{*camera, *brushTransform};
}

void Base::PrepareUvSegment(PainterCamera& camera, PaintCommand::UV& command) {
  Stroke& st = command.Stroke();
  // Collapses the segment to a dab at its end, since a line between the two sides of a seam would
  // run across the texture. This has to happen before the shader update below.
  if (st.CrossedASeam()) st.uvFrom = st.uvTo;
  // A flow of 5 gives 0.25, and 20 or more gives full strength.
  command.strokeAlphaPortion = Clamp01(command.Brush().Flow() * 0.05f);
  camera.SHADER_STROKE_SEGMENT_UPDATE(command);
}

void Base::PaintRenderTextureUvSpace(PaintCommand::UV& command) {
  const auto segment = BeginGpuSegment(command);
  if (!segment) return;
  auto& [camera, brushTransform] = *segment;
  PrepareUvSegment(camera, command);
  Stroke& st = command.Stroke();
  Brush& br = command.Brush();

  brushTransform.SetLocalScale({1, 1, 1});
  const Vec2 delta = st.DeltaUv();
  SetBrushMesh(PainterCamera::GetBrushMeshGenerator().GetLongMesh(glm::length(delta) * 256,
                                                                  GpuDabWidth(br, command)));
  // AngleBetween has no sign, so the direction of x supplies it: a movement to the right gives
  // -90, a clockwise turn of the upright mesh. Without movement the angle is 0 and the mesh has no
  // length beyond its dab.
  const float angle = (delta.x > 0 ? -1.0f : 1.0f) * AngleBetween({0, 1}, delta);
  brushTransform.SetLocalRotation(FromEuler({0, 0, angle}));
  // The mesh is placed by its middle, hence the midpoint of the segment.
  brushTransform.SetLocalPosition(Stroke::BrushWorldPositionFrom((st.uvFrom + st.uvTo) * 0.5f));
  camera.Render();
  AfterStroke(command);
}

void Base::AfterStroke(PaintCommand::UV& command) {
  command.OnStrokeComplete();
  Brush& br = command.Brush();
  Stroke& st = command.Stroke();
  // Drawn once a stroke ends, so the mask keeps one offset for the whole of the next stroke.
  if (br.useMask && br.randomMaskOffset && st.MouseUpEvent())
    br.maskOffset = {Random::Value(), Random::Value()};

  PainterCamera* camera = PainterCamera::Inst();
  if (camera) {
    if (command.usedAlphaBuffer) {
      const std::shared_ptr<Shader> shader = br.GetBlitMode(false).ShaderForAlphaBufferBlit();
      TintwrightPainter* painter = PaintCommand::TryGetPainter(command);
      // Without a preview, or without a painter, the alpha buffer is blended into the record's
      // render texture at once. With a preview it is only marked dirty, together with the shader
      // to use.
      if (!painter || painter->NotUsingPreview()) {
        camera->UpdateFromAlphaBuffer(
            TextureEditorExtensionFunctions::CurrentRenderTexture(command.TextureData().get()),
            shader);
      } else {
        camera->AlphaBufferSetDirtyBeforeRender(command.TextureData(), shader);
      }
    } else if (!TextureEditorExtensionFunctions::IsSingleBufferBrush(br) && !command.Is3DBrush()) {
      // Reached only by texture-space brushes that paint through the buffer pair without the alpha
      // buffer.
      camera->UpdateBufferSegment();
    }
  }
  ForEachModule(command, &ComponentModuleBase::AfterGpuStroke);
}

// Draws one unrotated square per segment instead of a strip along it, which is why a least size of
// one texel is enough here.
void Pixel::PaintRenderTextureUvSpace(PaintCommand::UV& command) {
  const auto segment = BeginGpuSegment(command);
  if (!segment) return;
  auto& [camera, brushTransform] = *segment;
  PrepareUvSegment(camera, command);

  const float width = GpuDabWidth(command.Brush(), command, 1);
  brushTransform.SetLocalScale({width, width, width});
  SetBrushMesh(PainterCamera::GetBrushMeshGenerator().GetQuad());
  brushTransform.SetLocalRotation(Quat{1, 0, 0, 0});
  brushTransform.SetLocalPosition(command.Stroke().BrushWorldPosition());
  camera.Render();
  AfterStroke(command);
}

// Sets up its own stroke and skips BeginGpuSegment, so the modules get no BeforeGpuStroke for this
// dot.
void Normal::Paint(const Vec2& uv, Brush& brush,
                   const std::shared_ptr<RenderTexture>& renderTexture) {
  PainterCamera* camera = PainterCamera::Inst();
  Transform* brushTransform = RtBrush();
  if (!camera || !brushTransform) return;
  Stroke st(uv);
  st.firstStroke = false;
  PaintCommand::UV command(st, std::static_pointer_cast<Texture>(renderTexture), brush);
  command.strokeAlphaPortion = Clamp01(brush.Flow() * 0.05f);
  camera->SHADER_STROKE_SEGMENT_UPDATE(command);
  brushTransform->SetLocalScale({1, 1, 1});
  SetBrushMesh(PainterCamera::GetBrushMeshGenerator().GetLongMesh(0, GpuDabWidth(brush, command)));
  brushTransform->SetLocalRotation(Quat{1, 0, 0, 0});
  brushTransform->SetLocalPosition(Stroke::BrushWorldPositionFrom(uv));
  camera->Render();
  // Dispatches to the type that the brush selects, so a decal brush with random rotation also
  // picks its next angle here.
  brush.GetBrushType(false).AfterStroke(command);
}

void Normal::Paint(const std::shared_ptr<RenderTexture>& renderTexture, Brush& brush,
                   Stroke& stroke) {
  PaintCommand::UV command(stroke, std::static_pointer_cast<Texture>(renderTexture), brush);
  // Going through Inst paints the round shape whatever type the brush selects.
  Inst().PaintRenderTextureUvSpace(command);
}

// ---- World space

void Sphere::PrepareSphereBrush(PaintCommand::WorldSpace& command) {
  PainterCamera* camera = PainterCamera::Inst();
  if (!camera) return;
  Stroke& st = command.Stroke();
  command.strokeAlphaPortion = Clamp01(command.Brush().Flow() * 0.05f);
  camera->SHADER_STROKE_SEGMENT_UPDATE(command);
  st.SetWorldPosInShader();
  const std::shared_ptr<TextureMeta>& meta = command.TextureData();
  const Vec2 tiling = meta ? meta->tiling : Vec2{1, 1};
  const Vec2 offset = meta ? meta->offset : Vec2{0, 0};
  // Subtracting the whole part shifts a repeated tile back to the first one: an unrepeated x of
  // 2.3 lowers the offset by 2, and -0.4 raises it by 1.
  PainterShaderVariables::BRUSH_EDITED_UV_OFFSET.SetGlobal(
      Vec4{tiling.x, tiling.y, offset.x - std::floor(st.unRepeatedUv.x),
           offset.y - std::floor(st.unRepeatedUv.y)});
  // The atlas section is the atlasing module's, set before the stroke and cleared after it.
}

void Sphere::PaintRenderTextureInWorldSpace(PaintCommand::WorldSpace& command) {
  PainterCamera* camera = PainterCamera::Inst();
  if (!camera) return;
  BeforeStroke(command);
  PrepareSphereBrush(command);
  // The press paints nothing: it only places the stroke's start.
  if (!command.Stroke().MouseDownEvent() && camera->brushRenderer) {
    camera->brushRenderer->Prepare(command);
    camera->Render();
  }
  // Runs on the press too, so that the stroke is completed and the modules' AfterGpuStroke follows
  // the BeforeGpuStroke above.
  AfterStroke(command);
}

// Unlike the dispatched path, this calls the blit mode's PrePaint instead of BeforeStroke, and it
// renders on the press as well.
void Sphere::Paint(PaintCommand::WorldSpace& command) {
  PainterCamera* camera = PainterCamera::Inst();
  if (!camera) return;
  Brush& br = command.Brush();
  br.GetBlitMode(false).PrePaint(command);
  PrepareSphereBrush(command);
  if (camera->brushRenderer) {
    camera->brushRenderer->Prepare(command);
    camera->Render();
  }
  br.GetBrushType(false).AfterStroke(command);
}

void Sphere::PaintAtlased(PaintCommand::WorldSpace& command, int texturesInAtlasRow) {
  PainterShaderVariables::BRUSH_ATLAS_SECTION_AND_ROWS.SetGlobal(
      Vec4{0, 0, static_cast<float>(texturesInAtlasRow), 1});
  Paint(command);
  // The section is a shader global that would otherwise stay in force for later strokes. It is
  // also restored when Paint returns early for want of a camera.
  PainterShaderVariables::BRUSH_ATLAS_SECTION_AND_ROWS.SetGlobal(Vec4{0, 0, 1, 0});
}

}  // namespace morvaine::BrushTypes
