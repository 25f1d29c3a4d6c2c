#pragma once

#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

/// Writes the edge data that profiles pack into the edge channel: each point's edge strength and
/// each triangle's three edge weights, which shaders use to draw borders between triangles.
class VertexEdgeTool final : public MeshToolBase {
 public:
  // Shared by every instance and by `PutEdgeOnLine`.
  static inline bool _alsoDoColor = false;
  static inline bool _editingFlexibleEdge = false;
  static inline float _edgeValue = 1;

  /// One minus the edge value while Shift is held.
  static float ShiftInvertedValue();

  std::string_view StdTag() const override { return "t_edgs"; }
  std::string NameForDisplayKRIN() const override { return "vertex Edge"; }
  std::string Tooltip() const override;
  bool ShowVertices() const override { return !_editingFlexibleEdge; }
  bool ShowLines() const override { return true; }
  bool ShowTriangles() const override { return false; }

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedLine() override;

  CfgEncoder Encode() override;
  using MeshToolBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  /// Marks one edge of the edited mesh: the weights opposite it in its triangles and the
  /// strengths of its end points.
  static void PutEdgeOnLine(const PainterMesh::LineData& line);
  /// Every point's strength and every edge weight around them.
  void FillAll(float strength);
};

}  // namespace morvaine
