#pragma once

#include "animation_ui/lerp_data.h"
#include "animation_ui/linked_lerp/plain_values.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/behaviour_base.h"
#include "game/screens/combat/pool_element_data.h"

namespace morvaine {

/// A card of a turn order. It flies to its socket, and the player's can be dragged to another place
/// until the round starts.
///
/// It copies the socket's anchors and anchored position, so its parent must have the same rectangle
/// as the parent of every socket.
class MorvainePoolElementBase : public MorvaineBehaviourBase,
                                public IKRIN,
                                public IPointerDownHandler,
                                public IPointerUpHandler {
 public:
  virtual void Fill(const PoolElementData& data);
  /// Makes this card the target of the action that waits for one, if it may be.
  virtual void OnEntireModuleClick();

  /// Null when there is no such socket; the card then stays where it is.
  virtual Ref<RectTransform> TargetSocket() const;
  /// The anchored position to fly to. Asked only while there is a socket.
  virtual Vec2 GetTargetPosition() const = 0;
  /// By how many places the drag has moved the card so far.
  virtual int InsertIndexOffset() const = 0;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  bool Inspect() override;

  Ref<RectTransform> rectTransform;
  Ref<Graphic> shadow;                         ///< Shows while the card is dragged.
  Ref<Button> entireModuleButtonForTargeting;  ///< On an object of its own.
  PoolElementData myPoolData;

 protected:
  void OnFrame() override;
  void OnDisable() override { isBeingDragged = false; }

  bool isBeingDragged = false;
  Vec2 originalPosition{0};  ///< The card's screen position at the press.

 private:
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 position);
  void MoveScaleTo(float scale, float speed);
  void FlyTo(const RectTransform& socket);

  Vec2 mouseDownPosition{0};  ///< From the pointer to the card.
  LinkedLerp::Vector2Value posLerp;
  LinkedLerp::Vector2Value sizeLerp;
  LerpData _ld;
};

}  // namespace morvaine
