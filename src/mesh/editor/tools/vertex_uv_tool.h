#pragma once

#include "engine/math/vector.h"
#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

/// Edits the UV set that the editor edits: planar projection along the grid's normal with
/// tiling and offset, a preview of it on the whole mesh, painting it onto triangles or applying
/// it to all that face the grid, dragging single UVs, and wrapping all UVs into 0..1. Its tiling
/// and offset are kept in each edited mesh's text.
class VertexUVTool final : public MeshToolBase, public IMeshToolWithPerMeshData {
 public:
  /// The instance last constructed.
  static inline VertexUVTool* inst = nullptr;

  bool projectionUv = false;
  Vec2 tiling{1, 1};
  bool projectFront = false;
  Vec2 offset{0, 0};
  /// The least part of a triangle's normal along the grid's normal for automatic projection;
  /// exactly 1 takes every triangle.
  float projectorNormalThreshold01 = 0.5f;
  bool meshProcessors = false;
  Vec2 _lastCalculatedUv{0};

  VertexUVTool() { inst = this; }
  ~VertexUVTool() override {
    if (inst == this) inst = nullptr;
  }

  std::string_view StdTag() const override { return "t_uv"; }
  std::string NameForDisplayKRIN() const override { return "vertex UV"; }
  std::string Tooltip() const override;
  Color VertexColor() const override { return Color(1, 0, 1, 1); }
  bool ShowGrid() const override { return projectionUv; }
  bool ShowVertices() const override;
  bool ShowLines() const override { return false; }

  void OnSelectTool() override { UpdateUvPreview(false); }
  void OnGridChange() override { UpdateUvPreview(false); }
  void OnDeSelectTool() override;
  void AssignText(MarkerWithText& marker, PainterMesh::MeshPoint& point) override;

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedTriangle() override;
  void ManageDragging() override;

  CfgEncoder Encode() override;
  using MeshToolBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  std::optional<std::string> EncodePerMeshData() override;
  void DecodePerMeshData(std::string_view data) override { Decode(data); }
  bool Inspect() override;

  /// The UV of a world offset from the edited object's origin, in the grid's plane.
  Vec2 PosToUv(Vec3 worldOffset) const;
  void UpdateUvPreview(bool useThreshold);
  void AutoProjectUVs(PainterMesh::EditableMesh& mesh);

 private:
  static Vec3 TargetPosition();
  /// The triangle's normal in world space, so that it compares with the grid's axes.
  static Vec3 WorldFaceNormal(const PainterMesh::Triangle& triangle);
};

/// The vertex of `copy` that stands where `vertex` stands in `original`: the same position in the
/// same point, counting points and vertices in list order. Null when `copy` has no such vertex.
PainterMesh::Vertex* CounterpartIn(const PainterMesh::EditableMesh& original,
                                   const PainterMesh::EditableMesh& copy,
                                   const PainterMesh::Vertex* vertex);

}  // namespace morvaine
