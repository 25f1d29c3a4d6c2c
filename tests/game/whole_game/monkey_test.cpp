/*
 * Plays the real game with a seeded stream of random input and checks after each event that
 * nothing threw, that no unexpected error was logged and, without the inspector, that wealth grew
 * by nothing or by the reward of the mob being fought. Act draws an event, carries it out and
 * returns its description, which goes into a short trail for failure messages. All draws come from
 * one generator, so adding, removing or reordering a draw changes the run that a seed stands for.
 * After the last event, GoHome has to reach the home screen from wherever the input has led.
 */
#include <fmt/format.h>

#include <array>
#include <deque>
#include <random>

#include "driver/screen_targets.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "game/game_fixture.h"
#include "game/model/test_bootstrap.h"
#include "game/screens/combat/dungeon_combat_screen.h"

namespace morvaine::test {
namespace {

// One variant of the run. A late start begins at home with cash, open dungeons and a fitted
// vessel.
struct Start {
  const char* name;
  bool late;
  GameOptions options;
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the bytes
// of the struct.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

/// Random input over the real scene. MORVAINE_MONKEY_EVENTS and MORVAINE_MONKEY_SEED give longer
/// and other runs.
class Monkey : public GameTest, public testing::WithParamInterface<Start> {
 protected:
  Monkey() {
    // The inspector can download the sheets. Through a closed port of this machine that fails at
    // once, and reaches no network.
    for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", 1);
  }

  // The fallback serves only an unset variable. Text that is no number becomes 0 through atoi,
  // which for the event count means going straight to GoHome.
  static int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
  }

  /// Cash plus the price of all that is owned.
  static int Wealth() {
    // A purchase turns cash into goods of the same price, so it leaves the sum alone: 100 in cash,
    // or 60 in cash and a vessel of 40, are both 100.
    int sum = Progression().playerCash;
    for (const auto& module : Prototypes().modules)
      sum += module->price * Progression()._unlockedModules[*module];
    for (const auto& vessel : Prototypes().revuraes)
      sum += vessel->price * Progression()._unlockedRevuraes[*vessel];
    return sum;
  }

  /// The inspector can break the content, force states and open what is typed, and the game then
  /// says so.
  static std::vector<std::string> UnexpectedErrors() {
    std::vector<std::string> errors = TakeErrors();
    // Without the inspector nothing is filtered, and any error fails the run.
    if (!GetParam().options.inspector) return errors;
    for (const char* complaint :
         {"No Revura prototype found", "No Mob prototype", "No Dungeon[0] to unlock",
          "No default Revura found", "New Start Wait initiated", "Could not download",
          "No page assigned", "Couldn't Read", "Couldn't add some", "Couldn't find sprite",
          "Is not collection", "Was expecting variable name", "Was Expecting two dots",
          "End of collection detected", "Couldn't unlock startup module", "Refusing to open",
          "Module icon not assigned", "Stopping "}) {
      // Only the start of a message is compared, so names or numbers further on in it do not
      // matter.
      std::erase_if(errors, [&](const std::string& error) { return error.starts_with(complaint); });
    }
    return errors;
  }

  // Gives 0 to limit - 1, and limit must not be 0. The standard fixes the output of mt19937 but
  // not that of its distributions, so the plain remainder gives the same draws with every standard
  // library.
  int Below(size_t limit) { return static_cast<int>(dice_() % limit); }

  struct Aim {
    Vec2 point;
    std::string what;
  };

  /// Mostly on something that takes the pointer, since most of the screen is nothing of the kind.
  Aim SomePoint() {
    // Three draws in four look for a target. The fourth, or a screen with no target left, falls
    // through to any pixel.
    if (Below(4) > 0) {
      std::vector<ScreenTarget> targets = FindTargets("");
      // Targets without an object are kept, since they cannot be asked whether they take the
      // pointer.
      std::erase_if(targets,
                    [](const ScreenTarget& t) { return t.object && !TakesPointer(*t.object); });
      if (!targets.empty()) {
        const ScreenTarget& target = targets[Below(targets.size())];
        return {target.area.Center(), target.path + " " + target.text};
      }
    }
    // Braces evaluate from left to right, so x is drawn before y. Arguments in parentheses would
    // have no fixed order.
    const Vec2 point{Below(Screen::Width()), Below(Screen::Height())};
    return {point, fmt::format("({}, {})", point.x, point.y)};
  }

  /// Does one random thing, and says what.
  std::string Act() {
    // The limits below are running totals in percent: 64 for taps, 8 for drags, 6 for presses with
    // a wheel turn, 6 for keys, and so on. What is left over waits.
    const int kind = Below(100);
    if (kind < 64) {
      const Aim aim = SomePoint();
      // A double tap comes before the first has shown any effect.
      const bool twice = Below(8) == 0;
      if (twice) {
        Input::PostPointer(aim.point);
        Input::PostButton(MouseButton::Left, true);
        Input::PostButton(MouseButton::Left, false);
      }
      player->TapAt(aim.point);
      return (twice ? "double tap " : "tap ") + aim.what;
    }
    if (kind < 72) {
      const Aim from = SomePoint();
      const Aim to = SomePoint();
      player->DragAt(from.point, to.point);
      return "drag " + from.what + " to " + to.what;
    }
    if (kind < 78) {
      const Aim aim = SomePoint();
      // Press and release are drawn independently, so a button can stay down through many later
      // events, or be released without a press.
      const bool down = Below(2) == 0;
      // Gives -3 to 3, with 0 as a turn that goes nowhere.
      const int notches = Below(7) - 3;
      Input::PostPointer(aim.point);
      Input::PostButton(MouseButton::Left, down);
      Input::PostWheel({0, notches});
      return fmt::format("{} and turn {} over {}", down ? "press" : "release", notches, aim.what);
    }
    if (kind < 84) {
      // With a modifier now and then, for the shortcuts of text fields.
      static const std::vector<Key> keys = EnumValues<Key>();
      const Key key = keys[Below(keys.size())];
      // None stands in two of the four places, so half of the key presses are plain.
      const Key modifier =
          std::array{Key::None, Key::None, Key::LeftControl, Key::LeftShift}[Below(4)];
      // The number is drawn even if another text is then chosen, so a key event always uses up the
      // same count of draws.
      const std::string text = std::array<std::string, 6>{
          std::to_string(Below(20)), "-1.5", "e", "Ab c", "é", "水"}[Below(6)];
      if (modifier != Key::None) Input::PostKey(modifier, true);
      player->Press(key);
      // Released before the typing, so that the text does not arrive as a row of shortcuts.
      if (modifier != Key::None) Input::PostKey(modifier, false);
      player->Type(text);
      return fmt::format("press {}+{} and type {}", EnumName(modifier), EnumName(key), text);
    }
    if (kind < 85) {
      const bool paused = Below(2) == 0;
      player->App().SetPaused(paused);
      return paused ? "pause" : "resume";
    }
    if (kind < 86) {
      // Each side is 200 to 1099, so both upright and wide screens occur.
      const Vec2Int size{200 + Below(900), 200 + Below(900)};
      player->Resize(size);
      return fmt::format("resize to {}x{}", size.x, size.y);
    }
    // The second draw is made only when kind is 86, which makes a restart one event in 500. The
    // other four fifths go on to wait.
    if (kind < 87 && Below(5) == 0) {
      Launch(GetParam().options);
      return "quit and start again";
    }
    const int frames = Below(40);
    player->Step(frames);
    return fmt::format("wait {} frames", frames);
  }

  /// The latest events, oldest first, for a failure to show how it came about.
  std::string Trail() const {
    std::string lines;
    for (const std::string& line : trail_) lines += "\n  " + line;
    return lines;
  }

  /// Takes the way that a person would, with no knowledge of the state.
  void GoHome() {
    // An earlier press may still be held, and a resize may have left any shape of screen, so both
    // are put right before the first tap.
    Input::PostButton(MouseButton::Left, false);
    player->Resize({540, 960});
    if (player->Sees("Inspector shade")) Locator().ShowHideInspector();
    // The inspector's own brakes.
    Time::SetScale(1);
    Ui()._combatControllerNew->_pauseAutoPlay = false;
    // The condition does the tapping itself. Each way out is looked for afresh, because the tap
    // before it may have changed the screen.
    PressOnUntil(*player, [&] {
      for (const char* wayOut : {"Close", "Comic/Next", "Play", "Back"}) {
        if (player->Sees(wayOut)) player->Tap(wayOut);
      }
      return player->Sees("Home/Dive");
    });
  }

  std::mt19937 dice_{static_cast<uint32_t>(Setting("MORVAINE_MONKEY_SEED", 1))};
  std::deque<std::string> trail_;
};

TEST_P(Monkey, BreaksNothingAndTheWayHomeStaysOpen) {
  const Start& start = GetParam();
  // The game's own seed is drawn from the same dice and before the launch, so one number repeats
  // both the input and the game.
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
    // Read before the event, which may end the fight and take the mob away. With no mob, or in the
    // base, the reward is 0 and wealth must not move.
    const auto mob = CombatService().enemy.mobReff.GetEntity();
    const int reward = mob && !Progression().InTheBase() ? mob->reward : 0;
    std::string act;
    ASSERT_NO_THROW(act = Act()) << "after" << Trail();
    // Added only after the event has succeeded, so when Act throws, the trail ends with the event
    // before it.
    trail_.push_back(fmt::format("{}: {}", event, act));
    if (trail_.size() > 30) trail_.pop_front();
    if (!start.options.inspector) {
      // With a reward of 5 the difference may be 0 or 5. A loss, or a reward paid twice, fails.
      ASSERT_THAT(Wealth() - wealth, testing::AnyOf(0, reward)) << "after" << Trail();
    }
    ASSERT_THAT(UnexpectedErrors(), testing::IsEmpty()) << "after" << Trail();
    TakeLog(LogLevel::Info);
  }
  EXPECT_NO_THROW(GoHome()) << "after" << Trail();
  EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

// GoogleTest builds a new fixture for each variant, so each begins with the same seed and an empty
// trail.
INSTANTIATE_TEST_SUITE_P(
    From, Monkey,
    testing::Values(Start{"NewSave", false, {}}, Start{"LateSave", true, {}},
                    Start{"NewSaveWithInspector", false, {.inspector = true}},
                    Start{"LateSaveWithInspector", true, {.inspector = true}},
                    Start{"LateSaveOnPrototypeScreens", true, {.debugCombat = true}}));

}  // namespace
}  // namespace morvaine::test
