/*
 * Calls the running components phase by phase and steps the routines they start. A component that
 * begins to run is appended to a list of raw pointers, sorted in by creation order before the next
 * pass, and dropped at a tidy after it stops. Destroyed objects wait in `destroyed_` until
 * `FreeDestroyed` at the end of `Update`, so pointers gathered for a pass stay valid until then.
 */
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/running_routine.h"

namespace morvaine {
namespace {

// A `std::exception` from one component is logged and the pass goes on; anything else thrown
// escapes to the caller.
template <class Call>
void CallGuarded(Component& component, const Call& call) {
  try {
    call(component);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{} (in {})", error.what(), component.GetObject().Path()));
  }
}

}  // namespace

Scene& Scene::Get() {
  // Never destroyed: objects that are left at exit must not call into statics that are gone.
  static Scene& scene = *new Scene;
  return scene;
}

SceneObject* Scene::Find(std::string_view name) const {
  for (const Transform* root : roots_) {
    if (SceneObject* found = root->GetObject().Find(name)) return found;
  }
  return nullptr;
}

void Scene::Enlist(Component& component) {
  if (!std::exchange(component.listed_, true)) running_.push_back(&component);
}

// Only the appended tail is sorted, then merged: with orders 1, 3, 5 in place and 4, 2 appended,
// the tail becomes 2, 4 and the whole 1 to 5.
void Scene::TidyRunningList() {
  const auto earlier = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  const auto firstNew = running_.begin() + static_cast<std::ptrdiff_t>(sortedCount_);
  if (firstNew != running_.end()) {
    std::sort(firstNew, running_.end(), earlier);
    std::inplace_merge(running_.begin(), firstNew, running_.end(), earlier);
  }
  std::erase_if(running_, [](Component* component) {
    component->listed_ = component->running_;
    return !component->listed_;
  });
  sortedCount_ = running_.size();
}

template <class Call>
void Scene::ForEachRunning(const Call& call) {
  if (sortedCount_ != running_.size()) TidyRunningList();
  // Components that begin to run during the pass are appended, and wait for the next one.
  const size_t count = running_.size();
  // Indexed, since an append may reallocate the list; `running_` is tested at each turn, so a
  // component stopped by an earlier callback is skipped.
  for (size_t i = 0; i < count; ++i) {
    if (running_[i]->running_) CallGuarded(*running_[i], call);
  }
}

// A component enabled during the `OnStart` pass is skipped in the second, as it has not started;
// the next `CallStarted` starts it, perhaps for the late frame of the same `Update`.
void Scene::CallStarted(void (Component::*callback)()) {
  ForEachRunning([](Component& component) {
    if (!std::exchange(component.started_, true)) component.OnStart();
  });
  ForEachRunning([callback](Component& component) {
    if (component.started_) (component.*callback)();
  });
}

void Scene::Update() {
  CallStarted(&Component::OnFrame);
  ResumeRoutines();
  CallStarted(&Component::OnLateFrame);
  FlushDestroyedObjects();
  FreeDestroyed();
}

void Scene::RunGuiPass() {
  ForEachRunning([](Component& component) { component.OnGui(); });
}

void Scene::NotifyPause(bool paused) {
  ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit() {
  ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Scene::CallRunning(SceneObject& object, void (Component::*callback)()) {
  std::vector<Component*> components;
  for (const auto& component : object.Components()) components.push_back(component.get());
  for (Component* component : components) {
    if (component->running_) CallGuarded(*component, std::mem_fn(callback));
  }
}

void Scene::NotifyAfterRender(SceneObject& cameraObject) {
  CallRunning(cameraObject, &Component::OnAfterRender);
}

void Scene::NotifyPointerOver(SceneObject& colliderObject) {
  CallRunning(colliderObject, &Component::OnPointerOver);
}

// A change of the owner's epoch ends all its routines at once, without a search of the list.
bool Scene::IsLive(const RunningRoutine& routine) {
  return !routine.over && routine.owner && routine.owner->routineEpoch_ == routine.epoch;
}

RoutineHandle Scene::Start(Component& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(
      RunningRoutine{std::move(routine), owner, owner.routineEpoch_});
  routines_.push_back(running);
  Resume(*running);
  return RoutineHandle(running);
}

// A routine that throws leaves `goesOn` false and so ends. Recording the frame keeps
// `ResumeRoutines` from stepping a routine again in the frame that started it.
void Scene::Resume(RunningRoutine& routine) {
  routine.lastFrame = Time::FrameCount();
  bool goesOn = false;
  CallGuarded(*routine.owner, [&](Component&) { goesOn = routine.routine.Resume(); });
  if (!goesOn) routine.over = true;
}

void Scene::ResumeRoutines() {
  // Work on a copy: a routine may start others, also from the destructors of its locals.
  const auto routines = routines_;
  for (const auto& routine : routines) {
    if (IsLive(*routine) && routine->lastFrame != Time::FrameCount()) Resume(*routine);
  }
}

void Scene::FreeDestroyed() {
  // Routines go first, since their locals may still point at their owner.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  // The copies in `ended` delay the routines' destructors until `routines_` is whole again, as
  // these may start others.
  std::erase_if(routines_, [&](const auto& routine) {
    return !IsLive(*routine) && ended.emplace_back(routine);
  });
  ended.clear();

  // Destructors may destroy more objects, hence the loop, and the exchange that empties
  // `destroyed_` before they run. Tidying first drops the pointers to stopped components about to
  // be freed.
  while (!destroyed_.empty()) {
    TidyRunningList();
    std::exchange(destroyed_, {}).clear();
  }
}

void Scene::Clear() {
  while (!roots_.empty()) DestroyNow(roots_.back()->GetObject());
  FlushDestroyedObjects();
  FreeDestroyed();
}

}  // namespace morvaine
