#include "inspector_gui/editors.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/utf8.h"
#include "engine/math/number_text.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/items.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"

namespace morvaine::krin {
namespace {

constexpr int kTextFieldWidth = 250;

/// The shortest text that reads back as the same number, whatever the locale.
template <Number T>
std::string NumberText(T value) {
  char buffer[32];
  char* const end = std::end(buffer);
  if constexpr (std::floating_point<T>) {
    // Left alone, it would prefer "1e+05" to "100000".
    if (std::abs(value) >= 1e-4 && std::abs(value) < 1e15) {
      return {buffer, std::to_chars(buffer, end, value, std::chars_format::fixed).ptr};
    }
  }
  return {buffer, std::to_chars(buffer, end, value).ptr};
}

/// Leaves `value` alone unless the whole text, blanks aside, is a finite number that fits.
template <Number T>
bool Parse(std::string_view text, T& value) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if constexpr (std::same_as<T, uint32_t>) {
    // An unsigned field reads a signed 32-bit number and keeps its bits: "-1" is 0xFFFFFFFF.
    int32_t parsed = 0;
    if (!ParseNumber(text, parsed)) return false;
    value = static_cast<uint32_t>(parsed);
  } else {
    T parsed{};
    if (!ParseNumber(text, parsed) || !std::isfinite(static_cast<double>(parsed))) return false;
    value = parsed;
  }
  return true;
}

/// Saturates, because the float nearest to a large bound can lie outside the type.
template <Number T>
T FromSlider(float position) {
  if constexpr (std::same_as<T, uint32_t>) {
    // A negative position keeps the bits of its truncated signed value.
    if (position < 0) return static_cast<uint32_t>(FromSlider<int32_t>(position));
  }
  if constexpr (std::integral<T>) {
    using Limits = std::numeric_limits<T>;
    if (!(position > static_cast<float>(Limits::min()))) return Limits::min();
    if (position >= static_cast<float>(Limits::max())) return Limits::max();
  }
  return static_cast<T>(position);
}

/// A text field. Returns its new text if the user did `wanted` to it, which counts as a change.
const std::string* Field(std::string text, int width, Gui::Action::Type wanted) {
  const Gui::Action* action = items::Draw({.kind = Gui::ItemKind::TextField,
                                           .text = std::move(text),
                                           .width = static_cast<float>(width)});
  return Dirty(action && action->type == wanted) ? &action->text : nullptr;
}

Result EditText(std::string& value, Width width, Gui::Action::Type wanted) {
  const std::size_t lengthBefore = value.size();
  if (LengthIsTooLong(value)) return false;
  const bool deleted = value.size() != lengthBefore;
  const std::string* text = Field(value, width.Or(kTextFieldWidth), wanted);
  if (text) value = *text;
  return text || deleted;
}

bool IsTooLong(std::string_view text) {
  return text.size() >= maxStringSize && Utf8::Utf16Length(text) >= maxStringSize;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::size_t end = 0;
  while (count-- > 0 && end < text.size()) Utf8::Next(text, end);
  return text.substr(0, end);
}

}  // namespace

template <Number T>
Result edit(T& value, Width width) {
  const std::string* text =
      Field(NumberText(value), width.Or(_tintwrightGuiWidth), Gui::Action::Type::Edit);
  if (!text) return false;
  const bool parsed = Parse(*text, value);
  // Only the plain double field keeps quiet about a text that is no number.
  return parsed || !std::same_as<T, double> || width.pixels >= 0;
}

template <Number T>
Result edit(const Caption& label, T& value, Width width) {
  write(label);
  return edit(value, width);
}

template <Number T>
Result edit(T& value, Bound<T> min, Bound<T> max) {
  const Gui::Action* action = items::Draw({.kind = Gui::ItemKind::Slider,
                                           .width = _tintwrightGuiWidth,
                                           .value = static_cast<float>(value),
                                           .min = static_cast<float>(min),
                                           .max = static_cast<float>(max)});
  if (action) value = FromSlider<T>(action->value);
  return Dirty(action != nullptr);
}

template <Number T>
Result edit(const Caption& label, T& value, Bound<T> min, Bound<T> max) {
  const int width =
      std::integral<T> ? 90 : letterSizeInPixels() * static_cast<int>(label.text.size());
  sliderText(label.OrWidth(width), static_cast<float>(value));
  return edit(value, min, max);
}

Result edit(icon id, float& value, float min, float max) {
  write(id);
  return edit(value, min, max);
}

Result edit01(const Caption& label, float& value) { return edit(label, value, 0, 1); }

Result editPOW(float& value, float min, float max) {
  float root = std::sqrt(std::max(value, 0.0f));
  if (!edit(root, min, max)) return false;
  value = root * root;
  return true;
}

void sliderText(const Caption& label, float value) {
  if (!PaintingGameViewUI()) return write(label);
  write({fmt::format("{} [{:.3f}]", label.text, value), label.width});
}

Result edit(std::string& value, Width width) {
  return EditText(value, width, Gui::Action::Type::Edit);
}

Result edit(const Caption& label, std::string& value, Width width) {
  if (label.width >= 0 || !IsTooLong(value)) write(label);
  return edit(value, width);
}

Result editBig(std::string& value, int height) {
  nl();
  const Gui::Action* action = items::Draw({.kind = Gui::ItemKind::TextArea,
                                           .text = value,
                                           .width = _tintwrightGuiWidth,
                                           .height = static_cast<float>(height)});
  if (action) value = action->text;
  return Dirty(action != nullptr);
}

Result editBig(std::string_view name, std::string& value, int height) {
  write(fmt::format("{}:", name));
  return editBig(value, height);
}

bool LengthIsTooLong(std::string& text) {
  if (!IsTooLong(text)) return false;
  if (ClickUnFocus(icon::Delete)) {
    text.clear();
    return false;
  }
  if (Click(fmt::format("String is too long: {} COPY", FirstCharacters(text, 10)))) {
    SetCopyPasteBuffer(text);
  }
  return true;
}

// The pending text lives in the focused field and arrives with Enter, so it can reach no other.
template <FieldValue T>
Result editDelayed(T& value, Width width) {
  if constexpr (Number<T>) {
    const std::string* text =
        Field(NumberText(value), width.Or(kTextFieldWidth), Gui::Action::Type::Submit);
    if (text) Parse(*text, value);
    return text != nullptr;
  } else {
    return EditText(value, width, Gui::Action::Type::Submit);
  }
}

template <FieldValue T>
Result editDelayed(const Caption& label, T& value, Width width) {
  if constexpr (std::floating_point<T>) {
    write(label);
  } else {
    write(label.OrTip(LazyLocalization::GetText(Msg::EditDelayed_HitEnter)));
  }
  return editDelayed(value, width);
}

template <Number T>
Result edit_Range(const Caption& label, T& from, T& to) {
  const ChangeWatch changed;
  write(label.OrWidth(ApproximateLength(label.text)));
  if (editDelayed(from)) to = std::max(from, to);
  write({"-", 10});
  if (editDelayed(to)) from = std::min(from, to);
  return static_cast<bool>(changed);
}

#define MORVAINE_NUMBER_EDITORS(T)                           \
  template Result edit<T>(T&, Width);                        \
  template Result edit<T>(const Caption&, T&, Width);        \
  template Result edit<T>(T&, T, T);                         \
  template Result edit<T>(const Caption&, T&, T, T);         \
  template Result editDelayed<T>(T&, Width);                 \
  template Result editDelayed<T>(const Caption&, T&, Width); \
  template Result edit_Range<T>(const Caption&, T&, T&)
MORVAINE_NUMBER_EDITORS(int32_t);
MORVAINE_NUMBER_EDITORS(uint32_t);
MORVAINE_NUMBER_EDITORS(int64_t);
MORVAINE_NUMBER_EDITORS(float);
MORVAINE_NUMBER_EDITORS(double);
#undef MORVAINE_NUMBER_EDITORS

template Result editDelayed<std::string>(std::string&, Width);
template Result editDelayed<std::string>(const Caption&, std::string&, Width);

}  // namespace morvaine::krin
