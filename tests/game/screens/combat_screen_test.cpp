/*
 * Drives the dungeon combat screen as a player would and compares what it shows with the combat
 * service behind it. Fight sets up a known encounter and comes first in a test, because the other
 * helpers read the running combat and its live view. A test then taps, drags or edits the service,
 * lets frames pass, and checks texts, colours and card positions. Edits to the model are followed
 * by a Refresh or some frames, so that the screen has caught up before it is read. Many checks
 * turn on whether the cards are being arranged or a round is playing.
 */
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/game_fixture.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/configuration.h"
#include "game/scene/theme.h"
#include "game/screens/combat/combat_card.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/combat/dungeon_map.h"
#include "game/screens/combat/execution_strip.h"
#include "game/screens/combat/pulse_line.h"
#include "game/screens/combat/reorderable_list.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"

namespace morvaine::test {
namespace {

using enum CombatStateEnum;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class CombatScreen : public GameTest {
 protected:
  /// Against Old Clatter, with its two modules, the player moving first and nothing ever missing.
  void Fight(std::initializer_list<std::string_view> modules) {
    LaunchAtHome();
    // The vessel follows from the number of modules: two fit the Minnow, while the test with four
    // needs the Lightkeeper.
    Progression().SetRevura(*Vessel(modules.size() > 2 ? "Lightkeeper" : "Minnow").GetEntity());
    Progression().equippedModules.clear();
    for (const auto name : modules) Progression().equippedModules.push_back(Module(name));
    // This edits the prototypes themselves, so it covers the enemy's modules as well as the
    // player's. A test that wants another chance sets it after Fight.
    for (const auto& module : Prototypes().modules) {
      for (const auto& action : module->effects) action.GetEntity()->chanceOfEffect = 100;
    }
    Prototypes().dungeons.at(0)->encounters.front() = Mob("Old Clatter");
    // With 500 health the enemy outlasts the rounds a test plays, so a fight ends only where
    // EndFight asks for it.
    Mob("Old Clatter").GetEntity()->hp = 500;
    Dive();
    // Set on the combat that Dive has started; the refresh then lays the cards out for that lead.
    Combat().SetIsPlayerFirstTurn(true);
    Refresh();
    player->Wait(0.2f);
  }

  static RuzedeZezoService& Combat() { return CombatService(); }
  static DungeonCombatScreen& View() { return *Ui()._combatControllerNew; }
  // Looks a card up by its current place in the pool, so after a reorder the same position gives
  // another module's card. The cast to a reference throws if the row holds another kind of cell.
  static DungeonCombatModulePoolCell& Card(int position, bool isPlayer = true) {
    const auto& row = isPlayer ? View().playerModules : View().enemyModules;
    return dynamic_cast<DungeonCombatModulePoolCell&>(*(*row)[{position, isPlayer}]);
  }
  static Vec2 Where(const Component& view) { return Ui().GetScreenPos(RectTransform::Of(view)); }
  // Compares screen positions with a tolerance of one unit, because the card and the socket sit in
  // different parents.
  static bool RestsIn(const Component& card, int centralCell) {
    return glm::distance(Where(card), Where(*View().centralGrid->cells.at(centralCell))) < 1;
  }

  // Reads the order from the service and checks on the way that the card at each position carries
  // the same name, so a row that lags behind the model fails here too.
  static std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (int i = 0; i < Combat().poolSize; ++i) {
      names.push_back(Combat().GetModulePrototype({i, true})->name);
      EXPECT_EQ(Card(i).Name(), names.back());
    }
    return names;
  }

  // Puts the effect straight into the player's module state, without an attack or a roll. Callers
  // refresh, or start the round, before they look at the screen.
  static void Afflict(int position, Stat stat, int value, int turns,
                      AppliedStatusEffectTarget target = AppliedStatusEffectTarget::none) {
    auto& effect = Combat().player.GetModuleState({position, true})->statusEffects.emplace_back();
    effect.stat = stat;
    effect.value = value;
    effect.turns = turns;
    effect.target = target;
  }

  // The distance is in card widths and may be negative for a drag to the left. The wait gives the
  // cards time to settle before they are located again.
  void DragBy(const Component& card, float cells) {
    player->DragAt(Where(card), Where(card) + Vec2(cells * View().ModuleCellWidth(), 0));
    player->Wait(0.5f);
  }

  // The acting slot changes before the cards have finished moving, hence the extra 0.4 seconds
  // before positions are compared.
  void WaitForTurn(int position, bool isPlayer) {
    player->Until("the turn", [&] { return Combat().ActingSlot().SameAs({position, isPlayer}); });
    player->Wait(0.4f);
  }

  // Only empties the health; the round started by the tap is what notices the loser and opens the
  // result. It therefore needs the Battle button on screen, that is, cards being arranged.
  void EndFight(CombatCharacter& loser) {
    loser.SetHealth(0);
    player->Tap("Combat/Battle");
    player->Until("Result/Continue");
  }
};

// Less than one card width changes nothing: 0.9 snaps back. From position 0, 2.6 widths move
// Harpoon to position 2, and from position 3, -3.2 widths bring Auger Drill to position 0.
TEST_F(CombatScreen, DraggingReordersOnlyThePlayersCardsAndOnlyBeforeTheRound) {
  Fight({"Harpoon", "Patch Kit", "Rivet Gun", "Auger Drill"});
  const Vec2 firstSocket = Where(Card(0));
  DragBy(Card(0), 0.9f);
  EXPECT_EQ(Where(Card(0)), firstSocket);
  DragBy(Card(0), 2.6f);
  EXPECT_THAT(Order(), ElementsAre("Patch Kit", "Rivet Gun", "Harpoon", "Auger Drill"));
  DragBy(Card(3), -3.2f);
  const auto order = Order();
  EXPECT_THAT(order, ElementsAre("Auger Drill", "Patch Kit", "Rivet Gun", "Harpoon"));
  EXPECT_EQ(Where(Card(0)), firstSocket);

  // Two attempts have to fail here: dragging an enemy card while arranging, and dragging a player
  // card once the round has begun.
  const Vec2 enemyCard = player->Locate("Enemy cards/Preview/Pinch");
  player->DragAt(enemyCard, enemyCard + Vec2(300, 0));
  player->Tap("Combat/Battle");
  player->Wait(0.3f);
  DragBy(Card(0), 2);
  EXPECT_EQ(Order(), order);
}

TEST_F(CombatScreen, ARoundPlaysByItselfAndTheEnemysCardsShiftWithTheLead) {
  Fight({"Harpoon", "Patch Kit"});
  // Measures how far the enemy's row is offset from the player's, in card widths. It is +0.1 while
  // the player leads and -0.1 after the round, when the lead has passed to the enemy.
  const auto enemyShift = [&] {
    const auto& row = dynamic_cast<MorvaineReordarableListHorisontal&>(*View().enemyModules);
    return (Where(*row.flippedModules[0]).x - Where(Card(0)).x) / View().ModuleCellWidth();
  };
  EXPECT_NEAR(enemyShift(), 0.1f, 0.01f);
  EXPECT_EQ(player->TextOf("Combat/Enemy"), "Old Clatter | 500/500");

  player->Tap("Combat/Battle");
  WaitForTurn(0, true);
  EXPECT_FALSE(player->Sees("Combat/Battle"));
  // In a round the health is written with a space before the slash, unlike the text while
  // arranging.
  EXPECT_EQ(player->TextOf("Combat/Enemy"), "Old Clatter | 500 /500");
  // Health below zero must be shown as 0. It is put back at once, so that the round can go on.
  Combat().enemy.SetHealth(-5);
  Refresh();
  EXPECT_EQ(player->TextOf("Combat/Enemy"), "Old Clatter | 0 /500") << "a killing blow";
  Combat().enemy.SetHealth(500);
  EXPECT_EQ(player->TextOf("Content/Round"), "ROUND 1");
  EXPECT_EQ(View().roundIndex->GetColor(), Config().textColors.normal);
  EXPECT_TRUE(RestsIn(Card(0), 0));
  EXPECT_TRUE(RestsIn(Card(0, false), 4));
  EXPECT_GT(View().playerTurnHighlight->Alpha(), View().enemyTurnHighlight->Alpha());
  WaitForTurn(0, false);
  EXPECT_FALSE(RestsIn(Card(0), 0));
  EXPECT_LT(View().playerTurnHighlight->Alpha(), View().enemyTurnHighlight->Alpha());
  EXPECT_EQ(View().playerTurnHighlight->Alpha(), 0) << "one banner at a time";

  // The index counts from zero, so 1 makes the second round the last. Five idle seconds then show
  // that it does not start without a tap.
  Config().combat.lastRoundIndex = 1;
  WaitFor(ArrangingCards);
  player->Wait(5);
  EXPECT_EQ(Combat().CombatState(), ArrangingCards);
  EXPECT_NEAR(enemyShift(), -0.1f, 0.01f);
  EXPECT_EQ(player->TextOf("Combat/Map"), "LAST ROUND");
  EXPECT_EQ(View().GetObject().GetInChildren<DungeonMapGrid>()->roundNumber->GetColor(),
            Config().textColors.debuff);
}

TEST_F(CombatScreen, TheSeaIsDrawnCoarselyOnlyWhileTheDimOverItIsFullyShown) {
  Fight({"Harpoon", "Patch Kit"});
  const Camera& camera = *Camera::Main();
  const CanvasGroup& underlay = *View().fullScreenUnderlay;
  int coarse = 0, fading = 0;
  // Checks the rule in each frame and counts the frames on both sides of it. The counts matter
  // because the rule alone would also hold if the dim never appeared.
  const auto watch = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      player->Step();
      const Camera::ScaledPart& part = camera.scaledPart;
      // 0.75 is the alpha of the fully shown dim; any lower value counts as fading and needs the
      // full scale.
      const bool full = underlay.Alpha() == 0.75f;
      ASSERT_EQ(part.scale < 1, full) << "at alpha " << underlay.Alpha();
      ASSERT_GT(part.scale, 0);
      EXPECT_EQ(part.below, Canvas::kDefaultSortingOrder) << "the canvas itself stays sharp";
      coarse += full;
      fading += underlay.Alpha() > 0 && !full;
    }
  };
  watch(60);
  EXPECT_GT(coarse, 0);
  player->Tap("Combat/Battle");
  WaitForTurn(0, true);
  watch(30);
  EXPECT_EQ(camera.scaledPart.scale, 1) << "while the round plays";
  coarse = fading = 0;
  // Steps one frame at a time so that the check misses no frame up to the change of state. The
  // bound of 3000 keeps a stuck round from hanging the test.
  for (int frame = 0; Combat().CombatState() != ArrangingCards && frame < 3000; ++frame) watch(1);
  watch(60);
  EXPECT_GT(fading, 3) << "the dim faded in";
  EXPECT_GT(coarse, 0);

  // The scale belongs to the camera, which outlives the screen, so it has to be reset when the
  // screen is switched off.
  View().GetObject().SetActive(false);
  EXPECT_EQ(camera.scaledPart.scale, 1) << "the screen has gone";
}

TEST_F(CombatScreen, ThePulseLineShowsEachTurnOfTheRoundToCome) {
  Fight({"Harpoon", "Patch Kit"});
  const auto& cells = View().pulseLine->cells;
  // Turns a pulse into text: the arrow comes from the sign of its vertical scale, the word from
  // its sprite. Any sprite other than the cell's base or ultimate line reads as flat.
  const auto shape = [](const MorvaineCombatPulseCell& cell, const Image& pulse) {
    const bool down = pulse.GetTransform().LocalScale().y < 0;
    const auto& sprite = pulse.GetSprite();
    const char* kind = sprite == cell.baseLine ? "base" : sprite == cell.ultLine ? "ult" : "flat";
    return std::string(down ? "v " : "^ ") + kind;
  };
  // Each visible cell holds two successive turns. With two modules a side that makes two cells,
  // the first closed by a normal line and the last by a faded one.
  const auto line = [&] {
    std::vector<std::string> shown;
    for (const auto& cell : cells) {
      if (!cell->IsObjectActiveInHierarchy()) continue;
      shown.push_back(shape(*cell, *cell->firstPulse) + ", " + shape(*cell, *cell->secondPulse) +
                      (cell->normalLine->IsEnabled() ? " -" : "") +
                      (cell->lineFaded->IsEnabled() ? " |" : ""));
    }
    return shown;
  };
  ASSERT_EQ(Combat().poolSize, 2);
  EXPECT_THAT(line(), ElementsAre("v base, ^ base -", "v base, ^ base |"));

  // The stun flattens the player's first pulse, and the ready second action of Patch Kit gives the
  // ultimate one. With the enemy leading, each pair now starts with an upward pulse.
  Afflict(0, Stat::stun, 1, 1);
  const auto patchKit = Combat().player.GetModuleState({1, true});
  patchKit->SelectedAction = ActionInModuleIndex(1);
  (*patchKit)[patchKit->SelectedAction]->cooldown = 0;
  Combat().SetIsPlayerFirstTurn(false);
  Refresh();
  EXPECT_THAT(line(), ElementsAre("^ base, v flat -", "^ base, v ult |"));

  player->Tap("Combat/Battle");
  EXPECT_FALSE(View().pulseLine->IsObjectActiveInHierarchy());
}

// The first tap on an enemy card only marks it and offers Select; the second confirms. Tapping
// another card moves the mark, so Pinch loses its button and Shell Mend alone is stunned.
TEST_F(CombatScreen, ATargetTakesTwoTaps) {
  Fight({"Shock Coil", "Harpoon"});
  player->Tap("Combat/Battle");
  // The round waits for the choice however long it takes.
  player->Wait(5);
  ASSERT_TRUE(Combat().IsSelectingTarget());
  EXPECT_TRUE(player->Sees("Choose an enemy card for Shock Coil"));
  EXPECT_TRUE(RestsIn(Card(0), 0));
  EXPECT_TRUE(RestsIn(Card(0, false), 1));
  EXPECT_TRUE(RestsIn(Card(1, false), 2));
  EXPECT_FALSE(player->Sees("Select"));

  player->TapAt(Where(Card(0, false)));
  player->TapAt(Where(Card(1, false)));
  EXPECT_TRUE(Combat().IsSelectingTarget());
  EXPECT_FALSE(player->Sees("Pinch/Select"));
  player->Tap("Shell Mend/Select");

  WaitForTurn(1, true);
  EXPECT_EQ(player->TextOf("Enemy cards/Cards/Shell Mend/Stunned"), "2 | Stunned");
  EXPECT_FALSE(Combat().enemy.GetModuleState({0, false})->IsStunned());
}

TEST_F(CombatScreen, AutoCombatIsEarnedAndTakesOverAPendingChoice) {
  Fight({"Shock Coil", "Harpoon"});
  // The analytics flag alone does not bring the button; the second dungeon must be unlocked as
  // well.
  Analytics().IsHasAutoBattle = true;
  Refresh();
  EXPECT_FALSE(player->Sees("Combat/Auto"));
  Progression()._unlockedDungeons.Set(DungeonId(1), true);

  player->Tap("Combat/Battle");
  ASSERT_TRUE(Combat().IsSelectingTarget());
  player->Tap("AUTO COMBAT");
  // Shock Coil opens the round and asks for a target, so reaching round index 1 shows that auto
  // combat made the choice and went on to the next round.
  player->Until("a second round", [] { return Combat().roundIndex == 1; });
  EXPECT_TRUE(Combat().RoundExecutionStarted());
  player->Tap("TAKE CONTROL");
  player->Until("Combat/Battle");
  // Pressed while arranging, the button starts the round without a tap on Battle.
  player->Tap("AUTO COMBAT");
  EXPECT_TRUE(Combat().RoundExecutionStarted());
}

// The chance shown includes the accuracy effect: 90 less 25 gives 65%.
TEST_F(CombatScreen, ACardShowsItsNumbersUnderItsEffectsAndListsThose) {
  Fight({"Harpoon", "Patch Kit"});
  Module("Harpoon").GetEntity()->effects[0].GetEntity()->chanceOfEffect = 90;
  Afflict(0, Stat::damageMod, 3, 2);
  Afflict(0, Stat::accuracyMod, -25, 7);
  Refresh();
  EXPECT_EQ(player->TextOf("Harpoon/Basic"), "Basic | 5 - 7 | 65%");
  EXPECT_EQ(player->TextOf("Harpoon/Ultimate/Cooldown"), "2");
  EXPECT_FALSE(player->Sees("Harpoon/Healing/Toggle"));

  player->Tap("Harpoon/Strength/Toggle");
  EXPECT_EQ(player->TextOf("Harpoon/Strength/List"), "Strength | 3 | 3");
  // The open Strength list takes the place of the other toggles, so that effect is removed before
  // Accuracy can be tapped.
  EXPECT_FALSE(player->Sees("Harpoon/Accuracy/Toggle"));

  auto& effects = Combat().player.GetModuleState({0, true})->statusEffects;
  effects.erase(effects.begin());
  Refresh();
  player->Tap("Harpoon/Accuracy/Toggle");
  // Seven turns of -25 read as a count and a value without its sign, where two turns of 3 read as
  // "3 | 3".
  EXPECT_EQ(player->TextOf("Harpoon/Accuracy/List"), "Accuracy | 7 x | 25");
}

TEST_F(CombatScreen, TheStripListsTurnsWithTheirTicksAndShrinksFromTheEnd) {
  Fight({"Harpoon", "Patch Kit"});
  Afflict(0, Stat::health, 4, 1, AppliedStatusEffectTarget::self);
  Afflict(0, Stat::health, -5, 1, AppliedStatusEffectTarget::opponent);
  const auto& cells = View().attacksList->elements;

  player->Tap("Combat/Battle");
  WaitForTurn(0, false);
  // Two modules a side make four turns, and the two ticks on the player's first turn bring the
  // strip to six cells.
  ASSERT_EQ(cells.size(), 6);
  // Damage is stored as a negative value, while the strip shows its size. The hit varies, so it is
  // read back.
  const int hit = -Combat().player.GetModuleState({0, true})->lastRoundResult.value;
  EXPECT_EQ(player->TextOf("Combat/Strip"),
            BwUtils::F("You | HIT | {0} | You | HOT | 4 | You | DOT | 5 | Foe | You | Foe", hit));
  std::vector<bool> separators;
  separators.reserve(cells.size());
  for (const auto& cell : cells) separators.push_back(cell->rightSeparator->IsActiveSelf());
  // A turn and its ticks form one group: the separator comes after the last tick, not after the
  // hit or the first tick, and the final cell has none.
  EXPECT_THAT(separators, ElementsAre(false, false, true, true, true, false));

  WaitFor(ArrangingCards);
  player->Wait(1);
  player->Tap("Combat/Battle");
  player->Wait(0.4f);
  // The enemy leads the second round and the one-turn effects have run out, so the six cells
  // shrink to four.
  EXPECT_EQ(player->TextOf("Combat/Strip"), "Foe | You | Foe | You");
}

TEST_F(CombatScreen, AWinPaysAndMovesTheMapOn) {
  Fight({"Harpoon", "Patch Kit"});
  const int cash = Progression().playerCash;
  EndFight(Combat().enemy);
  EXPECT_EQ(player->TextOf("Result"), "VICTORY | Reward | 12 | Old Clatter is beaten. | Continue");
  player->Tap("Result/Continue");
  EXPECT_EQ(Progression().playerCash, cash + 12);

  WaitFor(ArrangingCards);
  player->Wait(4);
  const auto& map = *View().GetObject().GetInChildren<DungeonMapGrid>();
  // Spells the visible map cells as letters: x for a shown mob icon, ? for a question mark, a dot
  // for neither. The marker stands on the dot, the encounter now ahead.
  std::string route;
  for (const auto& cell : map.cells) {
    if (!cell->IsObjectActiveInHierarchy()) continue;
    const bool beaten = cell->mobIcon->IsObjectActiveInHierarchy();
    route += beaten ? 'x' : cell->questionIcon->IsEnabled() ? '?' : '.';
  }
  EXPECT_EQ(route, "x.?");
  EXPECT_EQ(Where(*map.playerIcon), Where(*map.cells[1]));
}

TEST_F(CombatScreen, TheMarkerSwimsOnFromEncounterToEncounterButStartsAtTheFirstAtOnce) {
  Fight({"Harpoon", "Patch Kit"});
  const auto& map = *View().GetObject().GetInChildren<DungeonMapGrid>();
  const auto marker = [&] { return map.playerIcon->AnchoredPosition(); };
  const auto cell = [&](int i) { return map.cells[i]->rectTransform->AnchoredPosition(); };
  ASSERT_EQ(marker(), cell(0));

  // One second of travel must cover one second's worth of marker speed. Going back to index 0 is a
  // jump that is done within a single frame.
  Combat().dungeonEncounterIndex = 2;
  player->Wait(1);
  EXPECT_NEAR(glm::distance(marker(), cell(0)), Config().combat.mapMarkerSpeed, 1);
  Combat().dungeonEncounterIndex = 0;
  player->Step();
  EXPECT_EQ(marker(), cell(0));
}

TEST_F(CombatScreen, OnlyAWinAnnouncesADungeonAndOnlyALockedOne) {
  Fight({"Harpoon", "Patch Kit"});
  // Index 2 is the last of the three encounters, so losing or winning it ends the dungeon. The
  // closing Dive starts a new one, which leaves the next call a fight to finish.
  const auto finishDungeon = [&](CombatCharacter& loser) {
    Combat().dungeonEncounterIndex = 2;
    EndFight(loser);
    const std::string text = player->TextOf("Result");
    player->Tap("Result/Continue");
    player->Until("home", [] { return Progression().InTheBase(); });
    player->Wait(3);
    Dive();
    return text;
  };
  // The order of the three runs matters: the defeat must come while Kelp Cathedral is still
  // locked, the first win unlocks it, and the second finds it unlocked.
  EXPECT_THAT(finishDungeon(Combat().player),
              AllOf(StartsWith("DEFEAT | Your hull"), Not(HasSubstr("Kelp Cathedral"))));
  EXPECT_THAT(finishDungeon(Combat().enemy), HasSubstr("Kelp Cathedral"));
  EXPECT_THAT(finishDungeon(Combat().enemy),
              AllOf(StartsWith("VICTORY"), Not(HasSubstr("Kelp Cathedral"))));
}

TEST_F(CombatScreen, ACardWithoutASocketStaysWhereItIs) {
  Fight({"Shock Coil", "Harpoon"});
  // Leaves sockets 0 and 1. While Shock Coil waits for a target the enemy's cards want sockets 1
  // and 2, so the second card has nowhere to go and must keep its place.
  View().centralGrid->cells.resize(2);
  const Vec2 before = Where(Card(1, false));
  player->Tap("Combat/Battle");
  player->Wait(1);
  EXPECT_TRUE(RestsIn(Card(0, false), 1));
  EXPECT_EQ(Where(Card(1, false)), before);
}

TEST_F(CombatScreen, TheInspectorPausesTheRoundAndReachesACard) {
  Fight({"Harpoon", "Patch Kit"});
  InspectorDriver inspector(View());
  // Paused first, so that Next Turn opens the round and the first slot is still acting five
  // seconds later.
  inspector.Click("Pause Autoplay");
  inspector.Click("Next Turn");
  player->Wait(5);
  EXPECT_EQ(Combat().CombatState(), RoundExecution);
  EXPECT_TRUE(Combat().ActingSlot().SameAs({0, true}));

  inspector.Click("Player modules");
  // Picks the second Enter icon, counted from zero, which leads to the card at pool position 1.
  inspector.Click({icon::Enter, 1});
  EXPECT_TRUE(inspector.Shows("Module Pool Key: Player Pool:1")) << inspector.Text();
}

}  // namespace
}  // namespace morvaine::test
