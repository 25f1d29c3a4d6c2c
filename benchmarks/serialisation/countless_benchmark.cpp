// The sparse array against the two standard maps, for reads and writes of clustered and of
// scattered keys, in order and shuffled.

#include <algorithm>
#include <map>
#include <random>
#include <unordered_map>

#include "comparison.h"
#include "serialisation/countless/countless.h"

namespace morvaine::bench {
namespace {

constexpr int kClusters = 1000;
constexpr int kClusterSize = 1000;
constexpr int kClusterSpacing = 16'000;
constexpr int kScatteredKeys = 100'000;

/// A million keys in a thousand dense runs far apart, ascending.
std::vector<int> ClusteredKeys() {
  std::vector<int> keys;
  keys.reserve(kClusters * kClusterSize);
  for (int i = 0; i < kClusters * kClusterSize; ++i) {
    keys.push_back(i / kClusterSize * kClusterSpacing + i % kClusterSize);
  }
  return keys;
}

/// A hundred thousand keys spread over the whole range that the array takes, ascending.
std::vector<int> ScatteredKeys() {
  std::mt19937 random(2);
  std::uniform_int_distribution<int> key(0, CountlessBase::MaxIndex);
  std::vector<int> keys(kScatteredKeys);
  for (int& k : keys) k = key(random);
  std::ranges::sort(keys);
  keys.erase(std::ranges::unique(keys).begin(), keys.end());
  return keys;
}

std::vector<int> Shuffled(std::vector<int> keys) {
  std::ranges::shuffle(keys, std::mt19937(1));
  return keys;
}

struct OurArray {
  Countless<int> array;
  void Set(int key, int value) { array.Set(key, value); }
  int Get(int key) const { return array.Get(key); }
};

template <class Map>
struct StandardMap {
  Map map;
  void Set(int key, int value) { map[key] = value; }
  int Get(int key) const { return map.find(key)->second; }
};

using OrderedMap = StandardMap<std::map<int, int>>;
using HashMap = StandardMap<std::unordered_map<int, int>>;

/// Stores the keys in ascending order, then reads them in the order of `reads`.
template <class Store>
Measurement Reads(std::vector<int> (*keys)(), bool shuffled) {
  return TimeOf([=](benchmark::State& state) {
    const std::vector<int> stored = keys();
    Store store;
    for (std::size_t i = 0; i < stored.size(); ++i) store.Set(stored[i], static_cast<int>(i) + 1);
    const std::vector<int> reads = shuffled ? Shuffled(stored) : stored;
    for (auto _ : state) {
      std::int64_t sum = 0;
      for (const int key : reads) sum += store.Get(key);
      benchmark::DoNotOptimize(sum);
    }
  });
}

/// Fills an empty store with the keys, ascending or shuffled.
template <class Store>
Measurement Writes(std::vector<int> (*keys)(), bool shuffled) {
  return TimeOf([=](benchmark::State& state) {
    const std::vector<int> written = shuffled ? Shuffled(keys()) : keys();
    for (auto _ : state) {
      Store store;
      for (std::size_t i = 0; i < written.size(); ++i) {
        store.Set(written[i], static_cast<int>(i) + 1);
      }
      benchmark::DoNotOptimize(store);
    }
  });
}

Comparison Beside(std::string name, Measurement ours, Measurement theirs) {
  return Figure(std::move(name), "times the time", [=] { return ours() / theirs(); });
}

// Each graded line says ok when the array is ahead of the ordered map; clustered reads, what it
// is made for, must also come within 1.5 times the hash map.
const Comparison kGet = AtMost("countless_get", 1.5, Reads<OurArray>(ClusteredKeys, true),
                               Reads<HashMap>(ClusteredKeys, true));
const Comparison kGetMap =
    AtLeastAsFast("countless_get_map", 1, Reads<OurArray>(ClusteredKeys, true),
                  Reads<OrderedMap>(ClusteredKeys, true));
const Comparison kGetScattered =
    AtLeastAsFast("countless_get_scattered", 1, Reads<OurArray>(ScatteredKeys, true),
                  Reads<OrderedMap>(ScatteredKeys, true));
const Comparison kSet = AtLeastAsFast("countless_set", 1, Writes<OurArray>(ClusteredKeys, false),
                                      Writes<OrderedMap>(ClusteredKeys, false));
const Comparison kSetScattered =
    AtLeastAsFast("countless_set_scattered", 1, Writes<OurArray>(ScatteredKeys, true),
                  Writes<OrderedMap>(ScatteredKeys, true));

// Beside the hash map, for every pattern.
const Comparison kGetInOrderHash =
    Beside("countless_get_in_order_vs_hash", Reads<OurArray>(ClusteredKeys, false),
           Reads<HashMap>(ClusteredKeys, false));
const Comparison kGetScatteredHash =
    Beside("countless_get_scattered_vs_hash", Reads<OurArray>(ScatteredKeys, true),
           Reads<HashMap>(ScatteredKeys, true));
const Comparison kSetHash = Beside("countless_set_vs_hash", Writes<OurArray>(ClusteredKeys, false),
                                   Writes<HashMap>(ClusteredKeys, false));
const Comparison kSetShuffledHash =
    Beside("countless_set_shuffled_vs_hash", Writes<OurArray>(ClusteredKeys, true),
           Writes<HashMap>(ClusteredKeys, true));
const Comparison kSetScatteredHash =
    Beside("countless_set_scattered_vs_hash", Writes<OurArray>(ScatteredKeys, true),
           Writes<HashMap>(ScatteredKeys, true));

}  // namespace
}  // namespace morvaine::bench
