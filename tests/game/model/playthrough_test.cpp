/*
 * Plays whole dungeons and checks what they leave behind: cash, unlocks, counters, saved files and
 * the analytic events in their order. SetUp discards the events of the launch, and each later
 * TakeEvents returns only what has come since the call before, so every batch can be compared in
 * full. Expected lines are built by Event, which adds the parameters shared by most events. The
 * last test checks the text buckets alone and needs no game.
 */
#include "engine/scene/scene.h"
#include "game/model/analytics/analytic_utils.h"
#include "game/model/model_fixture.h"

namespace morvaine::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Playthrough : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Marks the intro as done and auto battle as owned, which is why the expected events say
    // AUTOBATTLE=On.
    Progression().firstLaunchDone = true;
    Analytics().IsHasAutoBattle = true;
    TakeEvents();
  }

  /// An event with the default parameters.
  static std::string Event(const std::string& name, const std::string& wealth, int open,
                           const std::string& rest = {}) {
    // For example, name "Death", wealth "0-15", one open dungeon and rest "Step=0" give "Death
    // Wealth=0-15 Dungeons_open=1 AUTOBATTLE=On Step=0".
    return name + " Wealth=" + wealth + " Dungeons_open=" + TextOf(open) + " AUTOBATTLE=On" +
           (rest.empty() ? "" : " " + rest);
  }
};

TEST_F(Playthrough, AllFourDungeonsPayUnlockReportAndSurviveARelaunch) {
  game->Equip("Lightkeeper", {"Sun Lance", "Sun Lance", "Sun Lance", "Thunder Bell"});
  // Enough health to get through all four dungeons. It is set on the prototype, not in the
  // progress, so it plays no part in the save compared below.
  Progression().Revura()->hp = 10'000;

  ASSERT_TRUE(game->RunDungeon(0));
  const std::string key = "Key=Lantern Shallows ";
  const std::string won = " Enter_Count=1 Pass_count=1 Result=victory";
  // Each encounter reports the wealth first and the passed step second. The unlock comes before
  // Cavern_out, which already counts two open dungeons.
  EXPECT_THAT(TakeEvents(),
              ElementsAre(Event("Cavern_enter", "0-15", 1,
                                key + "Enter_Count=1 Revura=Lightkeeper Modules="),
                          Event("wealth_0-15", "0-15", 1),
                          Event("Cavern_step_pass", "0-15", 1, key + "Step=0" + won),
                          Event("wealth_0-15", "0-15", 1),
                          Event("Cavern_step_pass", "0-15", 1, key + "Step=1" + won),
                          Event("wealth_15-30", "15-30", 1),
                          Event("Cavern_step_pass", "15-30", 1, key + "Step=2" + won),
                          Event("Cavern_out", "15-30", 2, key + "Enter_Count=1"),
                          Event("Cavern_victory", "15-30", 2, key + "Enter_Count=1")));

  // Cash is the running total after the dungeon, not its pay. The last dungeon unlocks nothing
  // more, so the count stays at 4.
  const struct {
    int dungeon, encounters, cash, open;
    const char* lastEvent;
  } runs[] = {
      {1, 4, 62, 3, "Cavern_victory"}, {2, 5, 130, 4, "Cavern_victory"}, {3, 7, 242, 4, "D3_win"}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.dungeon);
    ASSERT_TRUE(game->RunDungeon(run.dungeon));
    EXPECT_EQ(Progression()._unlockedDungeons.Count(), run.open);
    EXPECT_THAT(Stored("SaveGame"), StartsWith("{\"playerCash\":" + TextOf(run.cash) + ","));
    const auto events = TakeEvents();
    // Entering, leaving and winning make 3 events, and each encounter adds 2. The last dungeon has
    // one more, D3_win: 3 + 14 + 1 = 18.
    ASSERT_EQ(std::ssize(events), 3 + 2 * run.encounters + (run.dungeon == 3));
    EXPECT_THAT(events.front(), EndsWith("Modules=Sun Lance, Sun Lance, Sun Lance, Thunder Bell"));
    EXPECT_THAT(events.back(), StartsWith(run.lastEvent));
  }
  EXPECT_EQ(Progression()._mobEncountered.Count(), 13);
  // The counts add up to 19, the 3 + 4 + 5 + 7 encounters of the four dungeons.
  EXPECT_THAT(Progression()._mobDefeated.purchased,
              ElementsAre(1, 1, 1, 2, 3, 2, 1, 2, 2, 1, 1, 1, 1));

  // Quitting saves both files, so the texts taken right after it must match what the next launch
  // reads.
  Scene::Get().NotifyQuit();
  const std::string progress = JsonFields::Write(Progression());
  const std::string counters = JsonFields::Write(Analytics());
  EXPECT_EQ(Stored("SaveGame"), progress);
  Relaunch();
  EXPECT_EQ(JsonFields::Write(Progression()), progress);
  EXPECT_EQ(JsonFields::Write(*AnalyticManager::Load()), counters);
}

TEST_F(Playthrough, ADefeatIsCountedAndSaved) {
  // Without modules the player cannot win.
  game->Equip("Minnow", {});
  EXPECT_FALSE(game->RunDungeon(0));
  EXPECT_FALSE(game->RunDungeon(0));
  EXPECT_THAT(Stored("SaveGame"), HasSubstr(R"("_mobEncountered":{"unlocked":[true]})"));
  const auto events = TakeEvents();
  // Each defeat leaves three events: entering, the step and the death. No wealth event comes, as
  // nothing is earned.
  ASSERT_EQ(events.size(), 6u);
  // Pass_count counts finished steps whatever their result, so it grows with defeats too.
  EXPECT_THAT(events[4], EndsWith("Step=0 Enter_Count=2 Pass_count=2 Result=lose"));
  EXPECT_EQ(events[5], Event("Death", "0-15", 1, "Step=0 Enter_Count=2 Total_Count=2.0"));

  Analytics().Save();
  EXPECT_EQ(Stored("Analitics"),
            R"({"TotalMoney":0.0,"TotalDeaths":2.0,"IsHasAutoBattle":true,)"
            R"("DungeonsEntersCount":{"Lantern Shallows":2},)"
            R"("DungeonsStepPassCount":{"Lantern Shallows_0":2},)"
            R"("ShopInfoOpenCount":{},"ShopItemSellCount":{},"ShopItemBuyCount":{}})");
}

TEST_F(Playthrough, ScreenEventsCarryTheirCounts) {
  // These calls only raise the counters, and their events are thrown away. Gong then shows in
  // Total_Count=2 but not in Tub's own Count=1. The swap made before the dungeon start is not in
  // Swap_Count=1.0, which begins again with each dungeon.
  Analytics().OnShopItemBuy("Gong", "module");
  Analytics().OnCardSwap("Cave");
  Analytics().OnDungeonStartEvent();
  TakeEvents();
  Analytics().OnShopItemBuy("Tub", "revura");
  Analytics().OnCardSwap("Cave");
  Analytics().OnIntroStep(2, 1);
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre(Event("Items_buy", "0-15", 1, "Key=Tub Type=revura Count=1 Total_Count=2"),
                  Event("Card_swap", "0-15", 1, "Key=Cave Enter_Count=1 Swap_Count=1.0"),
                  "Intro_Step screen_key=2 step_key=1"));
}

TEST(AnalyticBuckets, HaveTheirEdgesOnTheRightSide) {
  using namespace AnalyticUtils;
  // An upper edge of money belongs to the lower bucket, so 15 is still "0-15", whereas 60 seconds
  // already open the next one.
  EXPECT_EQ(ToMoneyInterval(15), "0-15");
  EXPECT_EQ(ToMoneyInterval(200.5), "200+");
  EXPECT_EQ(ToTextMark(60), "1-5 min");
  // One second short of 11 days, which are 950400 seconds.
  EXPECT_EQ(ToTextMark(950'399), "7-11 d");
  // A plain number and a duration go through different overloads, which place -1 at opposite ends.
  EXPECT_EQ(ToTextMark(-1), "0-60 sec");
  EXPECT_EQ(ToTextMark(std::chrono::seconds(-1)), ">1 w");
  // Words reach up to ten; from 11 on the digits are used.
  EXPECT_EQ(ToOrdinalNumber(10) + ToOrdinalNumber(11), "Tenth11");
}

}  // namespace
}  // namespace morvaine::test
