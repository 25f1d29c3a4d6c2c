#pragma once

#include "game/model/content/mob_prototype.h"
#include "game/screens/base/top_panel.h"
#include "game/screens/widgets/simple_list.h"
#include "utilities/rect_transform_tilt.h"

namespace morvaine {

/// One mob and the state of its research. A tap opens its details.
class MorvaineBestiaryMobPanelCell final : public SimpleListElementBase<MobId> {
 public:
  void Fill(const MobId& id) override;
  void OnClick() override;

  Ref<Image> mobIcon;
  Ref<Label> MobName;
  Ref<SceneObject> NotCompletedContent;
  Ref<Label> researchedCount;
  Ref<SceneObject> researchedIcon;
  Ref<SceneObject> progressBarGo;
  Ref<Image> progressBar;
  Ref<Label> timerText;

 private:
  void OnFrame() override;
};

/// A family of mobs. Each has one member so far.
class MorvaineBestiaryMobPanel final : public SimpleListFillerBase<MorvaineBestiaryMobPanelCell> {
 public:
  void Fill() override {}
  void Fill(const MobId& id);

  Ref<Label> familyName;

 private:
  void OnStart() override { rectTransform = RectTransform::Of(*this); }
  void OnFrame() override;

  Ref<RectTransform> rectTransform;
  BwEngine::RectTransformTiltMgmt tiltMgmt;
};

/// The mobs that the player has met, and the running research.
class MorvaineBestiary final : public SimpleListFillerBase<MorvaineBestiaryMobPanel> {
 public:
  void Fill() override;
  void OnCloseClick() const;
  static const MobId& ResearchedMob();

  Ref<TopPanel> topPanel;
  Ref<SceneObject> progressBarRoot;
  Ref<Image> ResearchProgressBar;
  Ref<Image> ResearchedMobIcon;
  Ref<Label> researchTimer;

 private:
  void OnFrame() override;
};

}  // namespace morvaine
