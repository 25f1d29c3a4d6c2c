// What the painter camera and the painter bases reach of the mesh editor: the one manager, the
// grid, the active tool and the tools' settings.

#include <algorithm>

#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/mesh_tool_base.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_system.h"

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

}  // namespace morvaine
