#pragma once

#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

/// Paints how normals are shaded: points' smoothed-normal flags and triangles' dominant corners,
/// which decide where the mesh constructor keeps edges sharp.
class SharpFacesTool final : public MeshToolBase {
 public:
  /// The instance last constructed.
  static inline SharpFacesTool* inst = nullptr;

  bool _setTo = true;
  DetectionMode _detectionMode = DetectionMode::Points;

  SharpFacesTool() { inst = this; }
  ~SharpFacesTool() override {
    if (inst == this) inst = nullptr;
  }

  std::string_view StdTag() const override { return "t_shF"; }
  std::string NameForDisplayKRIN() const override { return "Dominant Faces"; }
  std::string Tooltip() const override;
  bool ShowVertices() const override { return _detectionMode == DetectionMode::Points; }
  bool ShowLines() const override { return _detectionMode == DetectionMode::Lines; }
  bool ShowTriangles() const override { return _detectionMode == DetectionMode::Triangles; }

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedLine() override;
  bool MouseEventPointedTriangle() override;
  void KeysEventPointedTriangle() override;

  CfgEncoder Encode() override;
  using MeshToolBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  /// Smooths every point and makes every corner dominant, then clears the dominance of the thin
  /// strips: triangles with an edge shorter than both others divided by the configuration's
  /// bevel sensitivity, and the triangle across that edge.
  static void AutoAssignDominantNormalsForBeveling();
  /// The same with a given sensitivity.
  static void AutoAssignDominantNormalsForBeveling(PainterMesh::EditableMesh& mesh,
                                                   float sensitivity);
};

}  // namespace morvaine
