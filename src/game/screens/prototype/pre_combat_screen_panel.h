#pragma once

#include "game/screens/prototype/details_panel.h"
#include "game/screens/prototype/list_elements.h"

namespace morvaine {

class ModuleSelector final : public SimpleListFillerBase<ModulesListElement> {
 public:
  void Fill() override;
};

class RevuraSelector final : public SimpleListFillerBase<RevuraListElement> {
 public:
  void Fill() override;
};

class DungeonSelector final : public SimpleListFillerBase<DungeonListElement> {
 public:
  void Fill() override;
};

/// The prototype home base: shop, dock and dungeons on one plain screen.
class PreCombatScreenPanel final : public MorvaineBehaviourBase {
 public:
  /// Hides the details, which the entry that they describe then shows afresh.
  void Fill() const;

  Ref<morvaine::DetailsPanel> detailsPanel;
  Ref<ModuleSelector> modules;
  Ref<RevuraSelector> revuraes;
  Ref<DungeonSelector> dungeons;
};

}  // namespace morvaine
