/*
 * Writes the global brush's colour into vertex colours, by pointer strokes, by submesh or by
 * vertex group. Strokes go through the brush mask, while the group functions replace the whole
 * colour. Changes to colour alone set dirtyColor and leave the general dirty flag to the border
 * keys, which flip a channel along an edge. The inspector keeps an editable copy of each group's
 * colour in the mesh's groupColors, filled by GetGroupColor and sent back to the vertices by
 * SetGroupColor.
 */
#include "mesh/editor/tools/vertex_color_tool.h"

#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_engine/keys.h"
#include "utilities/format.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

std::string VertexColorTool::Tooltip() const {
  return " Vertex Color \n 1. Make sure mesh Profile has Color enabled \n2. Only if shader outputs "
         "vertex color, changes will be visible. 1234 on Line - apply RGBA for Border.";
}

bool VertexColorTool::MouseEventPointedVertex() {
  // Reacts to the press, unlike the line and triangle handlers, so one click paints one vertex or
  // point and dragging on does not paint further ones.
  if (!Ctx::Pressed()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Vertex* pointed = mesh.pointedUv;
  if (!pointed) return false;
  if (EditorInputManager::Control()) {
    // Control limits the paint to the pointed vertex. Otherwise every vertex of its point is
    // coloured, which avoids a seam where triangles meet with separate vertices.
    Ctx::ApplyBrushColor(pointed->color);
  } else {
    Ctx::ApplyBrushColorToPoint(*pointed);
  }
  mesh.dirtyColor = true;
  return false;
}

bool VertexColorTool::MouseEventPointedLine() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedLine) return false;
  const LineData line = *mesh.pointedLine;
  if (line.SameAsLastFrame()) return true;
  MeshPoint* a = line[0];
  MeshPoint* b = line[1];
  if (!a || !b) return false;
  const Color colour = Ctx::BrushColor();
  const ColorMask mask = Ctx::BrushMask();
  // Called once from each end with the other as partner, so both points get the colour along this
  // edge.
  a->SetColorOnLine(colour, mask, b);
  b->SetColorOnLine(colour, mask, a);
  mesh.dirtyColor = true;
  return true;
}

bool VertexColorTool::MouseEventPointedTriangle() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return false;
  if (triangle->SameAsLastFrame()) return true;
  // Each corner colours its whole point, so the paint also reaches neighbouring triangles at those
  // points. An empty corner is skipped.
  for (Vertex* corner : triangle->vertexes) {
    if (corner) Ctx::ApplyBrushColorToPoint(*corner);
  }
  mesh.dirtyColor = true;
  return true;
}

void VertexColorTool::KeysEventPointedLine() {
  const int digit = BwEngine::NumericKeyDown();
  // Zero and the digits above 4 have no channel and are ignored.
  if (digit < 1 || digit > 4) return;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedLine) return;
  MeshPoint* a = (*mesh.pointedLine)[0];
  MeshPoint* b = (*mesh.pointedLine)[1];
  if (!a || !b) return;
  // Keys count from 1 and channels from 0: key 1 flips channel 0 and key 4 flips channel 3.
  a->FlipChanelOnLine(static_cast<ColorChanel>(digit - 1), b);
  mesh.SetDirty(true);
}

CfgEncoder VertexColorTool::Encode() { return CfgEncoder().Add_IfNotZero("sm", selectedSubMesh); }

bool VertexColorTool::Decode(std::string_view tag, std::string_view data) {
  if (tag != "sm") return false;
  selectedSubMesh = DecodeExtensions::ToInt(data);
  return true;
}

Color VertexColorTool::GetGroupColor(int index) const {
  for (const MeshPoint* point : Ctx::Edited().meshPoints) {
    for (const Vertex* vertex : point->vertices) {
      // The first match decides, so a group with mixed colours is represented by just one of them.
      if (vertex->groupIndex == index) return vertex->color;
    }
  }
  return Color::White();
}

void VertexColorTool::SetGroupColor(int index, const Color& colour) {
  EditableMesh& mesh = Ctx::Edited();
  for (MeshPoint* point : mesh.meshPoints) {
    for (Vertex* vertex : point->vertices) {
      // Replaces all four channels, whatever the brush mask says.
      if (vertex->groupIndex == index) vertex->color = colour;
    }
  }
  mesh.dirtyColor = true;
}

bool VertexColorTool::Inspect() {
  bool changed = false;
  EditableMesh& mesh = Ctx::Edited();
  PainterDataAndConfig* cfg = Cfg();
  if (cfg) {
    changed |= krin::toggle(krin::Caption("Make Vertex Unique On Paint"),
                            cfg->makeVerticesUniqueOnEdgeColoring)
                   .nl();
  }
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  // With a single submesh there is nothing to choose between, so the selector and its button are
  // left out.
  if (mesh.subMeshCount > 1) {
    std::vector<std::string> entries;
    const auto materials =
        painter ? painter->Materials() : std::vector<std::shared_ptr<Material>>{};
    for (int i = 0; i < mesh.subMeshCount; ++i) {
      const auto index = static_cast<size_t>(i);
      // A submesh past the component's materials has none, and no name.
      const std::string name =
          index < materials.size() && materials[index] ? materials[index]->Name() : std::string();
      entries.push_back(BwUtils::F("{0}: {1}", i, name));
    }
    krin::write(krin::Caption("Color Sub Mesh", 90));
    changed |= krin::select(selectedSubMesh, entries);
    // The selection is stored with the tool and can outlive the mesh it was made for. A stored 5
    // on a mesh with three submeshes shows no button, so ColorSubMesh is not called with it.
    if (selectedSubMesh < mesh.subMeshCount && krin::Click("Apply")) {
      mesh.ColorSubMesh(selectedSubMesh, Ctx::BrushColor());
      changed = true;
    }
    krin::nl();
  }
  if (cfg) GlobalBrush().ColorSliders();
  krin::nl();
  if (painter) {
    if (MeshPackagingProfile* profile = painter->MeshProfile()) {
      if (!profile->UsesColor()) {
        krin::writeWarning("Selected Mesh Profile does not appear to be using Color");
        krin::nl();
      }
      if (!profile->WritesColor()) krin::writeHint("Selected Mesh Profile doesn't write to Color.");
    } else {
      krin::writeWarning("No Mesh Packaging profile selected");
      krin::nl();
    }
  }
  if (krin::Click("Paint All with Brush Color").nl()) {
    mesh.PaintAll(Ctx::BrushColor());
    changed = true;
  }
  krin::write("Submeshes", KRIN_Styles::ListLabel);
  krin::nl();
  // maxGroupIndex is itself a valid group, hence the inclusive bound: a value of 0 still gives one
  // row.
  for (int i = 0; i <= mesh.maxGroupIndex; ++i) {
    krin::write(krin::Caption(std::to_string(i) + ":", 20));
    Color& stored = mesh.groupColors[i];
    // An all-zero colour counts as not read yet and is fetched from the vertices. For a group
    // without vertices GetGroupColor returns white, which then stays and stops further lookups; a
    // group that really is all zero is looked up at each drawing.
    if (krin::Click(icon::Refresh, "Get Actual color", 26) || stored == Color(0, 0, 0, 0)) {
      stored = GetGroupColor(i);
    }
    // With instant recolouring an edit goes to the vertices at once. Otherwise it stays in
    // groupColors until the fill button, drawn only in that mode, is clicked.
    if (krin::edit(stored) && constantUpdateOnGroupColors) SetGroupColor(i, stored);
    if (!constantUpdateOnGroupColors &&
        krin::Click(icon::Clear, "Fill group " + std::to_string(i) + " ", 26)) {
      SetGroupColor(i, stored);
    }
    krin::nl();
  }
  changed |= krin::toggle(krin::Caption("Recolor group On Edit"), constantUpdateOnGroupColors).nl();
  krin::FullWindowService::DocumentationClickOpen(
      "If mesh has submeshes he will have a couple of groups. This can be used to change their "
      "colors individually.After changing color of the group, you can click on the brush to the "
      "right to apply the color.Alternatively, you can enable Recolor_Group_On_Edit so that "
      "change will be applied instantly.");
  krin::nl();
  return changed;
}

}  // namespace morvaine
