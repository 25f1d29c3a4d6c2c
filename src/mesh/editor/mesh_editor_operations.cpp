// The edit operations the manager offers the tools, and the feedback lines it draws for them.

#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/debug_lines.h"
#include "engine/scene/transform.h"
#include "inspector_gui/editor_input_manager.h"
#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/mesh_tool_base.h"
#include "painter/core/painter_data_and_config.h"

namespace morvaine {

using namespace PainterMesh;

namespace {

// Colours by use: cyan for the pointed triangle and the dragged vertices, blue for the selected
// triangle and the target's cube, green for the pointed line, yellow for lines around the pointed
// vertex, red for the grid square.
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr Color kRed{1, 0, 0, 1};

// Two corners share an edge when their indexes differ in exactly one bit. Each edge is drawn once,
// from the end whose bit is clear: corner 0 draws to 1, 2 and 4, corner 5 (binary 101) only to 7,
// corner 7 to none, twelve lines in all.
void CubeEdges(const std::array<Vec3, 8>& c, const Color& color) {
  // Corner i has x from bit 0, y from bit 1 and z from bit 2.
  for (int i = 0; i < 8; ++i) {
    // The shift gives 1, 2 and 4, one step along x, y and z.
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (!(i & bit))
        DebugLines::Add(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i | bit)],
                        color);
    }
  }
}

}  // namespace

// ---- Edit operations.

void MeshEditorManager::DisconnectDragged() {
  Log::Info("Disconnecting dragged");
  Vertex* selected = SelectedUv();
  if (!editedMesh || !selected || !selected->meshPoint) return;
  // The copy takes the old point's local position, so the selected vertex gets a point of its own
  // without moving. The new point is put into meshPoints here, as in CreatePointAndFocus.
  MeshPoint* copy = editedMesh->NewPoint(*selected->meshPoint, selected->meshPoint->localPos);
  editedMesh->meshPoints.push_back(copy);
  selected->AssignToNewVertex(copy);
  editedMesh->SetDirty(true);
}

// Removes a point that exactly three triangles share by stretching the first of them over the area
// of all three. Returns false for no mesh, no point or another number of triangles.
bool MeshEditorManager::DeleteVertexHeal(MeshPoint* point) {
  if (!editedMesh || !point) return false;
  std::array<Triangle*, 3> found{};
  std::size_t count = 0;
  for (Triangle* triangle : editedMesh->triangles) {
    if (!triangle->Includes(point)) continue;
    // A fourth triangle ends the search before it is stored, so the three slots of found are never
    // overrun.
    if (count == 3) return false;
    found[count++] = triangle;
  }
  if (count != 3) return false;
  Triangle* keep = found[0];
  keep->MergeAround(found[1], point);
  // When the merge could not cover the three, nothing is removed.
  if (keep->Includes(point)) return false;
  // Reached only once keep no longer uses the point. The two other triangles go before the point
  // itself, and the triangle lists are refreshed after all three removals.
  editedMesh->RemoveTriangle(found[1]);
  editedMesh->RemoveTriangle(found[2]);
  editedMesh->RemovePoint(point);
  editedMesh->RefreshVertexTriangleList();
  // The pointed and selected items may be among those just removed, so they are cleared.
  editedMesh->NullPointedSelected();
  return true;
}

MeshPoint* MeshEditorManager::CreatePointAndFocus(Vec3 localPosition) {
  if (!editedMesh) editedMesh = std::make_shared<EditableMesh>();
  MeshPoint* point = editedMesh->NewPoint(localPosition, true);
  // The point needs a vertex before the lines below: taking front() of an empty vertex list is
  // undefined.
  Vertex::Make(point);
  editedMesh->meshPoints.push_back(point);
  // With Control held the point is created alone; otherwise its first vertex also joins the set
  // from which triangles are made.
  if (!EditorInputManager::Control()) editedMesh->AddToTrisSet(point->vertices.front());
  if (PainterDataAndConfig* cfg = Cfg(); cfg && cfg->pixelPerfectMeshEditing) point->PixPerfect();
  // The grid's collision position is in world space: turn the local position into it.
  GridNavigator::collisionPos = MeshEditContext::ToWorldPoint(localPosition);
  UpdateLocalSpaceMousePosition();
  return point;
}

// Accuracy is the number of steps per UV unit: with 4, a value of 0.3 becomes 1.2, rounds to 1 and
// gives 0.25. In the default rounding mode halves go to the even step, so 0.125 gives 0. Accuracy
// must not be zero, or the division yields NaN.
Vec2 MeshEditorManager::RoundUVs(Vec2 source, float accuracy) {
  return Vec2(std::nearbyint(source.x * accuracy) / accuracy,
              std::nearbyint(source.y * accuracy) / accuracy);
}

// Without a config the folder is left out, and without an edited mesh the name is "unnamed", so
// with neither the result is "unnamed.asset". generic_string writes forward slashes on every
// platform.
std::string MeshEditorManager::GenerateMeshSavePath() const {
  PainterDataAndConfig* cfg = Cfg();
  const std::string folder = cfg ? cfg->meshesFolderName : std::string();
  const std::string name = (editedMesh ? editedMesh->meshName : std::string("unnamed")) + ".asset";
  return (std::filesystem::path(folder) / name).generic_string();
}

// ---- Feedback lines.

void MeshEditorManager::Line(Vec3 from, Vec3 to, const Color& color) {
  // Gizmo lines and debug lines are drawn alike here: there is no separate gizmo pass.
  DebugLines::Add(from, to, color);
}

void MeshEditorManager::Line(const MeshPoint& a, const MeshPoint& b, const Color& color) {
  Line(a.WorldPos(), b.WorldPos(), color);
}

// Each half takes the colour of its own end: a line from x = 0 to x = 2 changes colour at x = 1.
void MeshEditorManager::Line(const MeshPoint& a, const MeshPoint& b, const Color& colorA,
                             const Color& colorB) {
  const Vec3 wa = a.WorldPos();
  const Vec3 wb = b.WorldPos();
  const Vec3 mid = (wa + wb) * 0.5f;
  Line(wa, mid, colorA);
  Line(wb, mid, colorB);
}

void MeshEditorManager::Line(const Vertex& a, const Vertex& b, const Color& colorA,
                             const Color& colorB) {
  if (a.meshPoint && b.meshPoint) Line(*a.meshPoint, *b.meshPoint, colorA, colorB);
}

// Colours follow the corners: the half edge next to a dominant corner gets colorA, the others
// colorB. With only corner 0 dominant, edges 0-1 and 0-2 are split between the colours and edge
// 1-2 is all colorB.
void MeshEditorManager::OutlineTriangle(const Triangle& triangle, const Color& colorA,
                                        const Color& colorB) {
  const auto& v = triangle.vertexes;
  const auto& dominant = triangle.dominantCorner;
  const auto edge = [&](int i, int j) {
    // An edge with a missing corner is skipped; the other edges are still drawn.
    if (!v[static_cast<std::size_t>(i)] || !v[static_cast<std::size_t>(j)]) return;
    Line(*v[static_cast<std::size_t>(i)], *v[static_cast<std::size_t>(j)],
         dominant[static_cast<std::size_t>(i)] ? colorA : colorB,
         dominant[static_cast<std::size_t>(j)] ? colorA : colorB);
  };
  edge(0, 1);
  edge(1, 2);
  edge(0, 2);
}

void MeshEditorManager::DrawTransformedLine(const Transform& transform, Vec3 from, Vec3 to,
                                            const Color& color) {
  DebugLines::Add(transform.TransformPoint(from), transform.TransformPoint(to), color);
}

// The cube has side 1 around the transform's local origin. The index bits follow the order
// CubeEdges expects, so corner 5 is (0.5, -0.5, 0.5) before the transform.
void MeshEditorManager::DrawTransformedCubeDebug(const Transform& transform, const Color& color) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[static_cast<std::size_t>(i)] = transform.TransformPoint(
        Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
  }
  CubeEdges(corners, color);
}

// The corners may come in either order, since neither needs to be the minimum. They are drawn as
// given, without a transform.
void MeshEditorManager::DrawCubeDebug(const Color& color, Vec3 corner, Vec3 oppositeCorner) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[static_cast<std::size_t>(i)] =
        Vec3(i & 1 ? oppositeCorner.x : corner.x, i & 2 ? oppositeCorner.y : corner.y,
             i & 4 ? oppositeCorner.z : corner.z);
  }
  CubeEdges(corners, color);
}

void MeshEditorManager::DrowLinesAroundTargetPiece() {
  GridNavigator* grid = Grid();
  if (!grid || !targetTransform) return;
  // The square starts at the target's lowest local cube corner, projected onto the grid.
  const Vec3 origin = grid->ProjectToGrid(targetTransform->TransformPoint(Vec3(-0.5f)));
  const Vec3 mask = grid->GetGridMaskVector();
  // The two in-plane axes, 128 units each.
  std::array<Vec3, 2> axes{};
  // A non-zero mask component marks an axis lying in the grid plane. A mask of (1, 0, 1) gives a =
  // (128, 0, 0) and b = (0, 0, 128).
  std::size_t found = 0;
  for (int i = 0; i < 3 && found < 2; ++i) {
    if (mask[i] != 0) {
      Vec3 axis(0);
      axis[i] = 128;
      axes[found++] = axis;
    }
  }
  const Vec3 a = axes[0];
  const Vec3 b = axes[1];
  // Four sides of the square, then its two diagonals.
  DebugLines::Add(origin, origin + a, kRed);
  DebugLines::Add(origin, origin + b, kRed);
  DebugLines::Add(origin + a, origin + a + b, kRed);
  DebugLines::Add(origin + b, origin + a + b, kRed);
  DebugLines::Add(origin, origin + a + b, kRed);
  DebugLines::Add(origin + a, origin + b, kRed);
  DrawTransformedCubeDebug(*targetTransform, kBlue);
}

void MeshEditorManager::DRAW_Lines(bool isGizmoCall) {
  // Stored before the early returns, so it tells the latest kind of call even when nothing is
  // drawn.
  GizmoLines = isGizmoCall;
  if (!target || !editedMesh) return;
  MeshToolBase* tool = MeshTool();
  if (!tool) return;

  if (tool->ShowTriangles()) {
    Triangle* pointed = PointedTriangle();
    Triangle* selected = SelectedTriangle();
    // A triangle both pointed and selected is left to the selected outline below, if the tool
    // shows that one, so the two outlines do not overlap.
    if (pointed && !(pointed == selected && tool->ShowSelectedTriangle()))
      OutlineTriangle(*pointed, kCyan, Color::Grey());
    if (selected && tool->ShowSelectedTriangle()) OutlineTriangle(*selected, kBlue, Color::White());
  }

  if (tool->ShowLines()) {
    if (const std::optional<LineData> line = PointedLine(); line && (*line)[0] && (*line)[1])
      Line(*(*line)[0], *(*line)[1], kGreen);
    const auto& dragged = editedMesh->_draggedVertices;
    // Starting j at i + 1 draws each pair once: four dragged vertices give six lines.
    for (std::size_t i = 0; i < dragged.size(); ++i) {
      for (std::size_t j = i + 1; j < dragged.size(); ++j) Line(*dragged[i], *dragged[j], kCyan);
    }
    const MeshPoint* pointedPoint = editedMesh->PointedVertex();
    if (pointedPoint) {
      // Negative limits become 0 before the cast, which would otherwise turn them into a huge
      // count. With the limit 8 and five points, all five are looked at; beyond the limit, only
      // the first ones in the list.
      const std::size_t count = std::min(static_cast<std::size_t>(std::max(verticesShowMax, 0)),
                                         editedMesh->meshPoints.size());
      for (std::size_t i = 0; i < count; ++i) {
        const MeshPoint* point = editedMesh->meshPoints[i];
        if (SameTriangleAsPointed(point)) Line(*point, *pointedPoint, kYellow);
      }
    }
  }

  if (tool->ShowVertices()) {
    if (const MeshPoint* pointedPoint = editedMesh->PointedVertex()) {
      // Outlines every triangle around the pointed vertex that has all its corners. An edge shared
      // by two of them is drawn twice.
      for (const Triangle* triangle : editedMesh->triangles) {
        if (!triangle->Includes(pointedPoint)) continue;
        const MeshPoint* p0 = (*triangle)[0];
        const MeshPoint* p1 = (*triangle)[1];
        const MeshPoint* p2 = (*triangle)[2];
        if (!p0 || !p1 || !p2) continue;
        Line(*p1, *p0, kYellow);
        Line(*p1, *p2, kYellow);
        Line(*p2, *p0, kYellow);
      }
    }
  }
}

// ---- The grid, for the painting.

void MeshEditorManager::MoveToPointedPosition() { GridNavigator::MoveToPointedPosition(); }

Vec3 MeshEditorManager::OnGridPos() const { return GridNavigator::onGridPos; }

}  // namespace morvaine
