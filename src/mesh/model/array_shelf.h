#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace morvaine::PainterMesh {

/// Scratch arrays of one thread, kept for their room between builds. The mesh editor rebuilds a
/// large mesh every few frames, and a fresh array of that size is mapped anew, with a page fault
/// for every 4 KiB written. Only scratch comes back here, and the arrays that a mesh handed over
/// when it was cleared for a rebuild: never an array that a mesh still keeps.
template <class T>
class ArrayShelf {
 public:
  /// An empty array with the room of a kept one: the smallest that holds `count`, else the
  /// largest; a new one when none is kept.
  static std::vector<T> Take(std::size_t count) {
    std::vector<std::vector<T>>& kept = Kept();
    if (kept.empty()) return {};
    auto chosen = kept.end();
    auto largest = kept.begin();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
      if (it->capacity() > largest->capacity()) largest = it;
      if (it->capacity() >= count && (chosen == kept.end() || it->capacity() < chosen->capacity()))
        chosen = it;
    }
    if (chosen == kept.end()) chosen = largest;
    std::vector<T> array = std::move(*chosen);
    kept.erase(chosen);
    return array;
  }

  /// Empties the array and keeps it; when the shelf is full, the smallest kept one goes.
  static void GiveBack(std::vector<T>& array) {
    if (array.capacity() == 0) return;
    array.clear();
    std::vector<std::vector<T>>& kept = Kept();
    if (kept.size() < kRoom) {
      kept.push_back(std::move(array));
    } else {
      const auto smallest =
          std::ranges::min_element(kept, {}, [](const std::vector<T>& a) { return a.capacity(); });
      if (smallest->capacity() < array.capacity()) *smallest = std::move(array);
    }
    array = std::vector<T>();
  }

 private:
  static constexpr std::size_t kRoom = 16;

  static std::vector<std::vector<T>>& Kept() {
    thread_local std::vector<std::vector<T>> kept;
    return kept;
  }
};

}  // namespace morvaine::PainterMesh
