/*
 * Drives the model's inspector panels through a text-based driver that clicks, types and chooses
 * by label. Results are checked on the services and prototypes behind the panels, or in the text
 * that is drawn. The fixture supplies a launched game, and a driver is built for one object at a
 * time.
 */
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/model_fixture.h"
#include "support/inspector_driver.h"

namespace morvaine::test {
namespace {

using ModelInspectors = ModelTest;

TEST_F(ModelInspectors, TheLocatorLeadsToEveryService) {
  // Each pair is a section's heading and a text that may show only once that section is open.
  const std::pair<const char*, const char*> sections[] = {
      {"Test play combat", "Reset Combat"}, {"Progression", "Cash"},
      {"Assets", "Mob Skeleton"},           {"Config", "Map Market speed"},
      {"Analytics", "Allow Auto Battle"},   {"Prototypes", "Update Everything"},
  };
  for (const auto& [section, content] : sections) {
    // A fresh game for each section keeps one that was opened before from counting.
    Relaunch();
    InspectorDriver ui(Locator());
    EXPECT_FALSE(ui.Mentions(content));
    ui.Click(section);
    EXPECT_TRUE(ui.Mentions(content)) << ui.Text();
  }
}

TEST_F(ModelInspectors, AFightCanBeReorderedAndStepped) {
  CombatService().StartDungeon(DungeonId(0));
  game->StepUntil(CombatStateEnum::ArrangingCards);
  InspectorDriver ui(CombatService());
  ui.Click("Player HP");
  // Moves the first card down one place, so the second, Patch Kit, takes its slot.
  ui.Click(icon::Down);
  EXPECT_EQ(CombatService().GetModulePrototype({0, true})->name, "Patch Kit");
  ui.Click("Enemy HP");
  EXPECT_TRUE(ui.Mentions("SKIP (no Module)")) << ui.Text();

  // A turn that was never rolled must not be applied.
  ui.Choose("Current state: ", "RoundAnimationsExecution");
  ui.Click("Next Turn");
  EXPECT_EQ(CombatService().CombatState(), CombatStateEnum::RoundExecution);
  EXPECT_EQ(CombatService().turnIndex, 0);
}

TEST_F(ModelInspectors, PrototypesAreEditedWithinTheirLimits) {
  RevuraPrototype& vessel = *Progression().Revura();
  // The typed 99 is cut to the limit of 4 slots.
  InspectorDriver(vessel).Type("Modules", "99");
  EXPECT_EQ(vessel.moduleCapacity, 4);

  ImportModules("100,Test,dmg,1,1,dot,2,4,100,0,,2,");
  ModuleActionPrototype& action = *ModuleId(100).GetEntity()->effects[1].GetEntity();
  InspectorDriver ui(action);
  EXPECT_TRUE(ui.Shows("AVG: -7.5")) << ui.Text();
  // Switching a property on gives it the smallest value that has an effect: a chance of 100
  // becomes 99, and a cooldown of 0 becomes 1.
  ui.Click("Can miss");
  ui.Click("Cooldown");
  EXPECT_EQ(action.chanceOfEffect, 99);
  EXPECT_EQ(action.cd, 1);
}

TEST_F(ModelInspectors, ATableIsRefilledFromItsImporter) {
  // Only fills the importer; the table changes when "List <- Json" decodes it.
  Prototypes().mobsParcer.ReadText("Id,name\n60,Newcomer");
  InspectorDriver ui(Prototypes());
  ui.Click("Mobs");
  ui.Click("FROM GOGLE SHEETS");
  ui.Click("List <- Json");
  EXPECT_EQ(MobId(60).NameForDisplayKRIN(), "Newcomer");
}

TEST_F(ModelInspectors, CatalogueRowsAreLabelledByTheValueThatSelectsThem) {
  // The row labelled Dot must be the one that EmojiEnum::Dot selects, so an edit there has to show
  // up in its tag.
  Assets().emojis.resize(2);
  InspectorDriver ui(Assets());
  ui.Click("Emojis");
  ui.Type("Dot", "7");
  EXPECT_EQ(MorvaineCombatAssetExtensions::GetEmojiTag(EmojiEnum::Dot),
            "<sprite index=7, color=#FFFFFFFF>");
}

}  // namespace
}  // namespace morvaine::test
