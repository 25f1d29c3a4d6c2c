#pragma once

// Included by one file of each test program that links the painter: before every test the painter
// is as a program that has not yet opened it finds it.

#include "painter/core/camera_module_base.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_system.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "support/test_environment.h"

namespace morvaine::test {

/// What the list editor keeps of the camera's modules before any test: which is open, selected
/// or searched, and how the stored configuration set the list up.
inline const ListMetaData& StartingModulesMeta() {
  static const ListMetaData meta = CameraModuleBase::ModulesMeta();
  return meta;
}

inline const ResetBeforeEachTest freshPainter{[] {
  PainterSystem::applicationIsQuitting = false;
  CameraModuleBase::ModulesMeta() = StartingModulesMeta();
  RenderTextureBuffersManager::inspectedElement = -1;
  // Where the last test dragged, resized or collapsed the painter's window.
  PainterCamera::GuiWindow() = krin::GameView::Window(1);
  // Read from the last test's persistent folder.
  PainterDataAndConfig::Recordings().clear();
  // The modules of the last test's camera, which the next camera would otherwise take over.
  CameraModuleBase::DeleteModules();
}};

}  // namespace morvaine::test
