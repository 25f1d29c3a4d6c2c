#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inspector_gui/buttons.h"
#include "inspector_gui/choice.h"
#include "inspector_gui/collection.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/object_fields.h"
#include "serialisation/cfg/countless_int.h"
#include "utilities/collections.h"

namespace morvaine {
class CountlessCfgBase;
}

/// Choosing among the elements of a collection. Each widget is true when the user has chosen, and
/// has a form with a label in front:
///
///     krin::select("Target", target, ships);             // an element, or a handle to it
///     krin::select_Index("Target", position, ships);     // its position
///     krin::select_iGotIndex("Target", shipId, ships);   // its IndexForKRIN
///     krin::select("Target", target, ships, [](auto& ship) { return ship->afloat; });
///     krin::select("Tubes", tubes, 1, 6);
///
/// Empty handles, and objects whose `ShowInDropdown` is false, are not offered. A current value
/// that is not on offer shows in square brackets, or as "...".
namespace morvaine::krin {

struct SelectOptions {
  bool showIndex = false;
  bool stripSlashes = false;  ///< Shows only the last part of a path.
  bool dotsToSlashes = true;
  bool allowInsert = true;  ///< Offers to append a current value that a changeable list lacks.
};

/// The text of one option.
std::string CompileSelectionName(int index, const Subject& object, SelectOptions options = {});

/// The object, or an empty subject if it asks not to be offered.
Subject filterEditorDropdown(const Subject& object);

/// A selection among `names`, where `index` is the position of `value` or -1. An integer with
/// nothing to choose from gets a number field, which edits `value` itself.
Result selectFinal(const Subject& value, int& index, std::vector<std::string> names);
Result selectFinal(int& value, int& index, std::vector<std::string> names);

/// A selection in the making: texts, each with the key that choosing it yields.
class Menu {
 public:
  void Offer(int key, std::string text, bool isCurrent);
  bool HasCurrent() const { return current_ >= 0; }

  /// These draw it. Without a current option the first shows "...", the second `value` in brackets,
  /// and the third "..." and `extra` as a last option that does nothing.
  Result Choose(int& key) const;
  Result ChooseMarking(const Subject& value, int& key) const;
  Result ChooseWithExtra(std::string extra, int& key) const;

  /// Shows `key` in brackets; with nothing on offer, a number field.
  Result ChooseOrEdit(int& key) const;

 private:
  std::vector<std::string> texts_;
  std::vector<int> keys_;
  int current_ = -1;
};

/// Answers for the element at a position.
using PositionTest = std::function<bool(int)>;

template <class F, class List>
concept ElementTest = std::predicate<F&, std::ranges::range_reference_t<const List>>;

namespace selecting {

template <class List>
concept Indexed = ItemRange<List> && DeRader::IndexedList<List>;

template <class List, class T>
concept ListOf = Indexed<List> && std::same_as<std::ranges::range_value_t<List>, T>;

template <class Sparse>
concept SparseArray = requires(Sparse& sparse, std::vector<int>& indexes) {
  sparse.GetAllObjs(indexes);
};

template <class Map>
concept IntKeyed = DeRader::Dictionary<Map> && std::same_as<typename Map::key_type, int>;

template <class List, class F>
PositionTest ByPosition(const List& list, F& test) {
  return [&](int position) { return test(std::ranges::begin(list)[position]); };
}

template <class T>
bool Equals(const T& value, const Subject& element) {
  const auto* held = element.Get<erasure::Pointee<T>>();
  if constexpr (naming::Handle<T>) {
    return held && held == naming::Held<T>::Get(value);
  } else {
    return held && *held == value;
  }
}

Menu MenuOf(const Items& list, SelectOptions options, const PositionTest& offered,
            const PositionTest& isCurrent);
bool InsertClick();

/// The selection of an element that `value` can hold. `List` is const if it must not grow. Of
/// several elements equal to `value`, the last is the current one; with `firstEqualIsCurrent`,
/// the first.
template <class T, class List>
Result Element(T& value, List& list, SelectOptions options, const PositionTest& filter = {},
               bool firstEqualIsCurrent = false) {
  const Items items(list);
  bool found = false;
  const Menu menu = MenuOf(
      items, options,
      [&](int i) {
        const std::optional<T> element = items.At(i).template To<T>();
        return element && !DeRader::IsDefaultOrNull(*element) && (!filter || filter(i));
      },
      [&](int i) {
        return !(firstEqualIsCurrent && found) && (found = Equals(value, items.At(i)));
      });
  if (int chosen = -1; menu.ChooseMarking(value, chosen)) {
    value = items.At(chosen).template To<T>().value();
    return true;
  }
  if constexpr (requires { list.push_back(value); }) {
    if (options.allowInsert && Subject(value) && !menu.HasCurrent() && InsertClick()) {
      list.push_back(value);
      return true;
    }
  }
  return false;
}

Result Position(int& position, const Items& list);
Result Number(int& value, std::span<const int> numbers, SelectOptions options);
Result Text(std::string& value, std::span<const std::string> texts);
Result Filtered(int& position, const Items& list, const PositionTest& filter,
                SelectOptions options);
/// Without a filter, an index that holds no value is offered as a last option that does nothing,
/// unless `offerMissing` is false.
Result Sparse(int& index, const Items& values, std::span<const int> indexes,
              const PositionTest& filter, bool offerMissing = true);
Result ByIndex(int& index, const Items& list, const PositionTest& filter, SelectOptions options);
Result ByIndexPlain(int& index, const Items& list, const PositionTest& filter, bool showIndex);

}  // namespace selecting

// ---- select: what is chosen follows from the types of the variable and of the collection.

/// From a list or an array, an int takes the position, or the number if they are numbers. Any other
/// variable takes the element.
template <class T, class List>
requires selecting::Indexed<std::remove_cvref_t<List>> Result select(T& value, List&& list,
                                                                     SelectOptions options = {}) {
  using Plain = std::remove_cvref_t<List>;
  if constexpr (std::same_as<T, int> && selecting::ListOf<Plain, std::string>) {
    return select(value, std::span<const std::string>(list));
  } else if constexpr (std::same_as<T, int> && selecting::ListOf<Plain, int>) {
    return selecting::Number(value, list, options);
  } else if constexpr (std::same_as<T, int>) {
    return selecting::Position(value, list);
  } else if constexpr (std::same_as<T, std::string> && selecting::ListOf<Plain, std::string>) {
    return selecting::Text(value, list);
  } else {
    return selecting::Element(value, list, options);
  }
}

/// Among the elements that pass a test.
template <class T, selecting::Indexed List, ElementTest<List> F>
Result select(T& value, const List& list, F&& test, SelectOptions options = {}) {
  if constexpr (std::same_as<T, int>) {
    return selecting::Filtered(value, list, selecting::ByPosition(list, test), options);
  } else {
    return selecting::Element(value, list, options, selecting::ByPosition(list, test), true);
  }
}

/// From a map with int keys, an int takes the key. Any other variable takes a value.
template <class T, DeRader::Dictionary Map>
Result select(T& value, const Map& map, SelectOptions options = {}) {
  if constexpr (std::same_as<T, int> && selecting::IntKeyed<Map>) {
    constexpr bool kTexts = std::same_as<typename Map::mapped_type, std::string>;
    Menu menu;
    for (const auto& [key, entry] : map) {
      menu.Offer(key, (kTexts ? "" : TextOf(key) + ": ") + GetNameForInspector(entry),
                 key == value);
    }
    return kTexts ? menu.ChooseMarking(value, value) : menu.Choose(value);
  } else {
    return selecting::Element(value, map, options);
  }
}

/// The same for the key that a sparse array of ints holds at `index`.
template <selecting::IntKeyed Map>
Result select(CountlessInt& keys, int index, const Map& map) {
  int key = keys[index];
  if (!select(key, map)) return false;
  keys.Set(index, key);
  return true;
}

/// The index of a value of a sparse array, or of one that passes a test. An array of Cfg objects
/// shows an empty index as "...", others offer it too.
template <selecting::SparseArray Sparse>
Result select(int& index, Sparse& sparse, SelectOptions = {}) {
  std::vector<int> indexes;
  const auto values = sparse.GetAllObjs(indexes);
  return selecting::Sparse(index, values, indexes, {},
                           !std::is_base_of_v<CountlessCfgBase, Sparse>);
}
template <selecting::SparseArray Sparse, class F>
requires(!std::same_as<std::remove_cvref_t<F>, SelectOptions>) Result
    select(int& index, Sparse& sparse, F&& test, SelectOptions = {}) {
  std::vector<int> indexes;
  const auto values = sparse.GetAllObjs(indexes);
  return selecting::Sparse(index, values, indexes, selecting::ByPosition(values, test));
}

template <class T, class From>
requires(!std::is_arithmetic_v<std::remove_cvref_t<From>>) auto select(const Caption& label,
                                                                       T& value, From&& from,
                                                                       SelectOptions options = {})
    -> decltype(select(value, from, options)) {
  write(label);
  return select(value, from, options);
}
template <class T, class From, ElementTest<std::remove_cvref_t<From>> F>
Result select(const Caption& label, T& value, From&& from, F&& test, SelectOptions options = {}) {
  write(label);
  return select(value, from, test, options);
}

/// A whole number, or a power of two, from `min` to `max`.
Result select(int& value, int min, int max);
Result select(const Caption& label, int& value, int min, int max);
Result selectPow2(int& current, int min, int max);
Result selectPow2(const Caption& label, int& current, int min, int max);

/// An element of a list of a base class that is of the variable's class.
template <class T, class List>
Result select_SameClass(T& value, List&& list, SelectOptions options = {}) {
  options.stripSlashes = false;
  return selecting::Element(value, list, options);
}
template <class T, class List>
Result select_SameClass(const Caption& label, T& value, List&& list, SelectOptions options = {}) {
  write(label);
  return select_SameClass(value, list, options);
}

// ---- An element's position, index or name

Result select_Index(int& position, const Items& list, SelectOptions options = {});
Result select_Index(const Caption& label, int& position, const Items& list,
                    SelectOptions options = {});

/// With nothing to offer, these are number fields.
Result select_iGotIndex(int& index, const Items& list, SelectOptions options = {});
Result select_iGotIndex(const Caption& label, int& index, const Items& list,
                        SelectOptions options = {});
template <selecting::Indexed List, ElementTest<List> F>
Result select_iGotIndex(int& index, const List& list, F&& test, SelectOptions options = {}) {
  return selecting::ByIndex(index, list, selecting::ByPosition(list, test), options);
}
template <selecting::Indexed List, ElementTest<List> F>
Result select_iGotIndex(const Caption& label, int& index, const List& list, F&& test,
                        SelectOptions options = {}) {
  write(label);
  return select_iGotIndex(index, list, test, options);
}

/// Among the elements of class `G`. `element` receives the current one, or null.
template <class G>
Result select_iGotIndex_SameClass(int& index, const Items& list, G** element = nullptr) {
  const Result chosen = selecting::ByIndexPlain(
      index, list, [&](int i) { return list.At(i).Get<G>(); }, false);
  if (!element) return chosen;
  *element = nullptr;
  for (int i = 0; i < list.Count(); ++i) {
    G* candidate = list.At(i).Get<G>();
    if (candidate && candidate->IndexForKRIN() == index) *element = candidate;
  }
  return chosen;
}
template <class G>
Result select_iGotIndex_SameClass(const Caption& label, int& index, const Items& list,
                                  G** element = nullptr) {
  write(label);
  return select_iGotIndex_SameClass<G>(index, list, element);
}

Result select_iGotName(std::string& name, const Items& list);
Result select_iGotName(const Caption& label, std::string& name, const Items& list);
Result select_iGotDisplayName(std::string& name, const Items& list);
Result select_iGotDisplayName(const Caption& label, std::string& name, const Items& list);

// ---- A selection when there are options, a plain field when there are none. The label may be "".

Result select_or_edit(const Caption& label, int& position, const Items& list,
                      SelectOptions options = {});
Result select_or_edit(std::string& text, std::vector<std::string>& list,
                      SelectOptions options = {.stripSlashes = true});
Result select_or_edit(const Caption& label, std::string& text, std::vector<std::string>& list,
                      SelectOptions options = {});

/// An engine object, with a button that clears it. Without options, the label and the object's
/// field.
template <naming::Handle T, class List>
Result select_or_edit(const Caption& label, T& object, List&& list, SelectOptions options = {}) {
  if constexpr (requires { edit(object, Width()); }) {
    if (list.empty()) {
      if (!label.text.empty()) write(label);
      return edit(object, Width());
    }
  }
  const bool cleared = !list.empty() && Subject(object).LiveObject() && ClickUnFocus(icon::Delete);
  if (cleared) object = T();
  if (!label.text.empty()) write(label);
  return (!list.empty() && selecting::Element(object, list, options)) || cleared;
}
template <naming::Handle T, class List>
Result select_or_edit(T& object, List&& list, SelectOptions options = {}) {
  return select_or_edit("", object, list, options);
}
template <naming::Handle T, class List>
Result select_SameClass_or_edit(const Caption& label, T& object, List&& list) {
  return select_or_edit(list.empty() ? Caption("") : label, object, list);
}
template <naming::Handle T, class List>
Result select_SameClass_or_edit(T& object, List&& list) {
  return select_SameClass_or_edit("", object, list);
}

/// A button "name(value)" that calls `action(value)`.
template <class T, std::invocable<const T&> Action>
Result Click(std::string_view name, Action&& action, const T& value) {
  const std::string argument = DeRader::SimplifyTypeName(GetNameForInspector(value));
  if (!Click(std::string(name) + "(" + argument + ")")) return false;
  action(value);
  return true;
}

}  // namespace morvaine::krin
