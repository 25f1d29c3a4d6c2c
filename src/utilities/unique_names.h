#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utilities/collections.h"
#include "utilities/display_name.h"

// Gives new list elements an index and a name by which they can be told apart.

namespace morvaine {
namespace naming {

/// The first of name, name1, name2 ... that is not taken.
template <class IsTaken>
std::string FirstFreeName(std::string_view name, const IsTaken& isTaken) {
  std::string candidate(name);
  for (int counter = 1; isTaken(candidate); ++counter) {
    candidate = std::string(name) + std::to_string(counter);
  }
  return candidate;
}

/// What an element of a list implements, when it is held by reference. Records held by value are
/// left as they were made, and give null.
template <class Interface, class Element>
Interface* AbilityOf(const Element& element) {
  if constexpr (Handle<Element>) {
    return element ? As<Interface>(&*element) : nullptr;
  } else {
    return nullptr;
  }
}

}  // namespace naming

namespace DeRader {

/// The first of name, name1, name2 ... that is no element's own text.
template <class List>
std::string GetUniqueName(std::string_view name, const List& list) {
  return naming::FirstFreeName(name, [&](const std::string& candidate) {
    return std::ranges::any_of(list, [&](const auto& other) { return TextOf(other) == candidate; });
  });
}

}  // namespace DeRader

namespace BwUtils {

/// Raises the element's index above those of all the others.
template <class T>
void AssignUniqueIndex(const std::vector<T>& list, const T& element) {
  auto* indexed = naming::AbilityOf<IGotIndex>(element);
  if (!indexed) return;
  std::int32_t index = indexed->IndexForKRIN();
  for (const T& entry : list) {
    const auto* other = naming::AbilityOf<IGotIndex>(entry);
    if (other && other != indexed) index = std::max(index, ToInt32(other->IndexForKRIN() + 1.0));
  }
  indexed->SetIndexForKRIN(index);
}

/// Numbers the element's name when another element has it.
template <class T>
void AssignUniqueNameIn(const T& element, const std::vector<T>& list) {
  auto* named = naming::AbilityOf<IGotName>(element);
  if (!named) return;
  const auto isTaken = [&](const std::string& candidate) {
    return std::ranges::any_of(list, [&](const T& entry) {
      const auto* other = naming::AbilityOf<IGotName>(entry);
      return other && other != named && other->NameForKRIN() == candidate;
    });
  };
  named->SetNameForKRIN(naming::FirstFreeName(named->NameForKRIN(), isTaken));
}

/// Appends the element, with a unique index and a unique form of `name`, and returns it in place.
template <class T>
typename std::vector<T>::reference AddWithUniqueNameAndIndex(std::vector<T>& list,
                                                             std::type_identity_t<T> element,
                                                             std::string_view name) {
  AssignUniqueIndex(list, element);
  if (auto* named = naming::AbilityOf<IGotName>(element)) named->SetNameForKRIN(std::string(name));
  AssignUniqueNameIn(element, list);
  list.push_back(std::move(element));
  return list.back();
}

/// The same for a newly constructed element.
template <class T>
decltype(auto) AddWithUniqueNameAndIndex(std::vector<T>& list, std::string_view name) {
  return AddWithUniqueNameAndIndex(list, DeRader::NewElement<T>(), name);
}

/// The same under the name "New " and the name of the element's class.
template <class T>
decltype(auto) AddWithUniqueNameAndIndex(std::vector<T>& list) {
  if constexpr (naming::Handle<T>) {
    return AddWithUniqueNameAndIndex(list,
                                     "New " + TypeOf<typename naming::Held<T>::Type>().Name());
  } else {
    return AddWithUniqueNameAndIndex(list, "New " + TypeOf<T>().Name());
  }
}

}  // namespace BwUtils
}  // namespace morvaine
