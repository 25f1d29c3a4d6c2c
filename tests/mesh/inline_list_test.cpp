#include "mesh/model/inline_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace morvaine::PainterMesh {
namespace {

using List = InlineList<int, 3>;

void ExpectSame(const List& list, const std::vector<int>& expected, int step) {
  ASSERT_EQ(std::vector<int>(list.begin(), list.end()), expected) << "after step " << step;
  ASSERT_GE(list.capacity(), list.size());
}

// A seeded run of every change, in place and on the heap, against a vector doing the same.
TEST(InlineList, ChangesAsAVectorDoesInPlaceAndOnTheHeap) {
  std::mt19937 random(7);
  List list;
  std::vector<int> expected;
  for (int step = 0; step < 4000; ++step) {
    const int value = static_cast<int>(random() % 10);
    switch (random() % 9) {
      case 0:
      case 1:
      case 2:
        list.push_back(value);
        expected.push_back(value);
        break;
      case 3:
        if (!expected.empty()) {
          const std::size_t at = random() % expected.size();
          list.erase(list.begin() + at);
          expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        }
        break;
      case 4: {
        const std::size_t at = expected.empty() ? 0 : random() % expected.size();
        const int inserted[] = {value, value + 1};
        list.insert(list.begin() + at, inserted, inserted + 2);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), inserted, inserted + 2);
        break;
      }
      case 5:
        EXPECT_EQ(erase(list, value), std::erase(expected, value));
        break;
      case 6: {
        // Copies and moves, from and to either storage.
        List copy = list;
        list = List();
        list = std::move(copy);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): left empty
        break;
      }
      case 7:
        if (random() % 8 == 0) {
          list.clear();
          expected.clear();
        }
        break;
      case 8:
        // A value of the list itself, pushed while the list must grow.
        if (!expected.empty()) {
          list.push_back(list.front());
          expected.push_back(expected.front());
        }
        break;
    }
    ExpectSame(list, expected, step);
  }
  list.reserve(100);
  EXPECT_GE(list.capacity(), 100u);
  ExpectSame(list, expected, -1);
  EXPECT_THROW(list.at(list.size()), std::out_of_range);
}

}  // namespace
}  // namespace morvaine::PainterMesh
