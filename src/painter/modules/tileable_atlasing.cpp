/*
 * Paints into one tile of a texture atlas shared by a material. A ray hit goes through
 * OffsetAndTileUv, which remembers the tile of the hit triangle in _inAtlasIndex and moves the UV
 * into that tile; the CPU dab and the GPU stroke hooks later read this index together with
 * atlasRows, so the hit has to be resolved before the stroke is drawn. The camera module passes
 * CPU painting on to the painter's component module, keeps the lists of atlases and offers the
 * mesh tool that puts edges between tiles. Nearly all of it does nothing unless the material
 * carries the atlas keyword.
 */
#include "painter/modules/tileable_atlasing.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/tools/triangle_atlas_tool.h"
#include "mesh/editor/tools/vertex_edge_tool.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/painter_mesh.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/std_extensions.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_engine/materials.h"
#include "utilities/chill_logger.h"
#include "utilities/format.h"

namespace morvaine {

using namespace DecodeExtensions;

namespace {

// This keyword on the material is what marks it as atlased: every IsAtlased overload ends up
// reading it, and the undo buttons below work by switching it off.
constexpr std::string_view AtlasedKeyword = "_bwTp_UV_ATLASED";
constexpr std::string_view NormalKeyword = "_bwTp_UV_NORMAL";

/// A remainder in 0..size-1 for negative operands too.
int WrapInto(int value, int size) {
  // The C++ remainder takes the sign of the dividend: -1 % 4 is -1, which the next line lifts to
  // 3. The size must be above zero, so callers clamp or check it first.
  const int r = value % size;
  return r < 0 ? r + size : r;
}

}  // namespace

// --- Extensions ----------------------------------------------------------------------------------

namespace AtlasingExtensions {

bool IsAtlased(const Material* material) {
  return material && material->Keywords().Has(AtlasedKeyword);
}

// The keyword alone is not enough: the property name must also contain "_ATL", so one material can
// mix atlased and ordinary textures.
bool IsAtlased(const Material* material, std::string_view propertyName) {
  return IsAtlased(material) && propertyName.find("_ATL") != std::string_view::npos;
}

bool IsAtlased(const Material* material, const ShaderProperty::TextureValue* property) {
  return property && IsAtlased(material, property->Name());
}

// The answer depends on the texture property the painter has selected at the moment, not just on
// its material. A missing painter, material or property counts as not atlased.
bool IsAtlased(TintwrightPainter* painter) {
  if (!painter) return false;
  const std::shared_ptr<Material> material = painter->Material();
  if (!material) return false;
  const auto property = painter->GetMaterialTextureProperty();
  return IsAtlased(material.get(), property.get());
}

bool IsProjected(TintwrightPainter* painter) {
  return painter && TextureEditorExtensionFunctions::IsProjected(painter->Material().get());
}

bool Contains(const std::vector<std::shared_ptr<AtlasTextureField>>& fields,
              const Texture2D* texture) {
  for (const auto& field : fields) {
    if (field && field->texture && field->texture.get() == texture) return false;
  }
  return true;
}

}  // namespace AtlasingExtensions

// --- Camera module -------------------------------------------------------------------------------

TileableAtlasingCameraModule::~TileableAtlasingCameraModule() {
  // A newer instance may have taken the slot through Enable, and destroying an older one must not
  // clear it.
  if (inst == this) inst = nullptr;
}

bool TileableAtlasingCameraModule::IsA3DBrush(TintwrightPainter& painter, Brush& brush,
                                              bool& overrideOther) {
  (void)painter;
  (void)brush;
  (void)overrideOther;
  return false;
}

bool TileableAtlasingCameraModule::IsEnabledFor(TintwrightPainter* painter, TextureMeta* meta,
                                                Brush& brush) {
  (void)brush;
  // Without a record only the material decides. Render texture targets are refused, in line with
  // PaintRenderTextureUvSpace, which does nothing in this module.
  return AtlasingExtensions::IsAtlased(painter) &&
         (!meta || meta->target != TexTarget::RenderTexture);
}

void TileableAtlasingCameraModule::PaintPixelsInRam(PaintCommand::UV& command) {
  TintwrightPainter* painter = PaintCommand::TryGetPainter(command);
  if (!painter) return;
  if (auto* module = painter->GetModule<TileableAtlasingComponentModule>()) {
    module->PaintTexture2D(command);
  }
}

void TileableAtlasingCameraModule::AutoEdge(PainterMesh::EditableMesh& mesh, int channel) {
  if (channel < 0 || channel > 3) {
    Log::Warning(BwUtils::F("No atlas channel {0}", channel));
    return;
  }
  // The loop skips triangles whose wasProcessed is set, so marks left by an earlier pass must be
  // reset first.
  mesh.TagTrianglesUnprocessed();
  // Iterates over a copy of the list, so a change to mesh.triangles while edges are being put in
  // can't invalidate the loop. The copy holds plain pointers and doesn't keep the triangles alive.
  for (PainterMesh::Triangle* triangle : std::vector(mesh.triangles)) {
    if (!triangle || triangle->wasProcessed) continue;
    triangle->wasProcessed = true;
    for (PainterMesh::Triangle* neighbour : triangle->GetNeighboringTrianglesUnprocessed()) {
      if (!neighbour) continue;
      // Two triangles on the same tile at this channel need no edge; only a change of tile number
      // does.
      if (neighbour->textureNo[channel] == triangle->textureNo[channel]) continue;
      if (const std::optional<PainterMesh::LineData> line = triangle->LineWith(neighbour)) {
        VertexEdgeTool::PutEdgeOnLine(*line);
      } else {
        Log::Warning("null line discoveredd");
      }
    }
  }
  mesh.SetDirty(true);
}

// Returns false even after Auto Edge has run, since AutoEdge marks the mesh dirty itself. Without
// an atlas tool, channel 0 is used; a channel typed outside 0..3 is turned away by AutoEdge.
bool TileableAtlasingCameraModule::MeshToolInspection(MeshToolBase* currentTool) {
  if (!dynamic_cast<VertexEdgeTool*>(currentTool)) return false;
  if (!AtlasingExtensions::IsAtlased(MeshEditorManager::target)) return false;
  TriangleAtlasTool* atlasTool = TriangleAtlasTool::Inst();
  if (atlasTool) {
    krin::edit(krin::Caption("ATL_tex_Chanal:", 80), atlasTool->curAtlasChanel).nl();
  }
  if (krin::Click("Auto Edge").nl() && MeshEditorManager::editedMesh) {
    AutoEdge(*MeshEditorManager::editedMesh, atlasTool ? atlasTool->curAtlasChanel : 0);
  }
  return false;
}

CfgEncoder TileableAtlasingCameraModule::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add("atl", atlases).Add("am", atlasedMaterials);
  return cody;
}

bool TileableAtlasingCameraModule::Decode(std::string_view tag, std::string_view data) {
  if (tag == "atl") {
    // Emptied first so that entries held before loading can't remain beside the decoded ones.
    atlases.clear();
    Decode_List(data, atlases);
  } else if (tag == "am") {
    atlasedMaterials.clear();
    Decode_List(data, atlasedMaterials);
  } else {
    return false;
  }
  return true;
}

bool TileableAtlasingCameraModule::Inspect() {
  bool changed = false;
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  if (painter && AtlasingExtensions::IsAtlased(painter)) {
    krin::write("***** Selected Material Atlased *****");
    krin::nl();
    if (auto* module = painter->GetModule<TileableAtlasingComponentModule>()) {
      if (krin::Click("Undo Atlasing").nl()) {
        module->UndoAtlasing();
        changed = true;
      }
      // Accepts the present materials as they are: the recorded ones are dropped and only the
      // keyword is cleared, so a later Undo Atlasing has no materials to put back.
      if (krin::Click("Not Atlased").nl()) {
        module->preAtlasingMaterials.clear();
        if (painter->meshRenderer) {
          BwEngine::SetShaderKeyword(painter->meshRenderer->SharedMaterial(), AtlasedKeyword,
                                     false);
        }
        changed = true;
      }
    }
  }
  if (painter) {
    // The |= evaluates its right side whatever changed already holds. With a short-circuiting ||
    // the list would not be drawn in a frame where a button above was clicked.
    changed |=
        krin::edit_List("Atlased Materials", atlasedMaterials, painter->selectedAtlasedMaterial)
            .nl();
  }
  changed |= krin::edit_List("Atlases", atlases, inspectedAtlas).nl();
  return changed;
}

// --- Component module ----------------------------------------------------------------------------

bool TileableAtlasingComponentModule::OffsetAndTileUv(const RaycastHit& hit, Vec2& uv) {
  TintwrightPainter* owner = painter.Get();
  if (!AtlasingExtensions::IsAtlased(owner)) return false;
  // Into 0..1, negative coordinates too: a truncating remainder would land in the next tile.
  uv.x -= std::floor(uv.x);
  uv.y -= std::floor(uv.y);

  const std::shared_ptr<Mesh> mesh = TextureEditorExtensionFunctions::GetMesh(owner);
  if (!mesh) return false;
  // A mismatch is only logged. The triangle index comes from the collider's mesh but is looked up
  // in the painter's mesh below, so with different meshes it may name another triangle.
  if (!owner->meshCollider || owner->meshCollider->SharedMesh() != mesh) {
    BwEngine::ChillLogger::LogWarningOnce(
        BwUtils::F("Painter mesh and collider do not match on {0}", owner->GetObject().Name()),
        "mncol");
  }
  const std::vector<std::uint32_t> indices = mesh->Triangles();
  // Triangles take three consecutive indices, so triangle 7 starts at index 21. Only the first
  // corner is read, which relies on all three corners carrying the same tile number. When the
  // index or vertex is out of range, _inAtlasIndex keeps the tile of the previous hit.
  const std::size_t corner = static_cast<std::size_t>(hit.triangleIndex) * 3;
  if (hit.triangleIndex >= 0 && corner < indices.size()) {
    const std::vector<Vec4>& uvs = mesh->Uvs(0);
    const std::uint32_t vertex = indices[corner];
    if (vertex < uvs.size()) _inAtlasIndex = static_cast<int>(uvs[vertex].z);
  }
  // Raised in the field itself, because the rows are a divisor here.
  atlasRows = std::max(atlasRows, 1);
  const int rows = atlasRows;
  const int tile = _inAtlasIndex;
  // With 4 rows, tile 5 lies in column 1 and row 1, so a UV of (0.5, 0.5) becomes (1.5 / 4, 1.5 /
  // 4) = (0.375, 0.375).
  const int row = tile / rows;
  uv.x = (uv.x + static_cast<float>(WrapInto(tile, rows))) / static_cast<float>(rows);
  uv.y = (uv.y + static_cast<float>(row)) / static_cast<float>(rows);
  return true;
}

bool TileableAtlasingComponentModule::PaintTexture2D(PaintCommand::UV& command) {
  TintwrightPainter* owner = painter.Get();
  if (!AtlasingExtensions::IsAtlased(owner)) return false;
  const std::shared_ptr<TextureMeta>& record = command.TextureData();
  if (!record) return false;
  std::vector<Color>& pixels = record->Pixels();
  const int width = record->width;
  const int height = record->height;
  // Taken without clamping, so a row count of zero is refused below rather than painted as a
  // single tile. Tiles are squares with a side of width / rows, so the height must hold that many
  // rows of them: 4 rows on a 1024 x 512 texture need 1024 pixels of height and are refused.
  const int rows = atlasRows;
  const int tiles = rows * rows;
  // A tile or a row count that does not fit the texture would write outside it.
  if (rows < 1 || rows > width || _inAtlasIndex < 0 || _inAtlasIndex >= tiles ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) ||
      height < (width / rows) * rows) {
    BwEngine::ChillLogger::LogWarningOnce(
        BwUtils::F("Tile {0} of a {1}x{1} atlas can't be painted on a {2}x{3} texture",
                   _inAtlasIndex, rows, width, height),
        "atlTile");
    return false;
  }
  // Integer division: a width of 1000 with 3 rows gives tiles of 333 and leaves the last pixel
  // column unused. Both values are static and shared by all component modules, so they are
  // recomputed for each dab. Tile 5 of 4 rows at width 1024 starts at (256, 256).
  sectorSize = width / rows;
  atlasSector = {(_inAtlasIndex % rows) * sectorSize, (_inAtlasIndex / rows) * sectorSize};

  Brush& brush = command.Brush();
  BlitFunctions::PrepareCpuBlit(brush, *record);
  BlitFunctions::brAlpha = command.strokeAlphaPortion;

  const Vec2Int centre = record->UvToPixelNumber(command.Stroke().uvFrom);
  const bool pixelType = &brush.GetBrushType(true) == &BrushTypes::Pixel::Inst();
  // The reach of the dab on each side of its centre. With half at 4 the pixel brush gets 3, a
  // square of 7 x 7, and other brushes get 4, a square of 9 x 9. A negative reach makes both loops
  // run zero times.
  const int d = static_cast<int>(std::floor(BlitFunctions::half - 0.5f)) + (pixelType ? 0 : 1);
  const int s = sectorSize;
  for (int y = -d; y <= d; ++y) {
    for (int x = -d; x <= d; ++x) {
      // The alpha function takes no arguments, so the offset from the centre is handed over
      // through these static members before it is called.
      BlitFunctions::x = x;
      BlitFunctions::y = y;
      if (BlitFunctions::alphaMode && !BlitFunctions::alphaMode()) continue;
      // Wrapping is relative to the tile's corner, so a dab crossing one border continues at the
      // opposite one. In a tile starting at 256 with side 256, centre 510 plus offset 5 gives 515,
      // wrapped to 259. A dab wider than the tile blends some pixels more than once.
      const int column = atlasSector.x + WrapInto(centre.x + x - atlasSector.x, s);
      const int row = atlasSector.y + WrapInto(centre.y + y - atlasSector.y, s);
      if (BlitFunctions::blitMode) {
        BlitFunctions::blitMode(pixels[static_cast<std::size_t>(row) * width + column]);
      }
    }
  }
  return true;
}

void TileableAtlasingComponentModule::BeforeGpuStroke(PaintCommand::ForPainterComponent& command) {
  TintwrightPainter* owner = painter.Get();
  if (!owner || !owner->Is3DBrush(command.Brush()) || !AtlasingExtensions::IsAtlased(owner)) return;
  const int rows = std::max(atlasRows, 1);
  const int row = _inAtlasIndex / rows;
  // A global shader value, so it stays in force for later draws until AfterGpuStroke resets it.
  PainterShaderVariables::BRUSH_ATLAS_SECTION_AND_ROWS.SetGlobal(
      Vec4(static_cast<float>(WrapInto(_inAtlasIndex, rows)), static_cast<float>(row),
           static_cast<float>(rows), 1));
}

void TileableAtlasingComponentModule::AfterGpuStroke(PaintCommand::ForPainterComponent& command) {
  TintwrightPainter* owner = painter.Get();
  if (!owner || !owner->Is3DBrush(command.Brush()) || !AtlasingExtensions::IsAtlased(owner)) return;
  // Column 0, row 0 of a single row covers the whole texture. The guard above matches the one in
  // BeforeGpuStroke, so brush and material should not change between the two calls or the reset
  // may be skipped.
  PainterShaderVariables::BRUSH_ATLAS_SECTION_AND_ROWS.SetGlobal(Vec4(0, 0, 1, 0));
}

void TileableAtlasingComponentModule::Update_Brush_Parameters_For_Preview_Shader() {
  BwEngine::ToggleShaderKeywords(AtlasingExtensions::IsAtlased(painter.Get()), AtlasedKeyword,
                                 NormalKeyword);
}

bool TileableAtlasingComponentModule::BrushConfigKRIN() {
  TintwrightPainter* owner = painter.Get();
  if (!AtlasingExtensions::IsAtlased(owner)) return false;
  bool changed = false;
  static ShaderProperty::FloatValue atlasTextures("_bwTp_AtlasTextures");
  const std::shared_ptr<Material> material = owner->Material();
  if (owner->NotUsingPreview() && material && material->HasProperty(atlasTextures.Id())) {
    // The material's own value replaces the stored row count each time this panel is drawn. It
    // isn't bounded here, which is why users of atlasRows clamp or check it themselves.
    atlasRows = static_cast<int>(atlasTextures.Get(material.get()));
  }
  krin::write(krin::Caption(BwUtils::F("Atlased Texture {0}*{0}", atlasRows),
                            "Shader has _ATLASED define"));
  // Clears just the keyword; the recorded materials and mesh stay available for UndoAtlasing.
  if (krin::Click("Undo").nl()) {
    BwEngine::SetShaderKeyword(material, AtlasedKeyword, false);
    changed = true;
  }
  const std::shared_ptr<TextureMeta> record = owner->TexMeta();
  if (record && record->target == TexTarget::RenderTexture) {
    krin::writeOneTimeHint(
        "Watch out, Render Texture Brush can change neighboring textures on the Atlas.",
        "rtOnAtlas");
  }
  if (!TextureEditorExtensionFunctions::TargetIsTexture2D(record.get())) {
    krin::writeWarning("Render Texture painting does not yet support Atlas Editing");
  }
  return changed;
}

Vec2 TileableAtlasingComponentModule::GetAtlasedSection() const {
  const int rows = std::max(atlasRows, 1);
  const int row = _inAtlasIndex / rows;
  return {static_cast<float>(WrapInto(_inAtlasIndex, rows)), static_cast<float>(row)};
}

void TileableAtlasingComponentModule::UndoAtlasing() {
  TintwrightPainter* owner = painter.Get();
  if (!owner) return;
  if (owner->meshRenderer && !preAtlasingMaterials.empty()) {
    owner->meshRenderer->SetSharedMaterials(preAtlasingMaterials);
  }
  if (preAtlasingMesh) owner->SetSharedMesh(preAtlasingMesh);
  // Only a recorded text replaces the saved editable mesh: an empty one was never recorded.
  if (!preAtlasingSavedMesh.empty()) owner->SetSavedEditableMesh(preAtlasingSavedMesh);
  preAtlasingMaterials.clear();
  preAtlasingMesh = nullptr;
  // Comes after the materials are put back, so the keyword is cleared on the restored shared
  // material, or on the current one when none were recorded.
  if (owner->meshRenderer) {
    BwEngine::SetShaderKeyword(owner->meshRenderer->SharedMaterial(), AtlasedKeyword, false);
  }
}

CfgEncoder TileableAtlasingComponentModule::Encode() {
  CfgEncoder cody;
  // Material references are written only while a keeper is set, and Decode likewise reads them
  // only with one.
  if (CfgEncoder::keeper && !preAtlasingMaterials.empty()) {
    cody.Add_References("pam", preAtlasingMaterials);
  }
  if (preAtlasingMesh) cody.Add_Reference("pamsh", preAtlasingMesh);
  cody.Add_String("sm", preAtlasingSavedMesh).Add("iai", _inAtlasIndex).Add("ar", atlasRows);
  return cody;
}

bool TileableAtlasingComponentModule::Decode(std::string_view tag, std::string_view data) {
  if (tag == "pam") {
    // Without a keeper the data is skipped, but the tag still counts as recognised and the method
    // returns true.
    if (Keeper()) Decode_References(data, preAtlasingMaterials);
  } else if (tag == "pamsh") {
    Decode_Reference(data, preAtlasingMesh);
  } else if (tag == "sm") {
    preAtlasingSavedMesh = std::string(data);
  } else if (tag == "iai") {
    // Stored unchecked, like the row count below; PaintTexture2D tests both against the texture
    // before it writes.
    _inAtlasIndex = ToInt(data);
  } else if (tag == "ar") {
    atlasRows = ToInt(data);
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine
