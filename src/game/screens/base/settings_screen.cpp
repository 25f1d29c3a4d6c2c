/*
 * Shows and flips the two audio preferences held in the user settings. The toggles write the
 * setting and mark the UI dirty, and Fill then redraws from the settings, so the screen keeps no
 * copy of its own.
 */
#include "game/screens/base/settings_screen.h"

#include "engine/scene/scene_object.h"
#include "game/model/user_settings.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

// Each setting has an on and an off object, of which exactly one is made active.
void MorvaineSettingsScreen::Fill() const {
  musicOn->SetActive(UserSettings().wantMusic);
  musicOff->SetActive(!UserSettings().wantMusic);
  effectsOn->SetActive(UserSettings().wantSoundEffects);
  effectsOff->SetActive(!UserSettings().wantSoundEffects);
}

void MorvaineSettingsScreen::ToggleMusic() const {
  UserSettings().wantMusic = !UserSettings().wantMusic;
  MorvaineUiSetDirty();
  // Played after the flip; the music setting is the only one changed here.
  AudioSourceExtensions::Play(SoundEffects::Switch);
}

void MorvaineSettingsScreen::ToggleSoundEffects() const {
  // One of the two is silent, so the switch is heard whichever way it goes.
  AudioSourceExtensions::Play(SoundEffects::Switch);
  UserSettings().wantSoundEffects = !UserSettings().wantSoundEffects;
  MorvaineUiSetDirty();
  AudioSourceExtensions::Play(SoundEffects::Switch);
}

void MorvaineSettingsScreen::PlayIntroClick() const { UiManager().ToggleComic(); }
void MorvaineSettingsScreen::CloseClick() const { UiManager().ToggleSettings(); }

}  // namespace morvaine
