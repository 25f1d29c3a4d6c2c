#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_animation.h"
#include "fish.h"
#include "support/inspector_driver.h"

namespace morvaine::test {
namespace {

TEST(NestedInspection, StopsAnObjectThatNestsItself) {
  struct Mirror final : IKRIN {
    bool Inspect() override {
      krin::nl("Mirror");
      return krin::Nested_Inspect(this);
    }
  } mirror;
  InspectorDriver ui([&] {
    krin::Nested_Inspect(mirror);
    return krin::inspectionChain().empty();
  });
  EXPECT_EQ(ui.Count("Mirror"), 4);
  EXPECT_EQ(ui.Count("3rd recursion"), 1);
  EXPECT_TRUE(ui.Draw());
}

TEST(NestedInspection, ReportsAnEarlierChangeOfThePass) {
  Fish fish;
  InspectorDriver ui([&] {
    krin::Click("Earlier");
    return krin::Nested_Inspect(fish);
  });
  EXPECT_FALSE(ui.Draw());
  EXPECT_TRUE(ui.Click("Earlier"));
}

TEST(NestedInspection, ObjectsOwnRowEntersItAndLosingItLeaves) {
  struct Eel final : Fish, IKRIN_ListInspect {
    bool InspectInList(IInspectedList&, int ind, int& edited) override {
      if (krin::Click("Open")) edited = ind;
      return false;
    }
  };
  auto eel = std::make_shared<Eel>();
  int section = -1;
  InspectorDriver ui([&] { return krin::enter_Inspect_AsList(eel, section, 2, "Back"); });
  ui.Click("Open");
  EXPECT_TRUE(ui.Type("Weight", "3"));
  ui.Click("Back");
  EXPECT_EQ(section, -1);

  ui.Click("Open");
  eel = nullptr;
  ui.Draw();
  EXPECT_EQ(section, -1);
}

TEST(NestedInspection, EngineObjectIsRenamedOnEnter) {
  SceneObject& reef = SceneObject::Create("Reef");
  InspectorDriver ui([&] { return krin::Try_NameInspect(reef, "Name"); });
  EXPECT_FALSE(ui.TypeWithoutEnter("Name", "Wr"));
  EXPECT_TRUE(ui.Type("Name", "Wreck"));
  EXPECT_EQ(reef.Name(), "Wreck");
}

TEST(NestedInspection, ComponentWithoutAnInspectorShowsTheFirstOneOfItsObject) {
  struct Hull : Component {};
  struct Gauge : Component, IKRIN {
    bool Inspect() override { return krin::edit("Depth", depth); }
    int depth = 0;
  };
  SceneObject& boat = SceneObject::Create("Boat");
  Hull* hull = &boat.Add<Hull>();
  const Gauge& gauge = boat.Add<Gauge>();
  InspectorDriver ui([&] { return krin::Try_Nested_Inspect(hull); });
  EXPECT_TRUE(ui.Type("Depth", "30"));
  EXPECT_EQ(gauge.depth, 30);

  DestroyNow(boat);
  hull = nullptr;
  EXPECT_EQ(ui.Text(), "");
}

TEST(Summaries, CountOfAnObjectEndsTheLabel) {
  struct Net final : IGotCount {
    int CountForInspector() const override { return count; }
    int count = 0;
  } net;
  EXPECT_EQ(krin::AddCount("Net", nullptr), "Net null");
  for (const auto& [count, label] : {std::pair{0, "Net "}, {1, "Net |"}, {3, "Net [3]"}}) {
    net.count = count;
    EXPECT_EQ(krin::AddCount("Net", &net), label);
  }
}

TEST(Summaries, CountAndComplainOfAList) {
  EXPECT_EQ(krin::AddCount("Fish", MakeShoal(0)), "NO Fish");
  EXPECT_EQ(krin::AddCount("Fish", MakeShoal(1)), "Fish: f0");
  EXPECT_EQ(krin::AddCount("Fish", MakeShoal(1), true), "Fish [1]");

  Shoal fish = MakeShoal(3);
  fish[1] = nullptr;
  EXPECT_EQ(krin::NeedsAttention(fish, "shoal", true), "");
  EXPECT_EQ(krin::NeedsAttention(fish, "shoal"), "1 element in shoal is NULL");
  fish[2]->complaint = "Hungry";
  EXPECT_EQ(krin::NeedsAttention(fish, "shoal", true), " Hungry on 2:f2");
  EXPECT_EQ(krin::LastNeedAttentionIndex, 2);
}

TEST(SkeletonInspector, PlaysTheChosenAnimationOnceAndReportsNoChange) {
  auto& fish = SceneObject::Create("Fish").Add<SkeletonAnimation>();
  InspectorDriver ui([&] { return krin::InspectSkeleton(fish); });
  EXPECT_TRUE(ui.Shows("NO STATE"));

  fish.SetData(SkeletonData::Parse(
      "fish", R"({"bones": [{"name": "root"}], "animations": {"swim": {"duration": 1}}})"));
  fish.SetEnabled(false);
  EXPECT_FALSE(ui.Choose("Anim", "swim"));
  EXPECT_TRUE(fish.IsEnabled());
  EXPECT_TRUE(ui.Shows("swim"));
  EXPECT_FALSE(fish.GetSkeleton()->Current()->loops);
}

}  // namespace
}  // namespace morvaine::test
