#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace morvaine {

/// Makes a click of any graphic on or below its object an event. All of them darken while it is
/// pressed and turn dull while it is not interactable.
class Button : public UiComponent,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Event<> onClick;
  Color pressedTint{0.68f, 0.68f, 0.72f};
  Color disabledTint{0.45f, 0.5f, 0.56f, 0.85f};

  /// The button's own switch.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Whether it is interactable, and every `CanvasGroup` above it too.
  bool AcceptsClicks() const;
  /// Held down, with the pointer still on it.
  bool IsPressed() const { return held_ && !pointerLeft_; }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void Click() { onClick.Invoke(); }
  void Affect(InheritedState& state) const override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool held_ = false;
  bool pointerLeft_ = false;
};

}  // namespace morvaine
