/*
 * Builds the settings window: a title picture above a column of two switches and a button that
 * replays the story. Each switch is one row with an "On" and an "Off" state, which the settings
 * screen holds by reference, while a tap on the row calls its toggle method.
 */
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/settings_screen.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

/// One state of a switch: the knob at one end, and a word at the other.
UiNode SwitchState(UiNode row, const std::string& word, bool on) {
  // Both states take the same place at the right end of the row, so one must be hidden whenever
  // the other shows.
  const UiNode track =
      Panel(row, word, on ? kGreen : kInk, 48).At(Align::Right, {220, 96}, {kMargin, 0});
  // A knob of 76 in a track 96 high leaves 10 above and below, the same as its side offset.
  track.Image("Knob", "ui/disc")
      .At(on ? Align::Right : Align::Left, {76, 76}, {10, 0})
      .Tint(on ? kDeep : kMist);
  // The word ends 8 + 124 = 132 units from its edge, and the knob starts at 220 - 10 - 76 = 134,
  // so they do not touch.
  Heading(track, "Word", word, 38)
      .At(on ? Align::Left : Align::Right, {124, 96}, {8, 0})
      .Tint(on ? kInk : kMist);
  return track;
}

UiNode Switch(UiNode column, const std::string& name, Ref<SceneObject>& on, Ref<SceneObject>& off) {
  const UiNode row = column.Button(name).Size({0, 168});
  Panel(row, "Backing");
  Frame(row, "Frame");
  Heading(row, "Caption", name).Fill(Margins::Sides(48)).Tint(kFoam).TextAt(Align::Left);
  SwitchState(row, "On", true).Bind(on);
  SwitchState(row, "Off", false).Bind(off);
  return row;
}

}  // namespace

void BuildSettings(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Settings");
  auto& settings = window.Add<MorvaineSettingsScreen>();
  ui.settings = settings;

  window.Image("Title", "brand/title").At(Align::Top, {828, 288}, {0, 300});
  // The title ends at 300 + 288 = 588, so a column that starts at 700 leaves 112 units between
  // them.
  const UiNode column =
      window.Group("Switches").Fill({90, 700, 90, kFooterHeight}).Column(kMargin).Stretch();
  Switch(column, "Music", settings.musicOn, settings.musicOff)
      .OnClick(settings, &MorvaineSettingsScreen::ToggleMusic);
  Switch(column, "Sound effects", settings.effectsOn, settings.effectsOff)
      .OnClick(settings, &MorvaineSettingsScreen::ToggleSoundEffects);
  TextButton(column, "Replay", "Read the story again")
      .Size({0, 136})
      .OnClick(settings, &MorvaineSettingsScreen::PlayIntroClick);

  BackButton(window).OnClick(settings, &MorvaineSettingsScreen::CloseClick);
  AddTopBar(window, "SETTINGS");
  REQUIRE_BOUND(settings.musicOn, settings.musicOff, settings.effectsOn, settings.effectsOff);
}

}  // namespace morvaine
