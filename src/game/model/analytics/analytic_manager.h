#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/model/service_access.h"
#include "serialisation/import/json_fields.h"

namespace morvaine {

enum class AnalyticEvent { ComicIntroStart, ComicIntroStep, ComicIntroEnd };
MORVAINE_ENUM_NAMES(AnalyticEvent, ComicIntroStart, ComicIntroStep, ComicIntroEnd);

/// An event's named values, as the text that the SDK takes.
using AnalyticParameters = std::vector<std::pair<std::string, std::string>>;

/// Logged as an error, with the event's name, for an event that comes before the SDK has started.
inline constexpr std::string_view kDroppedEventNotice =
    "The social SDK is not initialised yet, so it does not get ";

/// Counts what the player does, and reports it to the social SDK's event log. An event raised
/// before the SDK has started is counted but dropped. Dungeons and items go by their names.
class AnalyticManager final : public MorvaineCombatClassBase, public IKRIN {
 public:
  /// Loaded, or made anew, on first use.
  static AnalyticManager& Instance();
  /// Null, after an error in the log, when the file is missing or malformed.
  static std::unique_ptr<AnalyticManager> Load();
  /// Starts the counters anew, and draws whether this installation is offered auto-combat.
  static void ResetAnalytic();
  void Save();

  void Send(AnalyticEvent event, const AnalyticParameters& parameters = {});
  void OnIntroStep(int screenId, int stepId);
  void OnAutobattleDecision();
  void OnViewOpen(std::string_view view);

  void OnDungeonEnter(const std::string& dungeon);
  void OnDungeonStartEvent() { SwapCountDeaths = 0; }
  void OnDungeonStep(const std::string& dungeon, int step, bool victory);
  void OnDungeonExit(const std::string& dungeon);
  void OnDungeonVictory(const std::string& dungeon);
  void OnGameWin();
  void OnDeath(const std::string& dungeon, int step);
  void OnWealthEvent(int money);
  void OnCardSwap(const std::string& dungeon);
  void OnAutoControllClick(const std::string& dungeon);
  void OnManualControllClick(const std::string& dungeon);

  void OnShopItemInfoOpen(const std::string& key);
  /// `type` is "revura" or "module".
  void OnShopItemSell(const std::string& key, const std::string& type);
  void OnShopItemBuy(const std::string& key, const std::string& type);
  void OnRevuraEquipp(const std::string& key);
  void OnModuleEquipp(const std::string& key);

  void Fields(JsonFields& field);
  bool Inspect() override;

  double TotalMoney = 0;  ///< All rewards ever received.
  double TotalDeaths = 0;
  bool IsHasAutoBattle = false;
  double SwapCountDeaths = 0;  ///< Card swaps in this run. Not stored.
  NamedCounts DungeonsEntersCount;
  NamedCounts DungeonsStepPassCount;  ///< By "dungeon_step".
  NamedCounts ShopInfoOpenCount;
  NamedCounts ShopItemSellCount;
  NamedCounts ShopItemBuyCount;

 private:
  AnalyticParameters GetDefaultParams() const;
  /// Sends the default parameters, followed by `parameters`.
  void Report(const std::string& name, const AnalyticParameters& parameters = {}) const;
  /// The same with the dungeon and its number of entries in between.
  void ReportDungeon(const std::string& name, const std::string& dungeon,
                     AnalyticParameters parameters = {}) const;
  /// Counts one more of `key`, and reports its count and that of all keys.
  void ReportCount(const std::string& name, NamedCounts& counts, const std::string& key,
                   AnalyticParameters parameters = {});
  std::string EnterCount(const std::string& dungeon) const;
};

}  // namespace morvaine
