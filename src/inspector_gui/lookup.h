#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "utilities/display_name.h"

/// Finding the elements of a list by name or index. Empty handles are passed over. A list of
/// handles answers with a handle, a list of values with a pointer into it; null when there is no
/// match. With a class as template argument, only objects of exactly that class match.
namespace morvaine::krin {
namespace lookup {

template <class T>
const auto* ObjectOf(const T& element) {
  if constexpr (naming::Handle<T>) {
    return naming::Held<T>::Get(element);
  } else {
    return &element;
  }
}

inline auto Named(std::string_view name) {
  return [name](const auto& object) { return object.NameForKRIN() == name; };
}

inline auto Indexed(int32_t index) {
  return [index](const auto& object) { return object.IndexForKRIN() == index; };
}

template <class Exact = void, class List, class Matches>
auto Position(List& list, const Matches& matches) {
  return std::find_if(list.begin(), list.end(), [&](const auto& element) {
    const auto* object = ObjectOf(element);
    return object && (std::is_void_v<Exact> || typeid(*object) == typeid(Exact)) &&
           matches(*object);
  });
}

template <class Exact, class List, class Matches>
auto First(List& list, const Matches& matches) {
  using Element = typename List::value_type;
  const auto found = Position<Exact>(list, matches);
  if constexpr (!naming::Handle<Element>) {
    return found == list.end() ? nullptr : &*found;
  } else if constexpr (std::is_void_v<Exact>) {
    return found == list.end() ? Element() : *found;
  } else if constexpr (requires { std::dynamic_pointer_cast<Exact>(*found); }) {
    return found == list.end() ? nullptr : std::dynamic_pointer_cast<Exact>(*found);
  } else {
    return found == list.end() ? nullptr : dynamic_cast<Exact*>(&**found);
  }
}

template <class T, class Matches>
void AddOrReplace(std::vector<T>& list, T& element, const Matches& matches) {
  if (const auto found = Position(list, matches); found != list.end()) {
    *found = std::move(element);
  } else {
    list.push_back(std::move(element));
  }
}

template <class T>
const auto& Required(const T& element) {
  const auto* object = ObjectOf(element);
  if (!object) ThrowDeadRef(false);
  return *object;
}

}  // namespace lookup

template <class Exact = void, class List>
auto GetByIGotName(List& list, std::string_view name) {
  return lookup::First<Exact>(list, lookup::Named(name));
}

/// The element that has the name of `other`.
template <class List>
requires(!TextLike<typename List::value_type>) auto GetByIGotName(
    List& list, const typename List::value_type& other) {
  const auto* named = lookup::ObjectOf(other);
  return lookup::First<void>(list, [&](const auto& object) {
    return named && object.NameForKRIN() == named->NameForKRIN();
  });
}

template <class Exact = void, class List>
auto GetByIGotIndex(List& list, int32_t index) {
  return lookup::First<Exact>(list, lookup::Indexed(index));
}

/// Puts the element in the place of the first with its index, or else at the end.
template <class T>
void AddOrReplaceByIGotIndex(std::vector<T>& list, std::type_identity_t<T> element) {
  lookup::AddOrReplace(list, element, lookup::Indexed(lookup::Required(element).IndexForKRIN()));
}

template <class T>
void AddOrReplaceByIGotName(std::vector<T>& list, std::type_identity_t<T> element) {
  const std::string name = lookup::Required(element).NameForKRIN();
  lookup::AddOrReplace(list, element, lookup::Named(name));
}

/// The smallest index from 0 up that no element has.
template <class T>
int32_t GetFreeIndex(const std::vector<T>& list) {
  std::vector<bool> used(list.size() + 1);
  for (const T& element : list) {
    const auto* object = lookup::ObjectOf(element);
    const int32_t index = object ? object->IndexForKRIN() : -1;
    if (index >= 0 && index < std::ssize(used)) used[static_cast<size_t>(index)] = true;
  }
  return static_cast<int32_t>(std::find(used.begin(), used.end(), false) - used.begin());
}

}  // namespace morvaine::krin
