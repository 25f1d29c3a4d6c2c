/*
 * Ties the game's launch, debug keys, inspector window and saving to the component's callbacks.
 * OnEnable loads the stored data before it initialises the progression service and marks the
 * layout dirty, so both come after the loaded state is in place. OnPause and OnQuit both save
 * through SaveAll, while ShowHideInspector only flips a flag that OnGui reads when it next draws.
 */
#include "game/model/test_bootstrap.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/social_sdk.h"
#include "engine/platform/system.h"
#include "engine/scene/scene_object.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/configuration.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/model/stored_file.h"
#include "game/model/user_settings.h"
#include "inspector_gui/game_view.h"

namespace morvaine {

struct TestBootstrap::InspectorWindow {
  krin::GameView::Window window{2};
};

// Defined here, where InspectorWindow is complete: the unique_ptr to it could not be destroyed
// from the header's forward declaration.
TestBootstrap::TestBootstrap() = default;
TestBootstrap::~TestBootstrap() = default;

void TestBootstrap::LoadAll() {
  StoredFile::RemoveLeftovers();
  ServiceAccess::Progression().LoadOrReset();
  ServiceAccess::Prototypes().Load();
  ServiceAccess::UserSettings().Load();
}

void TestBootstrap::SaveAll() {
  ServiceAccess::Progression().Save();
  Analytics().Save();
  ServiceAccess::UserSettings().Save();
}

void TestBootstrap::ShowHideInspector() {
  // Flips even without InspectorContent, because OnGui draws the window by this flag alone.
  _showInspector = !_showInspector;
  if (InspectorContent) InspectorContent->SetObjectActive(_showInspector);
}

void TestBootstrap::UpdateInspectorButton() {
  if (inspectorButton) inspectorButton->SetActive(ServiceAccess::Config().showInspectorButton);
}

void TestBootstrap::OnEnable() {
  // Set before loading, so that code reached from there already finds this object.
  instance = this;
  LoadAll();
  ServiceAccess::Progression().InitService();
  Time::SetVerticalSync(false);
  Time::SetTargetFrameRate(60);
  UpdateInspectorButton();
  SocialSdk::Initialize();
  ServiceAccess::Screens().LayoutSetDirty();
}

void TestBootstrap::OnFrame() {
  if (Input::WentDown(Key::Escape)) System::RequestQuit();
  // Escape is handled above and works regardless; the speed keys need the inspector button enabled
  // and are ignored while the GUI takes typing.
  if (!ServiceAccess::Config().showInspectorButton || Input::KeyboardCapturedByGui()) return;
  if (Input::WentDown(Key::Digit1)) Time::SetScale(1);
  if (Input::WentDown(Key::Digit2)) Time::SetScale(5);
}

void TestBootstrap::OnGui() {
  if (!_showInspector) return;
  // Made on first showing and then kept, so hiding the window does not discard its state.
  if (!_inspectorWindow) _inspectorWindow = std::make_unique<InspectorWindow>();
  _inspectorWindow->window.Render(*this);
}

void TestBootstrap::OnPause(bool paused) {
  if (paused) SaveAll();
}

void TestBootstrap::OnQuit() { SaveAll(); }

}  // namespace morvaine
