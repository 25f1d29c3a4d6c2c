/*
 * Turns the state of the mouse into calls on the handlers of scene objects. `Update` finds the
 * graphic under the pointer, renews the hovered chain, then handles press, drag and release in
 * that order, with the wheel last. A press picks the targets for what follows, so a drag keeps
 * going to its object wherever the pointer moves. The steps share `event_`, whose position and hit
 * must be set before anything is sent.
 */
#include "engine/ui/pointer_dispatcher.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_state.h"

namespace morvaine {
namespace {

/// As a share of the screen's shorter side: 10 pixels in the default window.
constexpr float kDragThreshold = 10.0f / 540;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object.Components()) {
    const Handler* handler = dynamic_cast<Handler*>(component.get());
    if (!handler || !component->IsRunning()) continue;
    if constexpr (std::same_as<Handler, IPointerDownHandler>) {
      if (!handler->WantsPresses()) continue;
    }
    handlers.emplace_back(*component);
  }
  return handlers;
}

/// The nearest object, from `object` upward, with any of the handlers.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
  while (object && (HandlersOn<Handlers>(*object).empty() && ...)) object = object->Parent();
  return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& target, void (Handler::*callback)(const PointerEvent&),
          const PointerEvent& event) {
  if (!target) return;
  for (const Ref<Component>& handler : HandlersOn<Handler>(*target)) {
    // An earlier handler may have destroyed this one, so the ref is tested again just before the
    // call.
    if (handler) Log::Guard([&] { (dynamic_cast<Handler&>(*handler).*callback)(event); });
  }
}

bool Contains(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void PointerDispatcher::Update() {
  event_.delta = Input::PointerPosition() - event_.position;
  event_.position = Input::PointerPosition();
  event_.wheel = Input::Wheel();
  FindHit();
  UpdateHover();

  if (Input::WentDown(MouseButton::Left)) {
    // Ends a press that is still open before its targets are overwritten.
    if (isPressed_) Release();
    Press();
  }
  // Comes before the release, so that the last movement still reaches the drag.
  if (isPressed_) Drag();
  if (isPressed_ && !Input::IsHeld(MouseButton::Left)) Release();
  if (event_.wheel != Vec2(0)) {
    Send(NearestWith<IWheelHandler>(HitObject()), &IWheelHandler::OnWheel, event_);
  }
}

void PointerDispatcher::FindHit() {
  const std::uint64_t version = UiState::Get().version;
  // Searches again only if the UI or the pointer has changed. The exchange stands first, so that
  // the version is stored even when the pointer has moved as well.
  if (std::exchange(searchedVersion_, version) != version || event_.delta != Vec2(0)) {
    graphicUnderPointer_ = Ui::HitTest(event_.position);
  }
  event_.hit = Input::PointerCapturedByGui() ? nullptr : graphicUnderPointer_;
}

void PointerDispatcher::UpdateHover() {
  std::vector<Ref<SceneObject>> now;
  for (SceneObject* object = HitObject(); object; object = object->Parent()) {
    now.emplace_back(object);
  }
  // Stored before any handler runs. The chain holds the parents too, so moving between two
  // children of a panel sends the panel neither an exit nor an enter.
  const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, now);
  for (const Ref<SceneObject>& object : before) {
    if (!Contains(now, object)) Send(object, &IPointerExitHandler::OnPointerExit, event_);
  }
  for (const Ref<SceneObject>& object : now) {
    if (!Contains(before, object)) Send(object, &IPointerEnterHandler::OnPointerEnter, event_);
  }
}

void PointerDispatcher::Press() {
  isPressed_ = true;
  event_.pressPosition = event_.position;
  pressTarget_ = NearestWith<IPointerDownHandler, IPointerClickHandler>(HitObject());
  clickTarget_ = pressTarget_;
  dragTarget_ = NearestWith<IDragHandler>(HitObject());
  Send(pressTarget_, &IPointerDownHandler::OnPointerDown, event_);
}

void PointerDispatcher::Drag() {
  if (!dragTarget_ || event_.delta == Vec2(0)) return;
  if (!event_.dragging) {
    const float threshold =
        kDragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    // On a 1920 x 1080 screen the threshold is 10 / 540 * 1080 = 20 pixels. Less movement than
    // that leaves the press a click.
    if (glm::distance(event_.position, event_.pressPosition) < threshold) return;
    event_.dragging = true;
    clickTarget_ = nullptr;
    Send(dragTarget_, &IDragHandler::OnBeginDrag, event_);
    // The drag takes over from a different press target, which gets its pointer-up now; clearing
    // it keeps `Release` from sending another.
    if (pressTarget_ != dragTarget_) {
      Send(std::exchange(pressTarget_, nullptr), &IPointerUpHandler::OnPointerUp, event_);
    }
  }
  Send(dragTarget_, &IDragHandler::OnDrag, event_);
}

void PointerDispatcher::Release() {
  isPressed_ = false;
  // Decided before the pointer-up handlers run, as they may change things. `hovered_` includes
  // parents, so a release over a child of the target is a click as well.
  const bool isClick = clickTarget_ && Contains(hovered_, clickTarget_);
  Send(pressTarget_, &IPointerUpHandler::OnPointerUp, event_);
  if (isClick) Send(clickTarget_, &IPointerClickHandler::OnPointerClick, event_);
  if (event_.dragging) Send(dragTarget_, &IDragHandler::OnEndDrag, event_);
  event_.dragging = false;
}

SceneObject* PointerDispatcher::HitObject() const {
  return event_.hit ? &event_.hit->GetObject() : nullptr;
}

}  // namespace morvaine
