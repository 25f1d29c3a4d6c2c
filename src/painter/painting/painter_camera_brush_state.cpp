// The painter camera's set-up of one GPU stroke segment: the target, the brush shader and every
// brush global. It asks the brush, its type and blit mode and the camera modules, so it sits with
// the painting.

#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_brush.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine {

namespace Buffers = RenderTextureBuffersManager;
namespace Globals = PainterShaderVariables;
namespace Ext = TextureEditorExtensionFunctions;

namespace {

// Decides first whether a segment writes straight to its target, goes through the buffer pair or
// lands in the alpha buffer; that choice fixes the shader, the buffers prepared and the render
// target. SHADER_STROKE_SEGMENT_UPDATE makes the choice, stores it in the command's
// usedAlphaBuffer and has SHADER_BRUSH_UPDATE send the globals before it sets the target and
// shader. SHADER_BRUSH_UPDATE also copes with a target that is no render texture and with a
// missing record. Results leave through global shader properties and keywords, so a value that one
// call skips stays as an earlier call left it.
template <class List>
std::shared_ptr<Texture> TextureAt(const List& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

// Each channel bit becomes 1 or 0 in r, g, b, a order: a mask of R and A gives (1, 0, 0, 1).
Vec4 MaskVector(ColorMask mask) {
  const auto has = [&](ColorMask bit) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(bit)) ? 1.f : 0.f;
  };
  return Vec4(has(ColorMask::R), has(ColorMask::G), has(ColorMask::B), has(ColorMask::A));
}

}  // namespace

void PainterCamera::SHADER_STROKE_SEGMENT_UPDATE(PaintCommand::UV& command) {
  Brush& brush = command.Brush();
  const std::shared_ptr<TextureMeta>& record = command.TextureData();
  const bool ownRenderTexture = record && IsAlive(record->renderTexture);
  const bool singleBuffer = ownRenderTexture || Ext::IsSingleBufferBrush(brush);

  BlitModes::Base& blitMode = brush.GetBlitMode(false);
  BrushTypes::Base& brushType = brush.GetBrushType(false);
  // All four conditions must hold, so a record with a live render texture of its own never goes
  // through the alpha buffer, whatever the brush asks for. The flag is written on every segment,
  // so a reused command carries no old value over.
  command.usedAlphaBuffer = !singleBuffer && brush.useAlphaBuffer &&
                            brushType.SupportsAlphaBufferPainting() &&
                            blitMode.SupportsAlphaBufferPainting();

  std::shared_ptr<Shader> shader;
  if (TintwrightPainter* painter = PaintCommand::TryGetPainter(command)) {
    // The loop walks a copy of the plugin list, so a plugin that changes the list while answering
    // cannot upset the iteration. The first shader returned wins, and the blit mode is then not
    // asked for one.
    for (IPainterManagerModuleBrush* plugin : std::vector(CameraModuleBase::BrushPlugins())) {
      if (!plugin) continue;
      shader = singleBuffer ? plugin->GetBrushShaderSingleBuffer(*painter)
                            : plugin->GetBrushShaderDoubleBuffer(*painter);
      if (shader) break;
    }
  }
  if (!shader) {
    if (command.usedAlphaBuffer) {
      shader = blitMode.ShaderForAlphaOutput();
      AlphaBufferSetDirtyBeforeRender(record, blitMode.ShaderForAlphaBufferBlit());
    } else {
      shader = singleBuffer ? blitMode.ShaderForSingleBuffer() : blitMode.ShaderForDoubleBuffer();
    }
  }

  if (!singleBuffer) {
    // The pair is made here when this is the first stroke since the buffers were released, so
    // that the back buffer has a front buffer to copy.
    Buffers::InitBrushBuffers();
    Buffers::RefreshStaleBufferTwo();
  }

  SHADER_BRUSH_UPDATE(command);

  SetTargetTexture(command.usedAlphaBuffer ? AlphaBuffer()
                                           : Ext::CurrentRenderTexture(record.get()));
  // A record that paints into its own render texture leaves this property untouched. A
  // single-buffer brush on any other target still gets the back buffer bound.
  if (!ownRenderTexture) Globals::DESTINATION_BUFFER.SetGlobal(BackBuffer());
  SetCurrentShader(shader);
}

void PainterCamera::SHADER_BRUSH_UPDATE(PaintCommand::UV& command) {
  Brush& brush = command.Brush();
  TextureMeta* record = command.TextureData().get();
  const bool gpu = Ext::TargetIsRenderTexture(record);
  BrushTypes::Base& brushType = brush.GetBrushType(!gpu);
  BlitModes::Base& blitMode = brush.GetBlitMode(!gpu);
  const bool world = command.Is3DBrush();
  PainterDataAndConfig* cfg = Data();

  brush.previewDirty = false;
  Globals::BrushColorProperty.SetGlobal(brush.Color);
  Globals::BrushMaskProperty.SetGlobal(MaskVector(brush.mask));
  brushType.OnShaderBrushUpdate(brush);

  if (gpu) {
    // Null is sent when masks are off, the config is missing or the index lies outside the list,
    // so that a mask from an earlier brush does not stay bound.
    Globals::SourceMaskProperty.SetGlobal(
        brush.useMask && cfg ? TextureAt(cfg->masks, brush.selectedSourceMask) : nullptr);
  }
  // Hardness goes out squared, so 0.5 becomes 0.25, and is 0 for a target that is no render
  // texture. The third component is inverted: 0 means flipped. With masks off the last two are
  // fixed at 1 and 0.
  Globals::MaskDynamicsProperty.SetGlobal(Vec4(brush.maskTiling,
                                               gpu ? brush.hardness * brush.hardness : 0,
                                               brush.flipMaskAlpha && brush.useMask ? 0 : 1,
                                               brush.maskFromGreyscale && brush.useMask ? 1 : 0));
  Globals::MaskOffsetProperty.SetGlobal(Vec4(brush.maskOffset.x, brush.maskOffset.y, 0, 0));

  const float size = gpu && !world ? BrushTypes::GpuDabSize(brush, record) : brush.Size(world);
  const float side = record ? static_cast<float>(std::min(record->width, record->height)) : 256;
  // The third component is the size relative to the shorter side: size 64 on a 1024 by 512 record
  // gives 64 / 512 = 0.125. Without a record the side counts as 256, which gives 0.25.
  Globals::BrushFormProperty.SetGlobal(
      Vec4(command.strokeAlphaPortion, size, size / side, brush.blurAmount));

  // Everything below needs the record's size or flags; the brush values above are sent even
  // without one.
  if (!record) return;

  const bool alphaBufferPainting = brush.useAlphaBuffer && blitMode.SupportsAlphaBufferPainting();
  const float width = static_cast<float>(record->width);
  const float height = static_cast<float>(record->height);
  Globals::OriginalTextureTexelSize.SetGlobal(Vec4(1 / width, 1 / height, width, height));

  // Becomes 1 only when a transparent layer is previewed over a main texture that is not the
  // layer's own record. It reaches the shader through the source parameters at the end, so only
  // for a GPU target whose blit mode uses a source texture.
  float underlay = 0;
  if (record->isATransparentLayer) {
    if (TintwrightPainter* painter = PaintCommand::TryGetPainter(command)) {
      const std::shared_ptr<MaterialMeta> material = painter->MatDta();
      if (material && material->usePreviewShader && IsAlive(material->material)) {
        const std::shared_ptr<Texture> under = material->material->MainTexture();
        Globals::TransparentLayerUnderProperty.SetGlobal(under);
        if (under) underlay = Ext::GetImgDataIfExists(under).get() == record ? 0.f : 1.f;
      }
    }
  }

  Globals::AlphaBufferConfigProperty.SetGlobal(Vec4(brush.alphaLimitForAlphaBuffer,
                                                    brush.worldSpaceBrushPixelJitter ? 1 : 0,
                                                    alphaBufferPainting && gpu ? 1 : 0, 0));
  Globals::AlphaPaintingBuffer.SetGlobal(AlphaBuffer());

  brushType.SetKeyword(record->useTexCoord2);
  // These keywords are global, so they are switched off as explicitly as on; otherwise the
  // previous record's state would apply to this one.
  BwEngine::SetShaderKeyword(Globals::BRUSH_TEXCOORD_2, record->useTexCoord2);
  BwEngine::SetShaderKeyword(Globals::TARGET_TRANSPARENT_LAYER, record->isATransparentLayer);
  blitMode.SetKeyword(record).SetGlobalShaderParameters();

  if (gpu && blitMode.UsingSourceTexture()) {
    Globals::SourceTextureProperty.SetGlobal(
        cfg ? TextureAt(cfg->sourceTextures, brush.selectedSourceTexture) : nullptr);
    Globals::TextureSourceParameters.SetGlobal(Vec4(static_cast<float>(brush.srcColorUsage),
                                                    brush.clampSourceTexture ? 1 : 0, underlay,
                                                    brush.ignoreSrcTextureTransparency ? 1 : 0));
  }
}

}  // namespace morvaine
