#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

class MeshEditorManager;

/// Moves points by dragging them along the editing grid, adds points on empty space, inserts
/// points into edges and triangles, builds triangles from clicked points, deletes points,
/// vertices and triangles, merges and splits vertices and flips triangles.
class VertexPositionTool final : public MeshToolBase {
 public:
  bool _addToTrianglesAndLines = false;
  DetectionMode _detectionMode = DetectionMode::Points;
  /// World position the current drag measures from.
  Vec3 _originalPosition{0};

  std::string_view StdTag() const override { return "t_pos"; }
  std::string NameForDisplayKRIN() const override;
  std::string Tooltip() const override;
  bool ShowVertices() const override { return _detectionMode == DetectionMode::Points; }
  bool ShowLines() const override;
  bool ShowTriangles() const override;
  bool ShowGrid() const override { return true; }
  Color VertexColor() const override { return Color::White(); }
  void AssignText(MarkerWithText& marker, PainterMesh::MeshPoint& point) override;

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedLine() override;
  bool MouseEventPointedTriangle() override;
  void MouseEventPointedNothing() override;
  void KeysEventPointedVertex() override;
  void KeysEventPointedTriangle() override;
  void KeysEventDragging() override;
  void KeysEventPointedWhatever() override;
  void ManageDragging() override;
  /// A press released within the click window: collects the selected vertex for a new triangle,
  /// when the press was on a vertex.
  void OnClickDetected();

  CfgEncoder Encode() override;
  using MeshToolBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

 private:
  /// The current press began on a vertex (not on an edge, a triangle or nothing).
  bool _pressedOnVertex = false;
  std::vector<PainterMesh::MeshPoint*>& DraggedVertices();
  /// Starts dragging the pressed line or triangle from the point where the pointer hit it.
  void PressOnShape(MeshEditorManager& manager, std::vector<PainterMesh::MeshPoint*> vertices);
};

/// The label of a vertex marker: a point's vertex count, and for the selected point which of its
/// vertices is selected; "s" marks a smoothed normal.
std::string VertexCountLabel(const PainterMesh::MeshPoint& point,
                             const PainterMesh::Vertex* selected);

}  // namespace morvaine
