#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "game/model/combat/module_keys.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// The two turns of one pool position, each as a pulse that points at its card: up for the enemy's,
/// down for the player's.
class MorvaineCombatPulseCell final : public MorvaineBehaviourBase {
 public:
  /// A cell beyond the pool hides, and so leaves the layout.
  void Fill(int position);

  Ref<Image> firstPulse;
  Ref<Image> secondPulse;
  /// The way on to the next position, and the line's end after the last.
  Ref<Image> normalLine;
  Ref<Image> lineFaded;

  /// For a module that cannot act, one that uses its base action and one that uses its ultimate.
  std::shared_ptr<Sprite> flatLine, baseLine, ultLine;
  Color playerColor, enemyColor;

 private:
  void FillPulse(Image& pulse, const ModulePoolKeyStruct& key) const;
};

/// Previews the round while the cards are arranged.
class MorvaineCombatPulseController final : public MorvaineBehaviourBase {
 public:
  void Fill();

  std::vector<Ref<MorvaineCombatPulseCell>> cells;
};

}  // namespace morvaine
