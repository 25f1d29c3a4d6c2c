/*
 * Starts the game on a driver and brings it into the situation a test needs. Launch comes first,
 * since the other steps use the running player and its services. Helpers that change progression
 * directly end with Refresh, so the screens catch up before the test goes on.
 */
#include "game/game_fixture.h"

#include "engine/scene/scene.h"

namespace morvaine::test {
namespace {

template <class Id>
Id Named(std::string_view name) {
  Id id;
  id.SetByName(name);
  // Fails at once on a misspelt name, before an id without a prototype reaches the game.
  if (!id.GetEntity()) throw std::invalid_argument("The content has no " + std::string(name));
  return id;
}

}  // namespace

void GameTest::Launch(const GameOptions& options) {
  if (!player) {
    player.emplace(driverOptions, [&] { BuildGameScene(options); });
    return;
  }
  // The quit notice must come before the clearing, while the scene's objects still exist to
  // receive it.
  Scene::Get().NotifyQuit();
  Scene::Get().Clear();
  BuildGameScene(options);
  player->Step(2);
}

void GameTest::LaunchAtHome(const GameOptions& options) {
  Launch(options);
  Progression().firstLaunchDone = true;
  for (const Tutorials tutorial : EnumValues<Tutorials>())
    Progression().SetTutorialCompleted(tutorial);
  Ui().currentOverlay = CurrentOverlayWindow::NoOverlayWindow;
  Refresh();
}

void GameTest::Dive(int dungeon) {
  CombatService().StartDungeon(DungeonId(Prototypes().dungeons.at(dungeon)));
  // The states are awaited in the order in which they occur, so each wait starts from the one
  // before.
  WaitFor(CombatStateEnum::WaitingForMobToAppear);
  WaitFor(CombatStateEnum::ArrangingCards);
  player->Wait(1);
}

void GameTest::Outfit(std::string_view vessel, std::initializer_list<std::string_view> modules) {
  RuzedeZezoProgressionData& progression = Progression();
  progression.equippedModules.clear();
  progression._unlockedModules.Clear();
  for (const std::string_view name : modules) {
    const ModuleId module = progression.equippedModules.emplace_back(Module(name));
    // A name given twice counts as two owned: the cleared count goes from 0 to 1, then to 2.
    progression._unlockedModules.Set(module, progression._unlockedModules[module] + 1);
  }
  // The vessel is unlocked before it becomes the current one.
  progression._unlockedRevuraes.Set(Vessel(vessel), true);
  progression.SetRevura(*Vessel(vessel).GetEntity());
  Refresh();
}

void GameTest::Refresh() {
  // Marks the layout as outdated, then steps two frames so that the change is taken up.
  Ui().LayoutSetDirty();
  player->Step(2);
}

void GameTest::WaitFor(CombatStateEnum state) {
  player->Until(EnumName(state), [state] { return CombatService().CombatState() == state; });
}

ModuleId GameTest::Module(std::string_view name) { return Named<ModuleId>(name); }
RevuraId GameTest::Vessel(std::string_view name) { return Named<RevuraId>(name); }
MobId GameTest::Mob(std::string_view name) { return Named<MobId>(name); }

}  // namespace morvaine::test
