/*
 * Builds the scene change gate: one hittable skeleton graphic whose component gets a close, a fill
 * and an open animation for leaving a scene and three more for entering one. Nothing here plays
 * them or registers the gate with the UI manager.
 */
#include "game/presentation/skeletal_controllers.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildGate(UiNode canvas, MorvaineUiManager& /*ui*/) {
  const UiNode root =
      canvas.Child<SkeletonGraphic>("Gate", SkeletonData::Load("effects/gate")).Hittable();
  auto& gate = root.Add<MorvaineSceneChangeAnimation>();
  root.Bind(gate.graphic);
  gate.exitingClose = AnimationReference("exiting_close");
  gate.exitingFill = AnimationReference("exiting_fill");
  gate.exitingOpen = AnimationReference("exiting_open");
  gate.enteringClose = AnimationReference("entering_close");
  gate.enteringFill = AnimationReference("entering_fill");
  gate.enteringOpen = AnimationReference("entering_open");
}

}  // namespace morvaine
