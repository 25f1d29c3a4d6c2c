/*
 * Resolves the game's services anew at each call, so a replaced locator or service is picked up at
 * once. Most go through the locator, while the combat screen, the pop-up and the details panel are
 * fetched from the screens. A missing link ends in an exception that names it.
 */
#include "game/model/service_access.h"

#include <stdexcept>
#include <string>

#include "game/model/analytics/analytic_manager.h"
#include "game/model/test_bootstrap.h"

namespace morvaine {
namespace {

// Turns an empty handle into an exception such as "The game has no locator". The locator is
// resolved while the argument is evaluated, so its absence is reported before that of a service.
template <class Handle>
auto& Required(const Handle& service, const char* name) {
  if (!service) throw std::logic_error(std::string("The game has no ") + name);
  return *service;
}

}  // namespace

TestBootstrap& ServiceAccess::Locator() { return Required(TestBootstrap::instance, "locator"); }

RuzedeZezoAssets& ServiceAccess::Assets() { return Required(Locator().Assets, "catalogue"); }

RuzedeZezoService& ServiceAccess::CombatService() {
  return Required(Locator().CombatService, "combat service");
}

RuzedeZezoProgressionData& ServiceAccess::Progression() {
  return Required(Locator().Progression, "progression");
}

PrototypesDataAsset& ServiceAccess::Prototypes() {
  return Required(Locator().Prototypes, "content");
}

MorvaineCombatConfiguration& ServiceAccess::Config() {
  return Required(Locator().Config, "tuning");
}

MorvaineUserSettings& ServiceAccess::UserSettings() {
  return Required(Locator().UserSettings, "user settings");
}

// Comes from the manager's own Instance, not from a field of the locator.
AnalyticManager& ServiceAccess::Analytics() { return AnalyticManager::Instance(); }

IGameScreens& ServiceAccess::Screens() { return Required(Locator().screens, "screens"); }

MorvaineUiManager& ServiceAccess::UiManager() {
  return Required(Locator().uiManager, "screen manager");
}

MorvaineAnimationsManager& ServiceAccess::AnimationsManager() {
  return Required(Locator().animationManager, "animations manager");
}

MorvaineDungeonScene& ServiceAccess::SceneManager() {
  return Required(Locator().sceneManager, "sea scene");
}

// Fails with "screens" when there are none, and with "combat screen" when they have no such
// window.
MorvaineCombatScreenManagerBase& ServiceAccess::CombatUI() {
  return Required(Screens().SharedWindows().combat, "combat screen");
}

PopUpMessageSystem& ServiceAccess::PopUpManager() {
  return Required(Screens().SharedWindows().popUp, "pop-up");
}

DetailsPanel& ServiceAccess::DetailsPanel() {
  return Required(Screens().SharedWindows().details, "details panel");
}

}  // namespace morvaine
