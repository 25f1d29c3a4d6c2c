#pragma once

#include <functional>
#include <string_view>

#include "inspector_gui/caption.h"
#include "inspector_gui/picture.h"
#include "inspector_gui/state.h"
#include "inspector_gui/styles.h"

/// Buttons. Each is true in the pass in which it is clicked, which counts as a change.
namespace morvaine::krin {

Result Click(const Caption& text);
Result Click(std::string_view text, std::string_view toolTip);

/// An icon's tooltip defaults to its text. An icon without its file makes a text button; a missing
/// texture or sprite shows the `Empty` icon.
Result Click(const Picture& picture, Size size = {});
Result Click(const Picture& picture, std::string_view toolTip, Size size = {});

/// A colour swatch.
Result Click(Color color, std::string_view toolTip = {}, Size size = {});

/// A button "name()" that calls `action`.
Result Click(std::string_view name, const std::function<void()>& action);

/// As `Click`, but a click also takes the keyboard away from any field.
Result ClickUnFocus(const Caption& text);
Result ClickUnFocus(std::string_view text, std::string_view toolTip);
Result ClickUnFocus(const Picture& picture, Size size = {});
Result ClickUnFocus(const Picture& picture, std::string_view toolTip, Size size = {});

/// A text that is a button: blue as a link, or in the given style.
Result ClickText(const Caption& label, int fontSize);
Result ClickText(const Caption& label, KrinGuiStyle& style);

/// A text that is a button and takes the keyboard away. The tooltip defaults to "ClickAble Text".
Result ClickLabel(const Caption& label, KrinGuiStyle& style = KRIN_Styles::ClickableText);

/// A blue text that opens `link`.
Result ClickLink(const Caption& label, std::string_view link);

/// An image button in the given style, with no default tooltip.
Result ClickImage(const Picture& picture, std::string_view toolTip, Size size, KrinGuiStyle& style);

/// An enter button that turns into a warning while `attention` has a message, or is null and may
/// not be.
Result Click_Enter_Attention(INeedAttention* attention, const Picture& picture = icon::Enter,
                             std::string_view hint = {}, bool canBeNull = true);

/// Would show an object in an editor's project view; the game has none, and draws nothing.
inline Result ClickHighlight(const auto& /*object*/, const auto&... /*look*/) { return false; }

}  // namespace morvaine::krin
