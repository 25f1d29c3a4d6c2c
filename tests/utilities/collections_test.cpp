/*
 * Covers the list and map helpers, the search for free names and indices, and queries on
 * registered types. Reads tolerate bad positions and return a default, whereas most changes treat
 * them as the caller's error and throw before touching the list. Numbers make the resulting order
 * easy to see; Brush supplies the name and index interfaces and, with its two descendants, a small
 * family of types.
 */
#include "utilities/collections.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "utilities/type_queries.h"
#include "utilities/unique_names.h"

namespace morvaine::DeRader {
namespace {

using testing::ElementsAre;
using Numbers = std::vector<int>;

// Both values can be read and written through the interfaces, which is how the naming helpers can
// fill in a new element.
struct Brush : IGotName, IGotIndex {
  Brush() = default;
  Brush(std::string name, int index) : name(std::move(name)), index(index) {}

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string text) override { name = std::move(text); }
  int IndexForKRIN() const override { return index; }
  void SetIndexForKRIN(int value) override { index = value; }

  std::string name;
  int index = 0;
};
// Wide and Wider add nothing but depth: three generations are needed to tell a direct child from a
// remote one.
struct Wide : Brush {};
struct Wider : Wide {};

TEST(Collections, TolerantReadsGiveDefaults) {
  const Numbers list{4, 5, 6};
  EXPECT_EQ(TryGet(list, 2), 6);
  EXPECT_EQ(TryGet(list, 3), 0);
  EXPECT_EQ(TryGet(list, -1, 9), 9);
  EXPECT_EQ(TryGetObj(list, 3), nullptr);
  EXPECT_EQ(TryGetLast(Numbers{}), 0);
  EXPECT_EQ(TryGet(std::map<std::string, int>{{"a", 1}}, "b"), 0);

  std::set<int> drawn;
  // With even odds, the chance that 50 draws miss one of the three numbers is about five in a
  // billion.
  for (int i = 0; i < 50; ++i) drawn.insert(GetRandom(list));
  EXPECT_THAT(drawn, ElementsAre(4, 5, 6));
  EXPECT_EQ(GetRandom(Numbers{}), 0);
}

TEST(Collections, KnowsDefaults) {
  // A default Quat is the identity rotation, which is a real value; the four zeros are what counts
  // as default.
  EXPECT_TRUE(IsDefaultOrNull(Quat(0, 0, 0, 0)));
  EXPECT_FALSE(IsDefaultOrNull(Quat()));
  EXPECT_TRUE(IsDefaultOrNull(Color32{}));
  EXPECT_FALSE(IsDefaultOrNull(Vec3(0, 0, 1)));
  EXPECT_TRUE(IsDefaultOrNull(std::shared_ptr<Brush>()));
}

TEST(Collections, WritesGrowTheList) {
  std::vector<bool> flags{true};
  // Writing at 3 grows the list from one entry to four and fills the gap with false. The negative
  // index below is ignored.
  ForceSet(flags, 3, true);
  ForceSet(flags, -1, false);
  EXPECT_THAT(flags, ElementsAre(true, false, false, true));

  std::vector<std::shared_ptr<Brush>> brushes;
  InsertAfterAndInit(brushes, 1);
  ForceSetCount(brushes, 3);
  // InsertAfterAndInit and ForceSetCount fill new places with fresh objects, whereas ExpandBy
  // leaves them null.
  EXPECT_THAT(brushes, testing::AllOf(testing::SizeIs(3), testing::Each(testing::NotNull())));
  EXPECT_EQ(ExpandBy(brushes, 1).back(), nullptr);
  EXPECT_EQ(TryGetIndexOrAdd(brushes, brushes[1]), 1);
  // Null is answered with -1 and never added, while an unknown object is appended and its new
  // index returned.
  EXPECT_EQ(TryGetIndexOrAdd(brushes, nullptr), -1);
  EXPECT_EQ(TryGetIndexOrAdd(brushes, std::make_shared<Brush>()), 3);
}

TEST(Collections, RemovesAndReorders) {
  // Each case starts from 1, 2, 3, 4. Move takes the target as the index after removal, so moving
  // 0 to 2 gives 2, 3, 1, 4. Swap with one index trades places with the next element, and the span
  // form ignores an index past the end. SetMaximumLength drops from the front, keeping the newest
  // entries. Inserting after -1 means at the front.
  const struct {
    void (*change)(Numbers&);
    Numbers expected;
  } cases[] = {
      {[](Numbers& n) { Move(n, 0, 2); }, {2, 3, 1, 4}},
      {[](Numbers& n) { Move(n, 3, 1); }, {1, 4, 2, 3}},
      {[](Numbers& n) { EXPECT_EQ(MoveFirstToLast(n), 1); }, {2, 3, 4, 1}},
      {[](Numbers& n) { Swap(n, 2); }, {1, 2, 4, 3}},
      {[](Numbers& n) { Swap(std::span(n), 0, 4); }, {1, 2, 3, 4}},
      {[](Numbers& n) { EXPECT_THAT(RemoveLast(n, 2), ElementsAre(3, 4)); }, {1, 2}},
      {[](Numbers& n) { EXPECT_EQ(RemoveLast(n, 9).size(), 4u); }, {}},
      {[](Numbers& n) { SetMaximumLength(n, 2); }, {3, 4}},
      {[](Numbers& n) { EXPECT_FALSE(TryRemoveTill(n, 4)); }, {1, 2, 3, 4}},
      {[](Numbers& n) { EXPECT_TRUE(TryRemoveTill(n, 1)); }, {1}},
      {[](Numbers& n) { EXPECT_EQ(TryTake(n, 1), 2); }, {1, 3, 4}},
      {[](Numbers& n) { EXPECT_EQ(TryTake(n, 4), 0); }, {1, 2, 3, 4}},
      {[](Numbers& n) { InsertAfterAndInit(n, -1); }, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    Numbers numbers{1, 2, 3, 4};
    c.change(numbers);
    EXPECT_EQ(numbers, c.expected) << "case " << &c - cases;
  }
}

TEST(Collections, ACallersErrorThrowsAndChangesNothing) {
  Numbers list{1, 2};
  Numbers none;
  EXPECT_THROW(Move(list, 0, 2), std::out_of_range);
  // Index 1 is the last one here and has no neighbour to trade places with.
  EXPECT_THROW(Swap(list, 1), std::out_of_range);
  // A negative index throws, although one past the end merely gives a default in the table above.
  EXPECT_THROW(TryTake(list, -1), std::out_of_range);
  EXPECT_THROW(SetMaximumLength(list, -1), std::out_of_range);
  EXPECT_THROW(InsertAfterAndInit(list, 2), std::out_of_range);
  EXPECT_THROW(RemoveLast(none), std::out_of_range);
  EXPECT_THROW(MoveFirstToLast(none), std::out_of_range);
  EXPECT_THAT(list, ElementsAre(1, 2));
}

TEST(Collections, AKeyNeverMovesOntoAnother) {
  std::map<int, std::string> names{{1, "a"}, {2, "b"}};
  // Key 2 is taken, and moving "a" there would lose "b"; the next call fails because key 7 does
  // not exist.
  EXPECT_FALSE(TryChangeKey(names, 1, 2));
  EXPECT_FALSE(TryChangeKey(names, 7, 8));
  // The old key is passed as a reference into the map itself, so the helper must not rely on it
  // once the entry has been taken out.
  EXPECT_TRUE(TryChangeKey(names, names.begin()->first, 3));
  EXPECT_EQ(names, (std::map<int, std::string>{{2, "b"}, {3, "a"}}));
}

TEST(UniqueNames, NewElementsGetAFreeNameAndIndex) {
  std::vector<std::shared_ptr<Brush>> list{std::make_shared<Brush>("New Brush1", 3), nullptr,
                                           std::make_shared<Brush>("New Brush", 1)};
  // "New Brush" and "New Brush1" are taken, so the name gets a 2. The index is one above the
  // highest, 3 + 1 = 4. The null entry must not disturb the search.
  const auto added = BwUtils::AddWithUniqueNameAndIndex(list);
  EXPECT_EQ(added->name, "New Brush2");
  EXPECT_EQ(added->index, 4);

  // An empty name is replaced by the given one, but the index 9, which no other element uses, is
  // kept.
  BwUtils::AddWithUniqueNameAndIndex(list, std::make_shared<Brush>("", 9), "Own");
  EXPECT_EQ(list.back()->name, "Own");
  EXPECT_EQ(list.back()->index, 9);

  EXPECT_EQ(GetUniqueName("Atlas", std::vector<std::string>{"Atlas1", "Atlas"}), "Atlas2");
}

TEST(TypeQueries, FollowTheRegisteredFamily) {
  RegisterType<Brush>();
  RegisterType<Wide, Brush>();
  RegisterType<Wider, Wide>();
  const TypeInfo* const bases[] = {&TypeOf<Wide>(), &TypeOf<Brush>()};
  // The answer has one list for each base, in the order asked, with direct children only: Wider
  // does not appear under Brush.
  EXPECT_THAT(GetAllChildTypesOf(bases),
              ElementsAre(ElementsAre(&TypeOf<Wider>()), ElementsAre(&TypeOf<Wide>())));

  const std::vector<std::shared_ptr<Brush>> list{nullptr, std::make_shared<Wider>()};
  // The exact runtime type counts, so a Wider is not an instance of Wide here.
  EXPECT_TRUE(ContainsInstanceOfType(list, TypeOf<Wider>()));
  EXPECT_FALSE(ContainsInstanceOfType(list, TypeOf<Wide>()));

  SetClassAttribute(TypeOf<Brush>(), 7);
  // An attribute set on an ancestor is found only when the search is told to include inherited
  // ones, and only under the type it was stored with.
  EXPECT_EQ(TryGetClassAttribute<int>(TypeOf<Wider>()), nullptr);
  EXPECT_THAT(TryGetClassAttribute<int>(TypeOf<Wider>(), true), testing::Pointee(7));
  EXPECT_EQ(TryGetClassAttribute<float>(TypeOf<Brush>()), nullptr);
}

}  // namespace
}  // namespace morvaine::DeRader
