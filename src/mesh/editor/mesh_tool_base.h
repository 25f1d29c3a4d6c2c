#pragma once

// The base of the mesh editor's tools. The manager asks the active tool which elements it shows
// and hands it pointer and key events; each tool overrides what it needs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "painter/core/painter_system.h"
#include "utilities/interfaces.h"

namespace morvaine {

class SceneObject;
class TextLabel3D;

namespace PainterMesh {
class EditableMesh;
class LineData;
class MeshPoint;
class Triangle;
class Vertex;
}  // namespace PainterMesh

/// One vertex marker: an instance of the grid's marker template and the label on it.
class MarkerWithText {
 public:
  Ref<SceneObject> go;
  Ref<TextLabel3D> textm;

  /// Finds the label when none is known, keeps the object out of saved scenes and hides it.
  void Init();
};

/// A tool that keeps data of its own in each edited mesh's text, under its `StdTag`.
class IMeshToolWithPerMeshData {
 public:
  virtual ~IMeshToolWithPerMeshData() = default;
  virtual CfgEncoder EncodePerMeshData() = 0;
};

class MeshToolBase : public PainterSystemCfg, public virtual IKRIN, public IGotDisplayName {
 public:
  /// What the pointer picks; stored in tool settings as its number.
  enum class DetectionMode : int { Points = 0, Lines = 1, Triangles = 2 };

  /// One instance of each tool, in the stored order; created on first use, unless quitting.
  static std::vector<std::shared_ptr<MeshToolBase>>& AllTools();
  static std::vector<IMeshToolWithPerMeshData*>& allToolsWithPerMeshData();

  CfgEncoder Encode() override { return CfgEncoder::None(); }
  using PainterSystemCfg::Decode;
  bool Decode(std::string_view /*tag*/, std::string_view /*data*/) override { return false; }
  virtual std::string StdTag() const { return "t_noStd"; }

  virtual void SetShaderKeyword(bool /*enablePart*/) {}
  /// Every tool's part off, then this tool's on.
  virtual void SetShaderKeywords();

  virtual bool ShowVertices() const { return true; }
  virtual bool ShowLines() const { return true; }
  virtual bool ShowTriangles() const { return true; }
  virtual bool ShowGrid() const { return false; }
  virtual bool ShowSelectedVertex() const { return false; }
  virtual bool ShowSelectedLine() const { return false; }
  virtual bool ShowSelectedTriangle() const { return false; }
  virtual Color VertexColor() const { return Color(0.5f, 0.5f, 0.5f, 1); }

  virtual void OnSelectTool() {}
  virtual void OnDeSelectTool() {}
  virtual void OnGridChange() {}
  /// Labels a placed vertex marker.
  virtual void AssignText(MarkerWithText& marker, PainterMesh::MeshPoint* point);

  /// True makes the mesh remember the element as the last pointed one.
  virtual bool MouseEventPointedVertex() { return false; }
  virtual bool MouseEventPointedLine() { return false; }
  virtual bool MouseEventPointedTriangle() { return false; }
  virtual void MouseEventPointedNothing() {}

  virtual void KeysEventPointedVertex() {}
  virtual void KeysEventDragging() {}
  virtual void KeysEventPointedLine() {}
  virtual void KeysEventPointedTriangle() {}
  /// Every frame, after the other key events.
  virtual void KeysEventPointedWhatever() {}
  /// Every frame while the manager drags.
  virtual void ManageDragging() {}

  virtual std::string Tooltip() const { return "No toolTip"; }
  std::string NameForDisplayKRIN() const override { return " No Name "; }
  bool Inspect() override { return false; }

  // The manager's state, for the tools.
  static bool Dirty();
  static void SetDirty(bool value);
  static std::optional<PainterMesh::LineData> PointedLine();
  static PainterMesh::Triangle* PointedTriangle();
  static PainterMesh::Triangle* SelectedTriangle();
  static PainterMesh::Vertex* PointedUv();
  static PainterMesh::Vertex* SelectedUv();
  /// The pointed vertex's point; only while a vertex is pointed.
  static PainterMesh::MeshPoint* PointedVertex();
  /// A deep copy of the edited mesh, made once between two rebuilds.
  static PainterMesh::EditableMesh& GetPreviewMesh();
};

}  // namespace morvaine
