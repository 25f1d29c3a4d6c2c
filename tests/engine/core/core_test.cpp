/*
 * Covers small core utilities that do not depend on each other: random ranges, clocks, tasks,
 * UTF-8, the type registry and enum names. Most tests go through edge values, such as empty
 * ranges, malformed bytes or unknown names.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/utf8.h"

namespace morvaine {
namespace {

using testing::ElementsAre;

TEST(Random, IntegerRangesExcludeTheSecondBound) {
  const struct {
    int32_t a, b;
    std::set<int32_t> drawn;
  } cases[] = {{2, 5, {2, 3, 4}},
               {3, 3, {3}},
               {-2, -5, {-2, -3, -4}},
               {INT32_MAX, INT32_MAX - 1, {INT32_MAX}}};
  for (const auto& c : cases) {
    std::set<int32_t> drawn;
    // With at most three possible values, 200 draws practically cannot miss one.
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(c.a, c.b));
    EXPECT_EQ(drawn, c.drawn) << c.a << " to " << c.b;
  }
}

TEST(Time, ScaleAndStallsAffectOnlyTheScaledClock) {
  using namespace std::chrono;
  Time::SetReal(0);
  WallClock::Set(local_days(2024y / March / 3) + 14h);
  Time::SetScale(3);
  Time::BeginFrame(90);
  // A frame of 90 s at scale 3 would give 270, but the scaled step is held to 1. The unscaled and
  // wall clocks take the full 90 s, hence 14:01:30.
  EXPECT_FLOAT_EQ(Time::Delta(), 1);
  EXPECT_EQ(Time::UnscaledNow(), 90);
  EXPECT_EQ(WallClock::Format(WallClock::Now(), "%F %T"), "2024-03-03 14:01:30");
}

TEST(Task, KeepsTheExceptionOfItsWork) {
  int result = 0;
  const Task good = Task::Run([&] { result = 7; });
  const Task bad = Task::Run([] { throw std::runtime_error("no"); });
  // Polling alone must be enough to make the write to result visible here. Wait, used for the
  // other task, returns normally although the work threw.
  while (!good.IsCompleted()) {
  }
  bad.Wait();
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(good.Error());
  EXPECT_TRUE(bad.Error());
}

TEST(Utf8, MalformedBytesAreSkippedOneByOne) {
  const struct {
    std::string_view text;
    size_t units;
  } cases[] = {{"aé€", 3}, {"🐙", 2}, {"\xF0\x9F\x90", 3}, {"\xC0\x80", 2}, {"\xED\xA0\x80", 3}};
  for (const auto& c : cases) EXPECT_EQ(Utf8::Utf16Length(c.text), c.units) << c.text;
  std::string text;
  // The array includes its terminating zero, which is appended too, so the comparison below goes
  // through c_str and stops there.
  for (const char32_t character : U"aé€🐙") Utf8::Append(text, character);
  EXPECT_STREQ(text.c_str(), "aé€🐙");
}

struct Tool {
  virtual ~Tool() = default;
  int weight = 3;
};
struct Sharp {
  virtual ~Sharp() = default;
};
// Tool is the second base, so a Tool pointer to a Saw differs from the address of the Saw.
// Creation must adjust it, and reading weight shows whether it did.
struct Saw : Sharp, Tool {};
struct Hammer : Tool {};

TEST(TypeRegistry, CreatesThroughAnyRegisteredBaseInTheOrderOfRegistration) {
  RegisterType<Saw, Tool>({.tag = "saw"});
  RegisterType<Hammer, Tool>();
  // A repeated registration adds no second entry and does not change the order.
  RegisterType<Saw, Tool>({.tag = "saw"});
  EXPECT_THAT(TypeOf<Tool>().DerivedTypes(), ElementsAre(&TypeOf<Saw>(), &TypeOf<Hammer>()));

  const std::shared_ptr<Tool> saw = TypeOf<Saw>().Create<Tool>();
  EXPECT_EQ(saw->weight, 3);
  EXPECT_EQ(TypeOf(*saw).Tagged().displayName, "saw");
  EXPECT_TRUE(As<Sharp>(saw.get()));
  EXPECT_FALSE(TypeOf<Saw>().Create<Hammer>());
  EXPECT_EQ((TypeOf<std::pair<Saw, Hammer>>().Name()), "pair<Saw, Hammer>");
}

enum class Tide { Low = -1, High = 4 };
MORVAINE_ENUM_NAMES(Tide, Low, High);

TEST(EnumNames, GoBothWaysAndFallBackToTheNumber) {
  EXPECT_EQ(EnumName(Tide::High), "High");
  // A value without a name gives its number. Parsing is case-sensitive and returns nothing for an
  // unknown name.
  EXPECT_EQ(EnumName(static_cast<Tide>(2)), "2");
  EXPECT_EQ(ParseEnum<Tide>("Low"), Tide::Low);
  EXPECT_FALSE(ParseEnum<Tide>("low"));
}

}  // namespace
}  // namespace morvaine
