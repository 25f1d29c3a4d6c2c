// What the painter camera and the painter bases reach of the mesh editor: the one manager, the
// grid, the active tool and the tools' settings, and whether the brush colours vertices.

#include <algorithm>

#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/mesh_tool_base.h"
#include "mesh/editor/tools/vertex_color_tool.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_system.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine {

MeshEditorManager& PainterCamera::MeshManager() {
  static MeshEditorManager manager;
  return manager;
}

MeshEditorManager& PainterSystem::MeshMGMT() { return PainterCamera::MeshManager(); }

GridNavigator* PainterSystem::Grid() { return GridNavigator::Inst(); }

MeshToolBase* PainterDataAndConfig::MeshTool() {
  std::vector<MeshToolBase*>& tools = MeshToolBase::AllTools();
  if (tools.empty()) return nullptr;
  meshTool = std::clamp(meshTool, 0, static_cast<std::int32_t>(tools.size()) - 1);
  return tools[static_cast<std::size_t>(meshTool)];
}

bool Brush::InspectedPaintsVertexColors() {
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  if (!painter || !painter->IsEditingThisMesh()) return false;
  MeshToolBase* tool = MeshEditorManager::MeshTool();
  return tool && typeid(*tool) == typeid(VertexColorTool);
}

}  // namespace morvaine
