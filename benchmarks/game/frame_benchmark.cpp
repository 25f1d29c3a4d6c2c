// The real game at 540 by 960, with its sound decoded and mixed as in play.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "bare_quad.h"
#include "comparison.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/files.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/model/test_bootstrap.h"
#include "game/scene/game_scene.h"
#include "game/screens/onboarding/comic_window_view.h"
#include "game/screens/shell/ui_manager.h"
#include "game/start_up_benchmark.h"
#include "support/pointer_player.h"
#include "utilities/bw_file.h"

namespace morvaine::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// A late game, in which all windows are full and both sides have four cards.
class LateGame : public ServiceAccess {
 public:
  LateGame() {
    RuzedeZezoProgressionData& progression = Progression();

    for (const Tutorials tutorial : EnumValues<Tutorials>())
      progression.SetTutorialCompleted(tutorial);
    progression._unlockedRevuraes.unlocked.assign(Prototypes().revuraes.size(), true);
    progression._unlockedDungeons.unlocked.assign(Prototypes().dungeons.size(), true);
    progression._mobEncountered.unlocked.assign(Prototypes().mobs.size(), true);
    progression.equippedModules.clear();
    for (const char* name : {"Sun Lance", "Torpedo Tube", "Brine Sprayer", "Kelp Poultice"}) {
      progression.equippedModules.emplace_back().SetByName(name);
      progression._unlockedModules.Set(progression.equippedModules.back(), 2);
    }
    progression.SetRevura(*Prototypes().revuraes.back());

    UiManager().LayoutSetDirty();
    player.Wait(2);
  }

  void PlayDungeon() {
    player.Tap("Home/Dive");
    player.Tap("Dungeons/Kelp Cathedral");
    player.Tap("Dungeons/Start");
    player.Until("Combat/Battle");
    test::PressOnUntil(player, [] { return Progression().InTheBase(); });
    player.Until("Home/Dive");
  }

  void VisitEveryWindow() {
    for (const char* button : {"Home/Shop",        "Shop/Info",       "Module details/Close",
                               "Tabs/Vessels",     "Actions/Sell",    "Shop/Back",
                               "Home/Dock",        "Garage/Change",   "Vessels/Back",
                               "Garage/Back",      "Home/Bestiary",   "Kelp Matron",
                               "Mob details/Back", "Bestiary/Back",   "Home/Laboratory",
                               "Laboratory/Back",  "Tutorials/Help",  "Tutorials/Help",
                               "Home/Settings",    "Settings/Avatar", "Avatars/Close",
                               "Settings/Back"}) {
      player.Tap(button);
      player.Wait(0.4f);
    }
  }

  Driver player{{.sound = true, .workAtOnce = false}, [] {
                  // A returning player, who is not shown the comic.
                  BwFile::Save::ToPersistentPath(TestBootstrap::PRSST_FOLDER,
                                                 TestBootstrap::SAVE_GAME_SUBFOLDER,
                                                 R"({"firstLaunchDone":true})");
                  BwFile::Save::ToPersistentPath(TestBootstrap::PRSST_FOLDER,
                                                 TestBootstrap::ANALITICS_SUBFOLDER, "{}");
                  BuildGameScene();
                }};
};

struct Frame {
  double seconds;
  double cpuSeconds;  ///< Of every thread of the process, the software driver's included.
  int drawCalls;
  bool inCombat;
  bool arranging;  ///< The player sits at the arrange screen, before pressing Battle.
};

/// Every frame of `play`, each waited for until it is drawn.
std::vector<Frame> Record(bool draw, const std::function<void(LateGame&)>& play) {
  LateGame game;
  std::vector<Frame> frames;
  game.player.SetDrawing(draw);
  game.player.SetFrameWrapper([&](const std::function<void()>& frame) {
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuSeconds();
    frame();
    graphics::Finish();
    const bool inCombat = !ServiceAccess::Progression().InTheBase() &&
                          ServiceAccess::CombatService().CombatStateMobOnScreen();
    const bool arranging = !ServiceAccess::Progression().InTheBase() &&
                           ServiceAccess::CombatService().CombatState() ==
                               RuzedeZezoService::CombatStateEnum::ArrangingCards;
    frames.push_back({std::chrono::duration<double>(Clock::now() - start).count(),
                      ProcessCpuSeconds() - cpuStart, graphics::Stats().drawCalls, inCombat,
                      arranging});
  });
  play(game);
  return frames;
}

/// The median CPU time of the frames that `keep` picks.
double MedianCpuSeconds(std::vector<Frame> frames, const std::function<bool(const Frame&)>& keep) {
  std::erase_if(frames, [&](const Frame& frame) { return !keep(frame); });
  if (frames.empty()) throw std::runtime_error("no frame of that kind");
  const auto middle = frames.begin() + std::ssize(frames) / 2;
  std::ranges::nth_element(frames, middle, {}, &Frame::cpuSeconds);
  return middle->cpuSeconds;
}

double MedianSeconds(std::vector<Frame> frames, bool inCombat) {
  std::erase_if(frames, [&](const Frame& frame) { return frame.inCombat != inCombat; });
  const auto middle = frames.begin() + std::ssize(frames) / 2;
  std::ranges::nth_element(frames, middle, {}, &Frame::seconds);
  return middle->seconds;
}

std::vector<Frame> Tour() {
  return Record(true, [](LateGame& game) {
    game.VisitEveryWindow();
    game.PlayDungeon();
  });
}

const Comparison kCombatFrame = AtMost(
    "combat_frame", 10, [] { return MedianSeconds(Record(true, &LateGame::PlayDungeon), true); },
    TimeOf(BareQuad));
const Comparison kBaseFrame = AtMost(
    "base_frame", 10,
    [] { return MedianSeconds(Record(true, [](LateGame& game) { game.player.Wait(5); }), false); },
    TimeOf(BareQuad));
const Comparison kFrameLogic = AtMost(
    "frame_logic", 0.5, [] { return MedianSeconds(Record(false, &LateGame::PlayDungeon), true); },
    TimeOf(BareQuad));

/// A player who has dived and now looks at the cards, thinking, with no input.
void SitAtTheArrangeScreen(LateGame& game) {
  game.player.Tap("Home/Dive");
  game.player.Tap("Dungeons/Kelp Cathedral");
  game.player.Tap("Dungeons/Start");
  game.player.Until("Combat/Battle");
  game.player.Wait(5);
}

/// The median frame of a player who looks at the cards, before the round plays.
const Comparison kArrangeFrame = AtMost(
    "arrange_frame", 10,
    [] {
      std::vector<Frame> frames = Record(true, SitAtTheArrangeScreen);
      std::erase_if(frames, [](const Frame& frame) { return !frame.arranging; });
      const auto middle = frames.begin() + std::ssize(frames) / 2;
      std::ranges::nth_element(frames, middle, {}, &Frame::seconds);
      return middle->seconds;
    },
    TimeOf(BareQuad));

// What a frame costs the machine, not only how long it takes: a player who sits and thinks
// should leave the cores to everything else.
const Comparison kArrangeFrameCpu = AtMost(
    "arrange_frame_cpu", 2.5,
    [] {
      return MedianCpuSeconds(Record(true, SitAtTheArrangeScreen),
                              [](const Frame& frame) { return frame.arranging; });
    },
    BareQuadCpuSeconds);
const Comparison kBaseFrameCpu = AtMost(
    "base_frame_cpu", 1.5,
    [] {
      return MedianCpuSeconds(Record(true, [](LateGame& game) { game.player.Wait(5); }),
                              [](const Frame& frame) { return !frame.inCombat; });
    },
    BareQuadCpuSeconds);

/// The tour is the same every time, so each frame's least time over a few tours is what it costs
/// when the machine does not interrupt it. Every tour starts cold, in a process of its own.
std::vector<Frame> UndisturbedTour() {
  constexpr size_t kMostFrames = 50'000;
  void* memory = mmap(nullptr, kMostFrames * sizeof(Frame), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  const std::span least(static_cast<Frame*>(memory), kMostFrames);
  for (int tour = 0; tour < 3; ++tour) {
    if (fork() == 0) {
      Files::SetPersistentFolder(Files::PersistentFolder() / std::to_string(tour));
      const std::vector<Frame> frames = Tour();
      for (size_t i = 0; i < std::min(frames.size(), kMostFrames); ++i) {
        if (tour == 0 || frames[i].seconds < least[i].seconds) least[i] = frames[i];
      }
      _exit(0);
    }
    int status = 0;
    if (wait(&status) < 0 || status != 0) throw std::runtime_error("a tour failed");
  }
  return {least.begin(), std::ranges::find(least, 0.0, &Frame::seconds)};
}

/// Against the median combat frame of the same tour.
const Comparison kWorstFrame = AtMost(
    "worst_frame", 4,
    [] {
      const std::vector<Frame> frames = UndisturbedTour();
      return std::ranges::max(frames, {}, &Frame::seconds).seconds / MedianSeconds(frames, true);
    },
    [] { return 1; });
/// A single tour in a fresh process, as a new player meets it: the first use of every shader and
/// picture shows, which the least of three tours hides.
const Comparison kWorstFrameCold = AtMost(
    "worst_frame_cold", 4,
    [] {
      // This measurement has a process of its own; without the driver's cache of compiled
      // shaders, each shader is compiled at its first use, as on a new player's machine.
      setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
      const std::vector<Frame> frames = Tour();
      return std::ranges::max(frames, {}, &Frame::seconds).seconds / MedianSeconds(frames, true);
    },
    [] { return 1; });

/// A new player's way: the comic as it plays by itself, the first dive with its tutorials, and
/// the homecoming. The comic's pictures and songs are large, and a returning player never loads
/// them.
void FirstLaunch() {
  Driver player{{.sound = true, .workAtOnce = false}, [] { BuildGameScene(); }};
  player.Until(
      "the comic's last page", [] { return ServiceAccess::UiManager().comic->IsDone(); }, 300);
  player.Tap("Comic/Next");
  test::PressOnUntil(player, [] { return ServiceAccess::Progression().InTheBase(); });
  test::PressOnUntil(player, "Home/Dive");
  player.Wait(2);
}

/// The resident kilobytes at most of `play`, in a process and a data folder of its own.
double PeakKilobytes(const std::function<void()>& play) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    try {
      Files::SetPersistentFolder(Files::PersistentFolder() / std::to_string(getpid()));
      play();
      _exit(0);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      _exit(1);
    }
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || status != 0)
    throw std::runtime_error("a play failed");
  return static_cast<double>(usage.ru_maxrss);
}

/// The worse of a new and a returning player.
const Comparison kPeakMemory = AtMost(
    "peak_memory", 3,
    [] { return std::max(PeakKilobytes(FirstLaunch), PeakKilobytes([] { Tour(); })); },
    [] { return BareProgramCost().peakKilobytes; });
const Comparison kDrawCalls = AtMost(
    "draw_calls", 60, [] { return std::ranges::max(Tour(), {}, &Frame::drawCalls).drawCalls; },
    [] { return 1; });

}  // namespace
}  // namespace morvaine::bench
