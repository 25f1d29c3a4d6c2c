#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace morvaine {

/// Owns every scene object and calls the running components. The frame loop drives it; code that
/// needs no window can call the phases itself.
class Scene {
 public:
  static Scene& Get();

  /// The objects without a parent, in sibling order.
  const std::vector<Transform*>& Roots() const { return roots_; }
  int ObjectCount() const { return static_cast<int>(objects_.size()); }
  /// The first object of that name, active or not, or null.
  SceneObject* Find(std::string_view name) const;

  /// The components of a class or interface, in hierarchy order.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> all;
    for (const Transform* root : roots_) {
      for (T* found : root->GetObject().GetAllInChildren<T>()) {
        if (includeInactive || dynamic_cast<Component&>(*found).IsObjectActiveInHierarchy()) {
          all.push_back(found);
        }
      }
    }
    return all;
  }

  /// The logic of one frame: per-frame callbacks, routines, late frame, deferred destruction.
  void Update();
  void RunGuiPass();
  void NotifyPause(bool paused);
  void NotifyQuit();
  static void NotifyAfterRender(SceneObject& cameraObject);
  static void NotifyPointerOver(SceneObject& colliderObject);

  /// Destroys every object at once.
  void Clear();

 private:
  friend class Component;
  friend class SceneObject;
  friend class Transform;

  Scene() = default;

  template <class Call>
  void ForEachRunning(const Call& call);
  static void CallRunning(SceneObject& object, void (Component::*callback)());
  void CallStarted(void (Component::*callback)());
  void TidyRunningList();
  void Enlist(Component& component);
  RoutineHandle Start(Component& owner, Routine routine);
  static void Resume(RunningRoutine& routine);
  void ResumeRoutines();
  void FreeDestroyed();

  friend class RoutineHandle;
  static bool IsLive(const RunningRoutine& routine);

  std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> running_;  ///< Sorted by creation up to `sortedCount_`.
  size_t sortedCount_ = 0;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<std::unique_ptr<Object>> destroyed_;  ///< Dead, but perhaps still on the call stack.
  uint64_t createdCount_ = 0;
};

}  // namespace morvaine
