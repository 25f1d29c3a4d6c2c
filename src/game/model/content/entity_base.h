#pragma once

#include <optional>
#include <string>

#include "game/model/content/limits.h"
#include "game/model/service_access.h"
#include "inspector_gui/smart_id.h"
#include "serialisation/import/json_fields.h"

namespace morvaine {

/// Base of the content's prototypes, each of which is one row of a table.
class RuzedeZezoEntityBase : public KrinEntity, public IKRIN, public IJObjectCustom {
 public:
  static TestBootstrap& Locator() { return ServiceAccess::Locator(); }
  static MorvaineCombatConfiguration& Config() { return ServiceAccess::Config(); }
  /// Null while there is no locator.
  static PrototypesDataAsset* Prototypes();

  std::int32_t IndexForKRIN() const override { return id; }
  void SetIndexForKRIN(std::int32_t index) override { id = index; }
  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string value) override { name = std::move(value); }

  /// Takes one cell under its column's heading. An unknown heading is logged; a cell that its
  /// column cannot hold throws JsonError.
  void Decode(std::string_view key, const JToken& token) override;
  void Fields(JsonFields& field);
  bool Inspect() override;

  int id = -1;
  std::string name = "name";

 protected:
  /// A cell's whole number, which must lie in `range`. Without `ifEmpty` it must be there.
  static int WholeNumber(const JToken& cell, const JsonLimits& range,
                         std::optional<int> ifEmpty = {});
};

/// Base of the typed ids, each of which looks in one list of the content.
template <class T>
class SmartID : public KrinSmartIDGeneric<T> {
 public:
  SmartID() = default;
  explicit SmartID(int id) { this->index = id; }
  explicit SmartID(const T& prototype) : SmartID(prototype.id) {}
  /// Null gives an unset id.
  explicit SmartID(const std::shared_ptr<T>& prototype) : SmartID(prototype ? prototype->id : -1) {}

  static PrototypesDataAsset* Prototypes() { return RuzedeZezoEntityBase::Prototypes(); }

  /// Names the first prototype of that name; stays as it is when there is none.
  void SetByName(std::string_view name) {
    if (const auto entity = this->FindByName(name)) this->index = entity->id;
  }

  void Fields(JsonFields& field) { field("index", this->index, limits::kId); }

 protected:
  /// One of the content's lists; null while there is no content.
  template <class List>
  static List* ListOf(List PrototypesDataAsset::*list) {
    PrototypesDataAsset* content = Prototypes();
    return content ? &(content->*list) : nullptr;
  }
};

}  // namespace morvaine
