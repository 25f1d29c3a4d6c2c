#pragma once

// The base of the mesh editor's tools, the fixed list of them, the preview modes of the mesh
// preview shader and the record of one vertex marker. The manager asks the active tool what it
// shows and hands it pointer and key events; each tool overrides what it needs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "mesh/model/mesh_edit_context.h"
#include "mesh/model/painter_mesh.h"
#include "painter/core/painter_system.h"
#include "utilities/interfaces.h"

namespace morvaine {

class SceneObject;
class TextLabel3D;

/// A tool that keeps data of its own in each edited mesh's text, under its `StdTag`.
using IMeshToolWithPerMeshData = PainterMesh::IPerMeshToolData;

/// One vertex marker: an instance of the grid's marker template and the label on it.
class MarkerWithText {
 public:
  Ref<SceneObject> go;
  Ref<TextLabel3D> textm;

  /// Finds the label when none is known, keeps the object out of saved scenes and hides it.
  void Init();
  /// Whether the marker's object is there.
  bool Alive() const { return static_cast<bool>(go); }
};

/// One keyword of the mesh preview shader.
class MeshShaderMode {
 public:
  std::string value;

  explicit MeshShaderMode(std::string keyword);
  MeshShaderMode(const MeshShaderMode&) = delete;
  MeshShaderMode& operator=(const MeshShaderMode&) = delete;

  const std::string& ToString() const { return value; }

  static MeshShaderMode lit;
  static MeshShaderMode normVector;
  static MeshShaderMode vertexColor;
  static MeshShaderMode projection;
  /// The mode chosen in the editor's inspector; null at first.
  static inline MeshShaderMode* selected = nullptr;

  /// All modes, in the order they were made.
  static std::vector<MeshShaderMode*>& AllModes();
  /// Selects the first mode when none is; then only the selected mode's keyword is on.
  static void ApplySelected();

 private:
  static std::vector<MeshShaderMode*>& Modes();
};

class MeshToolBase : public PainterSystemCfg, public virtual IKRIN, public IGotDisplayName {
 public:
  /// What a tool's settings let it detect under the pointer.
  enum class DetectionMode : int { Points = 0, Lines = 1, Triangles = 2 };

  /// The tool list, made on first use (none while the painter is quitting): position, settings
  /// tag, tool — 0 "t_pos" position, 1 "t_shF" dominant faces, 2 "t_vCol" colour, 3 "t_edgs"
  /// edges, 4 the triangle atlas (default tag), 5 "t_sbmsh" submeshes, 6 "t_uv" UVs.
  static std::vector<MeshToolBase*>& AllTools();
  /// One record holding each tool's settings under its `StdTag`, in list order.
  static std::string EncodeAllSettings();
  /// Gives each record to the first tool whose `StdTag` equals its tag.
  static void DecodeAllSettings(std::string_view data);
  /// The tools of the list that keep data per edited mesh.
  static std::vector<IMeshToolWithPerMeshData*>& AllToolsWithPerMeshData();

  // Settings.

  /// No record by default.
  CfgEncoder Encode() override { return CfgEncoder::None(); }
  using PainterSystemCfg::Decode;
  bool Decode(std::string_view, std::string_view) override { return false; }
  virtual std::string_view StdTag() const { return "t_noStd"; }

  // The preview shader.

  virtual void SetShaderKeyword(bool enablePart) { (void)enablePart; }
  /// Every tool's part off, then this tool's on.
  virtual void SetShaderKeywords();

  // What the tool shows and takes part in.

  virtual bool ShowVertices() const { return true; }
  virtual bool ShowLines() const { return true; }
  virtual bool ShowTriangles() const { return true; }
  virtual bool ShowGrid() const { return false; }
  virtual bool ShowSelectedVertex() const { return false; }
  virtual bool ShowSelectedLine() const { return false; }
  virtual bool ShowSelectedTriangle() const { return false; }
  /// The tint of the grid's vertex-point material while the tool is active.
  virtual Color VertexColor() const { return Color(0.5f, 0.5f, 0.5f, 1); }

  virtual void OnSelectTool() {}
  virtual void OnDeSelectTool() {}
  /// The grid moved to another plane.
  virtual void OnGridChange() {}

  /// Labels a placed vertex marker; empty by default.
  virtual void AssignText(MarkerWithText& marker, PainterMesh::MeshPoint& point);

  // Events. A mouse event's result tells whether the mesh remembers the pointed element.

  virtual bool MouseEventPointedVertex() { return false; }
  virtual bool MouseEventPointedLine() { return false; }
  virtual bool MouseEventPointedTriangle() { return false; }
  virtual void MouseEventPointedNothing() {}
  virtual void KeysEventPointedVertex() {}
  virtual void KeysEventDragging() {}
  virtual void KeysEventPointedLine() {}
  virtual void KeysEventPointedTriangle() {}
  /// Every frame of play, after the other key events.
  virtual void KeysEventPointedWhatever() {}
  /// Every frame while the manager is dragging.
  virtual void ManageDragging() {}

  virtual std::string Tooltip() const { return "No toolTip"; }
  std::string NameForDisplayKRIN() const override { return " No Name "; }
  bool Inspect() override { return false; }

  // The manager's state, for the tools.

  /// Any of the edited mesh's dirty flags; setting sets all four.
  static bool Dirty();
  static void SetDirty(bool value);
  static std::optional<PainterMesh::LineData>& PointedLine();
  static PainterMesh::Triangle*& PointedTriangle();
  static PainterMesh::Triangle*& SelectedTriangle();
  static PainterMesh::Vertex*& PointedUv();
  static PainterMesh::Vertex*& SelectedUv();
  /// The pointed vertex's point; null when no vertex is pointed.
  static PainterMesh::MeshPoint* PointedVertex();
  /// A deep copy of the edited mesh for previews, made on first use after each rebuild.
  static PainterMesh::EditableMesh& GetPreviewMesh();

 private:
  /// Made once and never destroyed, like the tools it holds: the configuration refers to them by
  /// position for as long as the process runs.
  static std::vector<MeshToolBase*>& ToolStore();
  static inline std::vector<IMeshToolWithPerMeshData*> allToolsWithPerMeshData;
};

}  // namespace morvaine
