/*
 * Draws sparse arrays, whose elements are found by index and may have gaps. Each inspector shows
 * either one row per element or, once a row has set the edited index, that element alone with a
 * way back. The rows run over a snapshot of the indexes and fetch each value by its index.
 */
#include "inspector_gui/krin.h"
#include "serialisation/cfg/countless_cfg.h"
#include "serialisation/countless/countless.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

/// A snapshot, so that a row may remove its entry.
std::vector<int> IndexesOf(const CountlessBase& array) {
  std::vector<int> indexes, payloads;
  // The call fills both lists in step; only the indexes are needed here.
  array.GetAllOrdered(indexes, payloads);
  return indexes;
}

krin::Result InspectRow(const InspectedValue& value, int index, int& edited) {
  // The visit picks the overload of `InspectValueInCollection` for the type that the value holds
  // at the moment.
  return std::visit(
      [&](const auto& element) { return krin::InspectValueInCollection(element, index, edited); },
      value);
}

/// Values that are no objects have no inspector, and show their text.
krin::Result InspectElement(const InspectedValue& value) {
  if (const auto* object = std::get_if<std::shared_ptr<IKRIN>>(&value)) {
    return krin::Try_Nested_Inspect(*object);
  }
  std::visit([](const auto& element) { krin::nl(GetNameForInspector(element)); }, value);
  return false;
}

/// True when the way back was taken.
bool InspectOpenElement(IInspectedValues& array, int& edited) {
  if (krin::Click(icon::List, "Back to elements window").nl()) {
    // -1 stands for no open element, so the rows return on the next draw.
    edited = -1;
    return true;
  }
  InspectElement(array.ValueForInspector(edited));
  return false;
}

}  // namespace

bool CountlessBase::Inspect() {
  krin::nl("Depth: " + std::to_string(depth));
  krin::nl("First free: " + std::to_string(firstFree));
  krin::nl(BwUtils::F("Count: {0}", count));
  return false;
}

bool CountlessValuesBase::Inspect() {
  CountlessBase::Inspect();
  if (_edited != -1) return InspectOpenElement(*this, _edited);

  for (const int index : IndexesOf(*this)) {
    krin::write({std::to_string(index), 60});
    if (krin::Click(icon::Delete)) {
      // The value is gone after this, so a removed entry must not reach `ValueForInspector` below.
      Remove(index);
    } else {
      InspectRow(ValueForInspector(index), index, _edited);
    }
    krin::nl();
  }
  if (HasSlots()) {
    krin::edit("Test: ", _testIndex);
    if (krin::Click(icon::Add).nl()) CopyFirstSlotTo(_testIndex);
  }
  return false;
}

bool CountlessCfgBase::Inspect() {
  if (_edited != -1) {
    InspectOpenElement(*this, _edited);
    return false;
  }

  bool changed = false;
  if (_allowAdd && krin::Click(icon::Add, "Add " + ElementClass().Name()).changes(changed)) {
    // The search starts at 0 at the lowest and goes up to the first index not in use: starting
    // from 3 with 3 and 4 taken, the new element gets 5. Gaps below the start are passed over.
    lastFreeIndex = std::max(lastFreeIndex, 0);
    while (Contains(lastFreeIndex)) ++lastFreeIndex;
    CreateElement(lastFreeIndex, std::nullopt);
  }
  krin::nl();

  for (const int index : IndexesOf(*this)) {
    if (_allowDelete &&
        krin::Click(icon::Delete, "Clear element without shifting the rest").changes(changed)) {
      // The other elements keep their indexes, so the rest of the snapshot stays valid.
      Remove(index);
    } else {
      krin::write({std::to_string(index), 20});
      InspectRow(ValueForInspector(index), index, _edited);
    }
    krin::nl();
  }
  return changed;
}

bool ExtensionsForGenericCountless::Inspect(CountlessCfgBase& countless, int& inspected) {
  bool changed = false;
  if (inspected >= 0) {
    // An element may have been removed since it was opened. Its view then closes, and as the next
    // test is no `else`, the rows are drawn in the same call.
    if (!countless.Contains(inspected) || krin::ClickUnFocus(icon::Back)) {
      inspected = -1;
    } else {
      changed |= InspectElement(countless.ValueForInspector(inspected));
    }
  }
  if (inspected == -1) {
    for (const int index : IndexesOf(countless)) {
      // Fetched before the delete button, so the row can still be drawn to its end after its entry
      // has been removed.
      const InspectedValue value = countless.ValueForInspector(index);
      if (krin::Click(icon::Delete).changes(changed)) countless.Remove(index);
      krin::write({BwUtils::F("{0}: ", index), 35});
      InspectRow(value, index, inspected).nl(changed);
    }
  }
  krin::nl();
  return changed;
}

}  // namespace morvaine
