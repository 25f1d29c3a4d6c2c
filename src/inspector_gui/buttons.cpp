/*
 * Builds every button variant on one path: an overload settles the text, picture, tooltip and
 * style, and `Button` draws the item and turns a click into a result. The `ClickUnFocus` family
 * wraps the plain variants and passes their result through `UnFocusIfTrue`.
 */
#include "inspector_gui/buttons.h"

#include <fmt/core.h>

#include "engine/graphics/texture.h"
#include "engine/platform/system.h"
#include "inspector_gui/items.h"

namespace morvaine::krin {
namespace {

using Gui::ItemKind;

// `Draw` gives a non-null pointer in the pass of the click, and `Dirty` makes the result from
// that.
Result Button(Gui::Item&& item) { return Dirty(items::Draw(std::move(item)) != nullptr); }

}  // namespace

Result Click(const Caption& text) {
  return Button(items::Text(ItemKind::Button, text, Gui::Style::Button()));
}

Result Click(std::string_view text, std::string_view toolTip) { return Click({text, toolTip}); }

Result Click(const Picture& picture, Size size) { return Click(picture, "", size); }

Result Click(const Picture& picture, std::string_view toolTip, Size size) {
  if (toolTip.empty() && picture.IsIcon()) toolTip = picture.Name();
  return ClickImage(picture, toolTip, size, KRIN_Styles::ImageButton);
}

Result Click(Color color, std::string_view toolTip, Size size) {
  const BgColorScope background(kNoBackground);
  // The colour tints a white texture and must be restored before returning, or later widgets would
  // be tinted too; hence the click is kept in a variable. The background needs no such step, as
  // its scope ends with the function.
  SetGUIColor(color);
  const Result clicked = Click(Texture2D::White(), toolTip, size);
  RestoreGUIcolor();
  return clicked;
}

Result Click(std::string_view name, const std::function<void()>& action) {
  // The name "Reset" gives a button "Reset()". The action runs within the drawing pass, right
  // after the button is drawn.
  if (!Click(fmt::format("{}()", name))) return false;
  action();
  return true;
}

Result ClickUnFocus(const Caption& text) { return UnFocusIfTrue(Click(text)); }

Result ClickUnFocus(std::string_view text, std::string_view toolTip) {
  return UnFocusIfTrue(Click(text, toolTip));
}

Result ClickUnFocus(const Picture& picture, Size size) {
  return UnFocusIfTrue(Click(picture, size));
}

Result ClickUnFocus(const Picture& picture, std::string_view toolTip, Size size) {
  return UnFocusIfTrue(Click(picture, toolTip, size));
}

Result ClickText(const Caption& label, int fontSize) {
  return ClickText(label, KRIN_Styles::ScalableBlueText(fontSize));
}

Result ClickText(const Caption& label, KrinGuiStyle& style) {
  return Button(items::Text(ItemKind::Button, label, style.Current()));
}

Result ClickLabel(const Caption& label, KrinGuiStyle& style) {
  const BgColorScope background(kNoBackground);
  return UnFocusIfTrue(ClickText(label.OrTip("ClickAble Text"), style));
}

Result ClickLink(const Caption& label, std::string_view link) {
  // A tooltip that the caption already has wins over "Go To: ...".
  if (!ClickText(label.OrTip(fmt::format("Go To: {}", link)), 12)) return false;
  System::Open(link);
  return true;
}

Result ClickImage(const Picture& picture, std::string_view toolTip, Size size,
                  KrinGuiStyle& style) {
  // Calls itself with the `Empty` icon, so a missing picture keeps its tooltip, size and style.
  if (picture.IsMissing()) return ClickImage(icon::Empty, toolTip, size, style);
  return Button(items::Pictured(ItemKind::Button, picture, toolTip, size, style.Current()));
}

Result Click_Enter_Attention(INeedAttention* attention, const Picture& picture,
                             std::string_view hint, bool canBeNull) {
  if (attention) {
    // A warning takes the place of the enter button but returns its click just the same, so the
    // caller can still enter the object. A null `attention` that is allowed goes on to the plain
    // button.
    if (const auto message = attention->NeedAttention()) {
      return ClickUnFocus(icon::Warning, *message);
    }
  } else if (!canBeNull) {
    return ClickUnFocus(icon::Warning, fmt::format("Object is null; {}", hint));
  }
  if (picture.IsMissing()) return ClickUnFocus(icon::Enter, hint.empty() ? "Null Texture" : hint);
  return ClickUnFocus(picture, hint.empty() ? picture.Name() : hint);
}

}  // namespace morvaine::krin
