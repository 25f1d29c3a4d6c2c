#pragma once

#include "game/model/service_access.h"

namespace morvaine {

class JsonFields;

/// The player's two audio switches.
class MorvaineUserSettings final : public MorvaineAssetBase {
 public:
  MorvaineUserSettings() : MorvaineAssetBase("User Settings") {}

  void Save();
  /// Changes nothing when the file is missing or malformed.
  void Load();
  void Fields(JsonFields& field);

  bool wantSoundEffects = true;
  bool wantMusic = true;
};

}  // namespace morvaine
