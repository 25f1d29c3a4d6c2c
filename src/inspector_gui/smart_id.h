#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "inspector_gui/lookup.h"
#include "utilities/collections.h"
#include "utilities/format.h"
#include "utilities/interfaces.h"
#include "utilities/safe_index_base.h"

namespace morvaine {

/// Base of the entities that ids refer to.
class KrinEntity : public IGotIndex, public IGotName, public IKRIN_ListInspect {
 public:
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
};

/// The number that an id holds; -1 names no entity.
class KrinSmartId : public SafeIndexBase, public IGotIndex {
 public:
  std::int32_t IndexForKRIN() const override { return index; }
  void SetIndexForKRIN(std::int32_t value) override { index = value; }

 protected:
  /// What the inspectors need to know of a list, whatever its entities are. Null stands for a
  /// missing list.
  using Entities = std::vector<std::shared_ptr<KrinEntity>>;

  bool InspectRow(const Entities* entities, int ind, int& edited);
  bool InspectWhole(const Entities* entities);
};

/// Names an entity by its index instead of holding it, so whatever the list holds at the time of
/// asking decides what is found. `T` is a `KrinEntity` that can be made without arguments.
template <class T>
class KrinSmartIDGeneric : public KrinSmartId,
                           public IKRIN_ListInspect,
                           public IKRIN,
                           public IGotDisplayName {
 public:
  using List = std::vector<std::shared_ptr<T>>;

  /// The list to look in, or null.
  virtual List* GetEnities() const = 0;

  /// The first entity with this index, or null.
  std::shared_ptr<T> GetEntity() const {
    const List* list = GetEnities();
    return list && index != -1 ? krin::GetByIGotIndex(*list, index) : nullptr;
  }

  /// When none is found, takes a free index and makes an entity of it, which is not added to the
  /// list.
  std::shared_ptr<T> GetOrCreateEntity() {
    if (auto entity = GetEntity()) return entity;
    const List* list = GetEnities();
    index = list ? krin::GetFreeIndex(*list) : 0;
    auto entity = std::make_shared<T>();
    entity->SetIndexForKRIN(index);
    return entity;
  }

  /// Comes to name an entity of that name, which is added to the list if need be. Throws
  /// std::logic_error when there is no list.
  std::shared_ptr<T> SetOrCreateEntityByIGotName(std::string_view name) {
    if (auto current = GetEntity(); current && current->NameForKRIN() == name) return current;
    if (auto named = FindByName(name)) {
      index = named->IndexForKRIN();
      return named;
    }
    List* list = GetEnities();
    if (!list) throw std::logic_error("There is no list to add the entity to");
    index = -1;
    list->push_back(GetOrCreateEntity());
    list->back()->SetNameForKRIN(std::string(name));
    return list->back();
  }

  std::string NameForDisplayKRIN() const override {
    const auto entity = GetEntity();
    return entity ? GetNameForInspector(entity) : BwUtils::F("Id: {0} NOT FOUND", index);
  }

  bool InspectInList(IInspectedList&, int ind, int& edited) override {
    return InspectRow(CopyOfEntities().get(), ind, edited);
  }
  bool Inspect() override { return InspectWhole(CopyOfEntities().get()); }

 protected:
  std::shared_ptr<T> FindByName(std::string_view name) const {
    const List* list = GetEnities();
    return list ? krin::GetByIGotName(*list, name) : nullptr;
  }

 private:
  std::unique_ptr<Entities> CopyOfEntities() const {
    const List* list = GetEnities();
    return list ? std::make_unique<Entities>(list->begin(), list->end()) : nullptr;
  }
};

namespace KrinIdExtensions {

/// The element at `index`, after appending new ones until there is one.
template <class T>
T& GetOrCreate(std::vector<T>& list, int index) {
  if (index >= std::ssize(list)) DeRader::ForceSetCount(list, index + 1);
  return list.at(static_cast<std::size_t>(index));
}

template <class T>
std::shared_ptr<T> TryGetEntity(const KrinSmartIDGeneric<T>* id) {
  return id ? id->GetEntity() : nullptr;
}

}  // namespace KrinIdExtensions
}  // namespace morvaine
