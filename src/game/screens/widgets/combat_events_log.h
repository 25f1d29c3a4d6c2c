#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/model/content/asset_catalogue.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

class CombatEventLogCell final : public MorvaineBehaviourBase {
 public:
  void Fill(std::shared_ptr<Sprite> sprite, std::string text, std::string bigText);

  Ref<Image> image;
  Ref<Label> lable;

 private:
  std::string _bigText;
};

/// A row of the latest events, into which each new one slides from the left.
class CombatEventsLogController final : public MorvaineBehaviourBase {
 public:
  /// Once there are more than `maximumLogs` cells, the oldest is used again.
  void Log(ModuleTextures sprite, std::string label, std::string bigLabel);
  void Clear();

  std::vector<Ref<CombatEventLogCell>> logCells;  ///< Newest first.
  Template<CombatEventLogCell> cellTemplate;
  Ref<GridLayout> gridGroup;
  int maximumLogs = 8;

 private:
  void OnFrame() override;

  float padding = 0;  ///< How far the row has still to slide.
};

}  // namespace morvaine
