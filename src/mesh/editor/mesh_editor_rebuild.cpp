// The manager's side that turns edits into the engine mesh and back: rebuilds, undo snapshots,
// merging, its Cfg text and the inspectors the painter component shows while a mesh is edited.

#include <algorithm>
#include <cmath>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/mesh_tool_base.h"
#include "mesh/model/mesh_constructor.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/std_extensions.h"
#include "shader_properties/shader_property.h"
#include "utilities/format.h"

namespace morvaine {

using namespace PainterMesh;

namespace {

// Built on the first call and then shared, so marker tinting, the submesh merge and the inspector
// all go through the same "_Color" property.
ShaderProperty::ColorFloat4Value& ColorProperty() {
  static ShaderProperty::ColorFloat4Value property("_Color");
  return property;
}

// Does nothing without a tool, a grid or a marker material, so callers may pass the result of
// MeshTool() unchecked.
void TintMarkers(MeshToolBase* tool) {
  GridNavigator* grid = PainterSystem::Grid();
  if (tool && grid && grid->vertexPointMaterial)
    ColorProperty().SetOn(grid->vertexPointMaterial, tool->VertexColor());
}

/// A snapshot read into a new mesh. The text holds no blend-shape names or weights, so they
/// come from the mesh it replaces, or the rebuild would drop every shape.
std::shared_ptr<EditableMesh> Decoded(const std::string& text, const EditableMesh* replaced) {
  auto mesh = std::make_shared<EditableMesh>();
  mesh->Decode(text);
  if (replaced) mesh->CarryBlendShapesFrom(*replaced);
  return mesh;
}

/// The snapshot's mesh in place of the edited one, on the materials it was drawn with: a merge
/// of the submeshes leaves one material, and a submesh brought back without its own is not drawn.
/// A member merged in since that step is shown again, its mesh being its own once more, and one
/// merged in by then is hidden again; a member destroyed meanwhile is passed over.
void Restore(const MeshEditorManager::MeshSnapshot& step) {
  // The old mesh is still owned by editedMesh while Decoded reads from it; the assignment replaces
  // it only after that call returns.
  MeshEditorManager::editedMesh = Decoded(step.mesh, MeshEditorManager::editedMesh.get());
  // A snapshot taken without a target has no materials, and then the target keeps its present
  // ones.
  if (MeshEditorManager::target && !step.materials.empty())
    MeshEditorManager::target->SetMaterials(step.materials);
  std::vector<Ref<SceneObject>>& merged = MeshEditorManager::MergedMembers;
  // The two loops compare the present list with the step's. Going from {A, B} to {A} shows B
  // again; going from {A} to {A, B} hides it. A member in both lists is not touched.
  for (const Ref<SceneObject>& member : merged) {
    if (SceneObject* object = member.Get();
        object && std::ranges::find(step.merged, member) == step.merged.end())
      object->SetActive(true);
  }
  for (const Ref<SceneObject>& member : step.merged) {
    if (SceneObject* object = member.Get();
        object && std::ranges::find(merged, member) == merged.end())
      object->SetActive(false);
  }
  // Assigned last, because both loops need the old list. It is copied, as the step stays in the
  // history.
  merged = step.merged;
}

}  // namespace

// ---- Rebuild.

void MeshEditorManager::Redraw() {
  // The preview is dropped even when there is no mesh to rebuild.
  previewEdMesh.reset();
  if (!target || !editedMesh) return;
  // From here on the edit no longer counts as waiting, which is what Undo and Redo test before
  // they step.
  editedMesh->SetDirty(false);
  // The shared_ptr made from this below has an empty owner, so it counts nothing and never deletes
  // the profile. The profile must outlive the constructor object, which ends with this function.
  MeshPackagingProfile* profile = target->MeshProfile();
  // The profile belongs to the configuration; the constructor only borrows it.
  MeshConstructor constructor(
      editedMesh, std::shared_ptr<MeshPackagingProfile>(std::shared_ptr<void>(), profile),
      target->SharedMesh());
  const std::shared_ptr<Mesh> mesh = constructor.Construct();
  if (!mesh) return;
  // The painter and its collider get the same new mesh, so the two stay in step. When nothing was
  // constructed, both keep the old one.
  target->SetSharedMesh(mesh);
  target->UpdateMeshCollider(mesh);
}

void MeshEditorManager::RebuildStep() {
  // The redo snapshots follow from a state that this new edit has just left, so they can no longer
  // be applied in order.
  RedoMoves.clear();
  if (target) target->meshEdited = true;
  PainterDataAndConfig* cfg = Cfg();
  if (cfg && cfg->saveMeshUndos && editedMesh) {
    // Taken after the edit, so the last entry of UndoMoves is the present state and not the one
    // before it. Undo relies on this.
    UndoMoves.push_back({editedMesh->Encode().ToString(),
                         target ? target->Materials() : std::vector<std::shared_ptr<Material>>{},
                         MergedMembers});
    // The eleventh snapshot pushes out the oldest. The ten that stay allow nine steps back, as the
    // newest is the present state.
    if (UndoMoves.size() > MaxUndoMoves) UndoMoves.erase(UndoMoves.begin());
  }
  Redraw();
  _delayUpdate = RebuildDelay;
}

bool MeshEditorManager::Undo() {
  // An edit still waiting for its rebuild has no snapshot: take it now, so that the undo steps
  // back over that edit alone and a redo brings it back.
  if (editedMesh && editedMesh->Dirty()) RebuildStep();
  // One snapshot is only the present state, with nothing before it to return to.
  if (UndoMoves.size() < 2) return false;
  // With A, B, C in UndoMoves, C moves to RedoMoves and B is restored. B stays in UndoMoves as the
  // new present state.
  RedoMoves.push_back(std::move(UndoMoves.back()));
  UndoMoves.pop_back();
  Restore(UndoMoves.back());
  // Redraw and not RebuildStep, which would clear the redo entry just made and add another
  // snapshot.
  Redraw();
  return true;
}

bool MeshEditorManager::Redo() {
  // An edit still waiting for its rebuild is a new change: it ends the redo history rather than
  // being replaced by it.
  if (editedMesh && editedMesh->Dirty()) RebuildStep();
  // Also the way out after a waiting edit, since RebuildStep has just emptied the list.
  if (RedoMoves.empty()) return false;
  // Restore must read the snapshot before the next line moves its contents away. With A, B in
  // UndoMoves and C here, the result is A, B, C again.
  Restore(RedoMoves.back());
  UndoMoves.push_back(std::move(RedoMoves.back()));
  RedoMoves.pop_back();
  Redraw();
  return true;
}

// Returns whether a step was really made, not merely whether a button was pressed. The redo part
// is checked after a possible undo, so its button appears in the same pass.
bool MeshEditorManager::UndoRedoInspect() {
  bool clicked = false;
  if (UndoMoves.size() < 2) {
    krin::write(icon::UndoDisabled, "Nothing to Undo (set number of undo frames in config)", 25);
  } else if (krin::Click(icon::Undo, 25)) {
    clicked = Undo();
  }
  if (RedoMoves.empty()) {
    krin::write(icon::RedoDisabled, "Nothing to Redo", 25);
  } else if (krin::Click(icon::Redo, 25)) {
    clicked = Redo();
  }
  krin::nl();
  return clicked;
}

// ---- Merging.

void MeshEditorManager::MergeSelected() {
  if (!target || !editedMesh) return;
  // A position in this list is also a submesh index of the merged mesh, and the list grows as
  // members bring new materials.
  std::vector<std::shared_ptr<Material>> materials = target->Materials();
  // Take the group first: a member whose component has gone is skipped, never used.
  std::vector<Ref<TintwrightPainter>> group = std::move(SelectedForMergePainters);
  // The merge uses the group up, so the shared list is empty for the next one.
  SelectedForMergePainters.clear();
  for (const Ref<TintwrightPainter>& memberRef : group) {
    TintwrightPainter* member = memberRef.Get();
    // The target may be in its own group, but is not merged with itself.
    if (!member || member == target) continue;
    EditableMesh other(*member);
    const std::vector<std::shared_ptr<Material>> memberMaterials = member->Materials();
    for (std::size_t i = 0; i < memberMaterials.size(); ++i) {
      const std::shared_ptr<Material>& material = memberMaterials[i];
      // Materials already in the list are reused. With the target on M1, M2 and a member on M2,
      // M3, the member's submesh 0 becomes 1, its submesh 1 becomes 2, and the list ends as M1,
      // M2, M3. A null material never matches and gets a new slot each time.
      const auto found = material ? std::ranges::find(materials, material) : materials.end();
      if (found != materials.end()) {
        other.ChangeSubMeshIndex(static_cast<int>(i), static_cast<int>(found - materials.begin()));
      } else {
        other.ChangeSubMeshIndex(static_cast<int>(i), static_cast<int>(materials.size()));
        materials.push_back(material);
      }
    }
    // Called once per member, after its last index change and before the merge takes its
    // triangles.
    other.AfterRemappingTriangleSubMeshIndexes();
    editedMesh->MergeWith(other, *member);
    // The member is hidden, not destroyed, and recorded in MergedMembers, so that Restore can show
    // it again when an undo goes back past this merge.
    member->GetObject().SetActive(false);
    MergedMembers.emplace_back(&member->GetObject());
  }
  editedMesh->SetDirty(true);
  // The count is read before the next line moves the list away.
  editedMesh->subMeshCount = static_cast<int>(materials.size());
  target->SetMaterials(std::move(materials));
}

void MeshEditorManager::MergeSubMeshes() {
  if (!target || !editedMesh) return;
  std::vector<std::shared_ptr<Material>> materials = target->Materials();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const std::shared_ptr<Material>& material = materials[i];
    // Triangles of a submesh with a null material keep their vertex colours, as do those whose
    // material is not marked for the transfer.
    if (!material) continue;
    const std::shared_ptr<MaterialMeta> meta =
        TextureEditorExtensionFunctions::GetMaterialPainterMeta(material);
    if (!meta || !meta->colorToVertexColorOnMerge) continue;
    const Color colour = ColorProperty().Get(material);
    // The colours must be written while the triangles still have their old submesh indexes;
    // SetSubMeshIndex(0) below removes the only link between a triangle and its material.
    for (Triangle* triangle : editedMesh->triangles) {
      if (triangle->subMeshIndex == static_cast<int>(i)) triangle->SetColor(colour);
    }
  }
  editedMesh->SetSubMeshIndex(0);
  // Only the first material stays. The check keeps an empty list empty, where resize(1) would add
  // a null material.
  if (materials.size() > 1) materials.resize(1);
  target->SetMaterials(std::move(materials));
}

void MeshEditorManager::AutoCenter() {
  // Reset first, so a mesh without points leaves zero and never reaches the division.
  _offset = Vec3(0);
  if (!editedMesh || editedMesh->meshPoints.empty()) return;
  Vec3 sum(0);
  for (const MeshPoint* point : editedMesh->meshPoints) sum += point->localPos;
  // Points at x = 1 and x = 3 give an offset of -2. Nothing moves until ModifyCenter is called.
  _offset = -sum / static_cast<float>(editedMesh->meshPoints.size());
}

void MeshEditorManager::ModifyCenter() {
  if (!editedMesh) return;
  for (MeshPoint* point : editedMesh->meshPoints) point->localPos += _offset;
  // A second call therefore undoes the first: an offset of -2 takes points at 1 and 3 to -1 and 1,
  // and the +2 left behind would bring them back.
  _offset = -_offset;
  editedMesh->SetDirty(true);
}

// ---- Cfg.

CfgEncoder MeshEditorManager::Encode() {
  // Starts from the tags kept as unrecognized, so that saving does not lose them.
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add_IfTrue("byUV", _selectingUVbyNumber);
  return cody;
}

bool MeshEditorManager::Decode(std::string_view tag, std::string_view data) {
  if (tag == "byUV") {
    // Text other than the true tag switches the choice off. Encode writes the tag only when it is
    // on.
    _selectingUVbyNumber = data == CfgEncoder::IsTrueTag;
    return true;
  }
  return false;
}

// ---- Inspectors.

bool MeshEditorManager::Inspect() {
  // Created before the controls so that it covers them all; it is read as a bool at the end.
  const krin::ChangeWatch changed;
  PainterDataAndConfig* cfg = Cfg();
  if (!cfg) return false;
  if (target) {
    target->PreviewShaderToggleInspect();
    if (!target->NotUsingPreview()) {
      std::vector<std::string> names;
      // Stays 0, the first mode, when the selected mode is not in the list.
      int current = 0;
      for (std::size_t i = 0; i < MeshShaderMode::AllModes().size(); ++i) {
        names.push_back(MeshShaderMode::AllModes()[i]->ToString());
        if (MeshShaderMode::AllModes()[i] == MeshShaderMode::selected)
          current = static_cast<int>(i);
      }
      krin::write({"preview", 45});
      if (krin::select(current, names)) {
        MeshShaderMode::selected = MeshShaderMode::AllModes()[static_cast<std::size_t>(current)];
        MeshShaderMode::ApplySelected();
      }
    }
  }
  krin::nl();

  // The names follow the order of AllTools, so the chosen row can be stored directly as the tool
  // index.
  std::vector<std::string> toolNames;
  for (MeshToolBase* tool : MeshToolBase::AllTools())
    toolNames.push_back(tool->NameForDisplayKRIN());
  // Must be fetched before the stored index changes, since MeshTool() reads that index; afterwards
  // it gives the new tool and the old one could not be told to deselect.
  MeshToolBase* before = MeshTool();
  krin::write({"tool:", 35});
  int index = cfg->meshTool;
  if (krin::select(index, toolNames)) {
    cfg->meshTool = index;
    MeshToolBase* now = MeshTool();
    TintMarkers(now);
    // The old tool is left before the new one is entered.
    if (before) before->OnDeSelectTool();
    if (now) now->OnSelectTool();
  }
  // Fetched again, because the selection above may have switched tools.
  MeshToolBase* tool = MeshTool();
  if (tool && DocsEnabled()) {
    std::string text = tool->Tooltip();
    if (tool->ShowGrid()) text += GridNavigator::ToolTip();
    krin::FullWindowService::DocumentationClickOpen(
        text, BwUtils::F("About {0} tool", tool->NameForDisplayKRIN()), 20);
  }
  if (target && target->skinnedMeshRenderer) {
    krin::FullWindowService::WarningDocumentationClickOpen(
        "When using Skinned Mesh Renderer, the mesh will be transformed by it, so mesh points will "
        "not be in the correct position, and it is impossible to do any modifications on mesh with "
        "the mouse. It is still possible to do automatic processes like changing mesh profile and "
        "everything that doesn't require direct input from mouse over the object. It is "
        "recommended "
        "to edit the object separately from the skinned mesh.",
        "Skinned mesh detected", 20);
  }
  krin::nl();
  if (tool) {
    tool->Inspect();
    for (IMeshToolPlugin* plugin : CameraModuleBase::MeshToolPlugins())
      plugin->MeshToolInspection(tool);
  }
  // Repeated after the tool's own controls and the plugins, so a marker colour changed there shows
  // at once.
  TintMarkers(tool);
  if (changed && tool) tool->SetShaderKeywords();
  return changed;
}

bool MeshEditorManager::MeshOptionsInspect() {
  if (!editedMesh) return false;
  const krin::ChangeWatch changed;
  if (!krin::enter("Mesh ", TintwrightPainter::_inspectedMeshEditorItems, 2).nl()) return changed;
  // Submeshes merge only while there are two materials; once merged, their section closes, or it
  // would stay open unseen and hide the others.
  const bool severalMaterials = target && target->Materials().size() > 1;
  // The open section is -1 for none, 2 for the center, 3 for combining meshes and 4 for combining
  // submeshes.
  if (_inspectedMeshItems == 4 && !severalMaterials) _inspectedMeshItems = -1;
  PainterDataAndConfig* cfg = Cfg();
  if (_inspectedMeshItems == -1 && cfg) {
    krin::toggleIcon("Save Undo", cfg->saveMeshUndos);
    if (cfg->saveMeshUndos) krin::write(icon::Warning, "Can affect peformance", 26);
    krin::nl();
  }
  editedMesh->Inspect();

  if (krin::enter("Center", _inspectedMeshItems, 2).nl()) {
    krin::edit("Offset Center by:", _offset).nl();
    if (krin::Click("Modify")) ModifyCenter();
    if (krin::Click("Auto Center")) AutoCenter();
    krin::nl();
  }

  if (krin::enter("Combining meshes", _inspectedMeshItems, 3).nl() && target) {
    // The group holds Refs, so the target is wrapped in one to be searched for and added.
    const Ref<TintwrightPainter> self(target);
    const auto inGroup = std::ranges::find(SelectedForMergePainters, self);
    if (inGroup != SelectedForMergePainters.end()) {
      // MergeSelected empties the group, which makes inGroup invalid. The removal is in the else
      // branch, so it never uses the iterator after a merge.
      if (SelectedForMergePainters.size() > 1 && krin::Click("Merge!"))
        MergeSelected();
      else if (krin::Click("Remove from Merge Group"))
        SelectedForMergePainters.erase(inGroup);
    } else {
      if (krin::Click("Add To Group", "Add Mesh to the list of meshes to be merged"))
        SelectedForMergePainters.push_back(self);
      if (!SelectedForMergePainters.empty()) {
        krin::nl();
        int& row = editedMesh->uv2DistributeRow;
        int& current = editedMesh->uv2DistributeCurrent;
        const int groupSize = static_cast<int>(SelectedForMergePainters.size());
        // A row of 0 or 1 means that distribution is off.
        if (row <= 1) {
          if (krin::toggleInt({"Enable EV2 Distribution",
                               "Each mesh's UV2 will be modified to use a unique portion of a "
                               "texture."},
                              row) &&
              row) {
            // Starts from the whole part of the square root of the group size, but at least 2:
            // five members give 2, nine give 3.
            row = std::max(2, static_cast<int>(std::sqrt(static_cast<float>(groupSize))));
          }
        } else if (current < 1) {
          krin::edit(
              {"Row:",
               "Will change UV2 so that every mesh will have it's own portion of a texture.", 25},
              row, 2, 16)
              .nl();
          krin::edit("Start from", current).nl();
        } else {
          krin::writeHint("All added meshes will be distributed in " + std::to_string(row) +
                          " by " + std::to_string(row) +
                          " grid. By cancelling this addedmeshes will have UVs unchanged and may "
                          "use the same portion of Texture (sampled with UV2) as other meshes.");
          // A row of 0 brings back the enabling toggle on the next pass.
          if (krin::Click("Cancel Distribution")) row = 0;
        }
        // The target is not in the group in this branch, hence the extra one: with current 0,
        // three members and a row of 2, it reads 4 out of 4 spots.
        krin::nl(BwUtils::F("Using {0} out of {1} spots", current + groupSize + 1, row * row));
      }
    }
    krin::nl();
    if (SelectedForMergePainters.size() > 1) {
      krin::nl("Current merging group:");
      // The index advances only past members that stay: an erase moves the next one into the same
      // place. Members whose component has gone are dropped here too, without a click.
      for (std::size_t i = 0; i < SelectedForMergePainters.size();) {
        TintwrightPainter* member = SelectedForMergePainters[i].Get();
        if (!member || krin::Click(icon::Delete, 25)) {
          SelectedForMergePainters.erase(SelectedForMergePainters.begin() +
                                         static_cast<std::ptrdiff_t>(i));
          continue;
        }
        krin::nl(member->GetObject().Name());
        ++i;
      }
    }
  }

  // severalMaterials is true only with a target, so target is not null inside.
  if (severalMaterials && krin::enter("Combining Sub Meshes", _inspectedMeshItems, 4).nl()) {
    krin::writeHint("Select which materials should transfer color into vertex color");
    const std::vector<std::shared_ptr<Material>> materials = target->Materials();
    const std::shared_ptr<Mesh> mesh = TextureEditorExtensionFunctions::GetMesh(target);
    const std::size_t subMeshes = mesh ? static_cast<std::size_t>(mesh->SubmeshCount()) : 0;
    // Runs to the larger count, so that a submesh without a material shows as "Null" and a
    // material without a submesh gets the warning.
    for (std::size_t i = 0; i < std::max(subMeshes, materials.size()); ++i) {
      const std::shared_ptr<Material> material = i < materials.size() ? materials[i] : nullptr;
      if (!material) {
        krin::write("Null");
      } else if (const std::shared_ptr<MaterialMeta> meta =
                     TextureEditorExtensionFunctions::GetMaterialPainterMeta(material)) {
        krin::toggleIcon(BwUtils::F("{0} color to vertex color", material->Name()),
                         meta->colorToVertexColorOnMerge);
        if (meta->colorToVertexColorOnMerge) {
          Color colour = ColorProperty().Get(material);
          // The colour is set on the material itself, which is where MergeSubMeshes reads it.
          if (krin::edit(colour)) ColorProperty().SetOn(material, colour);
        }
      }
      if (i >= subMeshes)
        krin::write(icon::Warning, "There are more materials then sub meshes on the mesh", 26);
      krin::nl();
    }
    // severalMaterials was worked out before this click, so after a merge the section closes on
    // the next pass.
    if (krin::Click("Merge All Submeshes").nl()) MergeSubMeshes();
  }
  return changed;
}

}  // namespace morvaine
