#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace morvaine {

class SceneObject;
class Transform;
struct RunningRoutine;

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

/// A piece of behaviour on a scene object; make one with `SceneObject::Add`.
///
/// A component *runs* while it is enabled and its object is active in the hierarchy. Running
/// components are called in the order in which they were created. An exception that leaves a
/// callback is logged, and the frame goes on.
class Component : public Object {
 public:
  /// Not available in the constructor.
  SceneObject& GetObject() const;
  Transform& GetTransform() const;

  /// A component bears its object's name.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return running_; }

  /// Activates or deactivates the component's whole object.
  void SetObjectActive(bool active) const;
  bool IsObjectActiveInHierarchy() const;

  /// Runs the routine at once up to its first wait, then once a frame. It survives disabling this
  /// component, and ends when the object is deactivated or the component destroyed. On an inactive
  /// object it is logged as an error and never runs.
  RoutineHandle StartRoutine(Routine routine);

 protected:
  Component() = default;

  /// Called at once whenever the component begins or ceases to run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first `OnFrame` or `OnLateFrame`.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  /// After a camera on the same object has rendered.
  virtual void OnAfterRender() {}
  /// The immediate-mode pass, after everything else is drawn.
  virtual void OnGui() {}
  /// Every frame in which the pointer is over a collider of the same object.
  virtual void OnPointerOver() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  /// After the last `OnDisable`, while the object and its other components are still alive.
  virtual void OnDestroy() {}

  void Dispose() override;

 private:
  friend class Scene;
  friend class SceneObject;

  /// Calls `OnEnable` or `OnDisable` if the component should now run and does not, or the reverse.
  void SyncRunning();
  void StopRoutines();

  SceneObject* object_ = nullptr;
  uint64_t order_ = 0;         ///< Position in the order of creation.
  uint32_t routineEpoch_ = 0;  ///< Routines started under another value are over.
  bool enabled_ = true;
  bool running_ = false;
  bool listed_ = false;  ///< In the scene's list of running components, which drops them lazily.
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace morvaine
