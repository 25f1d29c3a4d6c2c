#pragma once

#include <memory>
#include <vector>

#include "game/model/content/dungeon_prototype.h"
#include "game/model/content/revura_prototype.h"
#include "serialisation/import/sheet_parcer.h"
#include "utilities/loop_lock.h"

namespace morvaine {

/// The game's content, and the importers that refresh it from a published sheet. A prototype is
/// known by its id, not its position, and a refresh may replace it in any frame: keep ids.
class PrototypesDataAsset final : public DataAsset,
                                  public IKRIN,
                                  public std::enable_shared_from_this<PrototypesDataAsset> {
 public:
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;

  /// The version of each table, as on the sheet's versions page.
  struct MorvaineSheetVersions final : IJObjectCustom, IKRIN {
    void Copy(const MorvaineSheetVersions& other) { *this = other; }
    void Decode(std::string_view key, const JToken& token) override;
    void Fields(JsonFields& field);
    bool Inspect() override;

    int dungeons = 0;
    int mobs = 0;
    int revuraes = 0;
    int modules = 0;
  };

  PrototypesDataAsset() : DataAsset("Prototypes") {}

  /// Overlays the content file, if there is one, and starts a refresh on the start-up component.
  void Load();
  /// Writes the content file. The game itself only reads it.
  void Save();

  /// Downloads the versions page and then every table whose version differs, or all of them when
  /// forced. A table that cannot be downloaded keeps its rows and its version. Does nothing while
  /// another refresh runs, or without a sheet address.
  Routine UpdateEverything(bool force);
  bool IsUpdating() const { return !_updatingEverything.Unlocked(); }

  /// Reads `_cloud` from the versions importer. False, with no change, when it has no usable row.
  bool ParceVersions();

  /// Adds the importer's rows to one of the five lists, replacing prototypes of the same id. A bad
  /// row changes nothing; it is logged under `ignoreErrors`, and throws otherwise. False when the
  /// importer held no table of this kind, or a page without an "Id" or a "name" column, which
  /// changes nothing. Past the first few, the errors of a page are only counted.
  template <class T>
  bool DecodeList(List<T>& list, BwGoogleSheetParcer& importer);
  void SortModulesByPrice();

  /// The dungeon after this one in the list, or null.
  std::shared_ptr<DungeonPrototype> DungeonAfter(const DungeonId& dungeon) const;

  void Fields(JsonFields& field);
  bool Inspect() override;

  List<DungeonPrototype> dungeons;  ///< In the order in which they unlock.
  List<MobPrototype> mobs;
  List<ModulePrototype> modules;  ///< By ascending price.
  List<ModuleActionPrototype> effects;
  List<RevuraPrototype> revuraes;  ///< The first is the starting vessel.
  MorvaineSheetVersions _local;
  MorvaineSheetVersions _cloud;
  BwGoogleSheetParcer versionsParcer;
  BwGoogleSheetParcer dungeonsParcer;
  BwGoogleSheetParcer mobsParcer;
  BwGoogleSheetParcer modulesParcer;
  BwGoogleSheetParcer effectsParcer;  ///< Only the inspector uses it.
  BwGoogleSheetParcer revuraParcer;
  bool ignoreErrors = false;

 private:
  template <class T>
  void InspectTable(std::string_view label, int section, List<T>& list,
                    BwGoogleSheetParcer& importer, int& inspected);
  void InspectVersions();

  LoopLock _updatingEverything;
  int inspectedSection_ = -1;
  int inspectedDungeon_ = -1;
  int inspectedMob_ = -1;
  int inspectedModule_ = -1;
  int inspectedEffect_ = -1;
  int inspectedRevura_ = -1;
  bool showImporter_ = false;
};

}  // namespace morvaine
