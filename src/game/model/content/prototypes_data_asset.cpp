#include "game/model/content/prototypes_data_asset.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/model/stored_file.h"
#include "game/model/test_bootstrap.h"

namespace morvaine {
namespace {

using Content = PrototypesDataAsset;

/// A module's row writes straight into the content's actions, which it shares with the module that
/// it replaces. This undoes those writes when the row turns out to be no good.
class ActionsBackup {
 public:
  explicit ActionsBackup(Content::List<ModuleActionPrototype>& actions) : actions_(actions) {
    for (const auto& action : actions) saved_.push_back(action ? *action : ModuleActionPrototype());
  }

  void Restore() {
    actions_.resize(saved_.size());
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (actions_[i]) *actions_[i] = saved_[i];
    }
  }

 private:
  Content::List<ModuleActionPrototype>& actions_;
  std::vector<ModuleActionPrototype> saved_;
};

/// Null for a row that has no id, or that fails under `ignoreErrors`.
template <class T>
std::shared_ptr<T> DecodeRow(Content& content, const JToken* row) {
  std::optional<ActionsBackup> backup;
  if (std::same_as<T, ModulePrototype>) backup.emplace(content.effects);
  auto prototype = std::make_shared<T>();
  std::optional<std::string> failure;
  try {
    BwJsonParsing::Decode(*prototype, row);
    if (prototype->id != -1) return prototype;
  } catch (const std::exception& error) {
    failure = BwUtils::F("[{0}] ", prototype->name) + error.what();
  }
  if (backup) backup->Restore();
  if (failure && !content.ignoreErrors) throw JsonError(*failure);
  if (failure) Log::Error(*failure);
  return nullptr;
}

/// One table's part in a refresh.
struct TableUpdate {
  std::string_view name;
  int Content::MorvaineSheetVersions::*version;
  bool dirty = false;
  bool failed = false;
};

/// Waits for the page that has been requested, and decodes it.
template <class T>
Routine ReceivePage(Content& content, Content::List<T>& list, BwGoogleSheetParcer& importer,
                    TableUpdate& table) {
  co_await importer.DownloadingRoutine();
  if (!content.DecodeList(list, importer)) table.failed = true;
  if (std::same_as<T, ModulePrototype>) content.SortModulesByPrice();
}

template <class T>
Routine FetchEveryPage(Content& content, Content::List<T>& list, BwGoogleSheetParcer& importer,
                       TableUpdate& table) {
  const std::vector<SheetPage> pages = importer.pages;
  for (const SheetPage& page : pages) {
    importer.StartDownload(page);
    co_await ReceivePage(content, list, importer, table);
  }
}

}  // namespace

void PrototypesDataAsset::MorvaineSheetVersions::Decode(std::string_view key, const JToken& token) {
  if (key == "Dungeons") dungeons = BwJsonParsing::ToInt(token, 0);
  if (key == "Mobs") mobs = BwJsonParsing::ToInt(token, 0);
  if (key == "Revuraes") revuraes = BwJsonParsing::ToInt(token, 0);
  if (key == "Modules") modules = BwJsonParsing::ToInt(token, 0);
}

void PrototypesDataAsset::MorvaineSheetVersions::Fields(JsonFields& field) {
  field("dungeons", dungeons);
  field("mobs", mobs);
  field("revuraes", revuraes);
  field("modules", modules);
}

void PrototypesDataAsset::Load() {
  StoredFile::Load(TestBootstrap::PROTOTYPES_SUBFOLDER, *this);
  ServiceAccess::Locator().StartRoutine(UpdateEverything(false));
  ServiceAccess::Screens().LayoutSetDirty();
}

void PrototypesDataAsset::Save() { StoredFile::Save(TestBootstrap::PROTOTYPES_SUBFOLDER, *this); }

Routine PrototypesDataAsset::UpdateEverything(bool force) {
  if (IsUpdating() || !versionsParcer.HasAddress()) co_return;
  const auto keepAlive = weak_from_this().lock();
  const auto held = _updatingEverything.Lock();

  versionsParcer.StartDownload();
  if (!force) {
    co_await versionsParcer.DownloadingRoutine();
    if (!ParceVersions()) co_return;
  }

  TableUpdate tables[] = {{"modules", &MorvaineSheetVersions::modules},
                          {"revuraes", &MorvaineSheetVersions::revuraes},
                          {"mobs", &MorvaineSheetVersions::mobs},
                          {"dungeons", &MorvaineSheetVersions::dungeons}};
  for (TableUpdate& table : tables) {
    table.dirty = force || _cloud.*table.version != _local.*table.version;
  }
  TableUpdate& moduleTable = tables[0];
  TableUpdate& revuraTable = tables[1];
  TableUpdate& mobTable = tables[2];
  TableUpdate& dungeonTable = tables[3];
  const auto finish = [force](const TableUpdate& table) {
    if (!table.dirty) return;
    if (!force) Log::Info(std::string(table.name) + " were dirty");
    ServiceAccess::Screens().LayoutSetDirty();
  };

  // Rows name those of the tables before them, so the order of decoding is fixed.
  if (revuraTable.dirty) revuraParcer.StartDownload();
  if (mobTable.dirty) mobsParcer.StartDownload();
  if (moduleTable.dirty) co_await FetchEveryPage(*this, modules, modulesParcer, moduleTable);
  finish(moduleTable);
  if (revuraTable.dirty) co_await ReceivePage(*this, revuraes, revuraParcer, revuraTable);
  finish(revuraTable);
  if (mobTable.dirty) co_await ReceivePage(*this, mobs, mobsParcer, mobTable);
  finish(mobTable);
  if (dungeonTable.dirty) co_await FetchEveryPage(*this, dungeons, dungeonsParcer, dungeonTable);
  finish(dungeonTable);

  co_await versionsParcer.DownloadingRoutine();
  if (force && !ParceVersions()) co_return;
  for (const TableUpdate& table : tables) {
    if (!table.failed) _local.*table.version = _cloud.*table.version;
  }
  ServiceAccess::Screens().LayoutSetDirty();
}

bool PrototypesDataAsset::ParceVersions() {
  const auto token = versionsParcer.GetJToken();
  const auto rows = BwJsonParsing::DecodeCollection(token.get());
  MorvaineSheetVersions read = _cloud;
  if (rows.empty() || !Log::Guard([&] { BwJsonParsing::Decode(read, rows.front()); })) return false;
  _cloud.Copy(read);
  return true;
}

template <class T>
bool PrototypesDataAsset::DecodeList(List<T>& list, BwGoogleSheetParcer& importer) {
  const auto token = importer.GetJToken();
  if (!token) {
    Log::Error("No Token");
    return false;
  }
  const auto rows = BwJsonParsing::DecodeCollection(token.get());
  bool decodedAny = false;
  for (const JToken* row : rows) {
    const auto prototype = DecodeRow<T>(*this, row);
    if (!prototype) continue;
    decodedAny = true;
    krin::AddOrReplaceByIGotIndex(list, prototype);
  }
  return rows.empty() ? !importer.DownloadFailed() : decodedAny;
}

template bool Content::DecodeList(List<DungeonPrototype>&, BwGoogleSheetParcer&);
template bool Content::DecodeList(List<MobPrototype>&, BwGoogleSheetParcer&);
template bool Content::DecodeList(List<ModulePrototype>&, BwGoogleSheetParcer&);
template bool Content::DecodeList(List<ModuleActionPrototype>&, BwGoogleSheetParcer&);
template bool Content::DecodeList(List<RevuraPrototype>&, BwGoogleSheetParcer&);

void PrototypesDataAsset::SortModulesByPrice() {
  std::ranges::stable_sort(modules, {}, [](const auto& m) { return m ? m->price : 0; });
}

std::shared_ptr<DungeonPrototype> PrototypesDataAsset::DungeonAfter(
    const DungeonId& dungeon) const {
  const auto current = krin::GetByIGotIndex(dungeons, dungeon.index);
  if (!current) return nullptr;
  const auto position = std::ranges::find(dungeons, current) - dungeons.begin();
  return DeRader::TryGet(dungeons, static_cast<int>(position) + 1);
}

void PrototypesDataAsset::Fields(JsonFields& field) {
  field("dungeons", dungeons, limits::kListById);
  field("mobs", mobs, limits::kListById);
  field("modules", modules, limits::kListById);
  field("effects", effects, limits::kListById);
  field("revuraes", revuraes, limits::kListById);
  field("_local", _local);
  field("_cloud", _cloud);
  field("versionsParcer", versionsParcer);
  field("dungeonsParcer", dungeonsParcer);
  field("mobsParcer", mobsParcer);
  field("modulesParcer", modulesParcer);
  field("effectsParcer", effectsParcer);
  field("revuraParcer", revuraParcer);
  field("ignoreErrors", ignoreErrors);
}

}  // namespace morvaine
