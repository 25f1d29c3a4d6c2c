#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace morvaine::PainterMesh {

/// Storage whose elements keep their address until the pool is gone. The mesh's lists, its
/// selection and the vertices' stale triangle lists all point into it, also at elements that
/// an edit has taken out of the lists, so nothing is freed before the mesh itself.
template <class T>
class StablePool {
 public:
  StablePool() = default;
  StablePool(const StablePool&) = delete;
  StablePool& operator=(const StablePool&) = delete;
  StablePool(StablePool&&) noexcept = default;
  StablePool& operator=(StablePool&&) noexcept = default;

  template <class... Args>
  T* Make(Args&&... args) {
    if (chunks_.empty() || chunks_.back().used == chunks_.back().capacity) Grow();
    Chunk& chunk = chunks_.back();
    T* made = new (chunk.Slot(chunk.used)) T(std::forward<Args>(args)...);
    ++chunk.used;
    ++count_;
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
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  struct Chunk {
    explicit Chunk(std::size_t size) : storage(new std::byte[size * sizeof(T)]), capacity(size) {}
    Chunk(Chunk&& other) noexcept
        : storage(std::move(other.storage)), capacity(other.capacity), used(other.used) {
      other.used = 0;
    }
    Chunk& operator=(Chunk&&) = delete;
    ~Chunk() {
      for (std::size_t i = 0; i < used; ++i) std::launder(reinterpret_cast<T*>(Slot(i)))->~T();
    }
    void* Slot(std::size_t i) { return storage.get() + i * sizeof(T); }

    std::unique_ptr<std::byte[]> storage;
    std::size_t capacity;
    std::size_t used = 0;
  };

  /// Blocks stay below the size that the allocator maps on its own, so that memory freed with one
  /// mesh serves the next rather than going back to the system and faulting in anew.
  static constexpr std::size_t kLargestChunk = std::max<std::size_t>(16, (192 << 10) / sizeof(T));

  void Grow() {
    const std::size_t size =
        chunks_.empty() ? 16 : std::min<std::size_t>(chunks_.back().capacity * 2, kLargestChunk);
    chunks_.emplace_back(size);
  }

  std::vector<Chunk> chunks_;
  std::size_t count_ = 0;
};

}  // namespace morvaine::PainterMesh
