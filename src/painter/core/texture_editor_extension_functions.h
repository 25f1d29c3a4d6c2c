#pragma once

// Small lookups that the whole painter uses: from a texture to its record, from a record to the
// texture that holds its image now, and a few questions about brushes and painter components.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "painter/core/texture_meta.h"

namespace morvaine {

class Brush;
class MaterialMeta;
class Mesh;
class TintwrightPainter;

namespace TextureEditorExtensionFunctions {

/// The texture's record, created and registered the first time; null for no texture.
std::shared_ptr<TextureMeta> GetTextureMeta(const std::shared_ptr<Texture>& texture);
/// The texture's existing record, or null. The front painting buffer gives its user. A record
/// found at position 4 or later moves to the front of the configuration's list.
std::shared_ptr<TextureMeta> GetImgDataIfExists(const Texture* texture);
inline std::shared_ptr<TextureMeta> GetImgDataIfExists(const std::shared_ptr<Texture>& texture) {
  return GetImgDataIfExists(texture.get());
}
/// The current texture of the texture's record, else the texture itself.
std::shared_ptr<Texture> GetDestinationTexture(const std::shared_ptr<Texture>& texture);
/// Found or created in the configuration; null without one.
std::shared_ptr<MaterialMeta> GetMaterialPainterMeta(const std::shared_ptr<Material>& material);

/// Drops the expired entries, then tells whether the record is listed. True for a null record.
bool ContainsDuplicant(std::vector<std::weak_ptr<TextureMeta>>& list,
                       const std::shared_ptr<TextureMeta>& record);
bool ContainsDuplicant(std::vector<std::shared_ptr<TextureMeta>>& list,
                       const std::shared_ptr<TextureMeta>& record);
/// `dictionary` maps a key to a list of records; the key's list is made when missing.
template <class Map, class Key>
void AddIfNew(Map& dictionary, const Key& key, const std::shared_ptr<TextureMeta>& record) {
  auto& list = dictionary[key];
  if (!ContainsDuplicant(list, record)) list.push_back(record);
}

/// The texture that holds the record's image now. A GPU record that has neither its own render
/// texture nor the shared buffers returns to the CPU target here.
std::shared_ptr<Texture> CurrentTexture(TextureMeta* record);
/// The own render texture, else the front painting buffer (created when missing).
std::shared_ptr<RenderTexture> CurrentRenderTexture(TextureMeta* record);
/// Reads `source` into `texture` as `BwEngine::CopyFrom` does, and brings what it read into the
/// texture's encoding: decoded when only the source holds sRGB, encoded when only the texture does,
/// so that an image copied to the GPU and back keeps its colours. Not uploaded.
void CopyFromKeepingColors(const std::shared_ptr<Texture2D>& texture,
                           const std::shared_ptr<RenderTexture>& source);
std::shared_ptr<Texture> ExclusiveTexture(TextureMeta* record);
inline bool TargetIsTexture2D(const TextureMeta* record) {
  return record && record->target == TexTarget::Texture2D;
}
inline bool TargetIsRenderTexture(const TextureMeta* record) {
  return record && record->target == TexTarget::RenderTexture;
}
bool IsBigRenderTexturePair(const Texture* texture);

/// A width in the painter camera's units (its orthographic size is 128).
float StrokeWidth(Brush& brush, float pixelWidth, bool worldSpace);
bool IsSingleBufferBrush(Brush& brush);
bool IsProjected(const Material* material);
bool NeedsGrid(TintwrightPainter* painter);
std::shared_ptr<Mesh> GetMesh(TintwrightPainter* painter);
void TeachingNotification(std::string_view text);

}  // namespace TextureEditorExtensionFunctions
}  // namespace morvaine
