#include <random>

#include "driver/screen_targets.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/game_fixture.h"
#include "game/model/test_bootstrap.h"
#include "game/screens/combat/dungeon_combat_screen.h"

namespace morvaine::test {
namespace {

struct Start {
  const char* name;
  bool late;
  GameOptions options;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

/// Random input over the real scene. MORVAINE_MONKEY_EVENTS and MORVAINE_MONKEY_SEED give longer
/// and other runs.
class Monkey : public GameTest, public testing::WithParamInterface<Start> {
 protected:
  static int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
  }

  /// Cash plus the price of all that is owned.
  static int Wealth() {
    int sum = Progression().playerCash;
    for (const auto& module : Prototypes().modules)
      sum += module->price * Progression()._unlockedModules[*module];
    for (const auto& vessel : Prototypes().revuraes)
      sum += vessel->price * Progression()._unlockedRevuraes[*vessel];
    return sum;
  }

  /// The inspector can break the content and force states, and the game then says so.
  static std::vector<std::string> UnexpectedErrors() {
    std::vector<std::string> errors = TakeErrors();
    if (!GetParam().options.inspector) return errors;
    for (const char* complaint :
         {"No Revura prototype found", "No Mob prototype", "New Start Wait initiated",
          "Could not download", "Couldn't add some", "Couldn't find sprite", "Is not collection",
          "Couldn't unlock startup module"}) {
      std::erase_if(errors, [&](const std::string& error) { return error.starts_with(complaint); });
    }
    return errors;
  }

  int Below(size_t limit) { return static_cast<int>(dice_() % limit); }

  /// Mostly on a button, since most of the screen is none.
  Vec2 SomePoint() {
    if (Below(4) > 0) {
      std::vector<ScreenTarget> targets = FindTargets("");
      std::erase_if(targets,
                    [](const ScreenTarget& t) { return t.object && !t.object->Get<Button>(); });
      if (!targets.empty()) return targets[Below(targets.size())].area.Center();
    }
    return {Below(Screen::Width()), Below(Screen::Height())};
  }

  void Act() {
    const int kind = Below(100);
    if (kind < 64) {
      player->TapAt(SomePoint());
    } else if (kind < 72) {
      const Vec2 from = SomePoint();
      player->DragAt(from, SomePoint());
    } else if (kind < 78) {
      Input::PostPointer(SomePoint());
      Input::PostButton(MouseButton::Left, Below(2) == 0);
      Input::PostWheel({0, Below(7) - 3});
    } else if (kind < 84) {
      player->Press(EnumValues<Key>()[Below(EnumValues<Key>().size())]);
      player->Type(std::to_string(Below(20)));
    } else if (kind < 85) {
      player->App().SetPaused(Below(2) == 0);
    } else if (kind < 86) {
      player->Resize({200 + Below(900), 200 + Below(900)});
    } else {
      player->Step(Below(40));
    }
  }

  /// Takes the way that a person would, with no knowledge of the state.
  void GoHome() {
    Input::PostButton(MouseButton::Left, false);
    player->Resize({540, 960});
    if (player->Sees("Inspector shade")) Locator().ShowHideInspector();
    // The inspector's own brakes.
    Time::SetScale(1);
    Ui()._combatControllerNew->_pauseAutoPlay = false;
    PressOnUntil(*player, [&] {
      for (const char* wayOut : {"Close", "Comic/Next", "Play", "Back"}) {
        if (player->Sees(wayOut)) player->Tap(wayOut);
      }
      return player->Sees("Home/Dive");
    });
  }

  std::mt19937 dice_{static_cast<uint32_t>(Setting("MORVAINE_MONKEY_SEED", 1))};
};

TEST_P(Monkey, BreaksNothingAndTheWayHomeStaysOpen) {
  const Start& start = GetParam();
  driverOptions.seed = dice_();
  start.late ? LaunchAtHome(start.options) : Launch(start.options);
  if (start.late) {
    Progression().playerCash = 400;
    Progression()._unlockedDungeons.unlocked.assign(Prototypes().dungeons.size(), true);
    Progression()._mobEncountered.unlocked.assign(Prototypes().mobs.size(), true);
    Outfit("Lightkeeper", {"Sun Lance", "Shock Coil", "Tangle Net", "Kelp Poultice"});
  }

  const int events = Setting("MORVAINE_MONKEY_EVENTS", 500);
  for (int event = 0; event < events; ++event) {
    const int wealth = start.options.inspector ? 0 : Wealth();
    const auto mob = CombatService().enemy.mobReff.GetEntity();
    const int reward = mob && !Progression().InTheBase() ? mob->reward : 0;
    Act();
    if (!start.options.inspector) {
      ASSERT_THAT(Wealth() - wealth, testing::AnyOf(0, reward)) << "event " << event;
    }
    ASSERT_THAT(UnexpectedErrors(), testing::IsEmpty()) << "event " << event;
    TakeLog(LogLevel::Info);
  }
  GoHome();
  EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    From, Monkey,
    testing::Values(Start{"NewSave", false, {}}, Start{"LateSave", true, {}},
                    Start{"NewSaveWithInspector", false, {.inspector = true}},
                    Start{"LateSaveWithInspector", true, {.inspector = true}},
                    Start{"LateSaveOnPrototypeScreens", true, {.debugCombat = true}}));

}  // namespace
}  // namespace morvaine::test
