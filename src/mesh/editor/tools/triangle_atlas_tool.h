#pragma once

#include "mesh/editor/mesh_tool_base.h"

namespace morvaine {

/// Assigns atlas tiles to triangles: holding the button over triangles, a point's vertices or
/// lines writes the current tile into one component of their atlas values. Number keys pick the
/// tile; Control with the button samples it from a triangle.
class TriangleAtlasTool final : public MeshToolBase {
 public:
  int _curAtlasTexture = 0;
  /// The component of the atlas value that is read and written: 0 to 3. Any other value makes
  /// the tool write nothing and say so in the log.
  int curAtlasChanel = 0;

  TriangleAtlasTool() { _inst = this; }
  ~TriangleAtlasTool() override {
    if (_inst == this) _inst = nullptr;
  }

  /// The instance of the tool list, which is built when there is none.
  static TriangleAtlasTool* Inst();

  std::string NameForDisplayKRIN() const override { return "triangle Atlas Textures"; }
  std::string Tooltip() const override;
  bool ShowVertices() const override { return true; }
  bool ShowLines() const override { return false; }

  bool MouseEventPointedVertex() override;
  bool MouseEventPointedLine() override;
  bool MouseEventPointedTriangle() override;
  void KeysEventPointedTriangle() override;

  /// Every triangle, or those of one submesh, take the tile at the channel.
  void SetAllTrianglesTextureTo(int tile, int channel);
  void SetAllTrianglesTextureTo(int tile, int channel, int submesh);

  CfgEncoder Encode() override;
  using MeshToolBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

 private:
  static inline TriangleAtlasTool* _inst = nullptr;
  /// Whether the channel can index an atlas value; logs when it cannot.
  static bool ValidChannel(int channel);
};

}  // namespace morvaine
