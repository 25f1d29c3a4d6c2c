/*
 * Checks how imported table rows become prototypes, and how those roll values, describe themselves
 * and travel through the content file. Most tests feed a small CSV text to an importer, then look
 * at the resulting prototype directly or as JSON. Rows with an existing id change the shipped
 * entry, so tests can import over their own earlier rows. Expected failures are collected with
 * TakeErrors.
 */
#include <set>

#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/model_fixture.h"

namespace morvaine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

using Content = ModelTest;

// Returns the module's live action, so writing through the pointer changes the prototype itself.
// Fetch it again after an import.
std::shared_ptr<ModuleActionPrototype> UltimateOf(int module) {
  return ModuleId(module).GetEntity()->GetAction(ActionInModuleIndex(1));
}

TEST_F(Content, RollsCoverTheirRangeAndKeepTheirSign) {
  // Damage is stored as a negative number, healing as a positive one, and the modifier changes the
  // size, not the sign. Damage of 2 to 5 with -4 gives sizes -2 to 1, which stop at zero, so only
  // 0 and -1 remain.
  const struct {
    const char* cells;
    int mod;
    std::set<int> values;
  } cases[] = {
      {"dmg,2,5", 0, {-2, -3, -4, -5}},
      {"dmg,2,5", 1, {-3, -4, -5, -6}},
      {"dmg,2,5", -4, {0, -1}},
      {"dmg,0,1", 2, {-2, -3}},
      {"heal,3,3", 0, {3}},
      {"heal,1,3", -2, {0, 1}},
      {"stun,,", 0, {1}},
  };
  for (const auto& c : cases) {
    ImportModules(std::string("100,Test,dmg,1,1,") + c.cells + ",60");
    std::set<int> rolled;
    // With at most four possible values, 200 rolls make it all but impossible to miss one.
    for (int i = 0; i < 200; ++i) rolled.insert(UltimateOf(100)->RollEffectValue(c.mod));
    EXPECT_EQ(rolled, c.values) << c.cells << " with " << c.mod;
  }

  int hits = 0;
  // The last import left a chance of 60, and the modifier of 20 makes it 80 percent, so 1600 hits
  // of 2000 are expected. The margin of 60 is over three standard deviations of about 18.
  for (int i = 0; i < 2000; ++i) hits += UltimateOf(100)->RollIsHit(20);
  EXPECT_NEAR(hits, 1600, 60);
}

TEST_F(Content, DescribesActions) {
  ImportModules(
      "100,A,dmg,1,1,dot,2,5,80,3,,2,\n"
      "101,B,dmg,1,1,CTH down,10,20,100,0,all,1,\n"
      "102,C,dmg,1,1,stun,,,100,0,all,1,\n");
  Assets().emojis = {MorvaineEmojiSprites(3, Color::Hex(0xFF8000))};
  EXPECT_EQ(UltimateOf(100)->GetDescription(),
            "U:self 2-5Damage 80%<sprite index=3, color=#FF8000FF> 2Duration 3Cooldown");
  EXPECT_EQ(UltimateOf(101)->GetEffectDescription(), "enemy [-10 to -20]accuracyMod 1Duration");
  // The modifier works on the size here too: 2 less 3 stops at 0, and 5 less 3 leaves 2.
  EXPECT_EQ(UltimateOf(100)->GetDamageText(-3), "0 - 2");
  EXPECT_EQ(UltimateOf(100)->GetTexture(), ModuleTextures::DotDamage);
  EXPECT_EQ(UltimateOf(102)->GetTexture(), ModuleTextures::StunAllSkill);
  // Both modules have the same basic attack, so the ultimate decides the colour: damage over time
  // counts as damage, while a stun takes the dot colour.
  EXPECT_EQ(ModuleId(100).GetEntity()->GetFrameColor(), Config().moduleColors.damage);
  EXPECT_EQ(ModuleId(102).GetEntity()->GetFrameColor(), Config().moduleColors.dot);

  // Asked for twice, the missing sprite is reported once.
  for (int i = 0; i < 2; ++i) MorvaineCombatAssetExtensions::GetSprite(ActionStatIcons::Stun);
  EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't find sprite for Stun"));
}

TEST_F(Content, AnEmptyValueCellKeepsTheValueOfAReusedAction) {
  ImportModules("100,Test,dmg,1,1,dmg,2,5,100");
  // The second row has the same id and type with its value cells empty, so -2 and -5 stay from the
  // first.
  ImportModules("100,Test,dmg,1,1,dmg,,,100");
  EXPECT_EQ(UltimateOf(100)->valueMin, -2);
  EXPECT_EQ(UltimateOf(100)->valueMax, -5);
}

TEST_F(Content, EmptyCellsTakeDefaultsAndUnknownNamesLeaveGaps) {
  // The blank module2 cell becomes index -1 instead of closing up, so Maw keeps the third slot. An
  // unknown name such as Nobody leaves the same gap in a dungeon.
  Import(Prototypes().mobs,
         "Id,name,hp,Reserch (Min),modules,module1,module2,module3\n"
         "50,Eel,,,2,Bite,,Maw");
  Import(Prototypes().revuraes, "Id,name,ActualName,Durability,modules Max\n50,tub,Tub,,");
  Import(Prototypes().dungeons,
         "Id,name,cell 1,cell 2,cell 3,cell 4,desc\n50,Reef,Eel,Nobody,,Eel,Wet");

  EXPECT_EQ(JsonFields::Write(*MobId(50).GetEntity()),
            R"({"id":50,"name":"Eel","hp":1,"reward":0,"researchTimeSec":300,)"
            R"("modules":[{"index":20},{"index":-1},{"index":35}],"artName":"","desc":""})");
  EXPECT_EQ(JsonFields::Write(*RevuraId(50).GetEntity()),
            R"({"id":50,"name":"Tub","hp":5,"price":10,"moduleCapacity":1,"artName":"tub",)"
            R"("desc":"","defaultModules":[]})");
  EXPECT_EQ(JsonFields::Write(*DungeonId(50).GetEntity()),
            R"({"id":50,"name":"Reef","encounters":[{"index":50},{"index":-1},{"index":-1},)"
            R"({"index":50}],"desc":""})");
  EXPECT_THAT(TakeErrors(), ElementsAre("desc : Wet not decoded"));
}

TEST_F(Content, ABadRowChangesNothing) {
  PrototypesDataAsset& content = Prototypes();
  const std::string before = JsonFields::Write(content);
  // Each row fails for its own reason. The research time of 40000000 minutes, for one, would be
  // 2.4 billion seconds, more than a 32-bit integer holds.
  for (const char* csv :
       {"Id,name,hp\n0,Eel,many", "Id,name,hp\n,Eel,1", "Id,name\n2000000000,Eel",
        "Id,name,module1\n0,Eel,Bite", "Id,name,modules\n0,Eel,5", "Id,name,modules\n0,Eel,-1",
        "Id,name,Reserch (Min)\n0,Eel,40000000", "Id,cell 1,cell 99\n0,Eel,Eel"}) {
    EXPECT_FALSE(Import(content.mobs, csv));
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << csv;
  }
  Import(content.revuraes, "Id,modules Max\n0,5");
  // Harpoon's row fails only at its chance, after valid values that must not stick. Novelty's
  // -2147483648 has no positive counterpart in an int.
  ImportModules("0,Harpoon,heal,9,9,heal,9,9,oops\n99,Novelty,dmg,1,-2147483648");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no column \"name\""), StartsWith("[Harpoon] "),
                                        StartsWith("[Novelty] ")));
  EXPECT_EQ(JsonFields::Write(content), before);

  // With errors no longer ignored, the same bad row throws instead of being reported.
  content.ignoreErrors = false;
  EXPECT_THROW(Import(content.mobs, "Id,name,hp\n0,Eel,many"), JsonError);
}

TEST_F(Content, TheContentFileOverlaysWhatShips) {
  Prototypes().mobs.front()->hp = 777;
  UltimateOf(0)->stat = Stat::stun;
  Prototypes().Save();
  const std::string saved = Stored("Prototypes");
  Relaunch();
  EXPECT_EQ(JsonFields::Write(Prototypes()), saved);

  // A file that names only one field leaves the others at their shipped values, so the 777 from
  // the earlier save is gone.
  Files::Write(PathOf("Prototypes"), R"({"_local":{"mobs":5}})");
  Relaunch();
  EXPECT_EQ(Prototypes()._local.mobs, 5);
  EXPECT_NE(Prototypes().mobs.front()->hp, 777);
}

}  // namespace
}  // namespace morvaine::test
