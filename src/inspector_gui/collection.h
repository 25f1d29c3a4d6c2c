#pragma once

#include <iterator>
#include <ranges>
#include <type_traits>

#include "inspector_gui/subject.h"

namespace morvaine::krin {

/// A collection as the widgets read it.
class Collection : public IInspectedList {
 public:
  /// An empty subject for an index out of range.
  virtual Subject At(int index) const = 0;

  /// Tells the collection from others across frames. Only compared, never followed.
  virtual const void* Identity() const = 0;

  bool Has(int index) const { return index >= 0 && index < Count(); }

  /// The class that the collection declares for its elements, or null if it does not say.
  virtual const TypeInfo* ElementType() const { return nullptr; }
};

template <class C>
concept ItemRange = std::ranges::sized_range<const C> && !TextLike<C> &&
                    std::is_lvalue_reference_v<std::ranges::range_reference_t<const C>>;

/// A view of any list or array, or of a map's values; each of them converts to it.
class Items : public Collection {
 public:
  template <ItemRange C>
  Items(const C& items)
      : items_(&items), count_(&CountOf<C>), at_(&ItemOf<C>), type_(&ElementTypeOf<C>) {}

  int Count() const override { return count_(items_); }
  Subject At(int index) const override { return Has(index) ? at_(items_, index) : Subject(); }
  const void* Identity() const override { return items_; }
  const TypeInfo* ElementType() const override { return &type_(); }

 private:
  template <class C>
  static int CountOf(const void* items) {
    return static_cast<int>(std::ranges::size(*static_cast<const C*>(items)));
  }

  template <class C>
  static Subject ItemOf(const void* items, int index) {
    const auto& item = *std::next(std::ranges::begin(*static_cast<const C*>(items)), index);
    if constexpr (requires { typename C::mapped_type; }) {
      return item.second;
    } else {
      return item;
    }
  }

  template <class C>
  static const TypeInfo& ElementTypeOf() {
    if constexpr (requires { typename C::mapped_type; }) {
      return TypeOf<erasure::Pointee<typename C::mapped_type>>();
    } else {
      return TypeOf<erasure::Pointee<std::ranges::range_value_t<const C>>>();
    }
  }

  const void* items_;
  int (*count_)(const void*);
  Subject (*at_)(const void*, int);
  const TypeInfo& (*type_)();
};

}  // namespace morvaine::krin
