/*
 * Publishes the merged textures of the terrain layers as shader values and draws the inspector in
 * which they are assigned. Enabling the component finds or adds a painter beside it and then runs
 * UpdateTextures, which walks mergeSubMasks by position: the position is both the suffix of the
 * global texture names and the index of the terrain layer that gets the colour product. The
 * inspector runs the same update after an edit or a click on Update, then has the painter refresh
 * its modules.
 */
#include "painter/modules/merging_terrain_controller.h"

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "inspector_gui/krin.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/painting/tintwright_painter.h"
#include "shader_properties/texture_value.h"

namespace morvaine {
namespace {

/// Also on the terrain's own block, so that another merging terrain's maps do not take its place.
void SetGlobalTexture(Terrain& terrain, const std::string& name,
                      const std::shared_ptr<Texture>& texture) {
  ShaderProperty::TextureValue handle(name);
  handle.SetOn(terrain, TextureEditorExtensionFunctions::GetDestinationTexture(texture));
  handle.SetGlobal();
}

}  // namespace

void MergingTerrainController::OnEnable() {
  painter = GetObject().Get<TintwrightPainter>();
  if (!painter) painter = &GetObject().Add<TintwrightPainter>();
  UpdateTextures();
}

void MergingTerrainController::UpdateTextures() {
  // The terrain is looked up only while the reference is empty, so an assigned terrain on another
  // object is kept.
  if (!terrain) terrain = GetObject().Get<Terrain>();
  if (!terrain || mergeSubMasks.empty()) return;
  const std::shared_ptr<TerrainData>& data = terrain->GetTerrainData();
  // This copies the list of pointers, so the layer objects edited below are the terrain's own.
  // Without terrain data the list stays empty: the globals are still published and no layer is
  // touched.
  std::vector<std::shared_ptr<TerrainLayer>> layers;
  if (data) layers = data->Layers();
  for (std::size_t i = 0; i < mergeSubMasks.size(); ++i) {
    const auto& entry = mergeSubMasks[i];
    // An empty entry keeps its position, so with entries A, null, C the last one publishes
    // "_bwTp_mergeSplat_2" and goes to layer 2.
    if (!entry) continue;
    const std::string index = std::to_string(i);
    if (entry->Product_combinedBump) {
      SetGlobalTexture(*terrain, "_bwTp_mergeSplatN_" + index, entry->Product_combinedBump);
    }
    if (entry->Product_colorWithAlpha) {
      SetGlobalTexture(*terrain, "_bwTp_mergeSplat_" + index, entry->Product_colorWithAlpha);
      if (i < layers.size() && layers[i])
        layers[i]->SetDiffuseTexture(entry->Product_colorWithAlpha);
    }
  }
  if (data) data->SetLayers(std::move(layers));
}

bool MergingTerrainController::PluginInspectPart() {
  TintwrightPainter* inspected = TintwrightPainter::inspected.Get();
  // Looks at the painter being inspected, not at this component's own `painter`, and only writes
  // warnings, hence the constant false result.
  if (inspected && inspected->terrain) {
    const auto& data = inspected->terrain->GetTerrainData();
    if (!data) {
      krin::writeWarning("Terrain doesn't have terrain data");
    } else if (data->Layers().empty()) {
      krin::writeWarning("Terrain layers are null");
    }
  }
  return false;
}

bool MergingTerrainController::Inspect() {
  const krin::ChangeWatch changed;
  if (krin::edit_List("Merge Sub Masks", mergeSubMasks, inspectedElement).nl()) {
    UpdateTextures();
    if (painter) painter->UpdateModules();
  }
  // These fields belong to the list view; once an entry is opened its index replaces -1 and they
  // are hidden.
  if (inspectedElement == -1) {
    if (painter) krin::edit("Height Texture", painter->terrainHeightTexture).nl();
    krin::edit("Light Texture ", lightTexture).nl();
    // Drawn in every frame, the one of a change too, so that it stays in its place.
    const bool update = krin::Click("Update").nl();
    if (changed || update) {
      UpdateTextures();
      if (painter) painter->UpdateModules();
    }
  }
  return changed;
}

bool MergingTerrainController::ChannelSetsForDefaultMaps::InspectInList(IInspectedList&, int index,
                                                                        int& edited) {
  const krin::ChangeWatch changed;
  krin::edit(productName);
  // The row offers a field for the first product still missing, colour before bump. With both set
  // only the highlight buttons remain.
  if (!Product_colorWithAlpha) {
    krin::edit("COl", Product_colorWithAlpha);
  } else if (!Product_combinedBump) {
    krin::edit("CMB", Product_combinedBump);
  }
  if (Product_colorWithAlpha) krin::ClickHighlight(Product_colorWithAlpha.get());
  if (Product_combinedBump) krin::ClickHighlight(Product_combinedBump.get());
  if (krin::Click(icon::Enter)) edited = index;
  return changed;
}

bool MergingTerrainController::ChannelSetsForDefaultMaps::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Color", colorTexture).nl();
  krin::edit("Height", height).nl();
  if (height && !normalMap) krin::edit("Normal from height strength", normalStrength, 0, 1).nl();
  krin::edit("Bump", normalMap).nl();
  krin::edit("Smooth", smooth).nl();
  krin::edit("Ambient Occlusion", ambient).nl();
  krin::edit("Reflectivness", reflectiveness).nl();
  krin::edit("Size", size).nl();
  if (size < 8) {
    krin::writeWarning("Size is too small");
  } else if ((size & (size - 1)) != 0) {
    krin::writeWarning("Size is not power of two");
  } else if (krin::Click("Generate").nl()) {
    RegenerateMasks();
  }
  krin::edit("COLOR+GLOSS", Product_colorWithAlpha).nl();
  krin::edit("BUMP+HEIGHT+AO", Product_combinedBump).nl();
  return changed;
}

}  // namespace morvaine
