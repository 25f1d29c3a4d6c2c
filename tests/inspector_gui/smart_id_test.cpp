#include "inspector_gui/smart_id.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "inspector_gui/examples.h"
#include "support/inspector_driver.h"

namespace morvaine::test {
namespace {

struct Fish final : KrinEntity {
  explicit Fish(int id = -1, std::string name = {}) : id(id), name(std::move(name)) {}
  std::int32_t IndexForKRIN() const override { return id; }
  void SetIndexForKRIN(std::int32_t index) override { id = index; }
  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string value) override { name = std::move(value); }

  int id;
  std::string name;
};

struct FishId final : KrinSmartIDGeneric<Fish> {
  List* GetEnities() const override { return list; }
  List* list = nullptr;
};

class SmartId : public testing::Test {
 protected:
  SmartId() { id.list = &school; }

  FishId::List school{std::make_shared<Fish>(2, "Cod"), nullptr, std::make_shared<Fish>(0, "Eel"),
                      std::make_shared<Fish>(2, "Twin")};
  FishId id;
};

TEST_F(SmartId, FindsTheFirstEntityOfItsIndex) {
  EXPECT_EQ(id.NameForDisplayKRIN(), "Id: -1 NOT FOUND");
  id.index = 2;
  EXPECT_EQ(id.NameForDisplayKRIN(), "Cod");
  id.list = nullptr;
  EXPECT_EQ(id.GetEntity(), nullptr);
  EXPECT_THROW(id.SetOrCreateEntityByIGotName("Cod"), std::logic_error);
}

TEST_F(SmartId, OnlyAnEntityCreatedByNameJoinsTheList) {
  EXPECT_EQ(id.GetOrCreateEntity()->id, 1);
  EXPECT_EQ(id.GetEntity(), nullptr);

  EXPECT_EQ(id.SetOrCreateEntityByIGotName("Eel"), school[2]);
  const auto ray = id.SetOrCreateEntityByIGotName("Ray");
  EXPECT_EQ(id.index, 1);
  EXPECT_EQ(id.SetOrCreateEntityByIGotName("Ray"), ray);
  EXPECT_EQ(school.size(), 5u);
}

TEST_F(SmartId, IsRetargetedInItsInspector) {
  InspectorDriver ui(id);
  EXPECT_TRUE(ui.Shows("ID -1 not found in Prototypes"));
  id.index = 0;
  ui.Choose("Eel", "Cod");
  EXPECT_EQ(id.index, 2);
  id.list = nullptr;
  EXPECT_TRUE(ui.Shows("NO PROTS"));
}

TEST(ExampleComponents, SwitchALightThroughNestedInspection) {
  SceneObject& object = SceneObject::Create("Example");
  InspectorDriver ui(object.Add<GlyphdeckEXAMPLE_DOC>());
  ui.Click("Nested inspection");
  ui.Click("Add Component");
  ui.Click("Add Component");
  ui.Click("Set Night");
  EXPECT_EQ(object.Get<Light>()->color, object.Get<GlyphdeckExample_Nested>()->moonColor);
}

}  // namespace
}  // namespace morvaine::test
