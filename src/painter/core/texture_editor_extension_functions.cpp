/*
 * Finds the record that belongs to a texture and the texture that currently stands for a record.
 * Lookups search the configuration's shared list, which they may also reorder, and find nothing
 * without a configuration. CurrentTexture and ExclusiveTexture follow the same order of choice and
 * part only for a render-texture record without its own render texture: the first may give the
 * shared front buffer or change the record's target, the second simply gives the CPU texture.
 */
#include "painter/core/texture_editor_extension_functions.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "inspector_gui/game_view.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "utilities/bw_engine/textures.h"

namespace morvaine::TextureEditorExtensionFunctions {
namespace {

/// Records found this close to the front stay where they are, so that a few textures used in turn
/// do not reorder the list on every lookup.
constexpr std::ptrdiff_t kStaysInPlace = 4;

/// What a record shows: its `other` texture first, then its target's texture; a render-texture
/// record without a render texture of its own shows what `withoutOwn` gives.
template <class WithoutOwn>
std::shared_ptr<Texture> TextureOfTarget(TextureMeta* record, WithoutOwn withoutOwn) {
  if (!record) return nullptr;
  if (record->other) return record->other;
  switch (record->target) {
    case TexTarget::Texture2D:
      return record->texture2D;
    case TexTarget::RenderTexture:
      if (record->renderTexture) return record->renderTexture;
      // Called only in this case, so a side effect of the callback never touches records that were
      // resolved earlier.
      return withoutOwn();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<TextureMeta> GetTextureMeta(const std::shared_ptr<Texture>& texture) {
  if (!texture) return nullptr;
  if (auto found = GetImgDataIfExists(texture.get())) return found;
  // Must be a shared pointer, because Init lists the record through weak_from_this. Without a
  // configuration nothing is listed, and each call makes another record that lives only as long as
  // its holders.
  auto record = std::make_shared<TextureMeta>();
  record->Init(texture);
  return record;
}

std::shared_ptr<TextureMeta> GetImgDataIfExists(const Texture* texture) {
  PainterDataAndConfig* config = PainterSystem::Cfg();
  if (!texture || !config) return nullptr;
  // The front buffer is shared, so its user is asked for first; if that record is gone, the
  // ordinary search follows.
  if (IsBigRenderTexturePair(texture)) {
    if (const PainterCamera* camera = PainterCamera::Inst()) {
      if (auto user = camera->imgMetaUsingRendTex.lock()) return user;
    }
  }
  auto& list = config->imgMetas;
  const auto found = std::ranges::find_if(
      list, [&](const auto& record) { return record && record->Contains(texture); });
  if (found == list.end()) return nullptr;
  // Copied before the rotation, after which the iterator's place holds another record. A record at
  // position 6 goes to 0 and those at 0 to 5 each move back by one; one at position 3 stays.
  std::shared_ptr<TextureMeta> record = *found;
  if (found - list.begin() >= kStaysInPlace) std::rotate(list.begin(), found, found + 1);
  return record;
}

std::shared_ptr<Texture> GetDestinationTexture(const std::shared_ptr<Texture>& texture) {
  if (const auto record = GetImgDataIfExists(texture.get())) return CurrentTexture(record.get());
  return texture;
}

std::shared_ptr<MaterialMeta> GetMaterialPainterMeta(const std::shared_ptr<Material>& material) {
  PainterDataAndConfig* config = PainterSystem::Cfg();
  return config ? config->GetMaterialDataFor(material) : nullptr;
}

bool ContainsDuplicant(std::vector<std::weak_ptr<TextureMeta>>& list,
                       const std::shared_ptr<TextureMeta>& record) {
  // Answering true for null keeps AddIfNew from adding an empty entry.
  if (!record) return true;
  std::erase_if(list, [](const auto& entry) { return entry.expired(); });
  return std::ranges::any_of(list, [&](const auto& entry) { return entry.lock() == record; });
}

bool ContainsDuplicant(std::vector<std::shared_ptr<TextureMeta>>& list,
                       const std::shared_ptr<TextureMeta>& record) {
  if (!record) return true;
  std::erase(list, nullptr);
  return std::ranges::find(list, record) != list.end();
}

std::shared_ptr<Texture> CurrentTexture(TextureMeta* record) {
  return TextureOfTarget(record, [record]() -> std::shared_ptr<Texture> {
    if (record->HoldsGpuImage()) return PainterCamera::FrontBuffer();
    record->DropEmptyGpuTarget();
    return record->texture2D;
  });
}

// Looks neither at the record's target nor at whose image the front buffer holds, so the result
// need not show this record.
std::shared_ptr<RenderTexture> CurrentRenderTexture(TextureMeta* record) {
  if (!record) return nullptr;
  if (record->renderTexture) return record->renderTexture;
  return PainterCamera::FrontBuffer();
}

void CopyFromKeepingColors(const std::shared_ptr<Texture2D>& texture,
                           const std::shared_ptr<RenderTexture>& source) {
  // With equal encodings the values can be copied as they are; the plain copy also takes the cases
  // where either texture is missing or destroyed.
  if (!IsAlive(texture) || !IsAlive(source) || texture->IsSrgb() == source->IsSrgb()) {
    BwEngine::CopyFrom(texture, source);
    return;
  }
  // Read as colours, so that a float source is converted before it is cut to eight bits.
  const graphics::StateScope restore;
  graphics::SetTarget(source);
  // The area is the destination's size, so the number of colours matches what SetPixels fills.
  std::vector<Color> colors = graphics::ReadColors(Rect::FromMinMax(Vec2(0), texture->Size()));
  const bool decode = source->IsSrgb();
  for (Color& color : colors) {
    // A float source can hold values outside 0 to 1, so they are limited before the conversion.
    // Alpha has no sRGB curve and passes through. Decoding turns 0.5 into roughly 0.2, and
    // encoding does the reverse.
    color = Color(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), color.a);
    color = decode ? color.ToLinear() : color.ToGamma();
  }
  texture->SetPixels(colors);
}

std::shared_ptr<Texture> ExclusiveTexture(TextureMeta* record) {
  return TextureOfTarget(record, [record] { return record->texture2D; });
}

bool IsBigRenderTexturePair(const Texture* texture) {
  if (!texture) return false;
  // Only buffer 0 is compared, and asking does not create it.
  const auto front = RenderTextureBuffersManager::GetPaintingBufferIfExist(0);
  return front && front.get() == texture;
}

bool IsProjected(const Material* material) {
  return material && material->Keywords().Has("_bwTp_UV_PROJECTED");
}

// Without a configuration, or with these notifications switched off, the text is dropped silently.
void TeachingNotification(std::string_view text) {
  const PainterDataAndConfig* config = PainterSystem::Cfg();
  if (config && config->showTeachingNotifications) krin::GameView::ShowNotification(text);
}

}  // namespace morvaine::TextureEditorExtensionFunctions
