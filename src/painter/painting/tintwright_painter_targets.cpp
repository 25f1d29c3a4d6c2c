// Switching the current texture record between its CPU pixel copy and a render texture, making new
// textures for the selected property, and mirroring a terrain's heights into a paintable texture.

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/scene/transform.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/format.h"

namespace morvaine {

namespace TEF = TextureEditorExtensionFunctions;

// --- Targets

void TintwrightPainter::UpdateOrSetTexTarget(TexTarget dst) {
  InitIfNotInitialized();
  const std::shared_ptr<TextureMeta> record = TexMeta();
  // Asking for the target already in use ends here, so ReEnableRenderTexture and the other callers
  // can ask without checking first.
  if (!record || record->target == dst) return;
  const TextureProperty property = GetMaterialTextureProperty();
  record->ChangeDestination(dst, TEF::GetMaterialPainterMeta(GetMaterial(true)), property, this);
  CheckPreviewShader();
}

// Brings the current record to the kind of target the brush asks for, touching it just when the
// two differ. Without a record the switch itself returns early, so the call changes nothing.
TintwrightPainter& TintwrightPainter::SetTexTarget(morvaine::Brush& brush) {
  const bool isTex2D = TEF::TargetIsTexture2D(TexMeta().get());
  if (isTex2D != brush.targetIsTex2D)
    UpdateOrSetTexTarget(brush.targetIsTex2D ? TexTarget::Texture2D : TexTarget::RenderTexture);
  return *this;
}

void TintwrightPainter::ReEnableRenderTexture() {
  // A locked painter leaves before OnEnable, so neither its modules nor its texture slot are
  // touched.
  if (LockTextureEditing()) return;
  OnEnable();
  OnChangedTexture_OnMaterial();
  if (TexMeta()) UpdateOrSetTexTarget(TexTarget::RenderTexture);
}

// Looks the record up from the texture on the material and does not create one. The switch to the
// 2D texture happens just when that record's current texture belongs to the big render texture
// pair.
void TintwrightPainter::TrySetOriginalTexture() {
  const std::shared_ptr<Texture> texture = GetTextureOnMaterial();
  const std::shared_ptr<TextureMeta> record = TEF::GetImgDataIfExists(texture);
  if (record && TEF::IsBigRenderTexturePair(TEF::CurrentTexture(record.get()).get()))
    UpdateOrSetTexTarget(TexTarget::Texture2D);
}

// --- New textures

void TintwrightPainter::CreateTexture2D(int size, const std::string& textureName, bool isColor) {
  // Read before ChangeTexture below, because after it TexMeta() looks at the new texture's slot
  // and the old painting could no longer be reached this way.
  const std::shared_ptr<TextureMeta> previous = TexMeta();
  // More than a size test: the record must also be on its render texture. A 1024 record already on
  // its 2D texture, asked for 1024 again, takes the clear colour path below.
  const bool sameSize =
      previous && previous->width == size && previous->target == TexTarget::RenderTexture;

  auto texture = std::make_shared<Texture2D>(
      size, size, TextureFormat::Rgba32, true,
      PainterCamera::Conversion(isColor ? ColorConversion::Default : ColorConversion::Linear));

  bool adopted = false;
  // The record takes the new texture when it has no 2D texture to lose or when the name is
  // unchanged. Under another name the old 2D texture stays with its record, and the new one
  // becomes a separate copy.
  if (sameSize && (!previous->texture2D || previous->saveName == textureName)) {
    // Only the 2D texture changes: the record stays on its GPU target, and stays the painting
    // buffers' user when it is one, until it is switched through its own change of target.
    previous->texture2D = texture;
    adopted = true;
  }
  // A record that does not adopt the texture still holds the painting: copy it across before the
  // slot moves on to the new, blank record.
  if (sameSize && !adopted) previous->RenderTexture_To_Texture2D(texture);

  texture->SetWrap(WrapMode::Repeat);
  ChangeTexture(texture);

  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (!record) return;
  record->saveName = textureName;
  texture->SetName(textureName);

  // An adopted texture is still blank, so its pixels are pulled from the render texture. A copy
  // was filled before the slot moved, so here the record reads its pixels from the texture
  // instead.
  if (sameSize) {
    if (adopted)
      record->RenderTexture_To_Texture2D();
    else
      record->PixelsFromTexture2D(texture, true);
  } else {
    const PainterDataAndConfig* cfg = Cfg();
    // Without a configuration the texture starts as transparent black; otherwise colour textures
    // and data textures each have their own starting value.
    const Color clear = !cfg      ? Color{0, 0, 0, 0}
                        : isColor ? cfg->newTextureClearColor
                                  : cfg->newTextureClearNonColorValue;
    record->SetPixels(clear);
    record->SetPixelsInRam();
  }
  record->ApplyToTexture2D(true);
}

void TintwrightPainter::CreateRenderTexture(int size, const std::string& renderTextureName) {
  // Kept before the slot changes, since its current texture is the source rendered into the new
  // record below.
  const std::shared_ptr<TextureMeta> previous = TexMeta();
  auto record = std::make_shared<TextureMeta>();
  record->Init(size);
  record->saveName = renderTextureName;
  ChangeTexture(record->renderTexture);
  if (PainterCamera* camera = PainterCamera::Inst())
    camera->Render(TEF::CurrentTexture(previous.get()), *record);
  UpdateOrSetTexTarget(TexTarget::RenderTexture);
}

// --- Terrain height

bool TintwrightPainter::IsTerrainHeightTexture() {
  // Needs no texture record, unlike the control texture test below, so it can answer while the
  // height slot is still empty.
  if (!terrain) return false;
  const TextureProperty property = GetMaterialTextureProperty();
  return property && *property == PainterShaderVariables::TerrainHeight;
}

bool TintwrightPainter::IsTerrainControlTexture() {
  if (!TexMeta() || !terrain) return false;
  const TextureProperty property = GetMaterialTextureProperty();
  return property && property->HasUsageTag(PainterShaderVariables::TerrainControlMain.Name());
}

void TintwrightPainter::UpdateTerrainPosition() {
  const Vec3 position = GetTransform().Position();
  // The fourth component is free in a position, so it carries the vertical tiling.
  PublishTerrainValue(PainterShaderVariables::TerrainPosition,
                      Vec4{position.x, position.y, position.z, tilingY});
}

void TintwrightPainter::PublishTerrainValue(ShaderProperty::VectorValue& handle,
                                            const Vec4& value) {
  // The terrain gets its own value when there is one, while the global value is written either
  // way. With several terrains the global one holds whichever was published last.
  if (terrain) handle.SetOn(*terrain, value);
  handle.SetGlobal(value);
}

void TintwrightPainter::PublishTerrainValue(ShaderProperty::TextureValue& handle,
                                            const std::shared_ptr<Texture>& texture) {
  if (terrain) handle.SetOn(*terrain, texture);
  handle.SetGlobal(texture);
}

void TintwrightPainter::CreateTerrainHeightTexture(const std::string& newName) {
  const TextureProperty property = GetMaterialTextureProperty();
  if (!property || !(*property == PainterShaderVariables::TerrainHeight)) {
    Log::Info("Terrain height is not currently selected.");
    return;
  }
  if (!terrain || !terrain->GetTerrainData()) return;

  // The texture has one pixel fewer per side than the heightmap has samples: 513 samples give 512
  // pixels. Engine_To_Preview tests for this same size and calls back here on a mismatch, so both
  // must keep the same rule.
  const int r = terrain->GetTerrainData()->HeightmapResolution();
  const int side = std::max(1, r - 1);
  auto texture = std::make_shared<Texture2D>(side, side, TextureFormat::Rgba32, false,
                                             ColorConversion::Linear);

  // The record in the slot takes the texture. The slot itself still shows the old texture until
  // the texture is set below, so the record is kept here rather than looked up again: a look-up
  // would make a new record for the old texture and name that one.
  std::shared_ptr<TextureMeta> record = TexMeta();
  if (record) {
    record->From(texture, false);
  } else {
    ChangeTexture(texture);
    record = TexMeta();
  }
  if (record) record->saveName = newName;
  texture->SetName(newName);
  texture->Apply(true);

  SetTextureOnMaterial(property, texture);
  // Must be set before Engine_To_Preview, which finds the record to fill through this field and
  // not through the selected slot.
  terrainHeightTexture = texture;

  Engine_To_Preview();

  record = TexMeta();
  if (record) {
    record->SetAndApply(false);
    if (record->texture2D) record->texture2D->SetWrap(WrapMode::Repeat);
    SetTextureOnMaterial(property, record->texture2D);
  }
  UpdateModules();
}

// Copies the terrain into the height texture, with the normal in the colour channels and the
// height in alpha. The height record need not be the selected one; steps that act on the slot are
// done just when it is.
void TintwrightPainter::Engine_To_Preview() {
  const std::shared_ptr<TextureMeta> current = TexMeta();
  const std::shared_ptr<TextureMeta> height = TEF::GetImgDataIfExists(terrainHeightTexture);
  if (!height || !terrain || !terrain->GetTerrainData()) return;

  bool switched = false;
  if (current == height && height->target == TexTarget::RenderTexture) {
    UpdateOrSetTexTarget(TexTarget::Texture2D);
    switched = true;
  }

  const TerrainData& data = *terrain->GetTerrainData();
  const int r = data.HeightmapResolution();
  // The record's size and its texture's size are both checked: the pixels below fill the texture.
  const bool textureFits = height->texture2D && height->texture2D->Width() == r - 1 &&
                           height->texture2D->Height() == r - 1;
  // For a heightmap of 513 both the record and its texture must be 512 by 512. A mismatch is
  // rebuilt just for the selected record, because CreateTerrainHeightTexture works on the selected
  // slot.
  if (r != height->width + 1 || height->height != height->width || !textureFits) {
    Log::Info(BwUtils::F("Wrong size: {0} textureSize {1}", height->width,
                         height->texture2D ? height->texture2D->Width() : 0));
    if (current == height)
      CreateTerrainHeightTexture(current->saveName);
    else
      Log::Info("Is not current");
    return;
  }

  terrainHeightTexture = height->texture2D;
  if (!terrainHeightTexture) return;

  const int n = r - 1;
  std::vector<Color>& pixels = height->Pixels();
  pixels.resize(static_cast<size_t>(n) * n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const Vec3 normal =
          data.GetInterpolatedNormal(static_cast<float>(x) / n, static_cast<float>(y) / n);
      // Heights are read by sample index from 0 to n - 1, so the heightmap's last row and column
      // are not mirrored.
      pixels[x + y * n] =
          Color{normal.x + 0.5f, normal.y + 0.5f, normal.z + 0.5f, data.GetHeightSample(x, y)};
    }
  }
  terrainHeightTexture->SetPixels(pixels);
  terrainHeightTexture->Apply(true);

  if (current == height) OnChangedTexture_OnMaterial();
  // Comes after the pixels are applied, so the switch back starts from the refreshed 2D texture.
  if (switched) UpdateOrSetTexTarget(TexTarget::RenderTexture);
  UpdateModules();
}

// Writes the painted heights back to the terrain, reading alpha alone. It takes whatever record is
// selected, so callers test IsTerrainHeightTexture first.
void TintwrightPainter::Preview_To_EngineTerrain() {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (!record || !terrain || !terrain->GetTerrainData()) return;

  bool switched = false;
  if (record->target == TexTarget::RenderTexture) {
    UpdateOrSetTexTarget(TexTarget::Texture2D);
    switched = true;
  }

  TerrainData& data = *terrain->GetTerrainData();
  const int r = data.HeightmapResolution();
  const int w = record->width;
  const int h = record->height;
  const std::vector<Color>& pixels = record->Pixels();
  const int n = r - 1;
  // Rules out a division by zero in the scale and reads past the end of the pixels. The earlier
  // target is restored on this way out too.
  if (n < 1 || w < 1 || h < 1 || pixels.size() < static_cast<size_t>(w) * h) {
    if (switched) UpdateOrSetTexTarget(TexTarget::RenderTexture);
    return;
  }

  std::vector<float> heights(static_cast<size_t>(r) * r);
  auto at = [&](int x, int y) -> float& { return heights[static_cast<size_t>(y) * r + x]; };
  // Pixels per height sample, taken from the width for both axes. A 256 texture on a 513 heightmap
  // gives 256 / 512 = 0.5, so sample 511 reads pixel 255 and each pixel serves two samples per
  // axis. The clamp in the lambda keeps rows inside a texture that is less tall than wide.
  const float scale = static_cast<float>(w) / n;
  const auto pixel = [&](int x, int y) {
    return pixels[std::min(x, w - 1) + std::min(y, h - 1) * w].a;
  };

  // The tolerance is so small that this is in effect an exact test; equal sizes divide to exactly
  // 1 and take the direct copy.
  if (std::abs(scale - 1) > std::numeric_limits<float>::denorm_min()) {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        at(x, y) = pixel(static_cast<int>(scale * x), static_cast<int>(std::floor(scale * y)));
  } else {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) at(x, y) = pixel(x, y);
  }

  // The last column and row repeat the ones before, corners included.
  for (int y = 0; y < n; ++y) at(r - 1, y) = at(r - 2, y);
  // Runs after the columns and over the full width, so with 513 samples the corner (512, 512)
  // copies (512, 511), which the loop above has just filled.
  for (int x = 0; x < r; ++x) at(x, r - 1) = at(x, r - 2);

  data.SetHeights(0, 0, r, heights);
  UpdateModules();
  if (switched) UpdateOrSetTexTarget(TexTarget::RenderTexture);
}

}  // namespace morvaine
