#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// The bar over the base's windows: a title, the player's cowries and avatar.
class TopPanel final : public MorvaineBehaviourBaseAutonomous {
 public:
  void Fill(std::string title) const { windowName->SetText(std::move(title)); }
  void Fill() override;
  /// Opens the avatar selector.
  void ChangeIcon() const;

  Ref<Label> windowName;
  Ref<Label> moneyAmount;
  Ref<Image> characterSprite;
};

}  // namespace morvaine
