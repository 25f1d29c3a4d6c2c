/*
 * Moves a card between the pointer and its socket. A press starts the drag, each frame follows the
 * pointer or flies towards the socket, and the release hands the distance to the parent list,
 * which alone changes the order. The card finds its socket by the index in its pool key, so it
 * heads for another one once `Fill` brings a new index.
 */
#include "game/screens/combat/pool_element_base.h"

#include "animation_ui/lerp_utils.h"
#include "game/model/combat/combat_service.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/combat/combat_screen_manager_base.h"
#include "game/screens/combat/reorderable_list.h"
#include "game/screens/shell/ui_manager.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

constexpr float kFlightSpeed = 3200;
constexpr float kShadowFadeSpeed = 4;
constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSpeed = 1;
constexpr float kDropSpeed = 2;

}  // namespace

void MorvainePoolElementBase::Fill(const PoolElementData& data) {
  myPoolData = data;
  // Set on the copy, as the list passes the same struct to one card after another.
  myPoolData.modulePanel = *this;
  if (const auto module = data.ModulePrototype()) SetName(module->name);
  entireModuleButtonForTargeting->SetObjectActive(data.CanBeTarget());
  myPoolData.StateColor = data.CurrentState();
}

void MorvainePoolElementBase::OnEntireModuleClick() {
  // Asked again at the click, since the answer may have changed after `Fill` showed the button.
  if (!myPoolData.CanBeTarget()) return;
  RuzedeZezoService& combat = CombatService();
  if (const auto pending = combat.TargeterActionState()) {
    pending->SetTargetedModule(myPoolData.ModuleStateKey());
  }
  combat.StopTargetSeecting();
  // A target may be chosen while the round plays, and the choice then moves the round on.
  if (combat.RoundExecutionStarted()) combat.NextRoundOrTurn();
  MorvaineUiSetDirty();
}

Ref<RectTransform> MorvainePoolElementBase::TargetSocket() const {
  if (!myPoolData.parentList) return nullptr;
  return DeRader::TryGet(myPoolData.parentList->moduleSockets, myPoolData.MyTurnIndex());
}

void MorvainePoolElementBase::OnPointerDown(const PointerEvent& /*event*/) {
  // Only the player's cards can be dragged, and only outside a playing round.
  if (!myPoolData.Character() || !myPoolData.IsPlayer()) return;
  if (CombatService().RoundExecutionStarted()) return;
  AudioSourceExtensions::Play(SoundEffects::SoftWoosh);
  isBeingDragged = true;
  originalPosition = ScreenPosition();
  // Keeps the card from jumping under the pointer: a card at (300, 200) pressed at (310, 190)
  // stores (-10, 10), which `OnFrame` adds to each new pointer position.
  mouseDownPosition = originalPosition - MorvaineUiManager::MousePosition();
  // Siblings are drawn in order, so the last one lies on top. `MoveModule` restores the order at
  // the release.
  rectTransform->SetAsLastSibling();
}

void MorvainePoolElementBase::OnPointerUp(const PointerEvent& /*event*/) {
  // Does nothing for a press that started no drag, or for a drag that `OnDisable` ended.
  if (!std::exchange(isBeingDragged, false)) return;
  myPoolData.parentList->MoveModule(myPoolData.modulePoolKey, InsertIndexOffset());
}

void MorvainePoolElementBase::OnFrame() {
  if (isBeingDragged) {
    SetScreenPosition(MorvaineUiManager::MousePosition() + mouseDownPosition);
    MoveScaleTo(kLiftedScale, kLiftSpeed);
  } else if (const Ref<RectTransform> socket = TargetSocket()) {
    MoveScaleTo(1, kDropSpeed);
    FlyTo(*socket);
  }
  LerpUtils::IsLerpingAlphaBySpeed(shadow, isBeingDragged ? 1 : 0, kShadowFadeSpeed);
}

Vec2 MorvainePoolElementBase::ScreenPosition() const {
  return UiManager().GetScreenPos(*rectTransform);
}

void MorvainePoolElementBase::SetScreenPosition(Vec2 position) {
  UiManager().SetScreenPos(*rectTransform, position);
}

void MorvainePoolElementBase::MoveScaleTo(float scale, float speed) {
  // The x scale stands for all axes, as the card is scaled evenly.
  float current = rectTransform->LocalScale().x;
  if (LerpUtils::IsLerpingBySpeed(current, scale, speed)) {
    rectTransform->SetLocalScale(Vec3(current));
  }
}

void MorvainePoolElementBase::FlyTo(const RectTransform& socket) {
  RectTransform& card = *rectTransform;
  if (card.AnchorMin() != socket.AnchorMin() || card.AnchorMax() != socket.AnchorMax()) {
    // The same anchored position means another place under other anchors. Restoring the world
    // position makes the flight start where the card is seen.
    const Vec3 position = card.Position();
    card.SetAnchors(socket.AnchorMin(), socket.AnchorMax());
    card.SetPosition(position);
  }

  const Vec2 target = GetTargetPosition();
  // At rest in place and size, the card needs no lerp.
  if (card.AnchoredPosition() == target && card.Size() == socket.Size()) return;

  _ld.Reset();
  sizeLerp.speedLimit = posLerp.speedLimit = kFlightSpeed;
  // Read from the card each time, because dragging moves it without telling the lerps.
  sizeLerp.SetCurrentValue(card.Size());
  posLerp.SetCurrentValue(card.AnchoredPosition());
  // Both portions go into `_ld` before either value moves, so that size and position advance
  // together.
  sizeLerp.Portion(_ld, socket.Size());
  posLerp.Portion(_ld, target);
  sizeLerp.Lerp(_ld);
  posLerp.Lerp(_ld);
  card.SetSize(sizeLerp.CurrentValue());
  card.SetAnchoredPosition(posLerp.CurrentValue());
}

bool MorvainePoolElementBase::Inspect() {
  const Vec2 position = ScreenPosition();
  krin::nl(BwUtils::F("Canvas Position: {0}", position));
  krin::nl(BwUtils::F("Mosule Cell Height: {0}", CombatUI().ModuleCellHeight()));
  return myPoolData.Inspect();
}

}  // namespace morvaine
