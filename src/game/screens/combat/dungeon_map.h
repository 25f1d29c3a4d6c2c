#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// One encounter: its enemy once that is beaten, a question mark while it lies ahead.
class DungeonMapCell final : public MorvaineBehaviourBase {
 public:
  void Fill(int myCellIndex);

  Ref<RectTransform> rectTransform;
  Ref<RectTransform> mobContentRoot;
  Ref<Image> mobIcon;
  Ref<Image> questionIcon;
};

/// The encounters of the dungeon, and a marker that swims to the current one.
class DungeonMapGrid final : public MorvaineBehaviourBaseAutonomous {
 public:
  void Fill() override;

  std::vector<Ref<DungeonMapCell>> cells;
  Ref<Label> roundNumber;
  /// The marker. It needs the cells' anchors, and a parent with the same rectangle as theirs.
  Ref<RectTransform> playerIcon;

 private:
  void OnFrame() override;
};

}  // namespace morvaine
