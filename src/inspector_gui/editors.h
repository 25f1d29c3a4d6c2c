#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "inspector_gui/caption.h"
#include "inspector_gui/icons.h"
#include "inspector_gui/state.h"

/// Editors of numbers and texts. Each is true in the pass in which the user edits it.
namespace morvaine::krin {

template <class T>
concept Number = std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
    std::same_as<T, int64_t> || std::same_as<T, float> || std::same_as<T, double>;

/// A slider's bound: it converts to the value's type instead of taking part in deducing it.
template <class T>
using Bound = std::type_identity_t<T>;

// ---- Numbers

/// A text field. Text that is no number leaves the value as it is.
template <Number T>
Result edit(T& value, Width width = {});
template <Number T>
Result edit(const Caption& label, T& value, Width width = {});

/// A slider. Integers are truncated.
template <Number T>
Result edit(T& value, Bound<T> min, Bound<T> max);
template <Number T>
Result edit(const Caption& label, T& value, Bound<T> min, Bound<T> max);
Result edit(icon id, float& value, float min, float max);

inline Result edit01(float& value) { return edit(value, 0, 1); }
Result edit01(const Caption& label, float& value);

/// A slider over the value's square root, which `min` and `max` bound.
Result editPOW(float& value, float min, float max);

/// A slider's label, which in the game also shows the value.
void sliderText(const Caption& label, float value);

// ---- Texts

Result edit(std::string& value, Width width = {});
Result edit(const Caption& label, std::string& value, Width width = {});

/// A text area of several lines, on a line of its own.
Result editBig(std::string& value, int height = 100);
Result editBig(std::string_view name, std::string& value, int height = 100);

/// For a text too long for a field, draws buttons to delete and to copy it, and returns true.
bool LengthIsTooLong(std::string& text);

// ---- Delayed edits: what is typed stays in the field until Enter, and is dropped on leaving it.

template <class T>
concept FieldValue = Number<T> || std::same_as<T, std::string>;

template <FieldValue T>
Result editDelayed(T& value, Width width = {});
template <FieldValue T>
Result editDelayed(const Caption& label, T& value, Width width = {});

/// Two delayed fields. Moving one end past the other drags that along.
template <Number T>
Result edit_Range(const Caption& label, T& from, T& to);

// ---- One entry of a map from int to text. A key that the map lacks is the caller's error.

template <class Map>
concept IntToTextMap = requires(Map map) {
  { map.at(0) } -> std::same_as<std::string&>;
  map.contains(0);
};

/// A delayed edit of the key. True if the entry moved; it does not move onto another.
template <IntToTextMap Map>
Result editKey(Map& map, int key) {
  int newKey = key;
  if (!editDelayed(newKey) || map.contains(newKey)) return false;
  std::string value = std::move(map.at(key));
  map.erase(key);
  map[newKey] = std::move(value);
  return true;
}

/// A delayed edit of the value.
template <IntToTextMap Map>
Result edit(Map& map, int atKey) {
  return editDelayed(map.at(atKey), Width(40));
}

}  // namespace morvaine::krin
