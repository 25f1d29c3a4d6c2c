#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "utilities/held_memory.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace morvaine::PainterMesh {

/// The blocks of the largest size, shared by the pools of every mesh. A pool that is gone leaves
/// its blocks here, up to a bound, for the next one to take. Otherwise the allocator hands the
/// memory of a large mesh back to the system as soon as it is freed, and the next mesh (an undo
/// step, a preview, the same mesh made again) faults it in anew, page by page, at several times
/// the cost of filling it; a small mesh, whose memory the allocator keeps, would not.
///
/// The blocks are cut from regions of the size of a large page, which the system is asked to
/// back with large pages where it can: a build walks every element of a large mesh, tens of
/// megabytes, and with small pages nearly every element it reads also misses the processor's
/// table of pages. A region goes back to the system once all its blocks are back here and more
/// are kept than the bound.
class PoolBlocks {
 public:
  static constexpr std::size_t kBytes = std::size_t{192} << 10;
  /// Blocks and elements start on a cache line.
  static constexpr std::size_t kLine = 64;
  /// What is kept at most: the blocks of one mesh of some 100,000 triangles.
  static constexpr std::size_t kKept = (std::size_t{64} << 20) / kBytes;
  /// The regions that the blocks are cut from, each on a boundary of its size.
  static constexpr std::size_t kRegionBytes = std::size_t{2} << 20;
  static constexpr std::size_t kPerRegion = kRegionBytes / kBytes;

  static void* Take() {
    Store& store = Kept();
    const std::lock_guard lock(store.mutex);
    if (!store.blocks.empty()) {
      void* block = store.blocks.back();
      store.blocks.pop_back();
      --store.regions[RegionOf(block)];
      return block;
    }
    if (!store.current || store.cut == kPerRegion) {
      store.current =
          static_cast<std::byte*>(::operator new (kRegionBytes, std::align_val_t{kRegionBytes}));
#ifdef MADV_HUGEPAGE
      // Only advice: the region works the same with small pages.
      madvise(store.current, kRegionBytes, MADV_HUGEPAGE);
#endif
      store.regions[store.current] = 0;
      store.cut = 0;
    }
    return store.current + kBytes * store.cut++;
  }

  static void Give(void* block) {
    Store& store = Kept();
    const std::lock_guard lock(store.mutex);
    store.blocks.push_back(block);
    std::byte* const region = RegionOf(block);
    const std::size_t back = ++store.regions[region];
    const std::size_t cut = region == store.current ? store.cut : kPerRegion;
    if (store.blocks.size() <= kKept || back < cut) return;
    std::erase_if(store.blocks, [region](void* kept) { return RegionOf(kept) == region; });
    store.regions.erase(region);
    if (region == store.current) store.current = nullptr;
    ::operator delete (region, std::align_val_t{kRegionBytes});
  }

 private:
  struct Store {
    std::mutex mutex;
    std::vector<void*> blocks;
    /// By region, how many of its blocks are kept here.
    std::map<std::byte*, std::size_t> regions;
    /// The region that blocks are being cut from, and how many have been.
    std::byte* current = nullptr;
    std::size_t cut = 0;
  };
  static std::byte* RegionOf(void* block) {
    return reinterpret_cast<std::byte*>(reinterpret_cast<std::uintptr_t>(block) &
                                        ~(kRegionBytes - 1));
  }
  /// Never destroyed, so that a pool freed late in the program's exit still finds it.
  static Store& Kept() {
    static Store* store = new Store;
    return *store;
  }
};

/// Storage whose elements keep their address until the pool is gone. The mesh's lists, its
/// selection and the vertices' stale triangle lists all point into it, also at elements that
/// an edit has taken out of the lists, so nothing is freed before the mesh itself.
///
/// Each element starts on a cache line, so that the members that a walk over many of them reads
/// lie in the same lines of every element (see the order of the elements' members).
///
/// An element that tells whether destroying it would release anything (`HoldsNothing`), and what
/// that depends on besides what it notes in `HeldMemory` (`AnyChosenToCopy`), is destroyed only
/// when it does; and the pool looks only at the elements that noted something. A mesh whose
/// elements hold nothing is then freed without reading them.
template <class T>
class StablePool {
 public:
  StablePool() = default;
  StablePool(const StablePool&) = delete;
  StablePool& operator=(const StablePool&) = delete;
  StablePool(StablePool&&) noexcept = default;
  StablePool& operator=(StablePool&&) noexcept = default;
  /// The chunks go last made first, as the elements of each do.
  ~StablePool() {
    while (!chunks_.empty()) chunks_.pop_back();
  }

  template <class... Args>
  T* Make(Args&&... args) {
    if (chunks_.empty() || chunks_.back().used == chunks_.back().capacity) Grow();
    Chunk& chunk = chunks_.back();
    T* made = nullptr;
    if constexpr (sizeof...(Args) == 0) {
      // Default-initialised: the members' own initialisers hold, without zeroing the whole
      // element first as `T()` would for a defaulted constructor.
      made = new (chunk.Slot(chunk.used)) T;
    } else {
      made = new (chunk.Slot(chunk.used)) T(std::forward<Args>(args)...);
    }
    ++chunk.used;
    ++count_;
    // The element some places ahead is asked for, to be written, while this one is filled: the
    // memory of a large mesh is no longer in the cache, and its lines would otherwise arrive one
    // at a time as the stores reach them.
    if (chunk.used + kAhead < chunk.capacity) FetchToWrite(chunk.Slot(chunk.used + kAhead));
    return made;
  }

  /// Makes room for `count` more elements, in blocks of the largest size.
  void Reserve(std::size_t count) {
    if (count == 0) return;
    if (!chunks_.empty() && chunks_.back().capacity - chunks_.back().used >= count) return;
    chunks_.emplace_back(std::min(count, kLargestChunk));
  }

  /// Takes over every element of `other`, which is left empty.
  void Adopt(StablePool& other) {
    for (Chunk& chunk : other.chunks_) chunks_.push_back(std::move(chunk));
    count_ += other.count_;
    other.chunks_.clear();
    other.count_ = 0;
  }

  /// Every element ever made, live or taken out of the mesh's lists.
  std::size_t Count() const { return count_; }

  template <class Action>
  void ForEach(Action&& action) {
    for (Chunk& chunk : chunks_) {
      for (std::size_t i = 0; i < chunk.used; ++i)
        action(*std::launder(reinterpret_cast<T*>(chunk.Slot(i))));
    }
  }

 private:
  static_assert(alignof(T) <= PoolBlocks::kLine);
  /// The room of one element: its size, up to a whole number of cache lines.
  static constexpr std::size_t kStride =
      (sizeof(T) + PoolBlocks::kLine - 1) / PoolBlocks::kLine * PoolBlocks::kLine;

  static constexpr bool kWatched = requires(const T& element) {
    { element.HoldsNothing() } -> std::same_as<bool>;
    { T::AnyChosenToCopy() } -> std::same_as<bool>;
  };

  static constexpr std::size_t kAhead = 8;
  static void FetchToWrite(const void* element) {
    const auto* bytes = static_cast<const char*>(element);
    for (std::size_t line = 0; line < sizeof(T); line += 64) __builtin_prefetch(bytes + line, 1);
  }
  /// The elements of one shared block.
  static constexpr std::size_t kLargestChunk = PoolBlocks::kBytes / kStride;
  static_assert(kLargestChunk >= 16);

  struct Chunk {
    explicit Chunk(std::size_t size)
        : storage(size == kLargestChunk
                      ? PoolBlocks::Take()
                      : ::operator new (size* kStride, std::align_val_t{PoolBlocks::kLine})),
          capacity(size) {
      if constexpr (kWatched) {
        try {
          HeldMemory::Watch(storage, kStride, capacity);
        } catch (...) {
          Free();
          throw;
        }
      }
    }
    Chunk(Chunk&& other) noexcept
        : storage(std::exchange(other.storage, nullptr)),
          capacity(other.capacity),
          used(std::exchange(other.used, 0)) {}
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;
    Chunk& operator=(Chunk&&) = delete;
    ~Chunk() {
      if (!storage) return;
      if constexpr (kWatched) {
        const std::vector<std::uint64_t> noted = HeldMemory::Unwatch(storage);
        if (!T::AnyChosenToCopy()) {
          DestroyNoted(noted);
          Free();
          return;
        }
      }
      // Last made first: those are the elements still in the cache.
      for (std::size_t i = used; i-- > 0;) {
        if (i >= kAhead) FetchToWrite(Slot(i - kAhead));
        T* element = std::launder(reinterpret_cast<T*>(Slot(i)));
        // An element whose destructor would release nothing is left as it is: its memory goes
        // with the block, and nothing depends on what else its destructor does.
        if constexpr (requires { element->HoldsNothing(); }) {
          if (element->HoldsNothing()) continue;
        }
        element->~T();
      }
      Free();
    }
    /// The elements whose places were noted, last made first; an element noted nowhere holds
    /// nothing.
    void DestroyNoted(const std::vector<std::uint64_t>& noted) {
#ifdef __SANITIZE_ADDRESS__
      // What was noted is checked where every fault is looked for.
      for (std::size_t i = 0; i < used; ++i) {
        const bool isNoted = i / 64 < noted.size() && (noted[i / 64] >> (i % 64) & 1);
        assert(isNoted || std::launder(reinterpret_cast<T*>(Slot(i)))->HoldsNothing());
      }
#endif
      for (std::size_t word = std::min(noted.size(), (used + 63) / 64); word-- > 0;) {
        for (std::uint64_t bits = noted[word]; bits != 0;) {
          const int top = 63 - std::countl_zero(bits);
          bits &= ~(std::uint64_t{1} << top);
          const std::size_t i = word * 64 + static_cast<std::size_t>(top);
          if (i >= used) continue;
          T* element = std::launder(reinterpret_cast<T*>(Slot(i)));
          if (!element->HoldsNothing()) element->~T();
        }
      }
    }
    void Free() {
      if (capacity == kLargestChunk) {
        PoolBlocks::Give(storage);
      } else {
        ::operator delete (storage, std::align_val_t{PoolBlocks::kLine});
      }
    }
    void* Slot(std::size_t i) { return static_cast<std::byte*>(storage) + i * kStride; }

    void* storage;
    std::size_t capacity;
    std::size_t used = 0;
  };

  void Grow() {
    const std::size_t size =
        chunks_.empty() ? 16 : std::min<std::size_t>(chunks_.back().capacity * 2, kLargestChunk);
    chunks_.emplace_back(size);
  }

  std::vector<Chunk> chunks_;
  std::size_t count_ = 0;
};

}  // namespace morvaine::PainterMesh
