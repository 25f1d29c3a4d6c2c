/*
 * Registers each enabled component with its rectangle, through which `Entering` lets it change the
 * inherited state. Enabling and disabling both mark the layout and the look as changed.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/ui_state.h"

namespace morvaine {

InheritedState InheritedState::Entering(const RectTransform& rect) const {
  InheritedState state = *this;
  for (const UiComponent* component : rect.UiComponents()) component->Affect(state);
  return state;
}

RectTransform& UiComponent::GetRectTransform() const {
  if (!rect_) rect_ = &RectTransform::Of(*this);
  return *rect_;
}

void UiComponent::OnEnable() {
  // The lookup also fills `rect_`, without which `SetLayoutDirty` would do nothing.
  GetRectTransform().uiComponents_.push_back(this);
  SetLayoutDirty();
  SetLookDirty();
}

void UiComponent::OnDisable() {
  if (rect_) std::erase(rect_->uiComponents_, this);
  SetLayoutDirty();
  SetLookDirty();
}

void UiComponent::SetLookDirty() { UiState::NoteChange(); }

void UiComponent::SetLayoutDirty() {
  if (rect_) rect_->SetLayoutDirty();
}

}  // namespace morvaine
