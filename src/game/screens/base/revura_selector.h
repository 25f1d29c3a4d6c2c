#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/screens/widgets/revura_card.h"

namespace morvaine {

/// A card of the carousel. The one nearest the middle of the screen is selected, and is larger.
class RevuraSelectorCell final : public RevuraCellBase {
 public:
  static inline Ref<RevuraSelectorCell> theMostCenterCell;

  void Fill(const RevuraId& id) override;
  void OnClick() override { ForceToCenter(); }

  /// Selects the card and has it brought to the middle.
  void ForceToCenter();
  void SetCentered();
  static bool IsForcingToCenter() { return IsAlive(_forceToCenterCell); }
  bool IsSelected() const;

  Ref<RectTransform> myRectTransform;
  Ref<Image> frame;
  std::shared_ptr<Sprite> selected, nonSelected, equipped;
  float signedDistanceToCenter = 0;  ///< In pixels; positive left of the middle.

 private:
  void OnFrame() override;

  static inline Ref<RevuraSelectorCell> _forceToCenterCell;
};

/// Brings the carousel to rest with the selected card in the middle.
class MorvaineRevuraScrollerAdjuster final : public MorvaineBehaviourBase, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { _dragging = false; }

  Ref<ScrollView> scrollRect;

 private:
  void OnFrame() override;
  void OnDisable() override { _dragging = false; }

  bool _dragging = false;
};

/// A carousel of the owned vessels, from which the current one is chosen.
class MorvaineRevuraSelector final : public SimpleListFillerBase<RevuraSelectorCell> {
 public:
  void Fill() override;
  /// Unset while no card is in the middle.
  static RevuraId selectedRevura();

  void EquipClick() const;
  void OnLeftClick() const { Turn(-1); }
  void OnRightClick() const { Turn(1); }
  void OnCloseClick() const;

  Ref<Button> button;
  Ref<Label> equipButtonText;

 private:
  void OnLateFrame() override;
  void Turn(int step) const;

  Ref<RevuraSelectorCell> previousCentered;
};

}  // namespace morvaine
