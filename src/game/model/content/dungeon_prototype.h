#pragma once

#include <string>
#include <vector>

#include "game/model/content/mob_prototype.h"

namespace morvaine {

/// The mobs of one run, in order. The run is won at the end of the list or at the first unset id.
class DungeonPrototype final : public RuzedeZezoEntityBase {
 public:
  /// Sets an encounter by the mob name in a cell, growing the list. An empty cell does nothing.
  void TrySetByName(int fishIndex, const JToken& token);

  void Decode(std::string_view key, const JToken& token) override;
  void Fields(JsonFields& field);
  bool Inspect() override;

  std::vector<MobId> encounters;
  std::string desc;

 private:
  int _inspectedMob = -1;
};

class DungeonId final : public SmartID<DungeonPrototype> {
 public:
  using SmartID::SmartID;
  List* GetEnities() const override;
};

}  // namespace morvaine
