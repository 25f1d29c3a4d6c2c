#pragma once

// The entries of the prototype home base. Colour and corners tell an entry's state at a glance.

#include "animation_ui/rounded_graphic.h"
#include "game/model/content/dungeon_prototype.h"
#include "game/model/content/revura_prototype.h"
#include "game/screens/widgets/module_cell_base.h"

namespace morvaine {

/// What all three kinds of entry show.
struct PrototypeListEntry {
  Ref<Label> Name;
  Ref<Label> PossibleAction;
  Ref<RoundedGraphic> backGraphic;
};

class ModulesListElement final : public ModulesListElementBase, public PrototypeListEntry {
 public:
  using PrototypeListEntry::Name;

  void Fill(const ModuleId& id) override;
  void OnClick() override;
  void LinkToDetailsPanel();
};

class RevuraListElement final : public SimpleListElementBase<RevuraId>, public PrototypeListEntry {
 public:
  using PrototypeListEntry::Name;

  void Fill(const RevuraId& id) override;
  void OnClick() override;
  void LinkToDetailsPanel() const;

  bool Equipped() const;
  bool Purchased() const;
};

class DungeonListElement final : public SimpleListElementBase<DungeonId>,
                                 public PrototypeListEntry {
 public:
  using PrototypeListEntry::Name;

  void Fill(const DungeonId& id) override;
  /// Starts the dungeon, unless it is locked.
  void OnClick() override;

  bool Unlocked() const;
};

}  // namespace morvaine
