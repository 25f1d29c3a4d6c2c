#include "mesh/model/stable_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "mesh/model/editable_mesh.h"
#include "mesh/model/inline_list.h"
#include "mesh/model/out_of_line_list.h"

namespace morvaine::PainterMesh {
namespace {

/// An element that counts its destructions; its lists hold memory once they outgrow their room.
struct Counted {
  static inline std::set<int> destroyed;
  static inline bool chosen = false;

  int number = 0;
  InlineList<int, 2> inPlace;
  OutOfLineList<int> outOfLine;

  explicit Counted(int n) : number(n) {}
  ~Counted() { destroyed.insert(number); }
  bool HoldsNothing() const { return !chosen && inPlace.capacity() == 2 && !outOfLine.OnHeap(); }
  static bool AnyChosenToCopy() { return chosen; }
};

class StablePoolTest : public testing::Test {
 protected:
  void SetUp() override {
    Counted::destroyed.clear();
    Counted::chosen = false;
  }
};

// Each way for an element to come to hold memory, at places around the words of the pool's
// notes and across its chunks: exactly those elements are destroyed, also after `Adopt`.
TEST_F(StablePoolTest, DestroysExactlyTheElementsThatCameToHoldMemory) {
  const std::set<int> holding = {0, 5, 14, 15, 62, 63, 64, 65, 127, 128, 298, 499};
  {
    StablePool<Counted> pool;
    StablePool<Counted> other;
    std::vector<Counted*> made;
    for (int i = 0; i < 500; ++i) made.push_back((i < 250 ? pool : other).Make(i));
    for (const int i : holding) {
      switch (i % 4) {
        case 0:
          for (int v = 0; v < 3; ++v) made[i]->inPlace.push_back(v);
          break;
        case 1:
          made[i]->outOfLine.push_back(i);
          break;
        case 2: {
          InlineList<int, 2> grown = {1, 2, 3};
          made[i]->inPlace = std::move(grown);
          break;
        }
        default: {
          OutOfLineList<int> filled;
          filled.push_back(i);
          made[i]->outOfLine = std::move(filled);
          break;
        }
      }
    }
    pool.Adopt(other);
    EXPECT_EQ(pool.Count(), 500u);
  }
  EXPECT_EQ(Counted::destroyed, holding);
}

// While an object is chosen to be copied, any element may be it: all are destroyed.
TEST_F(StablePoolTest, DestroysEveryElementWhileAnObjectIsChosenToCopy) {
  {
    StablePool<Counted> pool;
    for (int i = 0; i < 40; ++i) pool.Make(i);
    Counted::chosen = true;
  }
  EXPECT_EQ(Counted::destroyed.size(), 40u);
}

// What the mesh's elements hold through their bases goes with the mesh: an inspector token
// expires, and kept records and a taken lock are released (which the sanitizers' leak check sees).
TEST_F(StablePoolTest, ElementsOfAMeshReleaseWhatTheirBasesHold) {
  std::weak_ptr<const void> token;
  {
    EditableMesh mesh;
    MeshPoint* point = nullptr;
    for (int i = 0; i < 100; ++i) point = mesh.NewPoint(Vec3(static_cast<float>(i)));
    token = point->InspectorToken();
    mesh.NewTriangle()->UnrecognizedStd();
    { const auto held = mesh.NewPoint()->GetLoopLock().Lock(); }
    EXPECT_FALSE(token.expired());
  }
  EXPECT_TRUE(token.expired());
}

// Blocks are cut from shared regions, and a region goes back to the system only once every block
// cut from it is back: a block still held keeps its region, and its bytes, through any number
// of blocks given back past the bound; every block taken is apart from every other held.
TEST(PoolBlocks, ARegionGoesOnlyWithAllItsBlocks) {
  void* held = PoolBlocks::Take();
  std::memset(held, 0x5A, PoolBlocks::kBytes);
  std::vector<void*> taken;
  for (std::size_t i = 0; i < PoolBlocks::kKept + 3 * PoolBlocks::kPerRegion; ++i)
    taken.push_back(PoolBlocks::Take());
  std::set<std::uintptr_t> starts{reinterpret_cast<std::uintptr_t>(held)};
  for (void* block : taken) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    ASSERT_EQ(start % PoolBlocks::kLine, 0u);
    // No block overlaps one taken before it.
    const auto next = starts.lower_bound(start);
    ASSERT_TRUE(next == starts.end() || *next >= start + PoolBlocks::kBytes);
    ASSERT_TRUE(next == starts.begin() || *std::prev(next) + PoolBlocks::kBytes <= start);
    starts.insert(start);
    std::memset(block, 0x33, PoolBlocks::kBytes);
  }
  for (void* block : taken) PoolBlocks::Give(block);
  const auto* bytes = static_cast<const unsigned char*>(held);
  for (std::size_t i = 0; i < PoolBlocks::kBytes; i += 4096) ASSERT_EQ(bytes[i], 0x5A) << i;
  // Taken again, the kept blocks are ones given back, never the one still held.
  for (std::size_t i = 0; i < 2 * PoolBlocks::kPerRegion; ++i) {
    void* again = PoolBlocks::Take();
    EXPECT_NE(again, held);
    taken[i] = again;
  }
  for (std::size_t i = 0; i < 2 * PoolBlocks::kPerRegion; ++i) PoolBlocks::Give(taken[i]);
  PoolBlocks::Give(held);
}

}  // namespace
}  // namespace morvaine::PainterMesh
