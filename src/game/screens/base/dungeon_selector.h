#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/content/dungeon_prototype.h"
#include "game/screens/widgets/simple_list.h"
#include "utilities/rect_transform_tilt.h"

namespace morvaine {

/// One dungeon. The selected one grows over its neighbours and shows its start button.
class MorvaineDungeonCell final : public SimpleListElementBase<DungeonId> {
 public:
  void Fill(const DungeonId& id) override;
  void OnClick() override;
  /// Starts the dive, unless a warning comes first.
  void OnStartClick();
  void CombatStart() const;

  bool IsSelected() const;
  /// Selects this dungeon whatever the value: one of them is always selected.
  void SetIsSelected(bool selected) const;
  bool Unlocked() const;

  Ref<Label> Name;
  Ref<RectTransform> rectTransform;
  Ref<Image> frame;
  std::shared_ptr<Sprite> selectedSprite, unselectedSprite;
  Ref<Image> art;
  Ref<Button> StartButton;
  Color unselectedColor;  ///< Of a locked dungeon's art.
  Ref<SceneObject> lockGraphic;
  Vec2 selectedSize{1};
  Vec2 unselectedSize{1};

 private:
  void OnFrame() override;

  BwEngine::RectTransformTiltMgmt tiltMgmt;
};

/// Lists every dungeon. It opens on the last one that is unlocked.
class MorvaineDungeonSelector final : public SimpleListFillerBase<MorvaineDungeonCell> {
 public:
  void Fill() override;
  void BeforeOpen() { selectionMade = false; }
  void CloseClick() const;

  DungeonId selectedDungeon;
  bool selectionMade = false;
};

}  // namespace morvaine
