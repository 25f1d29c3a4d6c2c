/*
 * Serves the graphic of a UI painter as a paintable texture by answering the painter's texture
 * queries under one invented field name. The lookups start from UiPainter and build on one
 * another, and nothing is cached, so an answer reflects the graphic as it is at the time of the
 * call. UpdateTilingFromMaterial writes the graphic's uv rectangle into the texture record, and
 * BrushConfigKRIN warns in the inspector about settings that do not suit UI.
 */
#include "painter/modules/ui_image_module.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "inspector_gui/krin.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/textures.h"

namespace morvaine {
namespace {

// Null stands for both a missing painter and one that does not paint a UI graphic, so callers need
// a single check before they touch uiGraphic.
TintwrightPainter* UiPainter(const Ref<TintwrightPainter>& painter) {
  TintwrightPainter* p = painter.Get();
  return p && p->IsUiGraphicPainter() ? p : nullptr;
}

}  // namespace

const ShaderProperty::TextureValue& PainterComponentUiModule::textureName() {
  static const ShaderProperty::TextureValue property("_UiSprite");
  return property;
}

std::shared_ptr<Sprite> PainterComponentUiModule::GetSprite() const {
  TintwrightPainter* p = UiPainter(painter);
  if (!p) return nullptr;
  auto* image = dynamic_cast<Image*>(p->uiGraphic.Get());
  return image ? image->GetSprite() : nullptr;
}

std::shared_ptr<Sprite> PainterComponentUiModule::GetSprite(
    const ShaderProperty::TextureValue& field) const {
  return field == textureName() ? GetSprite() : nullptr;
}

std::shared_ptr<Texture> PainterComponentUiModule::GetTexture() const {
  TintwrightPainter* p = UiPainter(painter);
  if (!p) return nullptr;
  if (auto* image = dynamic_cast<Image*>(p->uiGraphic.Get())) {
    // An Image without a sprite ends here with null and does not go on to the RawImage test.
    return image->GetSprite() ? image->GetSprite()->GetTexture() : nullptr;
  }
  if (auto* raw = dynamic_cast<RawImage*>(p->uiGraphic.Get())) return raw->GetTexture();
  return nullptr;
}

// The out parameter is written only on success, so the caller's texture survives a false result.
bool PainterComponentUiModule::GetTexture(const ShaderProperty::TextureValue& field,
                                          std::shared_ptr<Texture>& texture) {
  if (field != textureName()) return false;
  auto found = GetTexture();
  if (!found) return false;
  texture = std::move(found);
  return true;
}

void PainterComponentUiModule::GetNonMaterialTextureNames(
    std::vector<ShaderProperty::TextureValue>& dest) {
  if (GetTexture()) dest.push_back(textureName());
}

bool PainterComponentUiModule::UpdateTilingFromMaterial(
    const ShaderProperty::TextureValue& fieldName) {
  TintwrightPainter* p = UiPainter(painter);
  if (!p) return false;
  const std::shared_ptr<TextureMeta> meta = p->TexMeta();
  // Without a record there is nowhere to write the tiling, yet the request counts as handled.
  if (!meta) return true;
  // The stroke maps the graphic's 0..1 onto uv x tiling + offset, so the rectangle's size is the
  // tiling and its lower corner the offset.
  Rect rect;
  if (const auto sprite = GetSprite(fieldName)) {
    rect = BwEngine::TryGetAtlasedAtlasedUvs(sprite.get());
  } else if (auto* raw = dynamic_cast<RawImage*>(p->uiGraphic.Get())) {
    rect = raw->UvRect();
  } else {
    return false;
  }
  // A rectangle from (0.5, 0) to (0.75, 0.5) gives tiling (0.25, 0.5) and offset (0.5, 0), so uv
  // (1, 1) lands on (0.75, 0.5), its upper corner.
  meta->tiling = rect.Size();
  meta->offset = rect.Min();
  return true;
}

bool PainterComponentUiModule::BrushConfigKRIN() {
  TintwrightPainter* p = TintwrightPainter::inspected.Get();
  if (!p || !p->IsUiGraphicPainter()) return false;
  if (!p->uiGraphic->IsRaycastTarget()) {
    krin::writeWarning("Raycast target on UI is disabled, enable for painting");
    if (krin::Click("Enable Raycasts on UI").nl()) p->uiGraphic->SetRaycastTarget(true);
  }
  const std::shared_ptr<TextureMeta> meta = p->TexMeta();
  if (TextureEditorExtensionFunctions::TargetIsRenderTexture(meta.get())) {
    const TextureProperty property = p->GetMaterialTextureProperty();
    if (property && *property == textureName() && p->NotUsingPreview()) {
      krin::writeWarning(
          "Image element can't use Render Texture as sprite. Switch to preview. Sprite will be "
          "updated when switching to CPU");
    }
    // Brush types are compared by address, which works because Inst() hands out one shared object.
    if (&PainterSystem::GlobalBrush().GetBrushType(false) == &BrushTypes::Sphere::Inst()) {
      krin::writeWarning("Brush sphere doesn't work with UI.");
    }
  }
  return false;
}

}  // namespace morvaine
