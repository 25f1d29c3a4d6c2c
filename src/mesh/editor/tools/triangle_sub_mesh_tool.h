/*
 * Holds the one index that strokes write into triangles and overrides the base's hooks for
 * triangle strokes, storage and the inspector. Vertices and lines are not shown, as the tool
 * handles triangles alone.
 */
#pragma once

#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

/// Assigns triangles to submeshes (material slots) by painting over them; Control samples one.
class TriangleSubMeshTool final : public MeshToolBase {
 public:
  // Zero-based; painting with it makes the mesh's submesh count at least this value plus one.
  int _curSubMesh = 0;

  std::string_view StdTag() const override { return "t_sbmsh"; }
  std::string NameForDisplayKRIN() const override { return "triangle Sub Mesh index"; }
  std::string Tooltip() const override {
    return "Ctrl+LMB - sample\nLMB on triangle - set sub mesh";
  }
  bool ShowVertices() const override { return false; }
  bool ShowLines() const override { return false; }

  bool MouseEventPointedTriangle() override;

  CfgEncoder Encode() override;
  using MeshToolBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;
};

}  // namespace morvaine
