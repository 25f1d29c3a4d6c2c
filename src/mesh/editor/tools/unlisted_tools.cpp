/*
 * Implements pointer strokes that change normals and vertex sharing, and strokes that write the
 * brush colour into the points' baked shadow. The smoothing handlers share one switch,
 * _mergeUnMerge, which the inspector flips: off, they set the smoothed-normal flag and Shift
 * clears it; on, they change how vertices are shared. They act on each held frame and return
 * false, whereas the shadow handlers skip an element that is the same as last frame and return
 * true once they have hit something.
 */
#include "mesh/editor/tools/unlisted_tools.h"

#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/model/editable_mesh.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/painting/brush.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

namespace {

// Combines the new result with the flag already set. Passing changed alone would hand SetDirty
// false after a stroke that altered nothing, even while an earlier edit is still waiting.
void MarkIf(EditableMesh& mesh, bool changed) { mesh.SetDirty(mesh.Dirty() || changed); }

void ApplyShadow(MeshPoint& point) {
  // The mask picks the channels, so the unselected channels of shadowBake keep their values.
  BwMath::SetValuesOn(Ctx::BrushMask(), point.shadowBake, Ctx::BrushColor());
}

}  // namespace

bool SmoothingTool::MouseEventPointedVertex() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  MeshPoint* point = mesh.PointedVertex();
  if (!point) return false;
  const bool shift = EditorInputManager::Shift();
  if (!_mergeUnMerge) {
    // Without Shift the point is made smooth, with Shift sharp. The result says whether the flag
    // really changed, so holding the button over a finished point does not mark the mesh by
    // itself.
    MarkIf(mesh, point->SetSmoothNormal(!shift));
  } else if (shift) {
    mesh.SetAllUVsShared(point);
  } else if (point->AllPointsUnique()) {
    mesh.SetDirty(true);
  }
  return false;
}

bool SmoothingTool::MouseEventPointedLine() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedLine) return false;
  // A copy of the pointed line, so the calls below work on this object and not through
  // mesh.pointedLine.
  LineData line = *mesh.pointedLine;
  const bool shift = EditorInputManager::Shift();
  if (!_mergeUnMerge) {
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
      // The compound assignment calls SetSmoothNormal for both ends; a short-circuiting test would
      // skip the second end once the first had changed. A missing end is passed over.
      if (line[i]) changed |= line[i]->SetSmoothNormal(!shift);
    }
    MarkIf(mesh, changed);
  } else if (!shift) {
    mesh.AllVerticesShared(line);
  } else {
    MarkIf(mesh, line.GiveUniqueVerticesToTriangles());
  }
  return false;
}

bool SmoothingTool::MouseEventPointedTriangle() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return false;
  const bool shift = EditorInputManager::Shift();
  if (!_mergeUnMerge) {
    MarkIf(mesh, triangle->SetSmoothVertices(!shift));
  } else if (!shift) {
    mesh.GiveTriangleUniqueVertices(triangle);
  } else {
    mesh.SetAllVerticesShared(triangle);
  }
  return false;
}

bool SmoothingTool::Inspect() {
  krin::write(krin::Caption("OnClick:", 60));
  if (krin::Click(_mergeUnMerge ? "Merging (Shift: Unmerge)" : "Smoothing (Shift: Unsmoothing)")
          .nl()) {
    _mergeUnMerge = !_mergeUnMerge;
  }
  if (!MeshEditContext::editedMesh || !Cfg()) return false;
  if (krin::Click("Sharp All")) Ctx::SetAllSmooth(false);
  if (krin::Click("Smooth All").nl()) Ctx::SetAllSmooth(true);
  if (krin::Click("All shared")) Ctx::SetAllUnique(false);
  if (krin::Click("All unique").nl()) Ctx::SetAllUnique(true);
  return false;
}

bool VertexShadowTool::MouseEventPointedVertex() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Vertex* pointed = mesh.pointedUv;
  if (!pointed || !pointed->meshPoint) return false;
  // Avoids writing the same shadow again on each frame while the button rests on one vertex.
  if (pointed->SameAsLastFrame()) return true;
  ApplyShadow(*pointed->meshPoint);
  mesh.SetDirty(true);
  return true;
}

bool VertexShadowTool::MouseEventPointedTriangle() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle) return false;
  if (triangle->SameAsLastFrame()) return true;
  for (int i = 0; i < 3; ++i) {
    // The shadow belongs to the point, not to the triangle, so neighbouring triangles that use the
    // same point take it too.
    if (MeshPoint* point = (*triangle)[i]) ApplyShadow(*point);
  }
  mesh.SetDirty(true);
  return true;
}

bool VertexShadowTool::Inspect() {
  EditableMesh* mesh = MeshEditContext::editedMesh.get();
  // The button is drawn only when there is a mesh, so unlike the stroke handlers this panel also
  // opens without one.
  if (mesh && krin::Click("Paint All").nl()) {
    for (MeshPoint* p : mesh->meshPoints) ApplyShadow(*p);
    mesh->SetDirty(true);
  }
  if (Cfg()) GlobalBrush().ColorSliders();
  return false;
}

}  // namespace morvaine
