// The lookups that ask the brush or a painter component; they sit on the floor that holds both.

#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/mesh_editing.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine {

namespace TextureEditorExtensionFunctions {

float StrokeWidth(Brush& brush, float pixelWidth, bool worldSpace) {
  return brush.Size(worldSpace) / pixelWidth * 2 * PainterCamera::OrthographicSize;
}

bool IsSingleBufferBrush(Brush& brush) {
  const PainterCamera* camera = PainterCamera::Inst();
  return camera && camera->IsLinearColorSpace() &&
         brush.GetBlitMode(false).SupportedBySingleBuffer() &&
         brush.GetBrushType(false).SupportedBySingleBuffer() && brush.PaintingRGB();
}

bool NeedsGrid(TintwrightPainter* painter) {
  if (!painter || !painter->IsEnabled()) return false;
  if (painter->meshEditing) {
    const IMeshEditing* editing = IMeshEditing::Current();
    return editing && editing->Target() == painter && editing->CurrentToolShowsGrid();
  }
  const PainterDataAndConfig* config = PainterSystem::Cfg();
  if (!PainterDataAndConfig::toolEnabled || painter->LockTextureEditing()) return false;
  if (config && config->showConfig) return false;
  return painter->GlobalBrushType().NeedsGrid();
}

std::shared_ptr<Mesh> GetMesh(TintwrightPainter* painter) {
  if (!painter) return nullptr;
  if (painter->skinnedMeshRenderer) return painter->colliderForSkinnedMesh;
  return painter->SharedMesh();
}

}  // namespace TextureEditorExtensionFunctions

void MaterialMeta::SetTextureOnLastTarget(TextureMeta& record) {
  TintwrightPainter* painter = painterTarget.Get();
  if (!painter) return;
  const std::shared_ptr<Texture> current = TextureEditorExtensionFunctions::CurrentTexture(&record);
  // A preview that showed the buffers shows the owner's texture now, whatever the slot shows. The
  // slot gives the preview its texture, but not a terrain's, nor one that only the preview showed:
  // they would go on showing buffers that hold another image, or none once they go.
  auto& preview = PainterShaderVariables::PreviewTexture;
  if (material &&
      TextureEditorExtensionFunctions::IsBigRenderTexturePair(preview.Get(material).get())) {
    preview.SetOn(material, current);
  }
  // A slot that was given another texture after it showed the buffers keeps it: putting the old
  // owner's texture back would undo that choice, and the slot's painting would seem lost.
  if (bufferParameterTarget && material) {
    const std::shared_ptr<Texture> shown = bufferParameterTarget->Get(material);
    if (IsAlive(shown) && !TextureEditorExtensionFunctions::IsBigRenderTexturePair(shown.get()) &&
        !record.Contains(shown)) {
      return;
    }
  }
  painter->SetTextureOnMaterial(bufferParameterTarget, current, material);
}

}  // namespace morvaine
