/*
 * Draws maps as paged lists through the `Entries` interface, so this code needs no knowledge of
 * the map's type. `DrawEntries` hands the paging a `Pairs` view, which lets the search see keys as
 * well as values, while the row callbacks use the same index on the entries themselves. The values
 * editor can also step into one element, and the editor of numbered texts adds a line for new
 * entries.
 */
#include "inspector_gui/dictionary_editor.h"

#include <fmt/format.h>

#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/collections/list_view.h"
#include "inspector_gui/collections/paging.h"
#include "inspector_gui/lazy_localization.h"

namespace morvaine::krin {
namespace {

constexpr std::string_view kUnnamed = "UNNAMED";

/// What the search sees of an entry: both its value and its key.
class KeyValuePairInspector final : public IGotDisplayName,
                                    public IKRIN_Searchable,
                                    public INeedAttention {
 public:
  void Set(const Entries& entries, int index) {
    key_ = entries.KeyAt(index);
    value_ = entries.At(index);
  }

  // The value is empty once its entry has been removed; the key then supplies the name.
  std::string NameForDisplayKRIN() const override { return (value_ ? value_ : key_).Name(); }

  bool String_SearchMatch(std::string_view word) const override {
    return Try_SearchMatch_Obj(value_, word) || Try_SearchMatch_Obj(key_, word);
  }

  // The key is added to the value's own message, so that a warning tells which entry it belongs
  // to.
  std::optional<std::string> NeedAttention() const override {
    const std::optional<std::string> message = value_.Attention();
    if (!message) return std::nullopt;
    return fmt::format("{} at {}", *message, key_.Name());
  }

  /// Without this, the name of the class would match searches.
  std::string ToString() const { return {}; }

 private:
  Subject key_;
  Subject value_;
};

/// The entries as pairs. Each subject holds until the next is asked for.
class Pairs final : public Collection {
 public:
  // Keeps a reference, so the entries must outlive this view.
  explicit Pairs(const Entries& entries) : entries_(entries) {}

  int Count() const override { return entries_.Count(); }
  // The view is built anew on each pass. `IsSearchOpen` compares identities, so passing on that of
  // the entries keeps an open search attached to the map.
  const void* Identity() const override { return entries_.Identity(); }
  // One mutable pair is refilled on each call, hence the short life of the returned subject.
  Subject At(int index) const override {
    if (!Has(index)) return {};
    pair_.Set(entries_, index);
    return pair_;
  }

 private:
  const Entries& entries_;
  mutable KeyValuePairInspector pair_;
};

/// A page of rows that begin with a delete button. No row is drawn after a deletion.
bool DrawEntries(const Entries& entries, ListMetaData* meta, int buttonSize, const RowDrawer& row) {
  bool changed = false;
  bool removed = false;
  InspectionIndexes(Pairs(entries), meta, [&](int index) {
    // The rest of the page is still walked after a deletion, but each remaining call ends here.
    if (removed) return;
    removed = Allows(meta, &ListMetaData::allowDelete) && Click(icon::Delete, buttonSize);
    if (removed) return entries.Remove(index);
    changed |= row(index);
  });
  return changed || removed;
}

/// The position of the first entry that passes the test, or -1.
template <class Test>
int FindEntry(const Entries& entries, const Test& test) {
  // Works only for `int` keys and `std::string` values, since both pointers are dereferenced
  // unchecked. The test of `value` skips entries already removed in this pass.
  for (int i = 0; i < entries.Count(); ++i) {
    const Subject value = entries.At(i);
    if (value && test(*entries.KeyAt(i).Get<int>(), *value.Get<std::string>())) return i;
  }
  return -1;
}

bool DrawNewEntryLine(const Entries& entries, const std::function<void(int, std::string)>& add) {
  // These statics keep a half-typed entry between passes. They are a single draft, shared by all
  // the maps drawn with this editor.
  static int newEnumKey = 1;
  static std::string newEnumName(kUnnamed);
  const auto holderOf = [&](int wanted) {
    return FindEntry(entries, [&](int key, const std::string&) { return key == wanted; });
  };

  nl("______New [Key, Value]");
  edit(newEnumKey, Width(50));
  edit(newEnumName);
  // The add button is drawn only while both the number and the text are unused; otherwise a
  // message takes its place.
  if (const int holder = holderOf(newEnumKey); holder >= 0) {
    write("Index Takken by " + entries.At(holder).Text());
  } else if (FindEntry(entries, [](int, const auto& text) { return text == newEnumName; }) >= 0) {
    write("Value already assigned ");
  } else if (Click(icon::Add, LazyLocalization::GetText(Msg::AddNewCollectionElement), 25)) {
    // The draft restarts at 1 and climbs to the first free number. `entries` copied its keys
    // before this addition, so the loop has to compare with `added` itself: with 1 and 2 present
    // and 3 just added, the next proposal is 4.
    const int added = std::exchange(newEnumKey, 1);
    add(added, std::exchange(newEnumName, kUnnamed));
    while (newEnumKey == added || holderOf(newEnumKey) >= 0) ++newEnumKey;
    return true;
  }
  return false;
}

}  // namespace

Result edit_Dictionary_Values_Internal(const ListHeading& heading, const Entries& entries,
                                       int* inspected, bool showKey, const RowDrawer& row) {
  ListMetaData* meta = heading.meta;
  ListView view(heading, entries, inspected);
  nl();
  if (view.IsInsideElement()) {
    if (row && Click(icon::Exit, "Exit " + heading.label)) view.Enter(-1);
    // Asks again because the exit button above may just have left the element.
    return nl(view.IsInsideElement() && view.ExitOrDrawKRIN());
  }

  if (meta) showKey = meta->showDictionaryKey;
  const bool changed = DrawEntries(entries, meta, 25, [&](int index) {
    if (showKey) write_ForCopy(entries.KeyAt(index).Name(), Width(50));
    // Texts are edited in place only if the caller passed no `inspected` index. Without a row
    // drawer, everything else goes to the list's own row.
    std::string* text = inspected ? nullptr : entries.At(index).Get<std::string>();
    if (!row && !text) {
      // `Pairs` is used here for its warning, which names the key.
      return view.InspectValueInCollection(index,
                                           Pairs(entries).At(index).Attention().value_or(""));
    }
    // With no `row`, `text` cannot be null here, since the branch above has returned.
    const bool edited = row ? row(index) : static_cast<bool>(edit(*text));
    if (meta && Click(icon::Enter, "Enter " + entries.At(index).Text())) view.Enter(index);
    return edited;
  });
  return changed || view.LostItsElement();
}

Result edit_Dictionary_WithRoles(const ListHeading& heading, const Entries& entries,
                                 const Items& roles) {
  // Roles go by position, not by key: the third entry gets the third role whatever its number. An
  // entry without text reports no change.
  return edit_Dictionary_Values_Internal(heading, entries, nullptr, false, [&](int index) {
    std::string* text = entries.At(index).Get<std::string>();
    if (const Subject role = roles.At(index)) write({role.Name(), 90});
    return text && edit(*text);
  });
}

Result edit_Dictionary_Internal(const ListHeading& heading, const Entries& entries,
                                const RowDrawer& row,
                                const std::function<void(int, std::string)>& add) {
  // A local index at -1 starts the view outside any element, and nothing of it survives the call.
  int neverEntered = -1;
  const ListView view(heading, entries, &neverEntered);
  const bool changed = DrawEntries(entries, heading.meta, 20, row);
  // The new-entry line stands first in the `||` so that it is drawn even on a pass in which a row
  // changed.
  return nl(DrawNewEntryLine(entries, add) || changed);
}

}  // namespace morvaine::krin
