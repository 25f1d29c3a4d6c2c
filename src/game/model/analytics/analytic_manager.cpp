/*
 * Keeps counters of the player's actions and turns each action into a named event with text
 * parameters. Most handlers update their counter first and then go through `Report`, which puts
 * the default parameters in front; `ReportDungeon` and `ReportCount` add their own before that.
 * Intro events and the auto-battle decision skip the defaults. All of them end in
 * `LogAllInternal`, the one place that calls the SDK. Counters change in memory and reach the file
 * only through `Save`.
 */
#include "game/model/analytics/analytic_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/social_sdk.h"
#include "game/model/analytics/analytic_utils.h"
#include "game/model/combat/combat_service.h"
#include "game/model/progression/progression_data.h"
#include "game/model/stored_file.h"
#include "game/model/test_bootstrap.h"

namespace morvaine {
namespace {

/// Replaced in place, so that references to the instance stay good across a reset.
std::optional<AnalyticManager>& Singleton() {
  static std::optional<AnalyticManager> instance;
  return instance;
}

/// A counter that is kept as a double is reported as one.
std::string Decimal(double number) { return fmt::format("{:.1f}", number); }

// Returns the new count. An unknown key is appended with 0 first, so its first call returns 1. The
// search is linear and keeps the keys in order of first use.
int CountOneMore(NamedCounts& counts, const std::string& key) {
  const auto found = std::ranges::find(counts, key, &NamedCounts::value_type::first);
  int& count = (found == counts.end() ? counts.emplace_back(key, 0) : *found).second;
  return count = limits::Add(count, 1);
}

// Writes the name twice, as in "Death Event: Death", then one "key -> value" line for each
// parameter.
void LogSocialEvent(const std::string& name, const AnalyticParameters& parameters) {
  std::string text = fmt::format("{0} Event: {0}", name);
  for (const auto& [key, value] : parameters) text += fmt::format("\n  {} -> {}", key, value);
  Log::Info(text);
}

void LogAllInternal(const std::string& name, const AnalyticParameters& parameters = {}) {
  // An event that comes too early is not queued for later; only the error in the log remains of
  // it.
  if (!SocialSdk::IsInitialized()) {
    return Log::Error(std::string(kDroppedEventNotice) + name);
  }
  SocialSdk::LogAppEvent({name, 0, parameters});
  LogSocialEvent(name, parameters);
}

}  // namespace

AnalyticManager& AnalyticManager::Instance() {
  // Both branches fill the singleton, so the dereference below is valid. A failed load leads to a
  // reset, which also reports a new auto-battle decision.
  if (!Singleton()) {
    if (const auto loaded = Load()) {
      Singleton() = *loaded;
    } else {
      ResetAnalytic();
    }
  }
  return *Singleton();
}

std::unique_ptr<AnalyticManager> AnalyticManager::Load() {
  Log::Info("AnalyticManager Load");
  auto manager = std::make_unique<AnalyticManager>();
  if (StoredFile::Load(TestBootstrap::ANALITICS_SUBFOLDER, *manager)) return manager;
  Log::Error("There are no analytics counters to load");
  return nullptr;
}

void AnalyticManager::ResetAnalytic() {
  // Assigned before anything else, since the next two lines work on the new instance. Going
  // through `Instance` here could load the old counters first. Nothing is written to the file
  // until `Save`.
  Singleton() = AnalyticManager();
  // A draw of 5 switches it on, a draw of 4 does not.
  Singleton()->IsHasAutoBattle = Random::Range(0, 10) > 4;
  Singleton()->OnAutobattleDecision();
}

void AnalyticManager::Save() {
  Log::Info("AnalyticManager Save");
  StoredFile::Save(TestBootstrap::ANALITICS_SUBFOLDER, *this);
}

void AnalyticManager::Send(AnalyticEvent event, const AnalyticParameters& parameters) {
  // Each case returns, so the lines after the switch run only for a value without a case. Such an
  // event is logged as an error and still sent, under its enumerator's name.
  switch (event) {
    case AnalyticEvent::ComicIntroStart:
      return LogAllInternal("Intro_Start", parameters);
    case AnalyticEvent::ComicIntroStep:
      return LogAllInternal("Intro_Step", parameters);
    case AnalyticEvent::ComicIntroEnd:
      return LogAllInternal("Intro_End", parameters);
  }
  Log::Error(BwUtils::F("Unknoen message {0}", event));
  LogAllInternal(EnumName(event), parameters);
}

void AnalyticManager::OnIntroStep(int screenId, int stepId) {
  Send(AnalyticEvent::ComicIntroStep,
       {{"screen_key", TextOf(screenId)}, {"step_key", TextOf(stepId)}});
}

void AnalyticManager::OnAutobattleDecision() {
  // The decision is part of the event's name, not a parameter.
  LogAllInternal(BwUtils::F("autobattle_{0}", IsHasAutoBattle));
}

void AnalyticManager::OnViewOpen(std::string_view view) { Report(std::string(view) + "_open"); }

void AnalyticManager::OnDungeonEnter(const std::string& dungeon) {
  // Counted before the report, so that `Enter_Count` includes this entry.
  CountOneMore(DungeonsEntersCount, dungeon);
  std::string modules;
  for (const ModulePoolKeyStruct& key : CombatService().player.GetModulePoolKeys()) {
    // Keys without a prototype are left out. The separator goes before every name but the first,
    // giving "A, B" for two modules.
    if (const auto module = key.ModulePrototype()) {
      modules += (modules.empty() ? "" : ", ") + module->name;
    }
  }
  const auto revura = Progression().Revura();
  ReportDungeon("Cavern_enter", dungeon,
                {{"Revura", revura ? revura->name : ""}, {"Modules", modules}});
}

void AnalyticManager::OnDungeonStep(const std::string& dungeon, int step, bool victory) {
  // Step 3 of a dungeon named "Crypt" is counted under "Crypt_3". The count rises on a defeat as
  // well as on a victory; only "Result" tells them apart.
  const int passes = CountOneMore(DungeonsStepPassCount, BwUtils::F("{0}_{1}", dungeon, step));
  Report("Cavern_step_pass", {{"Key", dungeon},
                              {"Step", TextOf(step)},
                              {"Enter_Count", EnterCount(dungeon)},
                              {"Pass_count", TextOf(passes)},
                              {"Result", victory ? "victory" : "lose"}});
}

void AnalyticManager::OnDungeonExit(const std::string& dungeon) {
  ReportDungeon("Cavern_out", dungeon);
}

void AnalyticManager::OnDungeonVictory(const std::string& dungeon) {
  ReportDungeon("Cavern_victory", dungeon);
}

void AnalyticManager::OnGameWin() { Report("D3_win"); }

void AnalyticManager::OnDeath(const std::string& dungeon, int step) {
  TotalDeaths += 1;
  Report("Death", {{"Step", TextOf(step)},
                   {"Enter_Count", EnterCount(dungeon)},
                   {"Total_Count", Decimal(TotalDeaths)}});
}

void AnalyticManager::OnWealthEvent(int money) {
  // Added first, so that the interval in the event's name and the one in the default parameters
  // both describe the new total.
  TotalMoney += money;
  Report("wealth_" + AnalyticUtils::ToMoneyInterval(TotalMoney));
}

void AnalyticManager::OnCardSwap(const std::string& dungeon) {
  // `OnDungeonStartEvent` sets this back to 0, so the number sent is that of the current run.
  SwapCountDeaths += 1;
  ReportDungeon("Card_swap", dungeon, {{"Swap_Count", Decimal(SwapCountDeaths)}});
}

void AnalyticManager::OnAutoControllClick(const std::string& dungeon) {
  ReportDungeon("Autobattle_press", dungeon);
}

void AnalyticManager::OnManualControllClick(const std::string& dungeon) {
  ReportDungeon("manual_control_press", dungeon);
}

void AnalyticManager::OnShopItemInfoOpen(const std::string& key) {
  ReportCount("Shop_item_info_open", ShopInfoOpenCount, key);
}

void AnalyticManager::OnShopItemSell(const std::string& key, const std::string& type) {
  // `ReportCount` places the type between the key and the two counts.
  ReportCount("Items_sell", ShopItemSellCount, key, {{"Type", type}});
}

void AnalyticManager::OnShopItemBuy(const std::string& key, const std::string& type) {
  ReportCount("Items_buy", ShopItemBuyCount, key, {{"Type", type}});
}

void AnalyticManager::OnRevuraEquipp(const std::string& key) {
  Report("Revura_equipp", {{"Key", key}});
}

void AnalyticManager::OnModuleEquipp(const std::string& key) {
  Report("Module_equipp", {{"Key", key}});
}

// `SwapCountDeaths` is left out, so a loaded manager starts with 0 swaps. The quoted names
// identify the stored values; changing one would cut it off from files already written.
void AnalyticManager::Fields(JsonFields& field) {
  field("TotalMoney", TotalMoney);
  field("TotalDeaths", TotalDeaths);
  field("IsHasAutoBattle", IsHasAutoBattle);
  field("DungeonsEntersCount", DungeonsEntersCount, limits::kTotal);
  field("DungeonsStepPassCount", DungeonsStepPassCount, limits::kTotal);
  field("ShopInfoOpenCount", ShopInfoOpenCount, limits::kTotal);
  field("ShopItemSellCount", ShopItemSellCount, limits::kTotal);
  field("ShopItemBuyCount", ShopItemBuyCount, limits::kTotal);
}

// Built anew for each report, so the values are those at the time of the event. Wealth goes out as
// an interval, not as the exact sum.
AnalyticParameters AnalyticManager::GetDefaultParams() const {
  return {{"Wealth", AnalyticUtils::ToMoneyInterval(TotalMoney)},
          {"Dungeons_open", TextOf(Progression()._unlockedDungeons.Count())},
          {"AUTOBATTLE", IsHasAutoBattle ? "On" : "Off"}};
}

void AnalyticManager::Report(const std::string& name, const AnalyticParameters& parameters) const {
  AnalyticParameters all = GetDefaultParams();
  // Appends without looking for duplicates: a parameter named like a default one would be sent
  // next to it, not in its place.
  all.insert(all.end(), parameters.begin(), parameters.end());
  LogAllInternal(name, all);
}

void AnalyticManager::ReportDungeon(const std::string& name, const std::string& dungeon,
                                    AnalyticParameters parameters) const {
  // Inserted at the front of the method's own copy, so the event lists the defaults, then "Key"
  // and "Enter_Count", then the caller's parameters.
  parameters.insert(parameters.begin(), {{"Key", dungeon}, {"Enter_Count", EnterCount(dungeon)}});
  Report(name, parameters);
}

void AnalyticManager::ReportCount(const std::string& name, NamedCounts& counts,
                                  const std::string& key, AnalyticParameters parameters) {
  parameters.emplace(parameters.begin(), "Key", key);
  // This raises the count, so it must come before the sum below. With A at 2 and B at 3, one more
  // A reports a "Count" of 3 and a "Total_Count" of 6.
  parameters.emplace_back("Count", TextOf(CountOneMore(counts, key)));
  int total = 0;
  // Adds up all keys of this one list; the other lists have their own totals.
  for (const auto& [other, count] : counts) total = limits::Add(total, count);
  parameters.emplace_back("Total_Count", TextOf(total));
  Report(name, parameters);
}

std::string AnalyticManager::EnterCount(const std::string& dungeon) const {
  const auto found =
      std::ranges::find(DungeonsEntersCount, dungeon, &NamedCounts::value_type::first);
  // A dungeon without a counter is reported as entered once, for instance when the counters were
  // reset after the player went in.
  return TextOf(found == DungeonsEntersCount.end() ? 1 : found->second);
}

}  // namespace morvaine
