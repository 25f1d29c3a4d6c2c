#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "utilities/async/enumerator.h"
#include "utilities/async/timed_enumeration.h"

/// Long jobs that take a share of each frame. A *managed* routine is stepped by whoever calls
/// `UpdateManagedRoutines` every frame; a *timed* one by the engine, on a component.
namespace morvaine::BwAsync {

/// Newest first.
std::vector<std::shared_ptr<TimedEnumeration>>& ManagedRoutines();
inline int GetActiveRoutinesCount() { return static_cast<int>(ManagedRoutines().size()); }

/// While set, managed routines keep their state and do not advance.
inline bool _debugPauseRoutines = false;

/// Steps the managed routines, oldest first, and drops those that have ended.
void UpdateManagedRoutines();

/// Keep the result to watch or cancel the routine.
std::shared_ptr<TimedEnumeration> StartManagedRoutine(Enumerator enumerator,
                                                      TimedEnumeration::Action onDone = {});

template <class T>
std::shared_ptr<TypedTimedEnumeration<T>> StartManagedRoutine(
    Enumerator enumerator, std::type_identity_t<std::function<void(T)>> onDone) {
  auto routine = std::make_shared<TypedTimedEnumeration<T>>(std::move(enumerator));
  routine->onDoneFullyReturnData = std::move(onDone);
  ManagedRoutines().insert(ManagedRoutines().begin(), routine);
  return routine;
}

RoutineHandle StartTimedRoutine(Enumerator enumerator, Component& owner,
                                TimedEnumeration::Action onDone = {});

template <class T>
RoutineHandle StartTimedRoutine(Enumerator enumerator, Component& owner,
                                std::type_identity_t<std::function<void(T)>> onDone) {
  const auto routine = std::make_shared<TypedTimedEnumeration<T>>(std::move(enumerator));
  return owner.StartRoutine(routine->Start(std::move(onDone)));
}

bool InspectManagedRoutines();

}  // namespace morvaine::BwAsync
