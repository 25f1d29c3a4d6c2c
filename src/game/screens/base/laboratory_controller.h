#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/content/mob_prototype.h"
#include "game/screens/widgets/simple_list.h"

namespace morvaine {

class MobInLabCell final : public SimpleListElementBase<MobId> {
 public:
  void Fill(const MobId& id) override;
  void OnClick() override;
  /// Whether the mob has been researched.
  bool Unlocked() const;

  Ref<Label> Name;
  Ref<Label> researchStatus;
  Ref<Image> portrait;
  Ref<SceneObject> selectedMark;

 private:
  void OnFrame() override;

  bool isResearching = false;
};

/// Researches the mobs that the player has met, one at a time, on the wall clock.
class LaboratoryController final : public SimpleListFillerBase<MobInLabCell> {
 public:
  void Fill() override;
  void SetMob(const MobId& mob);
  void StartResearchSelected();

  Ref<RectTransform> detailsPanel;  ///< Slides in from the right.
  Ref<Label> mobName;
  Ref<Label> Status;
  Ref<Button> researchButton;
  Ref<Label> researchTimer;
  MobId selectedMob;  ///< The bestiary and the mob details share it.

 private:
  void OnFrame() override;
};

}  // namespace morvaine
