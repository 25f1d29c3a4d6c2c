/*
 * Paints edge strength, which is kept in two places: edgeStrength on each point and edgeWeight on
 * each triangle, one weight per side. Vertex strokes set the point's value, line strokes go
 * through PutEdgeOnLine and set both, and FillAll sets both for the whole mesh. Control samples a
 * strength instead of painting, and Shift inverts the one being painted. When _alsoDoColor is on,
 * the brush colour is applied to the same points through its mask.
 */
#include "mesh/editor/tools/vertex_edge_tool.h"

#include <algorithm>

#include "inspector_gui/confirmation.h"
#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/game_view.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/model/editable_mesh.h"
#include "painter/painting/brush.h"
#include "serialisation/cfg/value_codecs.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

float VertexEdgeTool::ShiftInvertedValue() {
  // Mirrors the value within 0 to 1, so 0.25 paints as 0.75. The setting itself is not changed,
  // and nothing clamps it: 2 would invert to -1.
  return EditorInputManager::Shift() ? 1 - _edgeValue : _edgeValue;
}

std::string VertexEdgeTool::Tooltip() const {
  return "Shift - invert edge value\nThis tool allows editing value if edge.w\nedge.xyz is used to "
         "store border information about the triangle. And the edge.w in Example shaders is "
         "usedto mask texture color with vertex color. All vertices should be set as Unique for "
         "this to work.Line is drawn between vertices marked with line strength 1. A triangle "
         "can't have only 2 sides with Edge: it's ether side, or all 3 (2 points marked to create "
         "a line, or 3 points to create 3 lines).";
}

bool VertexEdgeTool::MouseEventPointedVertex() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Vertex* pointed = mesh.pointedUv;
  if (!pointed || !pointed->meshPoint) return false;
  MeshPoint& point = *pointed->meshPoint;
  // Only a notice: sampling and painting go on even when shared vertices are found.
  if (!point.AllPointsUnique()) {
    krin::GameView::ShowNotification("Shared points found, Edge requires All Unique");
  }
  if (EditorInputManager::Control()) {
    _edgeValue = point.edgeStrength;
    // Sampling takes the colour along with the strength and overwrites the global brush's colour,
    // which other tools paint with as well.
    if (_alsoDoColor) GlobalBrush().Color = pointed->color;
    return false;
  }
  if (pointed->SameAsLastFrame()) return true;
  // Sets the point's value alone; the weights of the triangles around it stay as they are.
  point.edgeStrength = ShiftInvertedValue();
  if (_alsoDoColor) Ctx::ApplyBrushColorToPoint(*pointed);
  mesh.SetDirty(true);
  return true;
}

bool VertexEdgeTool::MouseEventPointedLine() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedLine) return false;
  const LineData line = *mesh.pointedLine;
  if (EditorInputManager::Control()) {
    // The sample is the mean of the two ends, so 0 and 1 give 0.5. If an end is missing, the
    // current value stays.
    if (line[0] && line[1]) _edgeValue = (line[0]->edgeStrength + line[1]->edgeStrength) / 2;
    return false;
  }
  if (!line.SameAsLastFrame()) PutEdgeOnLine(line);
  return true;
}

void VertexEdgeTool::PutEdgeOnLine(const LineData& line) {
  MeshPoint* a = line[0];
  MeshPoint* b = line[1];
  if (!a || !b) return;
  const float value = ShiftInvertedValue();
  for (Triangle* t : line.GetAllTriangles()) {
    // A side is numbered by the corner opposite to it. For a line joining corners 0 and 2 the
    // corner left over is 1, so edgeWeight[1] is written. The range test guards the array when no
    // such corner is found.
    const int opposite = t->GetIndexOfNoOneIn(line);
    if (opposite >= 0 && opposite < 3) t->edgeWeight[static_cast<size_t>(opposite)] = value;
  }
  // With flexible edges an end point keeps the strongest edge that meets it.
  const auto strongestAround = [](const MeshPoint& point, float start) {
    float strongest = start;
    for (const Vertex* v : point.vertices) {
      for (const Triangle* t : v->triangles) {
        const int own = t->NumberOf(v);
        if (own < 0) continue;
        // The side numbered own lies across from this corner and does not touch it; the two other
        // sides meet here and are the ones compared.
        for (int i = 0; i < 3; ++i) {
          if (i != own) strongest = std::max(strongest, t->edgeWeight[static_cast<size_t>(i)]);
        }
      }
    }
    return strongest;
  };
  float valueA = value;
  float valueB = value;
  // Runs after the weights of this line are written, so the search sees the new value and not the
  // old one. Painting 0 on a line whose end also meets a side of weight 1 leaves that end at 1,
  // while the other end drops to 0 if nothing stronger meets it. Without flexible edges both ends
  // simply take the painted value.
  if (_editingFlexibleEdge) {
    valueA = strongestAround(*a, valueA);
    valueB = strongestAround(*b, valueB);
  }
  a->edgeStrength = valueA;
  b->edgeStrength = valueB;
  if (_alsoDoColor) {
    for (MeshPoint* p : {a, b}) {
      for (Vertex* v : p->vertices) Ctx::ApplyBrushColor(v->color);
    }
  }
  Ctx::Edited().SetDirty(true);
}

void VertexEdgeTool::FillAll(float strength) {
  EditableMesh& mesh = Ctx::Edited();
  for (MeshPoint* point : mesh.meshPoints) {
    point->edgeStrength = strength;
    // A triangle is reached from each of its points, so it is written several times, with the same
    // strength each time.
    for (Triangle* t : point->Triangles()) t->edgeWeight = {strength, strength, strength};
    if (_alsoDoColor) {
      for (Vertex* v : point->vertices) Ctx::ApplyBrushColor(v->color);
    }
  }
  mesh.SetDirty(true);
}

CfgEncoder VertexEdgeTool::Encode() {
  return CfgEncoder()
      .Add("v", _edgeValue)
      .Add_Bool("doCol", _alsoDoColor)
      .Add_Bool("fe", _editingFlexibleEdge);
}

bool VertexEdgeTool::Decode(std::string_view tag, std::string_view data) {
  if (tag == "v") {
    _edgeValue = DecodeExtensions::ToFloat(data);
  } else if (tag == "doCol") {
    _alsoDoColor = DecodeExtensions::ToBool(data);
  } else if (tag == "fe") {
    _editingFlexibleEdge = DecodeExtensions::ToBool(data);
  } else {
    return false;
  }
  return true;
}

bool VertexEdgeTool::Inspect() {
  bool changed = false;
  changed |= krin::edit(krin::Caption("Edge Strength: "), _edgeValue).nl();
  changed |= krin::toggle(krin::Caption("Also do color"), _alsoDoColor).nl();
  if (_alsoDoColor && Cfg()) GlobalBrush().ColorSliders();
  krin::nl();
  krin::toggle(krin::Caption("Flexible Edge",
                             "Edge type can be seen in Packaging profile (if any). Currently only "
                             "Bevel shader doesn't have a Flexible edge."),
               _editingFlexibleEdge)
      .nl();
  // Uses the plain edge strength: Shift has no effect on this fill.
  if (krin::ClickConfirm(krin::Caption("FILL ALL"), "EdgeFill").nl()) FillAll(_edgeValue);
  return changed;
}

}  // namespace morvaine
