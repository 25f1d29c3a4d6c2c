#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvaine {

/// Ranges of storage whose objects are let go with it, without their destructors, while they hold
/// no memory of their own: the pools of an editable mesh, whose elements seldom hold any. Whatever
/// first gives an object memory of its own (a list that outgrows its room in place, the state of a
/// lock or of an inspector token, kept records) notes where the object is; the storage then
/// destroys the places noted and need not read the others, which at the size of a large mesh are
/// no longer in the cache.
///
/// A place once noted stays noted. Noting something outside every watched range keeps nothing.
class HeldMemory {
 public:
  /// Watches `count` places of `stride` bytes each, from `begin` on.
  static void Watch(const void* begin, std::size_t stride, std::size_t count);
  /// Ends the watch of the range that starts at `begin`. Gives the places noted during it, one
  /// bit each from the lowest bit of the first word on.
  static std::vector<std::uint64_t> Unwatch(const void* begin);
  /// Notes the place of which `at` is a part, if a range is watched there.
  static void Note(const void* at) noexcept;
};

}  // namespace morvaine
