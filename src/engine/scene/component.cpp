/*
 * Keeps one running flag per component and turns changes to it into callbacks. Enabling and
 * disposal both go through `SyncRunning`, which compares the flag with the state it should have.
 * Routines depend on the object's activity instead, so a disabled component can still start one.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene.h"

namespace morvaine {

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && Scene::IsLive(*routine);
}

void RoutineHandle::Stop() {
  if (const auto routine = routine_.lock()) routine->over = true;
}

SceneObject& Component::GetObject() const {
  if (!object_) throw std::logic_error("The component is not on a scene object yet");
  return *object_;
}

Transform& Component::GetTransform() const { return GetObject().GetTransform(); }
const std::string& Component::Name() const { return object_ ? object_->Name() : Object::Name(); }
void Component::SetName(std::string name) { GetObject().SetName(std::move(name)); }
void Component::SetObjectActive(bool active) const { GetObject().SetActive(active); }

bool Component::IsObjectActiveInHierarchy() const {
  return object_ && object_->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::SyncRunning() {
  const bool shouldRun = enabled_ && !dying_ && IsObjectActiveInHierarchy();
  if (running_ == shouldRun) return;
  // Set before the callback, so an `OnEnable` that calls `SetEnabled(false)` gets its `OnDisable`
  // at once, nested inside it.
  running_ = shouldRun;
  if (shouldRun) Scene::Get().Enlist(*this);
  Log::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying_ || !IsObjectActiveInHierarchy()) {
    // Without an object this throws from `GetObject` instead of logging.
    Log::Error("A routine cannot start on the inactive object " + GetObject().Path());
    return {};
  }
  return Scene::Get().Start(*this, std::move(routine));
}

void Component::StopRoutines() { ++routineEpoch_; }

void Component::Dispose() {
  if (dying_) return;
  dying_ = true;
  // With `dying_` already set this can only switch off, so `OnDisable` precedes `OnDestroy`.
  SyncRunning();
  Log::Guard([this] { OnDestroy(); });
  Object::Dispose();
  if (object_) object_->Remove(*this);
}

}  // namespace morvaine
