/*
 * Tests which values TryAdd lets into a list, for plain numbers, scene components and polymorphic
 * classes. It returns the list, so a refusal shows as unchanged contents.
 */
#include "serialisation/list_admission.h"

#include <gmock/gmock.h>

#include "serialisation/cfg/cfg.h"

namespace morvaine {
namespace {

using DeRader::TryAdd;
using testing::ElementsAre;

struct Lamp : Component {};

struct Circle;
// DerivedList names Circle alone, so a Square is a Shape that such a list does not take.
struct Shape {
  using DerivedList = DerivedListAttribute<Circle>;
  virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

struct Tool : IGotClassTag {
  CfgEncoder Encode() override { return {}; }
  using IGotClassTag::Decode;
  bool Decode(std::string_view, std::string_view) override { return false; }
};
struct Drill : Tool {};
struct Saw : Tool {};

TEST(ListAdmission, RefusesDefaultsAndRepeats) {
  std::vector<int> numbers;
  // 0 is refused as the default value and the second 5 as a repeat. Passing false below admits
  // repeats, and the string is refused because it is no int, which leaves 5, 5.
  for (const int number : {0, 5, 5}) TryAdd(numbers, number);
  TryAdd(numbers, 5, false);
  TryAdd(numbers, std::string("6"));
  EXPECT_THAT(numbers, ElementsAre(5, 5));
}

TEST(ListAdmission, ASceneObjectStandsForItsComponent) {
  SceneObject& mast = SceneObject::Create("Mast");
  std::vector<Ref<Lamp>> lamps;
  EXPECT_TRUE(TryAdd(lamps, &mast).empty());

  const Ref<Lamp> lamp = mast.Add<Lamp>();
  EXPECT_THAT(TryAdd(lamps, &mast), ElementsAre(lamp));
  DestroyNow(mast);
  // Repeats are allowed here, so what keeps the lamp out is that it was destroyed along with its
  // object.
  EXPECT_THAT(TryAdd(lamps, lamp, false), ElementsAre(lamp));
}

TEST(ListAdmission, AdmitsOnlyClassesThatTheListCanStore) {
  std::vector<std::shared_ptr<Shape>> shapes;
  const std::shared_ptr<Shape> circle = std::make_shared<Circle>();
  TryAdd(shapes, std::make_shared<Square>());
  TryAdd(shapes, std::shared_ptr<Circle>());
  EXPECT_THAT(TryAdd(shapes, circle), ElementsAre(circle));

  // Only Drill gets a tag. Saw derives from Tool as well but is unregistered, so the list refuses
  // it.
  RegisterType<Drill, Tool>({.tag = "drill"});
  std::vector<std::shared_ptr<Tool>> tools;
  EXPECT_TRUE(TryAdd(tools, std::make_shared<Saw>()).empty());
  EXPECT_EQ(TryAdd(tools, std::make_shared<Drill>()).size(), 1u);
}

}  // namespace
}  // namespace morvaine
