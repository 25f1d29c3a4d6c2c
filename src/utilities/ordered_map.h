/*
 * Stores the entries in a list, which gives the iteration order, and an index from key to list
 * position, which gives the lookup. A change must touch both, so that each entry has exactly one
 * index element with its key. List iterators stay valid while other entries come and go, which is
 * what lets the index keep them.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace morvaine {

/// A map that keeps its entries in the order of their insertion, for maps whose order shows.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) emplace(key, value);
  }
  // Entries are added one by one, as copied index iterators would still point into the other list.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    // `other` is a separate object by now, so self-assignment is harmless, and swapped lists keep
    // their element iterators valid.
    entries_.swap(other.entries_);
    byKey_.swap(other.byKey_);
    return *this;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool contains(const Key& key) const { return byKey_.contains(key); }
  iterator find(const Key& key) { return contains(key) ? byKey_.at(key) : end(); }
  const_iterator find(const Key& key) const { return contains(key) ? byKey_.at(key) : end(); }
  // A missing key gets a default value at the end of the order.
  Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }

  /// Leaves an existing entry as it is, and says whether the key was new.
  std::pair<iterator, bool> emplace(const Key& key, Value value) {
    if (contains(key)) return {byKey_.at(key), false};
    return {byKey_[key] = entries_.emplace(end(), key, std::move(value)), true};
  }

  std::size_t erase(const Key& key) {
    // A key that is erased and added again moves to the end.
    const auto node = byKey_.extract(key);
    if (node) entries_.erase(node.mapped());
    return node ? 1 : 0;
  }
  void clear() { *this = {}; }

 private:
  std::list<value_type> entries_;
  std::map<Key, iterator> byKey_;
};

}  // namespace morvaine
