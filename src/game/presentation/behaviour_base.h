#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "game/model/service_access.h"

namespace morvaine {

class LaboratoryController;

/// Base of the game's scene components: short names for the services.
///
/// Views are not told of changes. Every change raises one version number, and a view refills itself
/// when that differs from the one it last showed.
class MorvaineBehaviourBase : public Component, public ServiceAccess {
 public:
  static LaboratoryController& Laboratory() { return *Screens().SharedWindows().laboratory; }
  static void MorvaineUiSetDirty() { Screens().LayoutSetDirty(); }

 protected:
  /// True, once, when the UI's data version differs from `shown`, which then takes it.
  static bool TakeNewVersion(int32_t& shown);
};

/// A view that refills itself in the late frame, first when it is new and then after every change.
class MorvaineBehaviourBaseAutonomous : public MorvaineBehaviourBase {
 public:
  virtual void Fill() = 0;

 protected:
  void OnLateFrame() override;

 private:
  int32_t viewVersion = -1;
};

}  // namespace morvaine
