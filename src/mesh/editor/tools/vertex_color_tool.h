#pragma once

#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

/// Paints vertex colours with the global brush's colour and channel mask: on vertices, along
/// edges, over triangles, per submesh and per vertex group. Number keys 1 to 4 on an edge toggle
/// a colour channel along it as a border mark.
class VertexColorTool final : public MeshToolBase {
 public:
  /// The instance last constructed.
  static inline VertexColorTool* inst = nullptr;

  int selectedSubMesh = 0;
  bool constantUpdateOnGroupColors = false;

  VertexColorTool() { inst = this; }
  ~VertexColorTool() override {
    if (inst == this) inst = nullptr;
  }

  std::string_view StdTag() const override { return "t_vCol"; }
  std::string NameForDisplayKRIN() const override { return "vertex Color"; }
  std::string Tooltip() const override;
  Color VertexColor() const override { return Color::White(); }

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedLine() override;
  bool MouseEventPointedTriangle() override;
  void KeysEventPointedLine() override;

  CfgEncoder Encode() override;
  using MeshToolBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  /// The colour of the first vertex, by point and then vertex order, in the group; white when
  /// the group has none.
  Color GetGroupColor(int index) const;
  /// Every vertex of the group takes the colour.
  void SetGroupColor(int index, const Color& colour);
};

}  // namespace morvaine
