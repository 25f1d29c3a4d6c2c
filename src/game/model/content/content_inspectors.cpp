// The inspectors of the prototypes, and of the content asset that holds them.

#include "engine/graphics/sprite.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/limited_edit.h"
#include "game/model/test_bootstrap.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

// One number per table, shared through inspectedSection_. At kNone, Inspect draws the update
// controls instead of a table's extras.
enum Section { kNone = -1, kDungeons, kMobs, kModules, kEffects, kRevuraes, kVersions };

/// Edits a list of ids that may not grow beyond `maxCount`.
template <class Id>
void EditIds(std::string_view label, std::vector<Id>& ids, int& inspected, int maxCount) {
  // The list is cut back only when the editor reports a change. With a maximum of 4, a fifth id is
  // dropped in the same pass in which it was added.
  if (krin::edit_List(label, ids, inspected).nl()) DeRader::TryRemoveTill(ids, maxCount);
}

}  // namespace

// The range includes -1, the value an entity has before it gets an id.
bool RuzedeZezoEntityBase::Inspect() { return EditWithin("ID", id, limits::kId).nl(); }

bool ModuleActionPrototype::Inspect() {
  const krin::ChangeWatch changed;
  // This is read before the effect type is drawn. A type changed in this pass therefore shows or
  // hides the status fields on the next one.
  const bool isStatus = effectType == EffectType::statusEffect;
  RuzedeZezoEntityBase::Inspect();
  if (krin::foldout("Description", showDescription_).nl()) {
    krin::editEnum("Attack", atkType).nl();
    krin::nl(GetDescription());
  }
  krin::editEnum("Effect Type", effectType).nl();
  krin::editEnum("Character Target", characterTarget).nl();
  krin::editEnum("Stat", stat).nl();
  krin::editEnum("Module Target", moduleTargeting).nl();
  if (isStatus) krin::editEnum("Applied effect Target", appliedEffectTarget).nl();
  EditWithin("Min", valueMin, limits::kSignedAmount);
  EditWithin("Max", valueMax, limits::kSignedAmount).nl();
  if (isStatus) EditWithin("Dot Turns", statusEffectTurns, limits::kAmount).nl();

  // No separate flag is stored; the toggle is derived from the chance. Switching it on sets 99,
  // the highest chance that still counts as able to miss, and switching it off sets 100. Moving
  // the chance to 100 by hand turns the toggle off on the next pass.
  bool canMiss = chanceOfEffect < 100;
  if (krin::toggleIcon("Can miss", canMiss).nl()) chanceOfEffect = canMiss ? 99 : 100;
  if (canMiss) krin::edit("Hit Chance", chanceOfEffect, 1, 100).nl();
  if (stat == Stat::health) {
    // An estimate for the designer, which nothing stores. Values 2 and 4 at a chance of 50 give 3
    // * 0.5 = 1.5 for an instant effect; as a status of 3 turns the factor is 3.5, which gives
    // 5.25.
    const double times = isStatus ? statusEffectTurns + 0.5 : 1;
    const double average = (valueMax + valueMin) * 0.5 * chanceOfEffect * times * 0.01;
    krin::nl(BwUtils::F("AVG: {0}", static_cast<float>(average)));
  }

  // The cooldown controls are not drawn for a passive effect, but a cooldown set earlier keeps its
  // value.
  if (effectType == EffectType::passive) return changed;
  // Like the miss toggle, this one is derived from the number: on starts at 1 and off writes 0.
  // The test of cd below reads the new value, so the two further fields appear or vanish in the
  // same pass.
  if (bool cools = cd > 0; krin::toggleIcon("Cooldown", cools).nl()) cd = cools ? 1 : 0;
  if (cd > 0) {
    EditWithin("Cooldown", cd, limits::kAmount).nl();
    krin::toggleIcon("Start Charged", startsCooledDown).nl();
  }
  return changed;
}

bool ModuleActionPrototype::InspectInList(IInspectedList&, int ind, int& edited) {
  const krin::ChangeWatch changed;
  krin::editEnum(characterTarget);
  krin::editEnum(stat);
  krin::edit(name);
  // Writing the row's own position to edited tells the calling list which element to open.
  if (krin::Click(icon::Enter)) edited = ind;
  return changed;
}

bool ModulePrototype::Inspect() {
  const krin::ChangeWatch changed;
  RuzedeZezoEntityBase::Inspect();
  EditWithin("Price", price, limits::kAmount).nl();
  EditIds("Module Effects", effects, _inspectedEffect, limits::kMaxActions);
  return changed;
}

bool MobPrototype::Inspect() {
  const krin::ChangeWatch changed;
  RuzedeZezoEntityBase::Inspect();
  EditWithin("HP", hp, limits::kAmount).nl();
  // The picture is looked up by the key as it stands before the edit below, so a new key shows its
  // picture on the next pass. A key without an entry shows the default icon.
  krin::write(ServiceAccess::Assets().GetMobArt(*this));
  krin::edit("art:", artName).nl();
  EditIds("Modules", modules, _inspectedModule, limits::kMaxModules);
  return changed;
}

bool RevuraPrototype::Inspect() {
  const krin::ChangeWatch changed;
  RuzedeZezoEntityBase::Inspect();
  EditWithin("HP", hp, limits::kAmount).nl();
  EditWithin("Price", price, limits::kAmount).nl();
  EditWithin("Modules", moduleCapacity, limits::kModuleCount).nl();
  EditIds("Default Modules", defaultModules, _inspectedDefaultModule, limits::kMaxModules);
  return changed;
}

bool DungeonPrototype::Inspect() {
  const krin::ChangeWatch changed;
  RuzedeZezoEntityBase::Inspect();
  EditIds("Mobs", encounters, _inspectedMob, limits::kMaxEncounters);
  return changed;
}

bool PrototypesDataAsset::MorvaineSheetVersions::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Dungeons", dungeons).nl();
  krin::edit("Mobs", mobs).nl();
  krin::edit("Modules", modules).nl();
  krin::edit("Revuraes", revuraes).nl();
  return changed;
}

template <class T>
void PrototypesDataAsset::InspectTable(std::string_view label, int section, List<T>& list,
                                       BwGoogleSheetParcer& importer, int& inspected) {
  // Everything below belongs to the open section; a closed one draws only its entry.
  if (!krin::enter(label, inspectedSection_, section).nl()) return;
  // The importer is offered for the table as a whole, so it is hidden while one row is open.
  if (inspected == -1 && krin::foldout("FROM GOGLE SHEETS", showImporter_).nl()) {
    krin::Nested_Inspect(importer).nl();
    // The button needs text to decode, so it is absent until the importer holds some.
    if (!importer.jsonText.empty() && krin::Click("List <- Json").nl()) DecodeList(list, importer);
  }
  krin::edit_List(label, list, inspected).nl();
}

void PrototypesDataAsset::InspectVersions() {
  krin::Nested_Inspect(versionsParcer).nl();
  if (!versionsParcer.jsonText.empty() && krin::Click("Write to cloud").nl()) ParceVersions();
  krin::nl("Local");
  krin::Nested_Inspect(_local);
  krin::nl("Cloud");
  krin::Nested_Inspect(_cloud);
}

bool PrototypesDataAsset::Inspect() {
  const krin::ChangeWatch changed;
  // Each table has its own index of the open row, while inspectedSection_ is common to all of
  // them. Leaving a table thus does not disturb the row selected in another.
  InspectTable("Dungeons", kDungeons, dungeons, dungeonsParcer, inspectedDungeon_);
  InspectTable("Mobs", kMobs, mobs, mobsParcer, inspectedMob_);
  InspectTable("Modules", kModules, modules, modulesParcer, inspectedModule_);
  InspectTable("Effects", kEffects, effects, effectsParcer, inspectedEffect_);
  InspectTable("Revura", kRevuraes, revuraes, revuraParcer, inspectedRevura_);
  if (krin::enter("Versions", inspectedSection_, kVersions).nl()) InspectVersions();

  // While an update runs, the text takes the place of the button, so a second run cannot be
  // started from here.
  if (inspectedSection_ == kNone) {
    if (IsUpdating()) {
      krin::write("Updating everything...");
    } else if (krin::ClickConfirm("Update Everything", "UpdEv", "This will redownload all data")) {
      ServiceAccess::Locator().StartRoutine(UpdateEverything(true));
    }
    krin::nl();
    if (!versionsParcer.HasAddress()) krin::writeHint("There is no sheet address to update from.");
    krin::toggleIcon("Ignore Update Errors", ignoreErrors).nl();
  }
  // Modules refer to effects by id, so the two lists are emptied together; otherwise old modules
  // could pick up newly loaded effects that reuse their ids. Offered only in the list view, when
  // no module is open.
  if (inspectedSection_ == kModules && inspectedModule_ == -1 &&
      krin::Click("Clear All (before downloading new)").nl()) {
    effects.clear();
    modules.clear();
  }
  // Mob cells name their modules, and SetByName turns a name into an id at the moment of decoding.
  // A module that is not loaded yet is not found, and the mob's id stays as it was.
  if (inspectedSection_ == kMobs && inspectedMob_ == -1) {
    krin::writeWarning(
        "Update Enemy Modules before updating Enemies to correctly match module ID by module name");
  }
  return changed;
}

}  // namespace morvaine
