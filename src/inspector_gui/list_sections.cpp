// The headers and sections of list_editor.h.

#include <algorithm>

#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/adding.h"
#include "inspector_gui/list_editor.h"
#include "inspector_gui/sections.h"
#include "inspector_gui/summaries.h"
#include "serialisation/cfg/list_meta_data.h"

namespace morvaine::krin {
namespace {

// An empty list gets the clipping text style for its header instead of the enter style, so it
// looks different before it is opened. The count is added by `AddCount`, which is also told
// whether this section is the open one.
Result EnterCounted(icon id, std::string_view text, const Items& list, int& enteredOne, int thisOne,
                    bool showLabelIfTrue) {
  return enter(id, AddCount(text, list, enteredOne == thisOne), enteredOne, thisOne,
               showLabelIfTrue,
               list.Count() == 0 ? KRIN_Styles::ClippingText : KRIN_Styles::EnterLabel);
}

// The header and the shortcut to an element work as one. The header is drawn first, and the
// shortcut is tried only if no section is open afterwards.
Result EnterWithShortcut(icon id, std::string_view text, const Items& list, int& inspected,
                         int& enteredOne, int thisOne, bool showLabelIfTrue) {
  // Must be read before the header runs, since the header may change `enteredOne`. The header's
  // result is also true on later passes while the section stays open, so without this the reset
  // below would throw the user out of the inspected element on each pass.
  const bool wasEntered = enteredOne == thisOne;
  if (EnterCounted(id, text, list, enteredOne, thisOne, showLabelIfTrue) && !wasEntered) {
    // Entering by the header starts at the whole list, not at the element that was inspected last
    // time.
    inspected = -1;
  }
  if (enteredOne == -1 && enter_DirectlyToElement(list, inspected)) enteredOne = thisOne;
  // Compared again instead of reusing the header's result, because the shortcut can open the
  // section after the header has returned false.
  return enteredOne == thisOne;
}

/// Runs a header that takes a section number on a bool.
template <class Header>
Result AsOnlySection(bool& entered, const Header& header) {
  // The bool becomes section 0 of a set that has no other: true gives 0 and false gives -1, the
  // value for "nothing open". The header's result is then written back as the new bool.
  int enteredOne = entered ? 0 : -1;
  entered = header(enteredOne, 0);
  return entered;
}

/// The editor's own sections must not show in the flag of the section that holds it.
ListResult Inside(ListResult editor) {
  // `editor` is an argument, so the list editor has already run and left its own value in the flag
  // when this line overwrites it.
  ef::isFoldedOutOrEntered = true;
  return editor;
}

// Used in place of a header when the section can't be entered. It closes only this section: with
// `thisOne` 2, an `enteredOne` of 2 becomes -1, while 3 is left alone.
ListResult LeaveUnavailable(int& enteredOne, int thisOne) {
  if (enteredOne == thisOne) enteredOne = -1;
  ef::isFoldedOutOrEntered = false;
  return false;
}

}  // namespace

Result enter_ListIcon(std::string_view text, const Items& list, int& enteredOne, int thisOne) {
  return EnterCounted(icon::List, text, list, enteredOne, thisOne, false);
}

// Unlike the overload without `inspected`, this one has the shortcut button and resets `inspected`
// when the header is clicked.
Result enter_ListIcon(std::string_view text, const Items& list, int& inspected, int& enteredOne,
                      int thisOne) {
  return EnterWithShortcut(icon::List, text, list, inspected, enteredOne, thisOne, false);
}

Result enter_ListIcon(std::string_view text, const Items& list, int& inspected, bool& entered) {
  return AsOnlySection(entered, [&](int& enteredOne, int thisOne) {
    return enter_ListIcon(text, list, inspected, enteredOne, thisOne);
  });
}

// Icon, label and inspected index all come from `meta`, so the reset and the shortcut write to
// `meta.inspected`.
Result enter_HeaderPart(ListMetaData& meta, const Items& list, int& enteredOne, int thisOne,
                        bool showLabelIfTrue) {
  return EnterWithShortcut(meta.icon, meta.label, list, meta.inspected, enteredOne, thisOne,
                           showLabelIfTrue);
}

Result enter_HeaderPart(ListMetaData& meta, const Items& list, bool& entered,
                        bool showLabelIfTrue) {
  return AsOnlySection(entered, [&](int& enteredOne, int thisOne) {
    return enter_HeaderPart(meta, list, enteredOne, thisOne, showLabelIfTrue);
  });
}

Result enter_ListHeading(const ListHeading& heading, const Items& list, int& enteredOne,
                         int thisOne) {
  // A heading without meta data has no inspected index to pass on, so it gets a plain list header
  // with no shortcut.
  return heading.meta ? enter_HeaderPart(*heading.meta, list, enteredOne, thisOne)
                      : enter_ListIcon(heading.label, list, enteredOne, thisOne);
}

Result enter_DirectlyToElement(const Items& list, int& inspected) {
  // With several elements the shortcut needs a remembered index; a single element is an obvious
  // target without one. So a count of 1 with `inspected` -1 goes on, and a count of 3 with -1
  // stops here.
  if (list.Count() == 0 || (inspected == -1 && list.Count() > 1)) return false;

  const std::string warning = NeedsAttention(list);
  // An index that the list no longer has falls back to the first element, which exists because the
  // empty list was turned away above.
  const int target = list.Has(inspected) ? inspected : 0;
  const std::string tip = (warning.empty() ? "->" : warning) + list.At(target).Name();
  if (!Click(warning.empty() ? icon::Next : icon::Warning, tip)) return false;
  inspected = target;
  ef::isFoldedOutOrEntered = true;
  return true;
}

ListResult enter_List(const ListHeading& heading, const AnyList& list, int& enteredOne,
                      int thisOne) {
  if (!enter_ListHeading(heading, list, enteredOne, thisOne)) return false;
  return Inside(edit_List(heading, list));
}

ListResult enter_List(ListMetaData& meta, const AnyList& list, bool& entered) {
  if (!enter_HeaderPart(meta, list, entered)) return false;
  return Inside(edit_List(meta, list));
}

ListResult enter_List(std::string_view label, const AnyList& list, int& inspected, bool& entered) {
  if (!enter_ListIcon(label, list, inspected, entered)) return false;
  return Inside(edit_List(label, list, inspected));
}

ListResult enter_List(std::string_view label, const AnyList& list, int& inspected, int& enteredOne,
                      int thisOne) {
  // While no section is open, an empty list of anything but engine objects shows its add options
  // instead of a header. The create options are tried only if the first kind showed nothing, and
  // if neither is shown the ordinary header follows.
  if (enteredOne == -1 && list.Count() == 0 && !list.Traits().isEngineObject) {
    Offer offer = TryShowListAddNewOption(list, nullptr, label);
    if (!offer.shown) offer = TryShowListCreateNewOptions(list, nullptr);
    ef::isFoldedOutOrEntered = false;
    // `enteredOne` stays -1, so adding does not open the section. The first element added to an
    // empty list has index 0; -1 stands for no addition.
    if (offer.shown) return {offer.added, offer.added ? 0 : -1};
  }
  if (!enter_ListIcon(label, list, inspected, enteredOne, thisOne)) return false;
  return Inside(edit_List(label, list, inspected));
}

ListResult enter_List(ListMetaData& meta, const AnyList& list, int& enteredOne, int thisOne,
                      TaggedTypesCfg& types) {
  if (!enter_HeaderPart(meta, list, enteredOne, thisOne)) return false;
  return Inside(edit_List(meta, list, types));
}

ListResult enter_List(ListMetaData& meta, const AnyList& list, bool& entered,
                      TaggedTypesCfg& types) {
  if (!enter_HeaderPart(meta, list, entered)) return false;
  return Inside(edit_List(meta, list, types));
}

ListResult enter_List_SO(ListMetaData& meta, const AnyList& list, int& enteredOne, int thisOne) {
  if (!enter_HeaderPart(meta, list, enteredOne, thisOne)) return false;
  return Inside(edit_List_SO(meta, list));
}

ListResult conditional_enter_List(std::string_view label, bool canEnter, const AnyList& list,
                                  int& inspected, int& enteredOne, int thisOne) {
  // Only the chosen branch runs, so no header is drawn while `canEnter` is false.
  return canEnter ? enter_List(label, list, inspected, enteredOne, thisOne)
                  : LeaveUnavailable(enteredOne, thisOne);
}

ListResult conditional_enter_List(ListMetaData& meta, bool canEnter, const AnyList& list,
                                  int& enteredOne, int thisOne) {
  return canEnter ? enter_List(meta, list, enteredOne, thisOne)
                  : LeaveUnavailable(enteredOne, thisOne);
}

}  // namespace morvaine::krin
