#pragma once

#include <string_view>

#include "inspector_gui/caption.h"
#include "inspector_gui/picture.h"
#include "inspector_gui/state.h"
#include "inspector_gui/styles.h"

namespace morvaine {
class CountlessBool;
}

/// Editors of a bool. Each is true in the pass in which the value changes.
namespace morvaine::krin {

/// A check box: bare, after a label or a picture, or with its own text.
Result toggle(bool& value);
Result toggle(const Caption& label, bool& value);
Result toggle(const Picture& picture, bool& value);
Result toggle(bool& value, const Caption& text);

/// A check box for one bit of a set.
Result toggle(int index, CountlessBool& bits);

/// A check box that is ticked above 0, and stores 1 or 0.
Result toggleInt(int& value);
Result toggleInt(const Caption& label, int& value);

/// A button that shows one of two pictures.
Result toggle(bool& value, const Picture& whenTrue, const Picture& whenFalse,
              std::string_view tip = {}, int width = defaultButtonSize,
              KrinGuiStyle& style = KRIN_Styles::ImageButton);

/// The `True` or `False` icon. An int is on unless it is 0.
Result toggleIcon(bool& value, std::string_view hint = "Toggle On/Off");
Result toggleIcon(int& value, std::string_view hint = "Toggle On/Off");

/// The same with a label that can be clicked as well.
Result toggleIcon(const Caption& label, bool& value, Flag hideTextWhenTrue = false);
Result toggleIcon(std::string_view labelIfFalse, bool& value, std::string_view labelIfTrue);

/// The `Show` or `Hide` icon, bare or with a plain label.
Result toggleVisibilityIcon(bool& value, std::string_view hint, int width = DefaultToggleIconSize);
Result toggleVisibilityIcon(const Caption& label, bool& value, bool showTextWhenTrue = false);

/// Switches of an editor; the game draws nothing for them.
inline Result toggleDefaultInspector(const auto& /*object*/) { return false; }
inline Result toggle_CompileDirective(std::string_view /*text*/, std::string_view /*keyword*/) {
  return false;
}

}  // namespace morvaine::krin
