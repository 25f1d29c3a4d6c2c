#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "game/model/content/mob_prototype.h"
#include "game/screens/base/top_panel.h"
#include "game/screens/widgets/module_cell_base.h"

namespace morvaine {

/// Chooses which of a mob's modules its details show.
class MorvaineMobModuleTab final : public SimpleListElementBase<ModuleId> {
 public:
  void Fill(const ModuleId& id, const ModuleStateKey& moduleIndex);
  void Fill(const ModuleId& id) override;
  void OnClick() override;

  bool IsSelected() const;
  void SetIsSelected(bool selected) const;

  Ref<Image> moduleIcon;
  Ref<Image> background;
  std::shared_ptr<Sprite> selectedTabBg, unselectedTabBg;

 private:
  ModuleStateKey myModuleIndex;
};

/// One mob: its figure, numbers and modules, and the way to research it.
class MorvaineMobDetails final : public SimpleListFillerBase<MorvaineMobModuleTab> {
 public:
  void Fill() override;
  /// The laboratory holds it.
  static const MobId& SelectedMob();

  void StartResearchSelected() const;
  void OnInfoButtonClick() const;
  void OnCloseClick() const;

  Ref<TopPanel> topPanel;
  Ref<Label> MobName, MobHp, DetailsText;
  Ref<Image> mobSprite;
  Ref<MobModuleCard> moduleCard;
  Ref<SceneObject> StartResearchButton;
  Ref<SceneObject> ProgressBar;
  Ref<Image> fillPanel;
  Ref<Label> researchTimer;
  ModuleStateKey selectedModuleIndex{0, /*isPlayer=*/false};

 private:
  void OnFrame() override;
  void ShowFigure(const MobPrototype& mob);

  Ref<SkeletonGraphic> _figure;
  std::string _figureMob;  ///< The name of the mob that `_figure` was made for.
};

}  // namespace morvaine
