/*
 * Stores the settings as JSON through StoredFile, under one fixed file name.
 */
#include "game/model/user_settings.h"

#include "game/model/stored_file.h"
#include "game/model/test_bootstrap.h"

namespace morvaine {

void MorvaineUserSettings::Save() {
  StoredFile::Save(TestBootstrap::USER_SETTINGS_SUBFOLDER, *this);
}

void MorvaineUserSettings::Load() {
  StoredFile::Load(TestBootstrap::USER_SETTINGS_SUBFOLDER, *this);
}

// The strings are the keys in saved files, so renaming one loses the value stored under it.
void MorvaineUserSettings::Fields(JsonFields& field) {
  field("wantSoundEffects", wantSoundEffects);
  field("wantMusic", wantMusic);
}

}  // namespace morvaine
