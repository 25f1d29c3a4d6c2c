#pragma once

#include <optional>

#include "engine/ui/raw_image.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/widgets/hiders.h"
#include "shader_properties/texture_value.h"

namespace morvaine {

/// Shows the tutorial of whatever is on screen, over a blurred picture of it: by itself the first
/// time, and later by the help button. The fight stands still meanwhile.
class TutorialController final : public MorvaineBehaviourBaseAutonomous {
 public:
  void Fill() override;
  /// Opens or closes the tutorial. One that opened by itself stays for a second at least.
  void ToggleOverlay();

  bool IsShowing() const { return _showing; }
  /// Showing, with the screen already grabbed.
  bool IsBlocking() const { return _showing && rendered; }

  // Whether that tutorial is due.
  static bool CanShowBaseTutorial();
  static bool CanShowGarageTutorial();
  static bool CanShowRevuraShopTutorial();
  static bool CanShowFirstTutorial();
  static bool CanShowSecondTutorial();

  Ref<RawImage> underlay;
  Ref<Graphic> toggleButton;
  Ref<CanvasGroupHider> mainMenu, garage, shop, combatBasics, combatAnimation, arrangeView;

 private:
  static constexpr float TUTORIAL_DELAY = 1;

  void OnFrame() override;
  void OfferViewOfContext();
  void Offer(CanvasGroupHider& view, std::optional<Tutorials> completes);

  ShaderProperty::TextureValue screenShot{"_MorvaineCombat_ScreenGrab"};
  bool _showing = false;
  float minTimeToShowTutorial = 0;
  bool rendered = false;
  std::optional<Tutorials> _afterShown;  ///< What closing the tutorial completes.
  bool _canShow = false;
  float tutorialDelay = TUTORIAL_DELAY;
};

}  // namespace morvaine
