#pragma once

// What the tools read of the edited mesh, the pointer and the global brush, in one place.

#include <string_view>

#include "engine/math/color.h"
#include "mesh/editor/mesh_tool_base.h"
#include "utilities/color_mask.h"

namespace morvaine {
namespace PainterMesh {
class EditableMesh;
class Vertex;
}  // namespace PainterMesh

namespace MeshToolContext {

/// The mesh being edited. Throws when none is.
PainterMesh::EditableMesh& Edited();
/// The left button went down, is down, or went up in this frame.
bool Pressed();
bool Held();
bool Released();

/// The global brush's colour and channel mask.
Color BrushColor();
ColorMask BrushMask();
/// Copies the brush colour's channels that its mask selects.
void ApplyBrushColor(Color& target);
/// The same for every vertex of the point.
void ApplyBrushColorToPoint(PainterMesh::Vertex& anyVertexOfPoint);

/// "Sharp All" and "Smooth All": every point of the edited mesh, when there is one, and the
/// points made from now on take the smoothed-normal flag.
void SetAllSmooth(bool smooth);
/// "All shared" and "All unique": the edited mesh's vertices, when there is one, and those of
/// triangles made from now on are shared by their triangles or given one each.
void SetAllUnique(bool unique);

/// The detection mode as a choice of its three names.
bool EditDetectionMode(std::string_view label, int width, MeshToolBase::DetectionMode& mode);

}  // namespace MeshToolContext
}  // namespace morvaine
