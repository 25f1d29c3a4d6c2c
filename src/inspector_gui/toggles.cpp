#include "inspector_gui/toggles.h"

#include "inspector_gui/buttons.h"
#include "inspector_gui/items.h"
#include "inspector_gui/labels.h"
#include "serialisation/cfg/countless_bool.h"

namespace morvaine::krin {
namespace {

Result FlipIf(bool clicked, bool& value) {
  if (clicked) value = !value;
  return clicked;
}

Result PlainIconToggle(bool& value, icon whenTrue, icon whenFalse, std::string_view tip,
                       int width) {
  const BgColorScope background(kNoBackground);
  return toggle(value, whenTrue, whenFalse, tip, width, KRIN_Styles::ToggleButton);
}

}  // namespace

Result toggle(bool& value) { return toggle(value, Caption("")); }

Result toggle(const Caption& label, bool& value) {
  write(label);
  return toggle(value);
}

Result toggle(const Picture& picture, bool& value) {
  write(picture, 25);
  return toggle(value);
}

Result toggle(bool& value, const Caption& text) {
  bc();
  Gui::Add({.kind = Gui::ItemKind::Checkbox,
            .text = text.text,
            .tooltip = text.Tooltip(),
            .value = value ? 1.0f : 0.0f});
  return FlipIf(ec(), value);
}

Result toggle(int index, CountlessBool& bits) {
  bool value = bits.Get(index);
  if (!toggle(value)) return false;
  bits.Toggle(index);
  return true;
}

Result toggleInt(int& value) {
  bool on = value > 0;
  if (!toggle(on)) return false;
  value = on;
  return true;
}

Result toggleInt(const Caption& label, int& value) {
  write(label);
  return toggleInt(value);
}

Result toggle(bool& value, const Picture& whenTrue, const Picture& whenFalse, std::string_view tip,
              int width, KrinGuiStyle& style) {
  return FlipIf(ClickImage(value ? whenTrue : whenFalse, tip, width, style), value);
}

Result toggleIcon(bool& value, std::string_view hint) {
  return PlainIconToggle(value, icon::True, icon::False, hint, DefaultToggleIconSize);
}

Result toggleIcon(int& value, std::string_view hint) {
  bool on = value != 0;
  if (!toggleIcon(on, hint)) return false;
  value = on;
  return true;
}

Result toggleIcon(const Caption& label, bool& value, Flag hideTextWhenTrue) {
  bool changed = toggleIcon(value, label.Tooltip());
  if (!value || !hideTextWhenTrue) {
    changed |= FlipIf(ClickLabel(label.OrTip(label.text), KRIN_Styles::ToggleLabel(value)), value);
  }
  return changed;
}

Result toggleIcon(std::string_view labelIfFalse, bool& value, std::string_view labelIfTrue) {
  return toggleIcon(value ? labelIfTrue : labelIfFalse, value);
}

Result toggleVisibilityIcon(bool& value, std::string_view hint, int width) {
  return PlainIconToggle(value, icon::Show, icon::Hide, hint, width);
}

Result toggleVisibilityIcon(const Caption& label, bool& value, bool showTextWhenTrue) {
  const Result changed = toggleVisibilityIcon(value, label.Tooltip());
  if (!value || showTextWhenTrue) write(label, KRIN_Styles::ToggleLabel(value));
  return changed;
}

}  // namespace morvaine::krin
