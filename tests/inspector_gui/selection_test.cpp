#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "fish.h"
#include "inspector_gui/sorting_layer.h"
#include "serialisation/cfg/cfg.h"
#include "serialisation/cfg/countless_cfg.h"
#include "serialisation/countless/countless.h"
#include "support/inspector_driver.h"

namespace morvaine::test {
namespace {

/// Opens the only selection, and gives what it showed and then what it offers, joined by "|".
std::string Open(InspectorDriver& ui) {
  std::string texts = ui.Find(ui.Items().front().text).text;
  ui.Click(texts);
  for (const Gui::Item& item : ui.Items()) {
    if (item.text.find(": ") != std::string::npos && item.text[0] != '[') texts += "|" + item.text;
  }
  return texts;
}

TEST(Selection, OffersTheOtherElementsThatWantToBeOffered) {
  Shoal fish = MakeShoal(4);
  fish[0] = nullptr;
  fish[2]->hidden = true;
  fish[3]->name = "deep.eel";
  std::shared_ptr<Fish> chosen = fish[1];
  InspectorDriver ui([&] { return krin::select(chosen, fish); });
  EXPECT_EQ(Open(ui), ">f1 [Show]|1: deep/eel");
  EXPECT_TRUE(ui.Click("1: deep/eel"));
  EXPECT_EQ(chosen, fish[3]);

  chosen = MakeShoal(1, "stray")[0];
  EXPECT_TRUE(ui.Shows("[stray0]"));
  EXPECT_TRUE(ui.Click("Insert into list"));
  EXPECT_EQ(fish.back(), chosen);
}

TEST(Selection, IntegerFamiliesShowTheirCurrentValueAndStoreTheKey) {
  Shoal fish = MakeShoal(2);
  fish[0]->index = 4;
  fish[1]->index = 9;
  const std::map<int, std::string> texts{{10, "ten"}, {20, "twenty"}};
  const std::vector<std::shared_ptr<Texture>> textures{nullptr, std::make_shared<Texture2D>(1, 1)};
  textures[1]->SetName("sand");
  Countless<std::string> sparse;
  sparse.Set(70, "far");
  const auto isNine = [](const auto& one) { return one->index == 9; };

  const struct {
    std::function<bool(int&)> widget;
    int before;
    std::string shown;
    int afterLastOption;
  } cases[] = {
      {[](int& v) { return krin::select(v, 2, 4); }, 3, ">3 [Show]|0: 2|2: 4", 4},
      {[](int& v) { return krin::selectPow2(v, 3, 20); }, 7, ">[7] [Show]|0: 4|1: 8|2: 16", 16},
      {[](int& v) { return krin::selectPow2(v, 1 << 29, INT_MAX); }, 1 << 29,
       ">536870912 [Show]|1: 1073741824", 1 << 30},
      {[&](int& v) { return krin::select_iGotIndex(v, fish); }, 9, ">f1 [Show]|0: f0", 4},
      {[&](int& v) { return krin::select_Index(v, fish); }, 5, ">[5] [Show]|0: f0|1: f1", 1},
      {[&](int& v) { return krin::select(v, fish, isNine); }, 0, ">[0] [Show]|0: f1", 1},
      {[&](int& v) { return krin::select(v, texts); }, 1, ">[1] [Show]|0: ten|1: twenty", 20},
      {[&](int& v) { return krin::selectTexture(v, textures); }, 0, ">[0] [Show]|0: sand", 1},
      {[&](int& v) { return krin::select(v, sparse); }, 3, ">... [Show]|0: far|1: >>3<<", 3},
  };
  for (const auto& c : cases) {
    int value = c.before;
    InspectorDriver ui([&] { return c.widget(value); });
    ASSERT_EQ(Open(ui), c.shown);
    EXPECT_EQ(ui.Click(c.shown.substr(c.shown.rfind('|') + 1)), c.afterLastOption != c.before);
    EXPECT_EQ(value, c.afterLastOption) << c.shown;
  }
}

TEST(Selection, AFilteredChoiceCountsTheFirstEqualElementAsCurrent) {
  const Shoal fish = MakeShoal(2);
  const Shoal twice{fish[0], fish[1], fish[0]};
  std::shared_ptr<Fish> chosen = fish[0];
  InspectorDriver plain([&] { return krin::select(chosen, twice); });
  EXPECT_EQ(Open(plain), ">f0 [Show]|0: f0|1: f1");
  krin::foldIn();
  InspectorDriver filtered([&] { return krin::select(chosen, twice, [](auto&) { return true; }); });
  EXPECT_EQ(Open(filtered), ">f0 [Show]|1: f1|2: f0");
}

/// Lures can change their class; a spoon has a shine that a fly lacks.
struct Lure : AbstractCfg, IGotClassTag, IGotDisplayName {
  CfgEncoder Encode() override { return CfgEncoder().Add("d", depth); }
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag != "d") return false;
    depth = DecodeExtensions::ToInt(data);
    return true;
  }
  std::string NameForDisplayKRIN() const override { return "lure at " + std::to_string(depth); }

  int depth = 0;
};
struct Fly final : Lure {};
struct Spoon final : Lure {
  CfgEncoder Encode() override { return Lure::Encode().Add("s", shine); }
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag != "s") return Lure::Decode(tag, data);
    shine = DecodeExtensions::ToInt(data);
    return true;
  }

  int shine = 0;
};

void RegisterLures() {
  RegisterType<Fly, Lure>({.tag = "fly", .displayName = "Fly"});
  RegisterType<Spoon, Lure>({.tag = "spn", .displayName = "Spoon"});
}

TEST(Selection, AChosenClassTakesOverTheStateAndRemembersItsOwnWithElementData) {
  RegisterLures();
  for (const bool withData : {false, true}) {
    auto spoon = std::make_shared<Spoon>();
    spoon->depth = 5;
    spoon->shine = 3;
    std::shared_ptr<Lure> lure = spoon;
    ElementData data;
    InspectorDriver ui([&] { return krin::selectType(lure, withData ? &data : nullptr); });
    EXPECT_TRUE(ui.Choose("Spoon", "Fly"));
    ASSERT_TRUE(As<Fly>(lure.get()));
    EXPECT_EQ(lure->depth, 5);

    lure->depth = 7;
    EXPECT_TRUE(ui.Choose("Fly", "Spoon"));
    ASSERT_TRUE(As<Spoon>(lure.get()));
    EXPECT_EQ(lure->depth, 7) << "the fly's text comes last";
    EXPECT_EQ(As<Spoon>(lure.get())->shine, withData ? 3 : 0);
  }
}

TEST(Selection, AClassThatIsNotOfferedStaysUntilAnotherIsChosen) {
  RegisterLures();
  const TaggedTypesCfg& lures = *TaggedTypesCfg::TryGetOrCreate<Lure>();
  const TypeInfo* type = &TypeOf<Lure>();
  InspectorDriver classes([&] { return krin::select(type, lures.Types(), "Lure itself"); });
  EXPECT_EQ(Open(classes), ">... [Show]|0: Fly|1: Spoon|2: Lure itself");
  EXPECT_FALSE(classes.Click("2: Lure itself"));
  EXPECT_EQ(type, &TypeOf<Lure>());
  EXPECT_TRUE(classes.Choose("...", "Spoon"));
  EXPECT_EQ(type, &TypeOf<Spoon>());

  std::string tag = "old";
  InspectorDriver tags([&] { return krin::selectTypeTag("Kind", lures, tag); });
  EXPECT_TRUE(tags.Choose("Kind", "spn"));
  EXPECT_EQ(tag, "spn");
}

TEST(Selection, AnEmptyIndexOfCfgObjectsIsNoOption) {
  CountlessCfg<Lure> lures;
  lures.Set(4, std::make_shared<Fly>());
  int index = 2;
  InspectorDriver ui([&] { return krin::select(index, lures); });
  EXPECT_EQ(Open(ui), ">... [Show]|0: lure at 0");
  EXPECT_TRUE(ui.Click("0: lure at 0"));
  EXPECT_EQ(index, 4);
}

TEST(Selection, DictionaryOffersItsValuesButNoInsertion) {
  const Shoal fish = MakeShoal(2);
  std::map<std::string, std::shared_ptr<Fish>> pens{{"north", fish[0]}};
  std::shared_ptr<Fish> chosen = fish[1];
  InspectorDriver ui([&] { return krin::select("Fish", chosen, pens); });
  EXPECT_FALSE(ui.Shows("Insert into list"));
  EXPECT_TRUE(ui.Choose("Fish", "f0"));
  EXPECT_EQ(chosen, fish[0]);
}

TEST(Selection, SameClassOffersOnlyThatClass) {
  struct Shark final : Fish {};
  Shoal fish = MakeShoal(1);
  fish.push_back(std::make_shared<Shark>());
  fish[1]->name = "mako";
  std::shared_ptr<Shark> shark;
  InspectorDriver ui([&] { return krin::select_SameClass(shark, fish); });
  EXPECT_EQ(Open(ui), ">... [Show]|0: mako");
  ui.Click("0: mako");
  EXPECT_EQ(shark, fish[1]);
  EXPECT_EQ(krin::GetByIGotIndex<Shark>(fish, 0), shark);
}

TEST(Selection, FallsBackToAFieldWithNothingToOffer) {
  int index = 5;
  InspectorDriver ui([&] { return krin::select_iGotIndex("Id", index, Shoal()); });
  EXPECT_TRUE(ui.Type("Id", "6"));
  EXPECT_EQ(index, 6);
}

TEST(Selection, ASpriteIsOfferedWithoutTheNumberInParentheses) {
  std::vector<std::shared_ptr<Sprite>> atlas;
  for (const char* name : {"Coral (2)", "(odd)"}) {
    atlas.push_back(std::make_shared<Sprite>(std::make_shared<Texture2D>(1, 1)));
    atlas.back()->SetName(name);
  }
  std::string name = "Kelp";
  InspectorDriver ui([&] { return krin::selectSprite(name, atlas); });
  EXPECT_EQ(Open(ui), ">... [Show]|0: Coral |1: (odd)");
  EXPECT_TRUE(ui.Click("0: Coral "));
  EXPECT_EQ(name, "Coral ");
  atlas.clear();
  EXPECT_EQ(ui.Text(), "No Atlas");
}

TEST(Selection, ATextIsTypedOrChosenAndClearedOnlyWhenThereIsAChoice) {
  std::vector<std::string> parts{"Hull", "Keel"};
  std::string part;
  InspectorDriver ui([&] { return krin::select_or_edit("Part", part, parts); });
  EXPECT_EQ(ui.Count("Part"), 2) << "the field's label and the selection's";
  EXPECT_TRUE(ui.Choose({"Part", 1}, "Keel"));
  EXPECT_EQ(part, "Keel");
  EXPECT_TRUE(ui.Click(icon::Delete));
  EXPECT_EQ(part, "");
  EXPECT_TRUE(ui.Type("Part", "Mast"));
  EXPECT_TRUE(ui.Click("Insert into list"));
  EXPECT_EQ(parts.back(), "Mast");
  parts.clear();
  EXPECT_FALSE(ui.Shows(icon::Delete));
  EXPECT_EQ(ui.FieldText("Part"), "Mast");
}

TEST(Selection, TheSceneIsSearchedOnceAndAgainOnRefreshOrOnceAFoundOneIsGone) {
  struct Buoy : Component {};
  SceneObject::Create("North").Add<Buoy>();
  Ref<Buoy> buoy;
  InspectorDriver ui([&] { return krin::selectInScene("Buoy", buoy); });
  ui.Draw();
  SceneObject::Create("South").Add<Buoy>();
  ui.Click(">... [Show]");
  EXPECT_TRUE(ui.Shows("0: Buoy on North"));
  EXPECT_FALSE(ui.Shows("1: Buoy on South"));
  ui.Click("Refresh List");
  EXPECT_TRUE(ui.Click("1: Buoy on South"));
  EXPECT_EQ(buoy->GetObject().Name(), "South");

  // A scene built anew: the old buoys go, and the list offers the new ones without a refresh.
  for (Buoy* old : Scene::Get().FindAll<Buoy>()) DestroyNow(old->GetObject());
  buoy = &SceneObject::Create("East").Add<Buoy>();
  SceneObject::Create("West").Add<Buoy>();
  ui.Click(">Buoy on East [Show]");
  EXPECT_TRUE(ui.Click("1: Buoy on West")) << ui.Text();
  EXPECT_EQ(buoy->GetObject().Name(), "West");
}

TEST(Lookup, FindsReplacesAndCountsByIndexAndName) {
  Shoal fish = MakeShoal(4);
  fish[2] = nullptr;
  EXPECT_EQ(krin::GetFreeIndex(fish), 2);
  EXPECT_EQ(krin::GetByIGotName(fish, "f3"), fish[3]);
  EXPECT_EQ(krin::GetByIGotName(fish, "F3"), nullptr);

  const Shoal others = MakeShoal(3, "g");
  krin::AddOrReplaceByIGotIndex(fish, others[1]);
  krin::AddOrReplaceByIGotIndex(fish, others[2]);
  EXPECT_EQ(Names(fish), "f0 g1 null f3 g2");
}

TEST(SortingLayer, AnUnknownLayerIsMarkedAndAllAreOffered) {
  SortingLayer::All().push_back({"Foam", 5});
  SortingLayer layer{"Gone", 2};
  test::InspectorDriver ui([&]() -> bool { return krin::edit("Layer", layer); });
  ui.Click(">[Gone] [Show]");
  EXPECT_TRUE(ui.Shows("0: Default [0]")) << ui.Text();
  ui.Click("1: Foam [5]");
  EXPECT_EQ(layer.value, 5);
}

}  // namespace
}  // namespace morvaine::test
