#pragma once

// What the player has, by prototype id. An item is a prototype or an id of one. Buying and selling
// move the cash of the locator's progression, play a sound and mark the UI dirty.

#include <cstdint>
#include <vector>

#include "utilities/interfaces.h"

namespace morvaine {

class JsonFields;

/// Items that are owned or not.
class Unlocks {
 public:
  bool operator[](const IGotIndex& item) const;
  /// An unset id is ignored.
  void Set(const IGotIndex& item, bool value);

  /// False when the cash does not suffice. Owning the item already does not matter.
  bool TryBuy(const IGotIndex& item, int price);
  /// False when the item is not owned.
  bool TrySell(const IGotIndex& item, int price);

  /// The number of items owned.
  int Count() const;
  void Clear() { unlocked.clear(); }
  void Fields(JsonFields& field);

  std::vector<bool> unlocked;
};

/// Items that are counted.
class Purchases {
 public:
  int operator[](const IGotIndex& item) const;
  /// An unset id is ignored.
  void Set(const IGotIndex& item, int count);

  /// False when the cash does not suffice.
  bool TryBuy(const IGotIndex& item, int price);
  /// False when none is owned.
  bool TrySell(const IGotIndex& item, int price);

  void Clear() { purchased.clear(); }
  void Fields(JsonFields& field);

  std::vector<std::int32_t> purchased;
};

}  // namespace morvaine
