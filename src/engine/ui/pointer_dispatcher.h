#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_events.h"

namespace morvaine {

/// Turns the state of the pointer, frame by frame, into the events of pointer_events.h.
class PointerDispatcher {
 public:
  void Update();

 private:
  void FindHit();
  void UpdateHover();
  void Press();
  void Drag();
  void Release();
  SceneObject* HitObject() const;

  PointerEvent event_;
  Ref<Graphic> graphicUnderPointer_;
  std::uint64_t searchedVersion_ = 0;  ///< Of the UI, when that graphic was looked for.

  std::vector<Ref<SceneObject>> hovered_;  ///< From the hit object up to its root.
  bool isPressed_ = false;
  Ref<SceneObject> pressTarget_;
  Ref<SceneObject> clickTarget_;
  Ref<SceneObject> dragTarget_;
};

}  // namespace morvaine
