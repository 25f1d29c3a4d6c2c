#pragma once

// Tools that derive from the base but stand in no tool list, so the editor never offers them; a
// list that adds them gets what is below.

#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

/// Smooths or sharpens points' normals by painting, or merges and splits their vertices.
class SmoothingTool final : public MeshToolBase {
 public:
  static inline SmoothingTool* _inst = nullptr;
  /// False: smoothing, true: merging vertices.
  bool _mergeUnMerge = false;

  SmoothingTool() { _inst = this; }
  ~SmoothingTool() override {
    if (_inst == this) _inst = nullptr;
  }

  std::string_view StdTag() const override { return "t_vSm"; }
  std::string NameForDisplayKRIN() const override { return "Vertex Smoothing"; }
  std::string Tooltip() const override { return "Click to set vertex as smooth/sharp\n"; }

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedLine() override;
  bool MouseEventPointedTriangle() override;
  bool Inspect() override;
};

/// Paints baked shadow values onto points with the brush colour and mask.
class VertexShadowTool final : public MeshToolBase {
 public:
  std::string NameForDisplayKRIN() const override { return "vertex Shadow"; }

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedTriangle() override;
  bool Inspect() override;
};

/// A named placeholder.
class VertexGroupTool final : public MeshToolBase {
 public:
  std::string_view StdTag() const override { return "t_vrtGr"; }
  std::string NameForDisplayKRIN() const override { return "Vertex Group"; }
};

}  // namespace morvaine
