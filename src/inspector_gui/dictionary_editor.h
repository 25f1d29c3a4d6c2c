#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "inspector_gui/editors.h"
#include "inspector_gui/list_editor.h"
#include "inspector_gui/sections.h"
#include "inspector_gui/summaries.h"
#include "utilities/collections.h"

/// The editors of maps. Entries are paged and searched like the elements of a list.
namespace morvaine::krin {

/// A map's entries by position. Those that were removed since the view was made are empty.
class Entries : public Collection {
 public:
  virtual Subject KeyAt(int index) const = 0;
  virtual void Remove(int index) const = 0;
};

template <DeRader::Dictionary Map>
class EntriesOf final : public Entries {
 public:
  explicit EntriesOf(Map& map) : map_(map) {
    for (const auto& entry : map) keys_.push_back(entry.first);
  }

  int Count() const override { return static_cast<int>(keys_.size()); }
  const void* Identity() const override { return &map_; }
  Subject KeyAt(int index) const override { return Key(index); }
  void Remove(int index) const override { map_.erase(Key(index)); }
  Subject At(int index) const override {
    const auto* value = Find(index);
    return value ? Subject(*value) : Subject();
  }

  const typename Map::key_type& Key(int index) const { return keys_.at(index); }
  typename Map::mapped_type* Find(int index) const {
    const auto found = Has(index) ? map_.find(Key(index)) : map_.end();
    return found == map_.end() ? nullptr : &found->second;
  }

 private:
  Map& map_;
  std::vector<typename Map::key_type> keys_;
};

/// The work behind the templates below. Without `row`, each value gets the row of a list element.
Result edit_Dictionary_Values_Internal(const ListHeading& heading, const Entries& entries,
                                       int* inspected, bool showKey, const RowDrawer& row = {});
Result edit_Dictionary_Internal(const ListHeading& heading, const Entries& entries,
                                const RowDrawer& row,
                                const std::function<void(int, std::string)>& add);
Result edit_Dictionary_WithRoles(const ListHeading& heading, const Entries& entries,
                                 const Items& roles);

/// Values can be edited and deleted; keys are only shown. Texts get a field each. A `ListMetaData`
/// has its own setting for `showKey`.
template <DeRader::Dictionary Map>
Result edit_Dictionary_Values(const ListHeading& heading, Map& map, Flag showKey = true) {
  return edit_Dictionary_Values_Internal(heading, EntriesOf(map), nullptr, showKey);
}
template <DeRader::Dictionary Map>
Result edit_Dictionary_Values(const ListHeading& heading, Map& map, int& inspected,
                              bool showKey = true) {
  return edit_Dictionary_Values_Internal(heading, EntriesOf(map), &inspected, showKey);
}
template <DeRader::Dictionary Map, ElementEditor<typename Map::mapped_type> F>
Result edit_Dictionary_Values(const ListHeading& heading, Map& map, F&& editor,
                              bool showKey = true) {
  const EntriesOf entries(map);
  return edit_Dictionary_Values_Internal(heading, entries, nullptr, showKey, [&](int index) {
    auto* value = entries.Find(index);
    return value && EditElement(*value, editor);
  });
}

/// Each text is labelled with the role at its position.
template <IntToTextMap Map>
Result edit_Dictionary_Values(const ListHeading& heading, Map& map,
                              const std::vector<std::string>& roles) {
  return edit_Dictionary_WithRoles(heading, EntriesOf(map), roles);
}

/// Keys can be edited too, and entries added.
template <IntToTextMap Map>
Result edit_Dictionary(const ListHeading& heading, Map& map) {
  const EntriesOf entries(map);
  return edit_Dictionary_Internal(
      heading, entries,
      [&](int index) { return editKey(map, entries.Key(index)) || edit(map, entries.Key(index)); },
      [&](int key, std::string value) { map[key] = std::move(value); });
}
template <IntToTextMap Map>
Result edit_Dictionary(Map& map) {
  return edit_Dictionary({}, map);
}

/// A section that holds the editor of the values, and returns its change.
template <DeRader::Dictionary Map>
Result enter_Dictionary(const ListHeading& heading, Map& map, int& enteredOne, int thisOne) {
  if (!enter(AddCount(heading.label, map), enteredOne, thisOne, false)) return false;
  return edit_Dictionary_Values(heading, map, false).nl();
}

}  // namespace morvaine::krin
