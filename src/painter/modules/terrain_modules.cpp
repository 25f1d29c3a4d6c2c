/*
 * Connects a terrain's textures to the painter by way of four modules, for control maps, height,
 * light and layer textures. Each module lists its textures as properties, recognises those
 * properties when they come back, returns the matching texture, stores a painted one and sets the
 * tiling of the painter's record. Control and layer properties are recognised by usage tag and
 * carry their index at the front of the name, so the names built in GetNonMaterialTextureNames and
 * the parsing in TerrainPropertyIndex must stay in step. Height and light are single properties
 * compared directly with their shader variable. In the texture methods false means that the
 * property belongs to another module, while true claims it even when there is no texture or
 * nothing was stored.
 */
#include "painter/modules/terrain_modules.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/merging_terrain_controller.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine {
namespace {

namespace Shaders = PainterShaderVariables;

constexpr std::string_view kControlTag = "_bwTp_mergeControl";
constexpr std::string_view kSplatTag = "_bwTp_mergeSplat_";

Terrain* TerrainOf(const Ref<TintwrightPainter>& painter) {
  return painter ? painter->terrain.Get() : nullptr;
}

// The result is a plain pointer that owns nothing; the terrain keeps the data alive. It is null
// without a painter, a terrain or terrain data, and callers test for that.
TerrainData* DataOf(const Ref<TintwrightPainter>& painter) {
  Terrain* terrain = TerrainOf(painter);
  return terrain ? terrain->GetTerrainData().get() : nullptr;
}

/// The index of a property carrying `usageTag`, when it is in 0..count-1.
std::optional<int> TaggedIndex(const ShaderProperty::TextureValue& field, std::string_view usageTag,
                               std::size_t count) {
  if (!field.HasUsageTag(usageTag)) return std::nullopt;
  const std::optional<int> index = TerrainPropertyIndex(field.Name());
  // The parsed index is never negative, as a sign is not a digit, so the cast cannot wrap. With a
  // count of 3, "2_rock_Control" gives 2 and "3_rock_Control" gives nothing.
  if (!index || static_cast<std::size_t>(*index) >= count) return std::nullopt;
  return index;
}

void SetTilingOf(TextureMeta* meta, Vec2 tiling, Vec2 offset) {
  // Callers hand over ImgMeta() unchecked, so a missing record is accepted here and ignored.
  if (!meta) return;
  meta->tiling = tiling;
  meta->offset = offset;
}

}  // namespace

std::optional<int> TerrainPropertyIndex(std::string_view propertyName) {
  std::size_t digits = 0;
  // Counts the leading digits: "10_bwTp_mergeSplat_rock" has two and gives 10, while a name that
  // starts with a letter or an underscore has none.
  while (digits < propertyName.size() && propertyName[digits] >= '0' &&
         propertyName[digits] <= '9') {
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  int value = 0;
  const char* const first = propertyName.data();
  const auto [end, error] = std::from_chars(first, first + digits, value);
  // A run too long for an int, such as "99999999999", makes from_chars report an error, so it
  // yields no index instead of a wrong one.
  if (error != std::errc() || end != first + digits) return std::nullopt;
  return value;
}

// --- Control (alpha maps)

bool TerrainControlModule::GetTexture(const ShaderProperty::TextureValue& field,
                                      std::shared_ptr<Texture>& texture) {
  if (!TerrainOf(painter) || !field.HasUsageTag(kControlTag)) return false;
  TerrainData* data = DataOf(painter);
  const auto index =
      data ? TaggedIndex(field, kControlTag, data->AlphaMaps().size()) : std::nullopt;
  // A property with the control tag but without a usable index still belongs to this module, so
  // the texture is cleared and the result stays true.
  texture = index ? data->AlphaMaps()[*index] : nullptr;
  return true;
}

void TerrainControlModule::OnComponentDirty() {
  if (!painter) {
    Log::Error("Parent component is null in TerrainControlModule");
    return;
  }
  Terrain* terrain = TerrainOf(painter);
  TerrainData* data = DataOf(painter);
  if (!terrain || !data) return;
  const Vec3 size = data->Size();
  // The shared tiling values come from the first layer alone; without one the values published
  // earlier stay in force.
  if (!data->Layers().empty() && data->Layers().front()) {
    const TerrainLayer& first = *data->Layers().front();
    const Vec2 tile = first.TileSize();
    // The first two components count how often the tile repeats across the terrain: 1000 units
    // with a tile of 10 give 100. The terrain lies in the x and z plane, so the tile's y is paired
    // with size.z.
    painter->PublishTerrainValue(
        Shaders::TerrainTiling,
        Vec4(size.x / tile.x, size.z / tile.y, first.TileOffset().x, first.TileOffset().y));
    painter->tilingY = size.y / tile.x;
  }
  // The fourth component is half a heightmap texel in 0..1 coordinates: a resolution of 513 gives
  // 0.5 / 513, about 0.00097.
  painter->PublishTerrainValue(
      Shaders::TerrainScale,
      Vec4(size.x, size.y, size.z, 0.5f / static_cast<float>(data->HeightmapResolution())));
  painter->UpdateTerrainPosition();
  if (!data->AlphaMaps().empty()) {
    painter->PublishTerrainValue(
        Shaders::TerrainControlMain,
        TextureEditorExtensionFunctions::GetDestinationTexture(data->AlphaMaps().front()));
  }
}

bool TerrainControlModule::SetTextureOnMaterial(const ShaderProperty::TextureValue& field,
                                                TextureMeta* id) {
  if (!TerrainOf(painter) || !field.HasUsageTag(kControlTag)) return false;
  TerrainData* data = DataOf(painter);
  const auto index =
      data ? TaggedIndex(field, kControlTag, data->AlphaMaps().size()) : std::nullopt;
  if (!index || !id) return true;
  // Only control map 0 has a shader value of its own, the same one that OnComponentDirty fills.
  // The other maps are just stored in the terrain data.
  if (*index == 0) {
    painter->PublishTerrainValue(Shaders::TerrainControlMain,
                                 TextureEditorExtensionFunctions::CurrentTexture(id));
  }
  // A record without a Texture2D leaves the terrain's alpha map as it was, although map 0 has by
  // then been published from the record's current texture.
  if (id->texture2D) data->SetAlphaMap(*index, id->texture2D);
  return true;
}

bool TerrainControlModule::UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) {
  if (!TerrainOf(painter) || !fieldName.HasUsageTag(kControlTag)) return false;
  // Control maps get one repeat and no offset, unlike layer textures, whose tiling is worked out
  // from the terrain size.
  SetTilingOf(ImgMeta(), {1, 1}, {0, 0});
  return true;
}

void TerrainControlModule::GetNonMaterialTextureNames(
    std::vector<ShaderProperty::TextureValue>& dest) {
  TerrainData* data = DataOf(painter);
  if (!data) return;
  const auto& maps = data->AlphaMaps();
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const std::string name = maps[i] ? maps[i]->Name() : std::string();
    // The number must come first because TerrainPropertyIndex reads it back, and the tag is what
    // the other methods test. A null map keeps its place with an empty name, as in "1__Control".
    dest.emplace_back(std::to_string(i) + "_" + name + "_Control", std::string(kControlTag));
  }
}

// --- Height

bool TerrainHeightModule::CorrectField(const ShaderProperty::TextureValue& field) {
  return field == Shaders::TerrainHeight;
}

bool TerrainHeightModule::CorrectField(const ShaderProperty::TextureValue& field,
                                       TintwrightPainter* painter) {
  // The painter test must come first: GetTexture and SetTextureOnMaterial use `painter` without a
  // check of their own once this returns true.
  return painter && painter->terrain && CorrectField(field);
}

bool TerrainHeightModule::GetTexture(const ShaderProperty::TextureValue& field,
                                     std::shared_ptr<Texture>& texture) {
  if (!CorrectField(field, painter.Get())) return false;
  texture = painter->terrainHeightTexture;
  return true;
}

void TerrainHeightModule::OnComponentDirty() {
  // Without a height texture nothing is published, so the shader value keeps what it last held.
  if (painter && painter->terrainHeightTexture) {
    painter->PublishTerrainValue(
        Shaders::TerrainHeight,
        TextureEditorExtensionFunctions::GetDestinationTexture(painter->terrainHeightTexture));
  }
}

bool TerrainHeightModule::SetTextureOnMaterial(const ShaderProperty::TextureValue& field,
                                               TextureMeta* id) {
  if (!CorrectField(field, painter.Get())) return false;
  if (!id) return true;
  // The stored texture is replaced only by a Texture2D, but the shader value follows the record's
  // current texture in either case.
  if (id->texture2D) painter->terrainHeightTexture = id->texture2D;
  painter->PublishTerrainValue(Shaders::TerrainHeight,
                               TextureEditorExtensionFunctions::CurrentTexture(id));
  return true;
}

bool TerrainHeightModule::UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) {
  if (!CorrectField(fieldName, painter.Get())) return false;
  SetTilingOf(ImgMeta(), {1, 1}, {0, 0});
  return true;
}

void TerrainHeightModule::GetNonMaterialTextureNames(
    std::vector<ShaderProperty::TextureValue>& dest) {
  if (TerrainOf(painter)) dest.push_back(Shaders::TerrainHeight);
}

// --- Light

void TerrainLightModule::FindMergingTerrain(TintwrightPainter* owner) {
  // The controller is searched for on the painter's own object and then kept. While none is found
  // the search is repeated on each call, so a controller added later is picked up.
  if (!mergingTerrain && owner && owner->terrain) {
    mergingTerrain = owner->GetObject().Get<MergingTerrainController>();
  }
}

bool TerrainLightModule::GetTexture(const ShaderProperty::TextureValue& field,
                                    std::shared_ptr<Texture>& texture) {
  if (!TerrainOf(painter) || field != Shaders::TerrainLight) return false;
  FindMergingTerrain(painter.Get());
  // A terrain without a merging controller gives a null texture, yet the light property is still
  // claimed.
  texture = mergingTerrain ? mergingTerrain->lightTexture : nullptr;
  return true;
}

void TerrainLightModule::OnComponentDirty() {
  FindMergingTerrain(painter.Get());
  if (!mergingTerrain || !painter) return;
  if (mergingTerrain->lightTexture) {
    painter->PublishTerrainValue(
        Shaders::TerrainLight,
        TextureEditorExtensionFunctions::GetDestinationTexture(mergingTerrain->lightTexture));
  }
  // Runs even when there is no light texture, so marking the component dirty also republishes the
  // merged layer textures.
  mergingTerrain->UpdateTextures();
}

bool TerrainLightModule::SetTextureOnMaterial(const ShaderProperty::TextureValue& field,
                                              TextureMeta* id) {
  if (!TerrainOf(painter) || field != Shaders::TerrainLight) return false;
  FindMergingTerrain(painter.Get());
  if (!id) return true;
  // The light texture lives in the controller, so without one the painted texture reaches the
  // shader value but is not stored.
  if (mergingTerrain && id->texture2D) mergingTerrain->lightTexture = id->texture2D;
  painter->PublishTerrainValue(Shaders::TerrainLight,
                               TextureEditorExtensionFunctions::CurrentTexture(id));
  return true;
}

bool TerrainLightModule::UpdateTilingFromMaterial(const ShaderProperty::TextureValue& fieldName) {
  if (!TerrainOf(painter) || fieldName != Shaders::TerrainLight) return false;
  SetTilingOf(ImgMeta(), {1, 1}, {0, 0});
  return true;
}

void TerrainLightModule::GetNonMaterialTextureNames(
    std::vector<ShaderProperty::TextureValue>& dest) {
  FindMergingTerrain(painter.Get());
  // The property is offered only when there is a controller to hold the texture.
  if (TerrainOf(painter) && mergingTerrain) dest.push_back(Shaders::TerrainLight);
}

bool TerrainLightModule::BrushConfigKRIN() {
  // Searches from the inspected painter, not from this module's own `painter`. Without a
  // controller there is no section to draw and the result is false.
  TintwrightPainter* inspected = TintwrightPainter::inspected.Get();
  FindMergingTerrain(inspected);
  return mergingTerrain ? mergingTerrain->PluginInspectPart() : false;
}

// --- Splat (layer textures)

void TerrainSplatTextureModule::SetSplashPrototypeTexture(Terrain* terrain,
                                                          std::shared_ptr<Texture> texture,
                                                          int index) {
  if (!terrain || !terrain->GetTerrainData() || index < 0) return;
  const auto& layers = terrain->GetTerrainData()->Layers();
  if (static_cast<std::size_t>(index) >= layers.size() || !layers[index]) return;
  // The layer object is shared with the terrain data, so this changes it in place. The list is
  // then handed back through SetLayers, as MergingTerrainController::UpdateTextures does.
  layers[index]->SetDiffuseTexture(std::move(texture));
  terrain->GetTerrainData()->SetLayers(layers);
}

bool TerrainSplatTextureModule::GetTexture(const ShaderProperty::TextureValue& field,
                                           std::shared_ptr<Texture>& texture) {
  if (!TerrainOf(painter) || !field.HasUsageTag(kSplatTag)) return false;
  TerrainData* data = DataOf(painter);
  const auto index = data ? TaggedIndex(field, kSplatTag, data->Layers().size()) : std::nullopt;
  // An index out of range, a null layer and a layer without a diffuse texture all end in a null
  // texture.
  texture = index && data->Layers()[*index] ? data->Layers()[*index]->DiffuseTexture() : nullptr;
  return true;
}

bool TerrainSplatTextureModule::SetTextureOnMaterial(const ShaderProperty::TextureValue& field,
                                                     TextureMeta* id) {
  if (!TerrainOf(painter) || !field.HasUsageTag(kSplatTag)) return false;
  TerrainData* data = DataOf(painter);
  const auto index = data ? TaggedIndex(field, kSplatTag, data->Layers().size()) : std::nullopt;
  if (!index || !id) return true;
  SetSplashPrototypeTexture(painter->terrain.Get(), id->texture2D, *index);
  // The pointer form of dynamic_cast gives null both for a missing texture and for another kind of
  // texture, so both cases bring up the warning.
  if (!dynamic_cast<Texture2D*>(TextureEditorExtensionFunctions::CurrentTexture(id).get())) {
    Log::Warning(
        "Can only use Texture2D for Splat Prototypes. If using regular terrain may not see "
        "changes.");
  }
  return true;
}

bool TerrainSplatTextureModule::UpdateTilingFromMaterial(
    const ShaderProperty::TextureValue& fieldName) {
  if (!TerrainOf(painter) || !fieldName.HasUsageTag(kSplatTag)) return false;
  TerrainData* data = DataOf(painter);
  const auto index = data ? TaggedIndex(fieldName, kSplatTag, data->Layers().size()) : std::nullopt;
  // Without a usable layer the record keeps its present tiling, though the property is still
  // claimed.
  if (index && data->Layers()[*index]) {
    const TerrainLayer& layer = *data->Layers()[*index];
    const Vec3 size = data->Size();
    // Turns the tile size in world units into repeats over the terrain: 500 units with a tile of
    // 10 become a tiling of 50. The offset is passed on unscaled.
    SetTilingOf(ImgMeta(), {size.x / layer.TileSize().x, size.z / layer.TileSize().y},
                layer.TileOffset());
  }
  return true;
}

void TerrainSplatTextureModule::GetNonMaterialTextureNames(
    std::vector<ShaderProperty::TextureValue>& dest) {
  TerrainData* data = DataOf(painter);
  if (!data) return;
  const auto& layers = data->Layers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Null layers are left out without renumbering the rest, so the layer after a null layer 1 is
    // still listed as "2_bwTp_mergeSplat_" plus its texture name.
    if (!layers[i]) continue;
    const std::string name = layers[i]->DiffuseTexture() ? layers[i]->DiffuseTexture()->Name() : "";
    dest.emplace_back(std::to_string(i) + std::string(kSplatTag) + name, std::string(kSplatTag));
  }
}

}  // namespace morvaine
