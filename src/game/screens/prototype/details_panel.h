#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "utilities/safe_index_base.h"

namespace morvaine {

/// Describes the chosen item, with a button for each action that it was given.
class DetailsPanel final : public Component {
 public:
  using Action = std::function<void()>;

  void SetTarget(std::shared_ptr<const SafeIndexBase> target, std::string description,
                 Action onSellClick, Action onBuyClick, Action onEquipClick, Action unEquipClick);
  bool IsTarget(const SafeIndexBase& id) const { return id.SameAs(currentTarget.get()); }

  void SellClick() const { Run(_onSellClick); }
  void BuyClick() const { Run(_onBuyClick); }
  void EquipClick() const { Run(_onEquipClick); }
  void UnEquipClick() const { Run(_unEquipClick); }

  Ref<Label> Description;
  Ref<Button> BuyButton, SellButton, EquipButton, UnEquipButton;

 private:
  /// Takes a copy, since an action may set another target.
  static void Run(Action action) {
    if (action) action();
  }

  Action _onSellClick, _onBuyClick, _onEquipClick, _unEquipClick;
  std::shared_ptr<const SafeIndexBase> currentTarget;
};

}  // namespace morvaine
