#include "mesh/model/inline_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/math/vector.h"

namespace morvaine::PainterMesh {
namespace {

/// A value with a copy of its own, so that the list may not copy it as bytes.
struct Copied {
  int value = 0;
  explicit Copied(int value) : value(value) {}
  Copied(const Copied& other) : value(other.value) {}
  Copied& operator=(const Copied& other) {
    value = other.value;
    return *this;
  }
  bool operator==(const Copied& other) const { return value == other.value; }
};

/// Values copied as bytes, values of the maths library and values that copy themselves.
template <class T>
class InlineListOf : public testing::Test {
 public:
  using List = InlineList<T, 3>;
  static T Of(int value) {
    if constexpr (std::is_same_v<T, int>) {
      return value;
    } else if constexpr (std::is_same_v<T, Copied>) {
      return Copied(value);
    } else {
      return T(static_cast<float>(value), static_cast<float>(-value));
    }
  }
  static void ExpectSame(const List& list, const std::vector<T>& expected, int step) {
    ASSERT_EQ(std::vector<T>(list.begin(), list.end()), expected) << "after step " << step;
    ASSERT_GE(list.capacity(), list.size());
  }
};
static_assert(!std::is_trivially_copyable_v<Copied>);
using Values = testing::Types<int, Vec2, Copied>;
TYPED_TEST_SUITE(InlineListOf, Values);

// A seeded run of every change, in place and on the heap, against a vector doing the same.
TYPED_TEST(InlineListOf, ChangesAsAVectorDoesInPlaceAndOnTheHeap) {
  using List = typename TestFixture::List;
  std::mt19937 random(7);
  List list;
  std::vector<TypeParam> expected;
  for (int step = 0; step < 4000; ++step) {
    const int number = static_cast<int>(random() % 10);
    const TypeParam value = TestFixture::Of(number);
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
        const TypeParam inserted[] = {value, TestFixture::Of(number + 1)};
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
    TestFixture::ExpectSame(list, expected, step);
  }
  list.reserve(100);
  EXPECT_GE(list.capacity(), 100u);
  TestFixture::ExpectSame(list, expected, -1);
  EXPECT_THROW(list.at(list.size()), std::out_of_range);
}

}  // namespace
}  // namespace morvaine::PainterMesh
