#include <algorithm>
#include <map>
#include <random>

#include "comparison.h"
#include "serialisation/countless/countless.h"

namespace morvaine::bench {
namespace {

constexpr int kClusters = 1000;
constexpr int kClusterSize = 1000;
constexpr int kClusterSpacing = 16'000;

/// Stores a million keys in ascending order and reads them in a shuffled one.
template <class Array, class Store, class Read>
Measurement ShuffledReads(Store store, Read read) {
  return TimeOf([=](benchmark::State& state) {
    Array array;
    std::vector<int> keys;
    for (int i = 0; i < kClusters * kClusterSize; ++i) {
      store(array, keys.emplace_back(i / kClusterSize * kClusterSpacing + i % kClusterSize), i + 1);
    }
    std::ranges::shuffle(keys, std::mt19937(1));
    for (auto _ : state) {
      std::int64_t sum = 0;
      for (const int key : keys) sum += read(array, key);
      benchmark::DoNotOptimize(sum);
    }
  });
}

const Comparison kGet = AtLeastAsFast(
    "countless_get", 4,
    ShuffledReads<Countless<int>>([](auto& array, int key, int value) { array.Set(key, value); },
                                  [](const auto& array, int key) { return array.Get(key); }),
    ShuffledReads<std::map<int, int>>([](auto& map, int key, int value) { map[key] = value; },
                                      [](const auto& map, int key) { return map.at(key); }));

}  // namespace
}  // namespace morvaine::bench
