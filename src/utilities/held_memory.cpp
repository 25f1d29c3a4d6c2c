#include "utilities/held_memory.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace morvaine {
namespace {

struct Range {
  std::uintptr_t end;
  std::size_t stride;
  std::vector<std::uint64_t> noted;
};

struct Watched {
  std::mutex mutex;
  /// By the address of their first byte.
  std::map<std::uintptr_t, Range> ranges;
  /// How many there are, read without the lock while there are none.
  std::atomic<std::size_t> count{0};
};

/// Never destroyed, so that storage freed late in the program's exit still finds it.
Watched& All() {
  static auto* watched = new Watched;
  return *watched;
}

}  // namespace

void HeldMemory::Watch(const void* begin, std::size_t stride, std::size_t count) {
  const auto first = reinterpret_cast<std::uintptr_t>(begin);
  // Made before the lock is taken: the words for every place, so that noting never allocates.
  Range range{first + stride * count, stride, std::vector<std::uint64_t>((count + 63) / 64, 0)};
  Watched& all = All();
  const std::lock_guard lock(all.mutex);
  all.ranges.insert_or_assign(first, std::move(range));
  all.count.store(all.ranges.size(), std::memory_order_release);
}

std::vector<std::uint64_t> HeldMemory::Unwatch(const void* begin) {
  Watched& all = All();
  const std::lock_guard lock(all.mutex);
  const auto found = all.ranges.find(reinterpret_cast<std::uintptr_t>(begin));
  if (found == all.ranges.end()) return {};
  std::vector<std::uint64_t> noted = std::move(found->second.noted);
  all.ranges.erase(found);
  all.count.store(all.ranges.size(), std::memory_order_release);
  return noted;
}

void HeldMemory::Note(const void* at) noexcept {
  Watched& all = All();
  if (all.count.load(std::memory_order_acquire) == 0) return;
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  const std::lock_guard lock(all.mutex);
  auto after = all.ranges.upper_bound(address);
  if (after == all.ranges.begin()) return;
  auto& [first, range] = *std::prev(after);
  if (address >= range.end) return;
  const std::size_t place = (address - first) / range.stride;
  range.noted[place / 64] |= std::uint64_t{1} << (place % 64);
}

}  // namespace morvaine
