#pragma once

#include <string>
#include <vector>

#include "game/model/content/module_prototype.h"

namespace morvaine {

/// An enemy.
class MobPrototype final : public RuzedeZezoEntityBase {
 public:
  /// Sets a module by the name in a cell, growing the list. An empty cell does nothing.
  void DecodeModule(int index, const JToken& token);

  /// The "modules" cell must come before "module1".
  void Decode(std::string_view key, const JToken& token) override;
  void Fields(JsonFields& field);
  bool Inspect() override;

  int hp = 0;
  int reward = 0;  ///< Cowries.
  int researchTimeSec = 0;
  std::vector<ModuleId> modules;
  std::string artName;  ///< The key of its picture in the catalogue.
  std::string desc;

 private:
  int _inspectedModule = -1;
};

class MobId final : public SmartID<MobPrototype> {
 public:
  using SmartID::SmartID;
  void CopyFrom(const MobId& other) { index = other.index; }
  List* GetEnities() const override;
};

}  // namespace morvaine
