#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "game/screens/widgets/simple_list.h"

namespace morvaine {

class MorvaineCharacterSelectorCell final : public MorvaineBehaviourBase {
 public:
  void Fill(int index);
  /// Picks this avatar; if it is the player's already, closes the selector.
  void OnClick() const;

  Ref<Image> icon;
  Ref<Image> frame;
  std::shared_ptr<Sprite> normalFrame;
  std::shared_ptr<Sprite> selectedFrame;

 private:
  int iconIndex = 0;
};

/// Lets the player pick an avatar. It is no overlay window: filling it opens it.
class MorvaineCharacterSelector final : public SimpleListFillerBase<MorvaineCharacterSelectorCell> {
 public:
  void Fill() override;
  void CloseClick() const { SetObjectActive(false); }

  Ref<Image> icon;

 private:
  void OnLateFrame() override;

  int32_t _viewVersion = -1;
};

}  // namespace morvaine
