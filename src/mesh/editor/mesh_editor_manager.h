#pragma once

// The editing of one painter component's mesh at a time: what the pointer points at, the vertex
// markers, the dispatch of pointer and key events to the active tool, the delayed rebuild of the
// engine mesh with its undo snapshots, merging, the edit operations the tools share and the
// feedback lines. The editing state is static, shared by the manager, the tools and the painter.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "mesh/model/painter_mesh.h"
#include "painter/core/painter_system.h"
#include "painter/painting/mesh_editing.h"

namespace morvaine {

class Material;
class MeshToolBase;
class SceneObject;
class TintwrightPainter;
class Transform;

class MeshEditorManager final : public PainterSystemKeepUnrecognizedCfg, public IMeshEditing {
 public:
  using EditableMesh = PainterMesh::EditableMesh;
  using MeshPoint = PainterMesh::MeshPoint;
  using Vertex = PainterMesh::Vertex;
  using Triangle = PainterMesh::Triangle;
  using LineData = PainterMesh::LineData;

  static constexpr std::string_view VertexEditorUiElementTag = "VertexEd";
  static constexpr std::string_view ToolComponentTag = "toolComponent";
  /// The most undo snapshots kept.
  static constexpr std::size_t MaxUndoMoves = 10;
  /// The least time between two rebuilds, in seconds.
  static constexpr float RebuildDelay = 0.25f;
  /// How long a press may last and still count as a click, in seconds.
  static constexpr double ClickWindow = 0.2;

  /// The one manager, held by the painter camera.
  static MeshEditorManager& Inst();

  // The editing state, shared with the mesh model.

  static inline TintwrightPainter*& target = PainterMesh::MeshEditContext::target;
  static inline Transform*& targetTransform = PainterMesh::MeshEditContext::targetTransform;
  static inline std::shared_ptr<EditableMesh>& editedMesh =
      PainterMesh::MeshEditContext::editedMesh;
  static inline std::shared_ptr<EditableMesh> previewEdMesh;
  /// One undo step: the mesh's text, and what the text does not hold: the edited renderer's
  /// materials, which merging the submeshes shortens, and the objects whose meshes this editing's
  /// merges had taken in (and hidden) by then.
  struct MeshSnapshot {
    std::string mesh;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Ref<SceneObject>> merged;
  };
  static inline std::vector<MeshSnapshot> UndoMoves;
  static inline std::vector<MeshSnapshot> RedoMoves;
  static inline std::vector<Ref<TintwrightPainter>> SelectedForMergePainters;
  /// The scene objects of the members merged into the edited mesh since editing began, each
  /// deactivated by its merge; an undo past a merge shows its members again.
  static inline std::vector<Ref<SceneObject>> MergedMembers;
  static inline std::vector<std::string> meshEditorIgnore{std::string(VertexEditorUiElementTag),
                                                          std::string(ToolComponentTag)};

  int _currentUv = 0;
  bool _selectingUVbyNumber = false;
  int verticesShowMax = 8;
  Vec3 onGridLocal{0};
  Vec3 collisionPosLocal{0};
  int _inspectedMeshItems = -1;
  Vec3 _offset{0};
  bool GizmoLines = false;
  float _delayUpdate = 0;

  MeshEditorManager();
  ~MeshEditorManager() override;
  MeshEditorManager(const MeshEditorManager&) = delete;
  MeshEditorManager& operator=(const MeshEditorManager&) = delete;

  // Selection and pointing, kept in the edited mesh. Null or empty without one.

  Vertex* SelectedUv() const;
  void SetSelectedUv(Vertex* vertex);
  Vertex* PointedUv() const;
  void SetPointedUv(Vertex* vertex);
  std::optional<LineData> SelectedLine() const;
  void SetSelectedLine(std::optional<LineData> line);
  std::optional<LineData> PointedLine() const;
  void SetPointedLine(std::optional<LineData> line);
  Triangle* SelectedTriangle() const;
  void SetSelectedTriangle(Triangle* triangle);
  Triangle* PointedTriangle() const;
  void SetPointedTriangle(Triangle* triangle);
  int TriVertices() const;
  void SetTriVertices(int count);

  /// The active tool, after clamping the stored index; null without tools.
  static MeshToolBase* MeshTool();
  /// The painter camera's transform, or null.
  static Transform* CameraTransform();

  bool Dragging() const { return _dragging; }
  void SetDragging(bool dragging);
  /// Seconds left of the click window of the current drag.
  double DragDelay() const;
  void SetDragDelay(double seconds);
  static int EditedUV() { return PainterMesh::MeshEditContext::editedUV; }
  /// Switches "_bwTp_MESH_PREVIEW_UV2" on exactly for the second set.
  static void SetEditedUV(int value);

  // Editing.

  void EditMesh(TintwrightPainter& painter, bool editCopy) override;
  void StopEditingMesh() override;
  TintwrightPainter* Target() const override { return target; }
  void SetEditedMeshDirty() override;
  bool CurrentToolShowsGrid() const override;
  void Enable();
  /// The frame step; `dt` is the frame time in seconds and `playing` whether the game runs.
  void CombinedUpdate();
  void CombinedUpdate(float dt, bool playing);
  void UpdateInputTintwright();
  void UpdateLocalSpaceMousePosition();
  bool SameTriangleAsPointed(const MeshPoint* point) const;
  MeshPoint* GetSelectedVertex() const;
  void AssignSelected(Vertex* vertex);
  void MoveVertexToGrid(MeshPoint* point);
  void InitGridIfNull();
  void SortAndUpdate();

  // Picking and dispatch.

  void ProcessMouseActions();
  void ProcessKeyInputs();
  bool RayCastVertexIsPointed();
  void GetPointedTriangleOrLine();
  bool ProcessLinesOnTriangle(Triangle* triangle);
  void ProcessPointOnALine(Vertex* a, Vertex* b, Triangle* triangle);
  /// The vertex of the nearest point that the pointer picks: the selected one when it is there
  /// and no number key is held, else the one the number key names; null when none is named.
  Vertex* VertexToPoint(MeshPoint* nearest);
  /// The number key step of the frame: digit 1 picks a point's first vertex, 0 picks none.
  void ReadNumberKey(int digit);

  // Rebuild and undo.

  void Redraw();
  /// The delayed rebuild: ends the redo history, keeps a snapshot when undos are on, rebuilds.
  void RebuildStep();
  /// Steps back one snapshot; an edit still waiting for its rebuild is taken as one first.
  bool Undo();
  /// Steps forward one snapshot; an edit still waiting for its rebuild ends the redo history.
  bool Redo();
  bool UndoRedoInspect() override;

  // Merging.

  void MergeSelected();
  void MergeSubMeshes();
  /// Sets `_offset` to minus the points' average local position; zero without points.
  void AutoCenter();
  /// Moves every point by `_offset`, then negates it.
  void ModifyCenter();

  // Edit operations for the tools.

  void DisconnectDragged();
  bool DeleteVertexHeal(MeshPoint* point);
  /// A new point at a position in the target's local space.
  MeshPoint* CreatePointAndFocus(Vec3 localPosition);
  static Vec2 RoundUVs(Vec2 source, float accuracy);
  std::string GenerateMeshSavePath() const;

  // Feedback lines.

  void DRAW_Lines(bool isGizmoCall) override;
  void OutlineTriangle(const Triangle& triangle, const Color& colorA, const Color& colorB);
  void Line(const Vertex& a, const Vertex& b, const Color& colorA, const Color& colorB);
  void Line(const MeshPoint& a, const MeshPoint& b, const Color& colorA, const Color& colorB);
  void Line(const MeshPoint& a, const MeshPoint& b, const Color& color);
  void Line(Vec3 from, Vec3 to, const Color& color);
  static void DrawTransformedLine(const Transform& transform, Vec3 from, Vec3 to,
                                  const Color& color);
  static void DrawTransformedCubeDebug(const Transform& transform, const Color& color);
  static void DrawCubeDebug(const Color& color, Vec3 corner, Vec3 oppositeCorner);
  void DrowLinesAroundTargetPiece();

  // The grid, for the painting.

  void MoveToPointedPosition() override;
  Vec3 OnGridPos() const override;

  // Cfg and inspectors.

  CfgEncoder Encode() override;
  using PainterSystemKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;
  bool MeshOptionsInspect() override;

  /// A point's world position, through the target's transform.
  static Vec3 WorldPos(const MeshPoint& point);

 private:
  double _dragStartTime = 0;
  bool _dragging = false;
};

}  // namespace morvaine
