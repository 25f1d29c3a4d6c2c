// The inspectors of the locator and of the tuning.

#include "engine/core/time.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/model/test_bootstrap.h"
#include "inspector_gui/krin.h"

namespace morvaine {

bool MorvaineAssetBase::Inspect() { return krin::toggleDefaultInspector(*this); }

// `_inspectedSection` is -1 while the list of sections is shown, and otherwise the number of the
// open one. Each section below therefore needs a number of its own.
bool TestBootstrap::Inspect() {
  const krin::ChangeWatch changed;
  // The general fields and the buttons for all data belong to the list and are hidden while a
  // section is open.
  if (_inspectedSection == -1) {
    krin::toggleDefaultInspector(*this);
    krin::edit("Test Prototypes", Prototypes).nl();
    if (krin::Click("Save All")) SaveAll();
    if (krin::Click("Load All").nl()) LoadAll();
  }

  krin::enter_Inspect(Prototypes, _inspectedSection, 0).nl();
  // Changes made to the fight here have to reach the views, so the layout is marked dirty.
  if (krin::enter_Inspect("Test play combat", CombatService, _inspectedSection, 1).nl()) {
    screens->LayoutSetDirty();
  }
  if (krin::enter("UI", _inspectedSection, 2).nl()) krin::nl(screens->InspectScreens());
  krin::enter_Inspect("Progression", Progression, _inspectedSection, 3).nl();
  krin::enter_Inspect("Assets", Assets, _inspectedSection, 4);
  if (_inspectedSection == -1) krin::ClickHighlight(Assets);
  krin::nl();
  // The tuning holds `showInspectorButton`, so the button is updated after an edit.
  if (krin::enter_Inspect("Config", Config, _inspectedSection, 5).nl()) UpdateInspectorButton();
  krin::enter_Inspect("Analytics", Analytics(), _inspectedSection, 6).nl();
  return changed;
}

bool MorvaineCombatConfiguration::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Turn Duration", combat.turnsGap).nl();
  krin::toggleIcon("Show Inspector button", showInspectorButton).nl();
  // The speed lives behind a getter and a setter, so a copy is edited and written back only on a
  // change.
  if (float speed = Time::Scale(); krin::edit("Game Speed", speed, 0.02f, 10))
    Time::SetScale(speed);
  // The button is drawn only while the speed differs from 1.
  if (Time::Scale() != 1 && krin::Click("Set to 1")) Time::SetScale(1);
  krin::nl();
  krin::Nested_Inspect(combat);
  return changed;
}

bool MorvaineCombatConfiguration::CombatConfig::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Move animation speed", transitionAnimationTimeScale).nl();
  krin::edit("Map Market speed", mapMarkerSpeed).nl();
  return changed;
}

// With a single field, the toggle's own result serves as the answer.
bool AnalyticManager::Inspect() {
  return krin::toggleIcon("Allow Auto Battle", IsHasAutoBattle).nl();
}

}  // namespace morvaine
