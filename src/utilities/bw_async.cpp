/*
 * Keeps the list of managed routines, steps them, and starts new ones either in that list or on a
 * component.
 */
#include "utilities/bw_async.h"

#include <algorithm>

namespace morvaine::BwAsync {

std::vector<std::shared_ptr<TimedEnumeration>>& ManagedRoutines() {
  static std::vector<std::shared_ptr<TimedEnumeration>> routines;
  return routines;
}

void UpdateManagedRoutines() {
  if (_debugPauseRoutines) return;
  auto& managed = ManagedRoutines();
  // A step may add routines to the list, so the pass walks a copy, which also keeps the routines
  // alive; one added meanwhile waits for the next call.
  const std::vector oldestFirst(managed.rbegin(), managed.rend());
  for (const auto& routine : oldestFirst) {
    if (!routine || !routine->MoveNext()) std::erase(managed, routine);
  }
}

std::shared_ptr<TimedEnumeration> StartManagedRoutine(Enumerator enumerator,
                                                      TimedEnumeration::Action onDone) {
  auto routine = std::make_shared<TimedEnumeration>(std::move(enumerator));
  // Set directly, since managed routines advance through MoveNext and do not pass through Start,
  // which would assign it.
  routine->onDoneFully = std::move(onDone);
  ManagedRoutines().insert(ManagedRoutines().begin(), routine);
  return routine;
}

RoutineHandle StartTimedRoutine(Enumerator enumerator, Component& owner,
                                TimedEnumeration::Action onDone) {
  const auto routine = std::make_shared<TimedEnumeration>(std::move(enumerator));
  // The local pointer ends here; the coroutine made by Start holds its own.
  return owner.StartRoutine(routine->Start(std::move(onDone)));
}

}  // namespace morvaine::BwAsync
