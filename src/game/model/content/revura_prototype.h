#pragma once

#include <string>
#include <vector>

#include "game/model/content/module_prototype.h"

namespace morvaine {

/// A vessel for the player.
class RevuraPrototype final : public RuzedeZezoEntityBase {
 public:
  ModuleId& GetOrCreateDefaultModule(int index);

  /// Here the "name" column is the art key, and "ActualName" the name.
  void Decode(std::string_view key, const JToken& token) override;
  void Fields(JsonFields& field);
  bool Inspect() override;

  int hp = 100;
  int price = 10;
  int moduleCapacity = 4;
  std::string artName;  ///< The key of its picture in the catalogue.
  std::string desc;
  /// The first vessel's are given to a new player.
  std::vector<ModuleId> defaultModules;

 private:
  int _inspectedDefaultModule = -1;
};

class RevuraId final : public SmartID<RevuraPrototype> {
 public:
  using SmartID::SmartID;
  List* GetEnities() const override;
};

}  // namespace morvaine
