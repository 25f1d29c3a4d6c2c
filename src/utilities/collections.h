#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

/// Tolerant access to lists and dictionaries.
///
/// The `Try` functions answer an index out of range with a default. The others treat it as the
/// caller's error and throw std::out_of_range. A *default* element is `T{}`; a *newly constructed*
/// one is the same, except that a `shared_ptr` gets an object to point to.
namespace morvaine::DeRader {

template <class C>
concept Dictionary = requires {
  typename C::mapped_type;
};

template <class C>
concept IndexedList = std::ranges::random_access_range<C> && !Dictionary<std::remove_cvref_t<C>>;

template <class C>
using ElementOf = std::ranges::range_value_t<C>;

/// Whether `index` names an element of `list`.
template <class C>
bool HasIndex(const C& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < std::size(list);
}

namespace detail {

template <class T>
struct NewElement {
  static T Make() { return T{}; }
};
template <class T>
struct NewElement<std::shared_ptr<T>> {
  static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};

template <class C>
std::size_t CheckedIndex(const C& list, int index) {
  if (!HasIndex(list, index)) throw std::out_of_range("Index was out of range");
  return static_cast<std::size_t>(index);
}

inline std::size_t CheckedCount(int count) {
  if (count < 0) throw std::out_of_range("Count must not be negative");
  return static_cast<std::size_t>(count);
}

}  // namespace detail

/// A newly constructed element.
template <class T>
T NewElement() {
  return detail::NewElement<T>::Make();
}

// Emptiness and defaults

/// For collections and texts.
template <std::ranges::sized_range C>
requires(!std::is_array_v<C>) bool IsNullOrEmpty(const C& collection) {
  return std::ranges::empty(collection);
}
template <std::ranges::sized_range C>
bool IsNullOrEmpty(const C* collection) {
  return !collection || std::ranges::empty(*collection);
}
inline bool IsNullOrEmpty(const char* text) { return !text || !*text; }

template <class C>
bool IsNullOrEmptyCollection(const C& collection) {
  return IsNullOrEmpty(collection);
}

template <std::ranges::sized_range C>
const C* NullIfEmpty(const C* list) {
  return IsNullOrEmpty(list) ? nullptr : list;
}

/// "NULL" for a missing list, else its length.
template <std::ranges::sized_range C>
std::string CountToString(const C* list) {
  return list ? std::to_string(std::size(*list)) : "NULL";
}

/// True for a null handle, false, 0, and a vector, colour or rotation that is all zero.
template <class T>
bool IsDefaultOrNull(const T& value) {
  if constexpr (requires { value.w; }) {
    return value.x == 0 && value.y == 0 && value.z == 0 && value.w == 0;
  } else if constexpr (requires { value.r + value.g + value.b + value.a; }) {
    return value.r == 0 && value.g == 0 && value.b == 0 && value.a == 0;
  } else if constexpr (std::equality_comparable<T> && std::default_initializable<T>) {
    return value == T{};
  } else {
    return false;
  }
}

// Tolerant reads

template <IndexedList C>
ElementOf<C> TryGet(const C& list, int index, ElementOf<C> defaultValue = {}) {
  if (!HasIndex(list, index)) return defaultValue;
  return std::begin(list)[index];
}

/// The element in place, or null.
template <IndexedList C>
auto* TryGetObj(C& list, int index) {
  return HasIndex(list, index) ? std::addressof(std::begin(list)[index]) : nullptr;
}

template <Dictionary D>
typename D::mapped_type TryGet(const D& dictionary, const typename D::key_type& key) {
  const auto found = dictionary.find(key);
  if (found == dictionary.end()) return {};
  return found->second;
}

template <IndexedList C>
ElementOf<C> TryGetLast(const C& list) {
  return TryGet(list, static_cast<int>(std::size(list)) - 1);
}

template <IndexedList C>
ElementOf<C> GetRandom(const C& list) {
  if (std::empty(list)) return {};
  return std::begin(list)[Random::Range(0, static_cast<int>(std::size(list)))];
}

// Growing writes

/// Grows the list with defaults until it has the index. A negative index does nothing.
template <class T>
void ForceSet(std::vector<T>& list, int index, std::type_identity_t<T> value) {
  if (index < 0) return;
  const auto position = static_cast<std::size_t>(index);
  if (position >= list.size()) list.resize(position + 1);
  list[position] = std::move(value);
}

/// Appends newly constructed elements, or drops the last ones.
template <class T>
void ForceSetCount(std::vector<T>& list, int count) {
  const std::size_t size = detail::CheckedCount(count);
  while (list.size() > size) list.pop_back();
  while (list.size() < size) list.push_back(NewElement<T>());
}

template <class T>
bool AddIfNew(std::vector<T>& list, std::type_identity_t<T> value) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return false;
  list.push_back(std::move(value));
  return true;
}

inline std::vector<std::string>& TryAddIfNewAndNotAmpty(std::vector<std::string>& list,
                                                        std::string text) {
  if (!text.empty()) AddIfNew(list, std::move(text));
  return list;
}

/// The index of the first equal element, which is appended if need be; -1 for a null handle.
template <class T>
int TryGetIndexOrAdd(std::vector<T>& list, std::type_identity_t<T> value) {
  if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
    if (value == T{}) return -1;
  }
  const auto index = std::find(list.begin(), list.end(), value) - list.begin();
  if (index == std::ssize(list)) list.push_back(std::move(value));
  return static_cast<int>(index);
}

template <Dictionary D>
typename D::mapped_type& GetOrCreate(D& dictionary, const typename D::key_type& key) {
  if (dictionary.find(key) == dictionary.end()) {
    dictionary[key] = NewElement<typename D::mapped_type>();
  }
  return dictionary[key];
}

/// False, and no change, when `now` is taken or `before` is absent.
template <Dictionary D>
bool TryChangeKey(D& dictionary, typename D::key_type before, typename D::key_type now) {
  const auto found = dictionary.find(before);
  if (found == dictionary.end() || dictionary.find(now) != dictionary.end()) return false;
  auto value = std::move(found->second);
  dictionary.erase(before);
  dictionary[now] = std::move(value);
  return true;
}

// Removals

template <class T>
void Remove(std::vector<T>& list, int index) {
  detail::CheckedIndex(list, index);
  list.erase(list.begin() + index);
}

/// Removes and returns an element; a default for an index past the end. A negative index throws,
/// unless the list is empty.
template <class T>
T TryTake(std::vector<T>& list, int index) {
  if (list.empty() || index >= std::ssize(list)) return {};
  T taken = std::move(list[detail::CheckedIndex(list, index)]);
  Remove(list, index);
  return taken;
}

template <class T>
T RemoveLast(std::vector<T>& list) {
  detail::CheckedIndex(list, 0);
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

/// Removes up to `count` elements from the end and returns them in their order.
template <class T>
std::vector<T> RemoveLast(std::vector<T>& list, int count) {
  const auto first = list.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list));
  std::vector<T> removed(std::make_move_iterator(first), std::make_move_iterator(list.end()));
  list.erase(first, list.end());
  return removed;
}

/// Keeps the first `maxCountLeft` elements. False when there were no more than that.
template <class T>
bool TryRemoveTill(std::vector<T>& list, int maxCountLeft) {
  if (list.size() <= detail::CheckedCount(maxCountLeft)) return false;
  list.erase(list.begin() + maxCountLeft, list.end());
  return true;
}

/// Keeps the last `length` elements.
template <class T>
void SetMaximumLength(std::vector<T>& list, int length) {
  if (list.size() > detail::CheckedCount(length)) list.erase(list.begin(), list.end() - length);
}

// Reordering

/// Afterwards the element stands at `newIndex`.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
  if (oldIndex == newIndex) return;
  detail::CheckedIndex(list, oldIndex);
  detail::CheckedIndex(list, newIndex);
  const auto from = list.begin() + oldIndex;
  const auto to = list.begin() + newIndex;
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

template <class T>
T MoveFirstToLast(std::vector<T>& list) {
  detail::CheckedIndex(list, 0);
  Move(list, 0, static_cast<int>(list.size()) - 1);
  return list.back();
}

/// Exchanges two elements of a list.
template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
  detail::CheckedIndex(list, indexA);
  detail::CheckedIndex(list, indexB);
  std::iter_swap(list.begin() + indexA, list.begin() + indexB);
}

/// Exchanges an element with the one after it.
template <class T>
void Swap(std::vector<T>& list, int indexOfFirst) {
  detail::CheckedIndex(list, indexOfFirst);
  Swap(list, indexOfFirst, indexOfFirst + 1);
}

/// Exchanges two elements of an array; an index past its end does nothing.
template <class T>
void Swap(std::span<T> array, int a, int b) {
  if (a == b || a >= std::ssize(array) || b >= std::ssize(array)) return;
  std::swap(array[detail::CheckedIndex(array, a)], array[detail::CheckedIndex(array, b)]);
}

// Lists used as arrays

/// Appends a newly constructed element and returns it.
template <class T>
typename std::vector<T>::reference AddAndInit(std::vector<T>& array) {
  array.push_back(NewElement<T>());
  return array.back();
}

template <class T>
void AddAndInit(std::vector<T>& array, int add) {
  for (std::size_t left = detail::CheckedCount(add); left > 0; --left) AddAndInit(array);
}

/// Inserts a newly constructed element after `index` (first, for -1). An empty array is filled up
/// to and including `index` instead.
template <class T>
void InsertAfterAndInit(std::vector<T>& array, int index) {
  if (array.empty()) return AddAndInit(array, index + 1);
  if (index != -1) detail::CheckedIndex(array, index);
  array.insert(array.begin() + (index + 1), NewElement<T>());
}

/// A copy of the given length, cut short or padded with defaults.
template <class T>
[[nodiscard]] std::vector<T> Resize(std::vector<T> array, int length) {
  array.resize(detail::CheckedCount(length));
  return array;
}

/// A copy with `add` more defaults.
template <class T>
[[nodiscard]] std::vector<T> ExpandBy(std::vector<T> array, int add) {
  array.resize(array.size() + detail::CheckedCount(add));
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> GetCopy(const std::vector<T>& array) {
  return array;
}

}  // namespace morvaine::DeRader
