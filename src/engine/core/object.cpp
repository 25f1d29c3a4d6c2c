/*
 * Destroys objects at once or through a queue that FlushDestroyedObjects empties; a `Ref` notices
 * through the flag it shares with its object.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace morvaine {
namespace {

std::vector<Ref<Object>>& Doomed() {
  static std::vector<Ref<Object>> doomed;
  return doomed;
}

}  // namespace

Object::~Object() { *alive_ = false; }

void Destroy(Object& object) { Doomed().emplace_back(object); }

void DestroyNow(Object& object) {
  if (!object.IsDestroyed()) object.Dispose();
}

void FlushDestroyedObjects() {
  // An object may destroy others as it goes.
  while (!Doomed().empty()) {
    // The list is taken out first, since a Dispose that calls Destroy would otherwise grow it
    // during the loop; newcomers go in the next round.
    for (const Ref<Object>& object : std::exchange(Doomed(), {})) {
      // An object queued twice is dead the second time and is skipped.
      if (object) Log::Guard([&] { DestroyNow(*object); });
    }
  }
}

void ThrowDeadRef(bool wasSet) {
  throw std::logic_error(wasSet ? "Using an object that has been destroyed"
                                : "Using a reference that is not set");
}

}  // namespace morvaine
