/*
 * Turns collections, number ranges and names into drop-down lists, and writes the choice back to
 * the caller's variable. Elements that pass IsOffered enter a Menu, which pairs each text with an
 * int key: a position, an element's own index or a number. The drop-down works with positions
 * among the texts, and the Menu translates the chosen one into its key. Below it, selectFinal
 * deals with a current value that is not on offer.
 */
#include "inspector_gui/selection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "inspector_gui/editors.h"

namespace morvaine::krin {
namespace {

// An element that is empty or hidden fails before `filter` is called, so a filter sees only
// elements that could be shown. A null filter accepts the rest.
bool IsOffered(const Items& list, int position, const PositionTest& filter) {
  return filterEditorDropdown(list.At(position)) && (!filter || filter(position));
}

/// The options are the elements' own indexes; `textOf` is given each index and element.
template <class TextOfOption>
Result SelectByIndex(int& index, const Items& list, const PositionTest& filter,
                     const TextOfOption& textOf) {
  Menu menu;
  for (int i = 0; i < list.Count(); ++i) {
    const Subject element = list.At(i);
    const auto* indexed = element.Ability<IGotIndex>();
    if (!indexed || !IsOffered(list, i, filter)) continue;
    const int key = indexed->IndexForKRIN();
    menu.Offer(key, textOf(key, element), key == index);
  }
  return menu.ChooseOrEdit(index);
}

template <class Interface>
Result SelectByName(std::string& name, const Items& list, std::string (Interface::*get)() const) {
  // Holds only the elements that have a name to give, so `current` counts within `names` and not
  // within `list`.
  std::vector<std::string> names;
  int current = -1;
  for (int i = 0; i < list.Count(); ++i) {
    const auto* named = filterEditorDropdown(list.At(i)).Ability<Interface>();
    if (!named) continue;
    names.push_back((named->*get)());
    if (names.back() == name) current = static_cast<int>(names.size()) - 1;
  }
  if (!selectFinal(name, current, names)) return false;
  name = names[current];
  return true;
}

Result SelectOrEditText(const Caption* label, std::string& text, std::vector<std::string>& list,
                        SelectOptions options) {
  bool changed = false;
  if (!list.empty() && !text.empty()) {
    if (ClickUnFocus(icon::Delete).changes(changed)) text.clear();
  } else {
    changed = label ? edit(*label, text) : edit(text);
  }
  if (list.empty()) return changed;
  if (label) write(*label);
  // An empty text must not be appended to `list`, and the delete button above may just have
  // emptied it.
  options.allowInsert &= !text.empty();
  // Element stands first so that the drop-down is drawn even when `changed` is already true.
  return selecting::Element(text, list, options) || changed;
}

}  // namespace

// The path is shortened before dots become slashes; otherwise dots in its last part would look
// like separators. An empty name gets its index even without `showIndex`, so index 4 reads "4: "
// and is not a blank option.
std::string CompileSelectionName(int index, const Subject& object, SelectOptions options) {
  std::string text = object.Name();
  if (options.stripSlashes) text = DeRader::SimplifyDirectory(text);
  if (options.dotsToSlashes) std::ranges::replace(text, '.', '/');
  return options.showIndex || text.empty() ? fmt::format("{}: {}", index, text) : text;
}

Subject filterEditorDropdown(const Subject& object) {
  const auto* dropdown = object.Ability<IEditorDropdown>();
  return dropdown && !dropdown->ShowInDropdown() ? Subject() : object;
}

// The bracketed text goes behind the real names, at position `offered`, and is preselected. With
// three names it is option 3; picking it fails the `chosen >= offered` test, so `index` stays -1.
// An empty `value` adds no option.
Result selectFinal(const Subject& value, int& index, std::vector<std::string> names) {
  const int offered = static_cast<int>(names.size());
  int chosen = index;
  if (index == -1 && value) {
    chosen = offered;
    names.push_back("[" + value.Name() + "]");
  }
  if (!select(chosen, names) || chosen >= offered) return false;
  index = chosen;
  return true;
}

Result selectFinal(int& value, int& index, std::vector<std::string> names) {
  return names.empty() ? edit(value) : selectFinal(Subject(value), index, std::move(names));
}

void Menu::Offer(int key, std::string text, bool isCurrent) {
  // Taken before the push, the size is the position that the new option will have. A later current
  // option replaces an earlier one.
  if (isCurrent) current_ = static_cast<int>(keys_.size());
  keys_.push_back(key);
  texts_.push_back(std::move(text));
}

Result Menu::Choose(int& key) const { return ChooseMarking({}, key); }

Result Menu::ChooseMarking(const Subject& value, int& key) const {
  int position = current_;
  // `position` starts as a copy of `current_`, which may be -1. The lookup in `keys_` is reached
  // only once a real option is chosen; until then `key` keeps its value.
  if (!selectFinal(value, position, texts_)) return false;
  key = keys_[position];
  return true;
}

Result Menu::ChooseWithExtra(std::string extra, int& key) const {
  std::vector<std::string> texts = texts_;
  // Placed last, `extra` leaves the other positions in step with `keys_`. It has no key, so
  // choosing it must return before the lookup.
  if (!HasCurrent()) texts.push_back(std::move(extra));
  int position = current_;
  if (!select(position, texts) || position >= std::ssize(keys_)) return false;
  key = keys_[position];
  return true;
}

Result Menu::ChooseOrEdit(int& key) const {
  return keys_.empty() ? edit(key) : ChooseMarking(key, key);
}

namespace selecting {

// The keys are positions in `list`, so left-out elements don't shift the result: with element 1
// hidden, the second option yields 2. `isCurrent` runs once for each offered position, in rising
// order, and Element relies on that to find the first equal element.
Menu MenuOf(const Items& list, SelectOptions options, const PositionTest& offered,
            const PositionTest& isCurrent) {
  Menu menu;
  for (int i = 0; i < list.Count(); ++i) {
    if (!IsOffered(list, i, offered)) continue;
    menu.Offer(i, CompileSelectionName(i, list.At(i), options), isCurrent(i));
  }
  return menu;
}

bool InsertClick() { return Click(icon::Insert, "Insert into list"); }

Result Position(int& position, const Items& list) {
  std::vector<std::string> names(list.Count());
  for (int i = 0; i < list.Count(); ++i) names[i] = list.At(i).Name();
  return select(position, names);
}

Result Number(int& value, std::span<const int> numbers, SelectOptions options) {
  Menu menu;
  for (int i = 0; i < std::ssize(numbers); ++i) {
    menu.Offer(numbers[i], CompileSelectionName(i, numbers[i], options), numbers[i] == value);
  }
  return menu.ChooseOrEdit(value);
}

Result Text(std::string& value, std::span<const std::string> texts) {
  int position = static_cast<int>(std::ranges::find(texts, value) - texts.begin());
  if (!select(position, texts)) return false;
  value = texts[position];
  return true;
}

Result Filtered(int& position, const Items& list, const PositionTest& filter,
                SelectOptions options) {
  return MenuOf(list, options, filter, [&](int i) { return i == position; }).ChooseOrEdit(position);
}

// `indexes` runs parallel to `values` and gives each its key. With indexes 3 and 7, `index` 5, no
// filter and `offerMissing` set, the options end in ">>5<<". With a filter that some value passes,
// 5 shows in brackets instead.
Result Sparse(int& index, const Items& values, std::span<const int> indexes,
              const PositionTest& filter, bool offerMissing) {
  Menu menu;
  for (int i = 0; i < values.Count(); ++i) {
    if (filter && !IsOffered(values, i, filter)) continue;
    menu.Offer(indexes[i], values.At(i).Name(), indexes[i] == index);
  }
  if (filter) return menu.ChooseOrEdit(index);
  return offerMissing ? menu.ChooseWithExtra(fmt::format(">>{}<<", index), index)
                      : menu.Choose(index);
}

Result ByIndex(int& index, const Items& list, const PositionTest& filter, SelectOptions options) {
  return SelectByIndex(index, list, filter, [&](int key, const Subject& element) {
    return CompileSelectionName(key, element, options);
  });
}

Result ByIndexPlain(int& index, const Items& list, const PositionTest& filter, bool showIndex) {
  return SelectByIndex(index, list, filter, [&](int key, const Subject& element) {
    return showIndex ? fmt::format("{}: {}", key, element.Name()) : element.Name();
  });
}

}  // namespace selecting

Result select(int& value, int min, int max) {
  std::vector<int> numbers;
  // The 64-bit counter can step past a `max` of INT_MAX and so end the loop. If `min` exceeds
  // `max` there are no options, and a number field appears that is not given the limits.
  for (int64_t number = min; number <= max; ++number) numbers.push_back(static_cast<int>(number));
  return selecting::Number(value, numbers, {});
}

Result select(const Caption& label, int& value, int min, int max) {
  write(label);
  return select(value, min, max);
}

Result selectPow2(int& current, int min, int max) {
  std::vector<int> powers;
  // Doubling in 64 bits passes any int `max` without overflow. From 3 to 20 the options are 4, 8
  // and 16; zero and negative numbers are never among them.
  for (int64_t power = 1; power <= max; power *= 2) {
    if (power >= min) powers.push_back(static_cast<int>(power));
  }
  return selecting::Number(current, powers, {});
}

Result selectPow2(const Caption& label, int& current, int min, int max) {
  write(label);
  return selectPow2(current, min, max);
}

Result select_Index(int& position, const Items& list, SelectOptions options) {
  return selecting::Filtered(position, list, {}, options);
}

Result select_Index(const Caption& label, int& position, const Items& list, SelectOptions options) {
  write(label);
  return select_Index(position, list, options);
}

// Only `showIndex` is used from the options; names keep their dots and full paths.
Result select_iGotIndex(int& index, const Items& list, SelectOptions options) {
  return selecting::ByIndexPlain(index, list, {}, options.showIndex);
}

Result select_iGotIndex(const Caption& label, int& index, const Items& list,
                        SelectOptions options) {
  write(label);
  return select_iGotIndex(index, list, options);
}

Result select_iGotName(std::string& name, const Items& list) {
  return SelectByName(name, list, &IGotName::NameForKRIN);
}

Result select_iGotName(const Caption& label, std::string& name, const Items& list) {
  write(label);
  return select_iGotName(name, list);
}

Result select_iGotDisplayName(std::string& name, const Items& list) {
  return SelectByName(name, list, &IGotDisplayName::NameForDisplayKRIN);
}

Result select_iGotDisplayName(const Caption& label, std::string& name, const Items& list) {
  write(label);
  return select_iGotDisplayName(name, list);
}

Result select_or_edit(const Caption& label, int& position, const Items& list,
                      SelectOptions options) {
  if (!label.text.empty()) write(label);
  return select_Index(position, list, options);
}

Result select_or_edit(std::string& text, std::vector<std::string>& list, SelectOptions options) {
  return SelectOrEditText(nullptr, text, list, options);
}

Result select_or_edit(const Caption& label, std::string& text, std::vector<std::string>& list,
                      SelectOptions options) {
  return SelectOrEditText(&label, text, list, options);
}

}  // namespace morvaine::krin
