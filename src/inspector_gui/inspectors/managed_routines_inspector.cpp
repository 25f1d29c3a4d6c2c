/*
 * Shows the managed routines as a list, with a switch that pauses them and a button that starts an
 * example. The button and the closing hints are left out while one routine is being inspected.
 */
#include "engine/core/log.h"
#include "inspector_gui/krin.h"
#include "inspector_gui/list_editor.h"
#include "serialisation/cfg/list_meta_data.h"
#include "utilities/async/example_routines.h"
#include "utilities/bw_async.h"

namespace morvaine::BwAsync {
namespace {

// The metadata is built on the first call and then kept, because it remembers between frames which
// routine is being inspected. The add button is off, so routines are started in code or by the
// example button.
ListMetaData& RoutinesListMeta() {
  static ListMetaData routinesListMeta = [] {
    ListMetaData meta("Managed Routines");
    meta.showAddButton = false;
    return meta;
  }();
  return routinesListMeta;
}

}  // namespace

bool InspectManagedRoutines() {
  ListMetaData& meta = RoutinesListMeta();
  if (!meta.Inspecting() && krin::Click("Run an Example Managed Routine").nl()) {
    StartManagedRoutine<std::string>(Routine_Test(), [](const std::string& pi) {
      Log::Info("Finished the example routine. Pi: " + pi);
    });
  }

  krin::edit_List(meta, ManagedRoutines()).nl();
  krin::toggleIcon("Pause Routines", _debugPauseRoutines).nl();

  if (!meta.Inspecting()) {
    krin::writeHint(
        "Managed routines advance only while something calls BwAsync::UpdateManagedRoutines every "
        "frame. TimedEnumeration::Start runs one as a routine of the engine instead. Either way it "
        "advances as often in a frame as the time budget allows.");
    krin::writeHint("The examples are in utilities/async/example_routines.cpp.");
  }
  return false;
}

}  // namespace morvaine::BwAsync
