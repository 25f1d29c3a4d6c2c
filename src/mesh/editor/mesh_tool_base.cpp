/*
 * Builds the shared tool and preview-mode lists on demand and gives the tools one route to the
 * manager's edited mesh. The first call that needs the tool list fills it and picks out the tools
 * with per-mesh data; saving, loading and shader switching then walk that list. The static
 * accessors at the end go through one helper, which creates an empty mesh when there is none.
 */
#include "mesh/editor/mesh_tool_base.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text_label_3d.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/model/editable_mesh.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine {

namespace MeshToolList {
/// Fills the empty list with one of each tool, in their stored order.
void Fill(std::vector<MeshToolBase*>& tools);
}  // namespace MeshToolList

// ---- Markers.

void MarkerWithText::Init() {
  SceneObject* object = go.Get();
  if (!object) return;
  if (!textm) textm = object->GetInChildren<TextLabel3D>();
  // Markers are made at run time and never saved with a scene.
  object->SetActive(false);
}

// ---- Preview modes.

std::vector<MeshShaderMode*>& MeshShaderMode::Modes() {
  // A local static exists before its first use, so the modes below can register during static
  // initialisation.
  static std::vector<MeshShaderMode*> modes;
  return modes;
}

MeshShaderMode::MeshShaderMode(std::string keyword) : value(std::move(keyword)) {
  Modes().push_back(this);
}

// Definition order is registration order, which makes `lit` the mode `ApplySelected` falls back
// to.
MeshShaderMode MeshShaderMode::lit("_bwTp_MESH_PREVIEW_LIT");
MeshShaderMode MeshShaderMode::normVector("_bwTp_MESH_PREVIEW_NORMAL");
MeshShaderMode MeshShaderMode::vertexColor("_bwTp_MESH_PREVIEW_VERTCOLOR");
MeshShaderMode MeshShaderMode::projection("_bwTp_MESH_PREVIEW_PROJECTION");

std::vector<MeshShaderMode*>& MeshShaderMode::AllModes() { return Modes(); }

void MeshShaderMode::ApplySelected() {
  if (!selected && !AllModes().empty()) selected = AllModes().front();
  for (MeshShaderMode* mode : AllModes()) BwEngine::SetShaderKeyword(mode->value, mode == selected);
}

// ---- The tool list.

std::vector<MeshToolBase*>& MeshToolBase::ToolStore() {
  static auto* const tools = new std::vector<MeshToolBase*>();
  return *tools;
}

std::vector<MeshToolBase*>& MeshToolBase::AllTools() {
  std::vector<MeshToolBase*>& tools = ToolStore();
  // While quitting, an empty list stays empty, so callers loop over nothing instead of creating
  // tools.
  if (tools.empty() && !applicationIsQuitting) {
    MeshToolList::Fill(tools);
    allToolsWithPerMeshData.clear();
    for (MeshToolBase* tool : tools) {
      if (auto* perMesh = dynamic_cast<IMeshToolWithPerMeshData*>(tool)) {
        allToolsWithPerMeshData.push_back(perMesh);
      }
    }
  }
  return tools;
}

std::vector<IMeshToolWithPerMeshData*>& MeshToolBase::AllToolsWithPerMeshData() {
  // Called for its side effect: the per-mesh list is filled only along with the tool list.
  AllTools();
  return allToolsWithPerMeshData;
}

std::string MeshToolBase::EncodeAllSettings() {
  CfgEncoder cody;
  for (MeshToolBase* tool : AllTools()) cody.Add(tool->StdTag(), tool->Encode());
  return cody.ToString();
}

void MeshToolBase::DecodeAllSettings(std::string_view data) {
  CfgDecoder decoder(data);
  for (const std::string_view tag : decoder) {
    for (MeshToolBase* tool : AllTools()) {
      if (tool->StdTag() == tag) {
        tool->Decode(decoder.GetData());
        // The tag has been handled; a tag that matches no tool is passed over without its data
        // being read.
        break;
      }
    }
  }
}

void MeshToolBase::SetShaderKeywords() {
  for (MeshToolBase* tool : AllTools()) tool->SetShaderKeyword(false);
  // This must come last, or the loop would switch this tool's own part off again.
  SetShaderKeyword(true);
}

void MeshToolBase::AssignText(MarkerWithText& marker, PainterMesh::MeshPoint&) {
  if (TextLabel3D* label = marker.textm.Get()) label->SetText("");
}

// ---- The manager's state.

namespace {

// The accessors return references into this mesh, so a reference must not be kept after the
// manager replaces it.
PainterMesh::EditableMesh& Edited() {
  auto& mesh = MeshEditorManager::editedMesh;
  if (!mesh) mesh = std::make_shared<PainterMesh::EditableMesh>();
  return *mesh;
}

}  // namespace

// The pointer is tested first so that merely asking does not create a mesh.
bool MeshToolBase::Dirty() { return MeshEditorManager::editedMesh && Edited().Dirty(); }
void MeshToolBase::SetDirty(bool value) { Edited().SetDirty(value); }
std::optional<PainterMesh::LineData>& MeshToolBase::PointedLine() { return Edited().pointedLine; }
PainterMesh::Triangle*& MeshToolBase::PointedTriangle() { return Edited().pointedTriangle; }
PainterMesh::Triangle*& MeshToolBase::SelectedTriangle() { return Edited().selectedTriangle; }
PainterMesh::Vertex*& MeshToolBase::PointedUv() { return Edited().pointedUv; }
PainterMesh::Vertex*& MeshToolBase::SelectedUv() { return Edited().selectedUv; }
PainterMesh::MeshPoint* MeshToolBase::PointedVertex() { return Edited().PointedVertex(); }

PainterMesh::EditableMesh& MeshToolBase::GetPreviewMesh() {
  auto& preview = MeshEditorManager::previewEdMesh;
  if (!preview) {
    preview = std::make_shared<PainterMesh::EditableMesh>();
    // Copying through the encoded text gives the preview its own elements. Later edits don't reach
    // it until the manager's preview pointer is reset.
    preview->Decode(Edited().Encode().ToString());
  }
  return *preview;
}

}  // namespace morvaine
