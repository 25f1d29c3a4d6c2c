/*
 * Builds the shipped services and fills the content from CSV pages on disk. The services are
 * created and the locator is published first, then the page list is handed out to the importers,
 * and only then are the tables decoded. Loading relies on that order, because it walks the pages
 * that the list has given to each importer. A missing page or an unknown table name stops the
 * installation with an exception.
 */
#include "game/model/shipped_services.h"

#include <map>
#include <stdexcept>

#include "engine/platform/files.h"
#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/model/test_bootstrap.h"
#include "game/model/user_settings.h"

namespace morvaine {
namespace {

std::shared_ptr<MorvaineCombatConfiguration> MakeTuning(const ShippedOptions& options) {
  auto config = std::make_shared<MorvaineCombatConfiguration>();
  config->homeBase.enableResearchInBestiary = true;
  // C++20 wants designated initializers in the order of the members' declaration, so reordering
  // those structs means reordering these lists too.
  config->moduleColors = {.empty = Color::Hex(0x17697A),
                          .enemy = Color::Hex(0xC73E5A),
                          .healOrHot = Color::Hex(0x6FE3A1),
                          .damage = Color::Hex(0xFFB238),
                          .dot = Color::Hex(0x8E5BE8)};
  config->textColors = {.normal = Color::Hex(0xDDF6F0),
                        .ultAttack = Color::Hex(0xFFB238),
                        .baseAttack = Color::Hex(0xDDF6F0),
                        .buff = Color::Hex(0x6FE3A1),
                        .debuff = Color::Hex(0xFF6B6B)};
  config->showInspectorButton = options.showInspectorButton;
  return config;
}

// The name comes without folder or ending: "pages" reads "content/pages.csv" in the assets folder.
std::string ReadPage(const std::string& name) {
  const auto path = Files::AssetsFolder() / "content" / (name + ".csv");
  auto text = Files::Read(path);
  if (!text) throw std::runtime_error("The content page " + path.string() + " is missing");
  // Moves the text out of its holder, which would otherwise be copied.
  return std::move(*text);
}

/// Gives each importer the sheet's address and its pages, as listed in "pages.csv".
void SetUpImporters(PrototypesDataAsset& content, const std::string& sheetUrl) {
  // The keys are the table names that the first column of "pages.csv" may use. A new table needs
  // an entry here before its pages can be listed.
  const std::map<std::string, BwGoogleSheetParcer*> importers = {
      {"versions", &content.versionsParcer}, {"modules", &content.modulesParcer},
      {"effects", &content.effectsParcer},   {"revuraes", &content.revuraParcer},
      {"mobs", &content.mobsParcer},         {"dungeons", &content.dungeonsParcer},
  };
  for (const auto& [table, importer] : importers) importer->url = sheetUrl;

  const CsvReader list(ReadPage("pages"));
  for (const Row& row : list.rows) {
    const auto importer = importers.find(row[0]);
    if (importer == importers.end()) throw std::runtime_error("There is no table " + row[0]);
    // The columns are table, page name and a number. std::stoi throws when the third does not
    // start with a number.
    importer->second->pages.emplace_back(row[1], std::stoi(row[2]));
  }
}

// A table may be spread over several pages; they are decoded into the same list in the order of
// "pages.csv".
template <class T>
void LoadTable(PrototypesDataAsset& content, PrototypesDataAsset::List<T>& list,
               BwGoogleSheetParcer& importer) {
  for (const SheetPage& page : importer.pages) {
    importer.ReadText(ReadPage(page.pageName));
    content.DecodeList(list, importer);
  }
}

void LoadContent(PrototypesDataAsset& content) {
  // Each table names rows of those before it.
  LoadTable(content, content.modules, content.modulesParcer);
  content.SortModulesByPrice();
  LoadTable(content, content.revuraes, content.revuraParcer);
  LoadTable(content, content.mobs, content.mobsParcer);
  LoadTable(content, content.dungeons, content.dungeonsParcer);

  // Only the first page of versions is read, and at() throws when "pages.csv" lists none.
  content.versionsParcer.ReadText(ReadPage(content.versionsParcer.pages.at(0).pageName));
  content.ParceVersions();
  content._local.Copy(content._cloud);
}

}  // namespace

void InstallShippedServices(TestBootstrap& bootstrap, const ShippedOptions& options) {
  bootstrap.Config = MakeTuning(options);
  bootstrap.Assets = std::make_shared<RuzedeZezoAssets>();
  bootstrap.Progression = std::make_shared<RuzedeZezoProgressionData>();
  bootstrap.UserSettings = std::make_shared<MorvaineUserSettings>();
  bootstrap.CombatService = std::make_shared<RuzedeZezoService>();
  bootstrap.Prototypes = std::make_shared<PrototypesDataAsset>();
  // Must precede LoadContent, whose rows look one another up through the locator.
  TestBootstrap::instance = bootstrap;

  bootstrap.Prototypes->ignoreErrors = true;
  SetUpImporters(*bootstrap.Prototypes, options.sheetUrl);
  LoadContent(*bootstrap.Prototypes);
}

}  // namespace morvaine
