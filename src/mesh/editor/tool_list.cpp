// The tool list in its stored order: a tool's position is the index the configuration keeps.

#include <vector>

#include "mesh/editor/mesh_tool_base.h"
#include "mesh/editor/tools/sharp_faces_tool.h"
#include "mesh/editor/tools/triangle_atlas_tool.h"
#include "mesh/editor/tools/triangle_sub_mesh_tool.h"
#include "mesh/editor/tools/vertex_color_tool.h"
#include "mesh/editor/tools/vertex_edge_tool.h"
#include "mesh/editor/tools/vertex_position_tool.h"
#include "mesh/editor/tools/vertex_uv_tool.h"

namespace morvaine::MeshToolList {

void Fill(std::vector<MeshToolBase*>& tools) {
  // Made once and kept for the process: the configuration refers to them by position.
  tools.push_back(new VertexPositionTool());
  tools.push_back(new SharpFacesTool());
  tools.push_back(new VertexColorTool());
  tools.push_back(new VertexEdgeTool());
  tools.push_back(new TriangleAtlasTool());
  tools.push_back(new TriangleSubMeshTool());
  tools.push_back(new VertexUVTool());
}

}  // namespace morvaine::MeshToolList
