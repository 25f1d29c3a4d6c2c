#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/combat/module_state.h"
#include "game/screens/widgets/simple_list.h"

namespace morvaine {

/// One turn's worth of a status effect.
class MorvaineStatEffectCellSubcell final : public MorvaineBehaviourBase {
 public:
  void Fill(const AppliedStatusEffectState& state, ActionStatIcons type);

  Ref<Image> icon;
  Ref<Label> number;
};

/// A status effect: an icon for each turn that it has left or, with too few, one and a count.
class MorvaineStatEffectCell final : public MorvaineBehaviourBase {
 public:
  void Fill(ActionStatIcons myType, const AppliedStatusEffectState& state);

  std::vector<Ref<MorvaineStatEffectCellSubcell>> icons;
  Ref<Label> countText;
};

/// A button that shows while a module carries effects of one kind, and expands to list them.
class MorvaineStatEffectPanel final : public SimpleListFillerBase<MorvaineStatEffectCell> {
 public:
  void Fill() override {}
  /// `current` is the kind that is expanded on the card, or `Unknown`. A panel resets it when it
  /// has nothing left to list.
  void Fill(ActionStatIcons myType, const ModuleState& moduleState, ActionStatIcons& current);

  Ref<Image> buttonFrame;  ///< Mirrored while expanded.
  Ref<RectTransform> expandedPanel;
};

}  // namespace morvaine
