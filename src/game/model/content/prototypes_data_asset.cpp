#include "game/model/content/prototypes_data_asset.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <unordered_map>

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

/// Every table's page must have these columns; without them each row would become a prototype
/// of defaults that replaces a good one.
constexpr std::string_view kRequiredColumns[] = {"Id", "name"};
/// A page with many bad rows names only the first few; the rest are counted.
constexpr int kShownRowErrors = 20;
/// What one frame of a refresh may spend on decoding rows.
constexpr auto kDecodingPerFrame = std::chrono::milliseconds(4);

/// Decodes one page into a list in steps, in time linear in rows and prototypes.
template <class T>
class PageDecoder {
 public:
  PageDecoder(Content& content, Content::List<T>& list, BwGoogleSheetParcer& importer)
      : content_(content), list_(list), importer_(importer), token_(importer.GetJToken()) {
    if (!token_) return;
    rows_ = BwJsonParsing::DecodeCollection(token_.get());
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (list_[i]) positions_.try_emplace(list_[i]->IndexForKRIN(), i);
    }
  }

  /// False, with a logged reason, when the page cannot be taken at all.
  bool Usable() const {
    if (!token_) {
      Log::Error("No Token");
      return false;
    }
    if (rows_.empty() || !rows_.front()->is_object()) return true;
    for (const std::string_view column : kRequiredColumns) {
      if (!rows_.front()->contains(column)) {
        Log::Error(BwUtils::F("A page of {0} rows has no column \"{1}\", and is left out",
                              TypeName<T>(), column));
        return false;
      }
    }
    return true;
  }

  /// Decodes rows until all are done or `deadline` has passed; true when all are done.
  bool Step(std::chrono::steady_clock::time_point deadline) {
    auto forward = std::make_shared<Log::Sink>();
    const Log::Sink outer = Log::SetSink([this, forward](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error && ++errors_ > kShownRowErrors) return;
      if (*forward) (*forward)(level, line);
    });
    *forward = outer;
    const auto restore = [&] { Log::SetSink(outer); };
    try {
      for (int done = 0; next_ < rows_.size(); ++done) {
        if (done % 64 == 63 && std::chrono::steady_clock::now() > deadline) break;
        Take(DecodeRow<T>(content_, rows_[next_++]));
      }
    } catch (...) {
      restore();
      throw;
    }
    restore();
    return next_ == rows_.size();
  }

  /// Whether the table counts as read, as `DecodeList` says.
  bool Finish() const {
    if (errors_ > kShownRowErrors) {
      Log::Error(BwUtils::F("{0} more errors of {1} rows were not shown", errors_ - kShownRowErrors,
                            TypeName<T>()));
    }
    return rows_.empty() ? !importer_.DownloadFailed() : decodedAny_;
  }

 private:
  template <class U>
  static std::string_view TypeName() {
    if constexpr (std::same_as<U, DungeonPrototype>) return "dungeon";
    if constexpr (std::same_as<U, MobPrototype>) return "mob";
    if constexpr (std::same_as<U, ModulePrototype>) return "module";
    if constexpr (std::same_as<U, ModuleActionPrototype>) return "effect";
    return "vessel";
  }

  /// In the place of the first prototype of its id, or else at the end.
  void Take(const std::shared_ptr<T>& prototype) {
    if (!prototype) return;
    decodedAny_ = true;
    const auto [place, added] = positions_.try_emplace(prototype->IndexForKRIN(), list_.size());
    if (added) {
      list_.push_back(prototype);
    } else {
      list_[place->second] = prototype;
    }
  }

  Content& content_;
  Content::List<T>& list_;
  BwGoogleSheetParcer& importer_;
  std::shared_ptr<const JToken> token_;
  std::vector<const JToken*> rows_;
  std::unordered_map<int32_t, std::size_t> positions_;
  std::size_t next_ = 0;
  bool decodedAny_ = false;
  int errors_ = 0;
};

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
  // A page of many thousand rows takes many frames, so that the game goes on and can quit.
  PageDecoder<T> decoder(content, list, importer);
  if (!decoder.Usable()) {
    table.failed = true;
    co_return;
  }
  while (!decoder.Step(std::chrono::steady_clock::now() + kDecodingPerFrame)) co_await NextFrame{};
  if (!decoder.Finish()) table.failed = true;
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
  PageDecoder<T> decoder(*this, list, importer);
  if (!decoder.Usable()) return false;
  decoder.Step(std::chrono::steady_clock::time_point::max());
  return decoder.Finish();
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
