#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/platform/resources.h"
#include "inspector_gui/krin.h"
#include "support/inspector_driver.h"

namespace morvaine {
namespace {

using test::InspectorDriver;

TEST(KrinSections, OnlyOneAnonymousFoldoutIsOpen) {
  InspectorDriver ui([] {
    krin::foldout("A");
    return krin::foldout("B");
  });
  ui.Click("A");
  EXPECT_EQ(ui.Text(), "[[Hide] A...] [>B [Show]]");
  EXPECT_TRUE(ui.Click("B")) << "open in the pass of the click";
  EXPECT_EQ(ui.Text(), "[>A [Show]] [[Hide] B...]");
}

TEST(KrinSections, AnEnteredSectionHidesItsSiblings) {
  int section = -1;
  InspectorDriver ui([&] {
    krin::enter("Hull", section, 0).nl();
    if (krin::enter(icon::Config, "Engine", section, 1, false).nl()) krin::write("inside");
    return krin::enter(section, 2);
  });
  EXPECT_EQ(ui.Text(), "[Enter|Hull] [Hull]\n[Config|Engine] [Engine]\n[Enter]");
  ui.Click("Engine");
  EXPECT_EQ(ui.Text(), "[Exit|Exit Engine]\ninside");
  ui.Click(icon::Exit);
  EXPECT_EQ(section, -1);
}

TEST(KrinSections, AnUnavailableSectionIsFalseWhateverCameBefore) {
  bool entered = true;
  int section = 4;
  const std::pair<const char*, std::function<bool()>> cases[] = {
      {"All Done here", [&] { return krin::conditional_enter("S", false, entered); }},
      {"Back", [&] { return krin::conditional_enter("S", false, section, 4); }},
      {"Exit S Inspector", [&] { return krin::conditional_foldout("S", false, entered); }},
      {"Exit S Inspector", [&] { return krin::conditional_foldout("S", false, section, 4); }},
  };
  for (const auto& each : cases) {
    entered = true;
    section = 4;
    InspectorDriver ui([&] {
      bool open = true;
      krin::foldout("Open", open);
      return each.second();
    });
    EXPECT_FALSE(ui.Draw()) << each.first;
    EXPECT_FALSE(ui.Click(each.first));
    EXPECT_TRUE(!entered || section == -1);
    EXPECT_EQ(ui.Text(), "[[Hide] Open...]");
  }
}

TEST(KrinSections, SwitchingAToggleOffLeavesItsSection) {
  bool on = false, changed = false;
  int section = -1;
  InspectorDriver ui([&] { return krin::toggle_enter("Sonar", on, section, 3, changed); });
  EXPECT_FALSE(ui.Shows(icon::Enter));
  ui.Click("Sonar");
  EXPECT_TRUE(changed);
  EXPECT_TRUE(ui.Click(icon::Enter));
  EXPECT_FALSE(ui.Click("Sonar"));
  EXPECT_EQ(section, -1);
}

TEST(KrinSections, CountedHeadersAreDimWhenEmpty) {
  std::vector<int> items;
  int section = -1;
  InspectorDriver ui([&] { return krin::enter("Items", section, 0, items); });
  EXPECT_FALSE(ui.Items().back().style.bold);
  items = {1, 2};
  EXPECT_TRUE(ui.Items().back().style.bold);
  EXPECT_TRUE(ui.Click("Items [2]"));
}

struct Pump : Component, IKRIN {
  bool Inspect() override { return krin::edit("Rate", rate); }
  int rate = 0;
};

TEST(KrinSections, AnObjectIsEnteredByItsRowOrItsHeader) {
  struct Valve : IKRIN, IKRIN_ListInspect {
    bool InspectInList(IInspectedList&, int index, int& edited) override {
      if (krin::Click("Open")) edited = index;
      return false;
    }
    bool Inspect() override { return krin::Click("Turn"); }
  } valve;
  const Ref<Pump> pump = SceneObject::Create("Bilge").Add<Pump>();
  bool inValve = false, inPump = false, inNumber = false;
  InspectorDriver ui([&] {
    krin::TryEnter_Inspect("Number", 5, inNumber);
    krin::TryEnter_Inspect("Valve", valve, inValve);
    return krin::TryEnter_Inspect("Pump", pump, inPump);
  });
  EXPECT_FALSE(ui.Shows("Number"));
  ui.Click("Open");
  EXPECT_TRUE(ui.Shows("Turn"));
  ui.Click("Pump");
  EXPECT_TRUE(ui.Type("Rate", "4"));
  EXPECT_EQ(pump->rate, 4);
}

TEST(KrinSections, AReferenceLeadsToItsObjectsInspectorAndCanBeCleared) {
  Ref<SceneObject> bilge = SceneObject::Create("Bilge");
  bilge->Add<Pump>();
  int section = -1;
  InspectorDriver ui([&] { return krin::edit_enter_Inspect("", bilge, section, 2); });
  ui.Click("Bilge");
  EXPECT_TRUE(ui.Shows("Rate"));
  EXPECT_FALSE(ui.Shows(icon::Delete));
  ui.Click(icon::Exit);
  EXPECT_TRUE(ui.Click(icon::Delete));
  EXPECT_TRUE(bilge.IsNull());
  EXPECT_EQ(ui.Text(), "[SceneObject|Click to Inspect]");
}

TEST(KrinSections, AReferenceIsChosenAmongObjectsAndTheSectionHidesTheChoice) {
  const std::vector<Ref<SceneObject>> from{SceneObject::Create("Keel"),
                                           SceneObject::Create("Bilge")};
  from[1]->Add<Pump>();
  Ref<SceneObject> chosen;
  int section = -1;
  InspectorDriver ui([&] { return krin::edit_enter_Inspect("", chosen, section, 0, from); });
  EXPECT_FALSE(ui.Shows(icon::Enter)) << "nothing to inspect";
  EXPECT_TRUE(ui.Choose("...", "Bilge"));
  EXPECT_EQ(chosen.Get(), from[1].Get());
  ui.Click(icon::Enter);
  EXPECT_TRUE(ui.Shows("Rate"));
  EXPECT_FALSE(ui.Shows("Bilge"));
  EXPECT_FALSE(ui.Shows(icon::Delete));
}

TEST(KrinObjectFields, ShowTheReferenceAndOfferAMissingComponent) {
  struct Sonar : Component {};
  SceneObject& hull = SceneObject::Create("Hull");
  const Ref<SceneObject> part = hull;
  Ref<Sonar> sonar;
  InspectorDriver ui([&] {
    krin::edit("Part", part).nl();
    return part && krin::edit_ifNull(*part, sonar);
  });
  EXPECT_TRUE(ui.Shows("Part [Hull]"));
  EXPECT_TRUE(ui.Click("Get Component()"));
  EXPECT_FALSE(sonar);
  ui.Click("Add Component");
  EXPECT_EQ(sonar.Get(), hull.Get<Sonar>());
  EXPECT_FALSE(ui.Shows("Add Component"));
  DestroyNow(hull);
  EXPECT_TRUE(ui.Shows("Part [NULL]"));
}

std::shared_ptr<Texture2D> KnownTexture(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(1, 1);
  texture->SetName(name);
  Resources::Register("fields/" + name, texture);
  return texture;
}

TEST(KrinObjectFields, ChooseAKnownObjectOfTheirClassOrNone) {
  const auto plates = KnownTexture("Hull Plates");
  std::shared_ptr<Texture> skin;
  const std::shared_ptr<Texture> fixed = plates;
  InspectorDriver ui([&] {
    krin::edit("Fixed", fixed).nl();
    return krin::edit("Skin", skin);
  });
  EXPECT_TRUE(ui.Shows("Skin [NULL]"));
  EXPECT_EQ(ui.Count("None"), 1) << "a read-only field only shows: " << ui.Text();

  EXPECT_TRUE(ui.Choose("None", "Hull Plates"));
  EXPECT_EQ(skin, plates);
  EXPECT_TRUE(ui.Shows("Skin [Hull Plates]"));

  // A picture not loaded yet is found by a search and loaded when chosen.
  ui.Click("Hull Plates");
  EXPECT_FALSE(ui.Type("Search", "BLICK")) << "a search changes nothing";
  EXPECT_TRUE(ui.Click("masks/blick"));
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin, Texture2D::Load("masks/blick"));

  EXPECT_TRUE(ui.Choose("masks/blick", "None"));
  EXPECT_EQ(skin, nullptr);
  EXPECT_EQ(fixed, plates);
}

TEST(KrinObjectFields, TheLoadableNamesAreNarrowedByTheTypedText) {
  const std::vector<std::string> names = Texture2D::Names();
  ASSERT_GT(names.size(), 30u) << "the shipped pictures";
  const auto rope = KnownTexture("Rope Coil");
  std::shared_ptr<Texture> skin;
  InspectorDriver ui([&] { return krin::edit("Skin", skin); });
  ui.Click("None");
  const int listed = ui.Count(names.front()) + ui.Count(names.back());
  EXPECT_TRUE(ui.Shows("Rope Coil")) << "the known objects come first, unsearched";
  EXPECT_LT(ui.Items().size(), 40u) << ui.Text();
  EXPECT_EQ(listed, 1) << "only the first few names, and a hint: " << ui.Text();
  EXPECT_TRUE(ui.Mentions("more: type to search"));

  const auto holding = [&](std::string_view part) {
    return std::ranges::count_if(
        names, [&](const std::string& name) { return name.find(part) != std::string::npos; });
  };
  ui.Type("Search", "mask");
  const std::ptrdiff_t masks = holding("mask");
  ASSERT_GT(masks, 0);
  EXPECT_TRUE(ui.Shows("Rope Coil"));
  int offered = 0;
  for (const std::string& name : names) {
    const bool shown = ui.Count(name) > 0;
    offered += shown;
    if (shown) {
      EXPECT_NE(name.find("mask"), std::string::npos) << name;
    }
  }
  EXPECT_EQ(offered, std::min<std::ptrdiff_t>(masks, 20));

  ui.Type("Search", "no picture is called this");
  EXPECT_TRUE(ui.Shows("Nothing matches"));
  EXPECT_FALSE(ui.Draw());
  EXPECT_EQ(skin, nullptr);

  ui.Type("Search", "masks/blick");
  EXPECT_TRUE(ui.Click("masks/blick"));
  EXPECT_EQ(skin, Texture2D::Load("masks/blick"));
  EXPECT_FALSE(ui.Shows("Search")) << "the choice closes the field";
  ui.Click("masks/blick");
  EXPECT_EQ(ui.FieldText("Search"), "") << "and forgets the search";
}

TEST(KrinObjectFields, AMaterialsTextureIsChosenInItsField) {
  const auto plates = KnownTexture("Deck Plates");
  auto material = std::make_shared<Material>(Shader::Find("Copy"));
  InspectorDriver ui([&] { return krin::editTexture(*material, "_MainTex", "Deck"); });
  EXPECT_TRUE(ui.Choose("None", "Deck Plates"));
  EXPECT_EQ(material->MainTexture(), plates);
}

TEST(KrinObjectFields, WithNothingToSelectFromTheFieldChooses) {
  const auto keel = KnownTexture("Keel Paint");
  std::vector<std::shared_ptr<Texture2D>> none;
  std::shared_ptr<Texture2D> paint;
  InspectorDriver ui([&] { return krin::select_or_edit("Paint", paint, none); });
  EXPECT_TRUE(ui.Choose("None", "Keel Paint"));
  EXPECT_EQ(paint, keel);
}

TEST(KrinObjectFields, SelectOrAddAppendsAnObjectTheListLacks) {
  const auto bow = KnownTexture("Bow");
  const auto stern = KnownTexture("Stern");
  std::vector<std::shared_ptr<Texture2D>> parts{bow};
  int selected = 0;
  InspectorDriver ui([&] { return krin::selectOrAdd(selected, parts); });
  EXPECT_TRUE(ui.Choose({"Bow", 1}, "Stern"));
  EXPECT_EQ(parts, (std::vector{bow, stern}));
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(ui.Choose({"Stern", 1}, "Bow"));
  EXPECT_EQ(selected, 0) << "already there";
  EXPECT_EQ(parts.size(), 2u);
  EXPECT_TRUE(ui.Choose({"Bow", 1}, "None"));
  EXPECT_EQ(selected, -1);
  EXPECT_EQ(parts.size(), 2u);
}

}  // namespace
}  // namespace morvaine
