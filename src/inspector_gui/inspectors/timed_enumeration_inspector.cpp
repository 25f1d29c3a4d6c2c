/*
 * Draws a timed enumeration as a list row and as a full view, where it can be cancelled or
 * advanced by one step. Cancelling sets a flag and does not itself end the enumeration.
 */
#include "inspector_gui/krin.h"
#include "utilities/async/timed_enumeration.h"
#include "utilities/format.h"

namespace morvaine::BwAsync {

bool TimedEnumeration::InspectInList(IInspectedList&, int ind, int& edited) {
  if (krin::Click(icon::Enter)) edited = ind;
  if (_exited) krin::write(_doneFully ? icon::Done : icon::Empty);

  // The version is shown from 2 upwards. A coroutine "Load" in state "Parse" at version 2, after 3
  // yields in 2 frames, reads "Load: Parse v: 2 [CORO] [3y 2f]".
  const std::string version = _enumeratorVersion < 2 ? "" : "v: " + TextOf(_enumeratorVersion);
  krin::write({BwUtils::F("{4}: {5} {2} {3} [{0}y {1}f]", _yields, _frames, version,
                          _task ? "[TASK]" : "[CORO]", _name, _state),
               _state});
  return false;
}

bool TimedEnumeration::Inspect() {
  const auto keepAlive = weak_from_this().lock();  // a step may drop the last other owner
  if (!_exited) {
    if (!_stopAndCancel && krin::Click("Stop & Cancel")) _stopAndCancel = true;
    if (krin::Click("Yield").nl()) MoveNext();
  }
  krin::writeBig(_state);
  return false;
}

}  // namespace morvaine::BwAsync
