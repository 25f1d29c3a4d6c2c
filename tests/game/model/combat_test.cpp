/*
 * Plays scripted fights in a headless game and checks the health, queue, targeting and state that
 * result. Fixed module rows are imported first, then StartFight rewrites the first mob, equips the
 * player and stops while cards are being arranged. From there a test either steps the game until a
 * condition holds, as PlayRound does, or calls NextRoundOrTurn by hand to look between two steps.
 * Prototypes, progress and the recorded screens belong to the fixture's one game, so a test with
 * several fights carries them from one fight into the next.
 */
#include "engine/core/random.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/model_fixture.h"

namespace morvaine::test {
namespace {

using enum CombatStateEnum;
using testing::ElementsAre;

class Combat : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The rows take luck out of the fights: minimum equals maximum, and the chance to hit is 100,
    // or 0 for Wild. Poke, for example, has a basic attack of 1 and an armed ultimate of 10 with a
    // cooldown of 2. A cooldown of 9 keeps an ultimate from coming back within the few rounds a
    // test plays.
    ImportModules(
        "100,Poke,dmg,1,1,dmg,10,10,100,2,,,yes\n"
        "101,Idle,heal,0,0,heal,0,0,100,0,,,\n"
        "102,Burn,heal,0,0,dot,3,3,100,9,,2,yes\n"
        "103,Zap,heal,0,0,stun,,,100,9,single,2,yes\n"
        "104,Blunt,heal,0,0,DAM down,50,50,100,9,all,3,yes\n"
        "105,Delay,heal,0,0,CD enemy,2,2,100,9,all,,yes\n"
        "106,Sweep,heal,0,0,dmg,5,5,100,9,all,,yes\n"
        "107,Wild,dmg,1,1,dmg,10,10,0,2,,,yes\n");
  }

  /// Brings a fight to its first round, with the player acting first.
  void StartFight(const std::vector<std::string>& mine, const std::vector<std::string>& theirs,
                  std::string_view vessel = "Minnow") {
    game->Equip(vessel, mine);
    // The mob is changed in place, so health and modules are set anew for each fight and nothing
    // is inherited from the previous one. With 1000 health it outlasts the round-by-round tables,
    // where the largest loss is 15.
    MobPrototype& mob = *Prototypes().mobs.front();
    mob.hp = 1000;
    mob.modules.clear();
    for (const std::string& name : theirs) mob.modules.push_back(game->Named<ModuleId>(name));
    combat().StartDungeon(DungeonId(0));
    game->StepUntil(ArrangingCards);
    // Set only after the wait, so that it replaces whatever was settled on the way; the expected
    // losses depend on who acts first.
    combat().SetIsPlayerFirstTurn(true);
  }

  /// The health that the player and the enemy lose in the next round.
  std::pair<int, int> PlayRound() {
    // The values are read before stepping, and a loss is old minus new: an enemy going from 1000
    // to 990 gives 10, and healing would give a negative number. The wait ends only when
    // roundIndex grows, so both sides have to survive the round.
    const int round = combat().roundIndex;
    const int mine = combat().player.Health();
    const int theirs = combat().enemy.Health();
    game->StepUntil([&] { return combat().roundIndex > round; });
    return {mine - combat().player.Health(), theirs - combat().enemy.Health()};
  }

  // Static, so that lambdas without a capture can call it.
  static RuzedeZezoService& combat() { return CombatService(); }
};

// Each case plays as many rounds as it lists losses, and each pair holds the player's loss, then
// the enemy's.
TEST_F(Combat, EffectsPlayOutOverTheRounds) {
  using Losses = std::vector<std::pair<int, int>>;
  // Poke hits for 10, falls back on its basic 1 for two rounds of cooldown, then hits for 10
  // again. Blunt stands second, so the enemy's Poke, at the first position, still lands 10 before
  // it is weakened; afterwards its basic 1 less 50 must stop at 0 instead of healing. Delay acts
  // before Poke and adds 2 to its cooldown, which puts the 10 off to the third round. Sweep deals
  // 5 to each of three slots, hence 15.
  const struct {
    const char* rule;
    std::vector<std::string> mine, theirs;
    Losses losses;
  } cases[] = {
      {"an ultimate waits out its cooldown", {"Poke"}, {}, {{0, 10}, {0, 1}, {0, 1}, {0, 10}}},
      {"a miss cools down too", {"Wild"}, {}, {{0, 0}, {0, 1}, {0, 1}, {0, 0}}},
      {"damage over time starts at once", {"Burn"}, {"Idle"}, {{0, 3}, {0, 3}, {0, 0}}},
      {"a stun costs turns", {"Zap"}, {"Poke"}, {{0, 0}, {0, 0}, {10, 0}}},
      {"a weakened attack never heals", {"Idle", "Blunt"}, {"Poke"}, {{10, 0}, {0, 0}, {0, 0}}},
      {"only a cooldown grows", {"Delay"}, {"Poke"}, {{1, 0}, {1, 0}, {10, 0}}},
      {"damage to all counts each slot", {"Sweep"}, {"Idle", "Idle", "Idle"}, {{0, 15}}},
  };
  for (const auto& c : cases) {
    // All cases share one game, and a waiting combat gate keeps the combat tick idle, so it is
    // finished before the next fight.
    HeadlessGame::Finish(game->screens->combatGate);
    StartFight(c.mine, c.theirs);
    Losses losses;
    while (losses.size() < c.losses.size()) losses.push_back(PlayRound());
    EXPECT_EQ(losses, c.losses) << c.rule;
  }
  // The list spans all seven fights: only the two ticks of Burn appear in it, not direct hits such
  // as those of Sweep.
  EXPECT_THAT(game->screens->statusNumbers, ElementsAre(-3, -3));
}

// Slots are taken position by position, both sides at one position before the next, and a side
// without a module there is passed over. The side that starts changes with the round, so the
// second queue begins with the enemy.
TEST_F(Combat, SidesAlternateByPositionAndByRound) {
  StartFight({"Idle"}, {"Idle", "Idle"}, "Lightkeeper");
  const auto queue = [] {
    std::vector<std::string> names;
    for (const auto& key : combat().GetModulesQueue()) names.push_back(key.NameForDisplayKRIN());
    return names;
  };
  EXPECT_THAT(queue(), ElementsAre("Player Pool:0", "Enemy Pool:0", "Enemy Pool:1"));

  const ModulePoolKeyStruct mine(0, true), theirs(0, false);
  // Stops in the middle of a round, after the player's turn and before the enemy's, where used and
  // current slots can be told apart.
  game->StepUntil([] { return !combat().isPlayersCurrentTurn; });
  EXPECT_TRUE(mine.IsUsed());
  EXPECT_FALSE(theirs.IsUsed());
  EXPECT_TRUE(theirs.IsCurrentAction());

  PlayRound();
  EXPECT_EQ(combat().roundLogVersion, 4) << "positions 2 and 3 are skipped";
  EXPECT_THAT(queue(), ElementsAre("Enemy Pool:0", "Player Pool:0", "Enemy Pool:1"));
}

TEST_F(Combat, ACardDraggedBehindTheVesselsSlotsStillUsesItsUltimate) {
  StartFight({"Idle", "Poke"}, {"Idle", "Idle", "Idle", "Idle"});
  PlayRound();
  int position = 0;
  // The first card cannot go further forward, so asking for -3 moves nothing. Asking for 9 is cut
  // to 3, the last position.
  EXPECT_FALSE(combat().player.TryMove({0, true}, -3, position));
  EXPECT_TRUE(combat().player.TryMove({1, true}, 9, position));
  EXPECT_EQ(position, 3);
  // Poke fired in the first round, so its cooldown of 2 covers the next two rounds and the
  // ultimate is due in the fourth.
  PlayRound();
  PlayRound();
  EXPECT_EQ(PlayRound().second, 10);
}

TEST_F(Combat, ThePlayerIsAskedForATargetOnce) {
  StartFight({"Zap"}, {"Idle", "Poke"});
  EXPECT_FALSE(combat().IsSelectingTarget());
  combat().NextRoundOrTurn();
  ASSERT_TRUE(combat().IsSelectingTarget());
  EXPECT_FALSE(combat().TargetingPlayer());

  // The second enemy slot holds Poke, the only module that can hurt the player. If the choice were
  // lost and Idle stunned instead, the round would cost 10.
  combat().TargeterActionState()->SetTargetedModule({1, false});
  combat().StopTargetSeecting();
  // Another update after the choice must not open the selection again.
  combat().UpdateTargeting();
  EXPECT_FALSE(combat().IsSelectingTarget());
  EXPECT_EQ(PlayRound().first, 0);
  const auto target = combat().enemy[ModuleStateKey(1, false)];
  EXPECT_EQ(target->NameForDisplayKRIN(), "Selected: 1 Effect: 1");
  // Zap stuns for 2 turns, and one round has passed.
  EXPECT_EQ(target->GetStunTurns(), 1);
}

TEST_F(Combat, NoTargetIsAskedForOnAnEmptySideOrUnderAutoCombat) {
  StartFight({"Zap"}, {});
  combat().NextRoundOrTurn();
  EXPECT_FALSE(combat().IsSelectingTarget());

  StartFight({"Zap"}, {"Idle"});
  combat().NextRoundOrTurn();
  ASSERT_TRUE(combat().IsSelectingTarget());
  // Switching to auto combat has to close a selection that is already open.
  combat().SetAutoCombat(true);
  EXPECT_FALSE(combat().IsSelectingTarget());
}

TEST_F(Combat, AFightIsLostAfterTheLastRoundOrWhenBothSidesFall) {
  StartFight({"Idle"}, {"Idle"});
  // Two Idle modules do no damage, so only the round limit can end the fight, and it counts as a
  // defeat.
  game->StepUntil(PlayerKilledScreen);
  EXPECT_EQ(combat().roundIndex, 10);

  StartFight({"Idle"}, {"Idle"});
  // With both sides at zero before the tick, the player's death takes precedence over the win.
  combat().player.SetHealth(0);
  combat().enemy.SetHealth(0);
  combat().NextRoundOrTurn();
  EXPECT_EQ(combat().CombatState(), PlayerKilledMonsterLeaveAnimation);
}

TEST_F(Combat, TheTickIsIdleBehindATutorialAndEitherGate) {
  StartFight({"Poke"}, {"Idle"});
  // The tutorial is cleared before the gate starts to wait, so each of the two has to hold back a
  // tick on its own.
  game->screens->tutorialShowing = true;
  combat().NextRoundOrTurn();
  game->screens->tutorialShowing = false;
  game->screens->combatGate.StartWait();
  combat().NextRoundOrTurn();
  EXPECT_EQ(combat().CombatState(), ArrangingCards);

  // The turn timer goes on ticking while the base gate closes.
  const auto tickWhileGoingHome = [&] {
    game->StepUntil([&] { return game->screens->baseGate.IsWaiting(); });
    for (int i = 0; i < 3; ++i) combat().NextRoundOrTurn();
    game->Step();
  };
  // Leaves one encounter, so that this kill ends the dungeon. The extra ticks must not pay the
  // reward a second time, nor count the later defeat twice.
  Prototypes().dungeons.front()->encounters.resize(1);
  combat().enemy.SetHealth(0);
  tickWhileGoingHome();
  EXPECT_EQ(Progression().playerCash, Prototypes().mobs.front()->reward);

  StartFight({"Idle"}, {"Poke"});
  tickWhileGoingHome();
  EXPECT_EQ(Analytics().TotalDeaths, 1);
}

TEST_F(Combat, AMissingOrEmptyDungeonLeavesThePlayerInTheBase) {
  Prototypes().dungeons[1]->encounters.clear();
  // Dungeon 1 exists but has no encounters, while 77 has no prototype at all.
  for (const int id : {1, 77}) {
    combat().StartDungeon(DungeonId(id));
    game->Step();
    EXPECT_TRUE(Progression().InTheBase());
  }

  combat().StartDungeon(DungeonId(2));
  // Emptied after the start but before the next step, so the check made at the start alone is not
  // enough.
  Prototypes().dungeons[2]->encounters.clear();
  game->Step();
  EXPECT_TRUE(Progression().InTheBase());

  StartFight({"Poke"}, {});
  // The dungeon disappears during its own fight. The win then unlocks nothing, and the pop-up
  // comes for the fourth time, after ids 1, 77 and 2.
  Prototypes().dungeons.erase(Prototypes().dungeons.begin());
  combat().enemy.SetHealth(0);
  game->StepUntil([] { return Progression().InTheBase(); });
  EXPECT_EQ(game->screens->popUps, std::vector<std::string>(4, "No Dungeon Data Found"));
  EXPECT_EQ(Progression()._unlockedDungeons.Count(), 1);
}

TEST_F(Combat, AMissingMobPaysNothingAndAGapEndsTheDungeon) {
  // Mob 500 does not exist and is passed over without pay. The empty id ends the dungeon as a
  // success, so mob 0 behind it is not fought.
  Prototypes().dungeons.front()->encounters = {MobId(500), MobId(), MobId(0)};
  EXPECT_TRUE(game->RunDungeon(0));
  EXPECT_EQ(Progression().playerCash, 0);
  EXPECT_THAT(game->screens->popUps, ElementsAre("Mob 500 not found"));
  EXPECT_THAT(TakeErrors(), ElementsAre("No Mob prototype"));
}

TEST_F(Combat, BuffsThatFeedOneAnotherCannotOverflow) {
  // No cooldown and 99 rounds of effect let the raises of 1000000 pile up on modules that raise
  // damage themselves. Signed overflow is undefined in C++, so the sums have to be kept within
  // range.
  ImportModules("108,Rage,dmg,1,1,DAM up,1000000,1000000,100,0,all,99,yes\n");
  StartFight({"Rage", "Rage", "Rage", "Poke"}, {"Idle"}, "Lightkeeper");
  Prototypes().mobs.front()->hp = limits::kMaxTotal;
  combat().enemy.SetHealth(limits::kMaxTotal);
  game->StepUntil([] { return !combat().CombatStateMobOnScreen(); });
  EXPECT_EQ(combat().CombatState(), MonsterDeathAnimation);
}

TEST_F(Combat, StatusEffectsAreSummedAndListedByIcon) {
  ModuleState state;
  for (const char* name : {"Burn", "Burn", "Kelp Poultice", "Blunt"}) {
    // Index 1 is the ultimate, whose effect is applied directly without a fight.
    const auto action = game->Named<ModuleId>(name).GetEntity()->effects[1].GetEntity();
    state.statusEffects.emplace_back(*action, action->valueMin);
  }
  // Two Burns of -3 make -6; the healing of the poultice does not enter the opponent's sum.
  EXPECT_EQ(state.GetSumBy(Stat::health, AppliedStatusEffectTarget::opponent), -6);
  EXPECT_EQ(state.GetListBy(ActionStatIcons::DamageOverTime).size(), 2u);
  EXPECT_EQ(state.GetListBy(ActionStatIcons::HealOverTime).size(), 1u);
  EXPECT_EQ(state.GetListBy(ActionStatIcons::Damage).at(0).NameForDisplayKRIN(),
            "-50  damageMod for 3 turns");

  // Keeps the sums as they stand, so it has to run before the list is cleared: the live value
  // drops to 0 while the outdated one still reads -50.
  state.OnBeforeStatusEffectsExecuted();
  state.statusEffects.clear();
  EXPECT_EQ(state[Stat::damageMod], 0);
  EXPECT_EQ(state.GetOutdatedSumBy(Stat::damageMod, AppliedStatusEffectTarget::none), -50);
}

}  // namespace
}  // namespace morvaine::test
