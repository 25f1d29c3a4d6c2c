/*
 * Keeps ownership in lists indexed by prototype id and trades entries for the cash of the
 * progression. A purchase checks the cash, changes the list, then pays; a sale checks ownership
 * instead and ends in a refund. Both payments meet in one helper, so the sound and the dirty
 * layout go with every change of cash made here.
 */
#include "game/model/progression/ownership.h"

#include <algorithm>

#include "game/model/progression/progression_data.h"

namespace morvaine {
namespace {

/// The lists are as long as the highest id in them.
bool IsStorable(const IGotIndex& item) { return item.IndexForKRIN() <= limits::kMaxId; }

bool CanAfford(int price) { return ServiceAccess::Progression().playerCash >= price; }

// The income is negative for a purchase. It has 64 bits so that negating any int price cannot
// overflow.
void Settle(std::int64_t income, SoundEffects sound) {
  std::int32_t& cash = ServiceAccess::Progression().playerCash;
  cash = limits::Add(cash, income);
  ServiceAccess::Screens().PlaySound(sound, 0.5f);
  ServiceAccess::Screens().LayoutSetDirty();
}

void Pay(std::int64_t price) { Settle(-price, SoundEffects::ItemBought); }
void Refund(std::int64_t price) { Settle(price, SoundEffects::ItemSold); }

}  // namespace

bool Unlocks::operator[](const IGotIndex& item) const {
  return DeRader::TryGet(unlocked, item.IndexForKRIN());
}

void Unlocks::Set(const IGotIndex& item, bool value) {
  if (value != (*this)[item] && IsStorable(item)) {
    DeRader::ForceSet(unlocked, item.IndexForKRIN(), value);
  }
}

// Only the cash is checked, so an item that is already owned is paid for again.
bool Unlocks::TryBuy(const IGotIndex& item, int price) {
  if (!CanAfford(price)) return false;
  Set(item, true);
  Pay(price);
  return true;
}

bool Unlocks::TrySell(const IGotIndex& item, int price) {
  if (!(*this)[item]) return false;
  Set(item, false);
  Refund(price);
  return true;
}

int Unlocks::Count() const {
  return static_cast<int>(std::count(unlocked.begin(), unlocked.end(), true));
}

void Unlocks::Fields(JsonFields& field) { field("unlocked", unlocked, limits::kListById); }

int Purchases::operator[](const IGotIndex& item) const {
  return DeRader::TryGet(purchased, item.IndexForKRIN());
}

void Purchases::Set(const IGotIndex& item, int count) {
  if (count != (*this)[item] && IsStorable(item)) {
    DeRader::ForceSet(purchased, item.IndexForKRIN(), count);
  }
}

bool Purchases::TryBuy(const IGotIndex& item, int price) {
  if (!CanAfford(price)) return false;
  Set(item, limits::Add((*this)[item], 1));
  Pay(price);
  return true;
}

// Sells one piece a call: with 3 owned, 2 remain and one price is refunded.
bool Purchases::TrySell(const IGotIndex& item, int price) {
  if ((*this)[item] <= 0) return false;
  Set(item, (*this)[item] - 1);
  Refund(price);
  return true;
}

void Purchases::Fields(JsonFields& field) { field("purchased", purchased, limits::kListById); }

}  // namespace morvaine
