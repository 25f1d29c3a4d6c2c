#pragma once

#include <optional>

#include "engine/gui/item.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// A style in four variants (in the game or not, in a list or not), each built on first use.
class KrinGuiStyle final : public IKRIN {
 public:
  using CreateGUI = Gui::Style (*)();

  constexpr explicit KrinGuiStyle(CreateGUI generator) : generator(generator) {}

  /// The variant for the present drawing mode. Changes to it last for the run.
  Gui::Style& Current();

  bool Inspect() override;

 private:
  std::optional<Gui::Style> editorGui, tintwright, editorGuiInList, tintwrightInList;
  CreateGUI generator;
  int _inspectedProperty = -1;
};

/// The styles that the widgets draw with.
namespace KRIN_Styles {

/// True while the list editor draws its rows.
inline bool InList = false;

/// The tints of alternating list rows.
inline constexpr Color listReadabilityRed{1, 0.85f, 0.85f, 1};
inline constexpr Color listReadabilityBlue{0.9f, 0.9f, 1, 1};

extern constinit KrinGuiStyle ImageButton, ClickableText, ToggleButton, ToggleLabel_Off,
    ToggleLabel_On, ListLabel, EnterLabel, ExitLabel, FoldedOutLabel, ClippingText, OverflowText,
    HintText, WarningText, HorizontalLine;

/// The look of links. Sets the size of the current variant.
KrinGuiStyle& ScalableBlueText(int fontSize);

inline KrinGuiStyle& ToggleLabel(bool isOn) { return isOn ? ToggleLabel_On : ToggleLabel_Off; }

/// Samples of the text styles, with their settings. Always false: nothing here is saved.
bool Inspect();

}  // namespace KRIN_Styles
}  // namespace morvaine
