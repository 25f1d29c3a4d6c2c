#pragma once

#include <nlohmann/ordered_map.hpp>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace morvaine {

/// The object type of our JSON documents: the properties stay in the order of the text, as with
/// the library's ordered map, but a key is found by a hash once an object holds more than a few, so
/// that reading an object of n properties takes time in n, not n squared. A save file or a sheet
/// page with a hundred thousand keys reads in well under a second.
///
/// Every member that the document type calls is redeclared here, so that the base's linear
/// searches are never reached from outside.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct JsonObjectMap : nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
  using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;
  using typename Base::const_iterator;
  using typename Base::iterator;
  using typename Base::key_type;
  using typename Base::mapped_type;
  using typename Base::size_type;
  using typename Base::value_type;
  using Container = typename Base::Container;

  using Base::Base;
  JsonObjectMap() = default;
  JsonObjectMap(const JsonObjectMap&) = default;
  JsonObjectMap(JsonObjectMap&&) noexcept = default;
  JsonObjectMap& operator=(const JsonObjectMap&) = default;
  JsonObjectMap& operator=(JsonObjectMap&&) noexcept = default;

  template <class K>
  std::pair<iterator, bool> emplace(K&& key, T&& value) {
    if (const auto at = Position(key); at != npos) return {this->begin() + at, false};
    Container::emplace_back(std::forward<K>(key), std::move(value));
    Indexed(this->size() - 1);
    return {std::prev(this->end()), true};
  }

  template <class K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  template <class K>
  const T& operator[](K&& key) const {
    return at(std::forward<K>(key));
  }

  template <class K>
  T& at(const K& key) {
    const auto position = Position(key);
    if (position == npos) throw std::out_of_range("key not found");
    return Container::operator[](position).second;
  }
  template <class K>
  const T& at(const K& key) const {
    const auto position = Position(key);
    if (position == npos) throw std::out_of_range("key not found");
    return Container::operator[](position).second;
  }

  template <class K>
  size_type count(const K& key) const {
    return Position(key) == npos ? 0 : 1;
  }

  template <class K>
  iterator find(const K& key) {
    const auto position = Position(key);
    return position == npos ? this->end() : this->begin() + position;
  }
  template <class K>
  const_iterator find(const K& key) const {
    const auto position = Position(key);
    return position == npos ? this->end() : this->begin() + position;
  }

  template <class K>
  size_type erase(const K& key) {
    const auto position = Position(key);
    if (position == npos) return 0;
    erase(this->begin() + position);
    return 1;
  }
  iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
  iterator erase(iterator first, iterator last) {
    index_.clear();
    return Base::erase(first, last);
  }

  std::pair<iterator, bool> insert(value_type&& value) {
    return emplace(value.first, std::move(value.second));
  }
  std::pair<iterator, bool> insert(const value_type& value) {
    return emplace(value.first, T(value.second));
  }
  template <class It>
  void insert(It first, It last) {
    for (; first != last; ++first) insert(*first);
  }

  void clear() noexcept {
    Container::clear();
    index_.clear();
  }

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  /// Below this many properties a scan is quicker than hashing.
  static constexpr std::size_t kIndexFrom = 16;

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Index = std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>>;

  template <class K>
  std::size_t Position(const K& key) const {
    const std::string_view wanted(key);
    if (this->size() < kIndexFrom) {
      for (std::size_t i = 0; i < this->size(); ++i) {
        if (std::string_view(Container::operator[](i).first) == wanted) return i;
      }
      return npos;
    }
    if (index_.size() != this->size()) Rebuild();
    const auto found = index_.find(wanted);
    return found == index_.end() ? npos : found->second;
  }

  void Indexed(std::size_t position) {
    if (this->size() < kIndexFrom) return;
    if (index_.size() + 1 != this->size()) return Rebuild();
    index_.emplace(Container::operator[](position).first, position);
  }

  void Rebuild() const {
    index_.clear();
    index_.reserve(this->size());
    for (std::size_t i = 0; i < this->size(); ++i) {
      index_.emplace(Container::operator[](i).first, i);
    }
  }

  mutable Index index_;
};

}  // namespace morvaine
