// The debug sections of the Cfg base classes, and the kept tags that they show.

#include "inspector_gui/krin.h"
#include "serialisation/cfg/abstract_keep_unrecognized_cfg.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/cfg_references_holder.h"
#include "serialisation/cfg/component_cfg.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/format.h"
#include "utilities/utilities_panel.h"

namespace morvaine {
namespace {

// The number under which the inspectors below open their debug section. The sub-sections have
// numbers of their own, kept in a second variable, so the two sets may overlap.
constexpr int kDebugSection = 0;
enum DebugSubSection { kExplorer, kReferences, kKeptTags, kUtilities };

krin::Result ClickResetInspector() { return krin::Click(icon::Refresh, "Reset Inspector"); }

// Draws a header such as "Configs: 3" on a line of its own and tells whether that section is open.
// The count is made anew on each draw.
bool EnterCounted(std::string_view label, std::ptrdiff_t count, int& entered, int section) {
  return krin::enter(std::string(label) + std::to_string(count), entered, section).nl();
}

void InspectReferences(std::vector<ObjectReference>& references, ListMetaData& meta, int& entered) {
  if (!EnterCounted("Object References: ", std::ssize(references), entered, kReferences)) return;
  krin::edit_or_select_List_UObj(meta, references, nullptr, [](int) { return false; }).nl();
  // With one reference open the clear button is not drawn, so the list cannot be emptied under the
  // element that is being inspected.
  if (meta.Inspecting()) return;
  if (krin::Click("Clear All References",
                  "Will clear the list. Make sure everything, that usu this object to hold "
                  "references is currently decoded to avoid mixups")
          .nl()) {
    references.clear();
  }
}

bool InspectKeptTags(UnrecognizedTagsList& tags, int& entered) {
  // The tags are drawn only if their section is open; a closed one yields false, that is, no
  // change.
  return EnterCounted("Unrecognized Tags: ", tags.Count(), entered, kKeptTags) &&
         krin::Nested_Inspect(tags).nl();
}

}  // namespace

bool UnrecognizedTagsList::Inspect() {
  krin::nl();
  State& state = Made();
  return krin::edit_List("Unrecognized", state.elements.Edit(), state.inspected).nl();
}

bool UnrecognizedTagsList::UnrecognizedElement::Inspect() {
  return krin::edit_List(BwUtils::F("{0} Sub Tags", tag), elements.Edit(), _inspected).nl();
}

bool UnrecognizedTagsList::UnrecognizedElement::InspectInList(IInspectedList&, int ind,
                                                              int& edited) {
  // A tag that the text cannot hold would leave the element out of the next save.
  std::string renamed = tag;
  // The edit works on a copy, so a refused name leaves `tag` as it was and reports no change.
  bool changed = krin::editDelayed(renamed, krin::Width(70)) && CfgEncoder::IsWritableTag(renamed);
  if (changed) tag = std::move(renamed);
  // An element without sub-tags is a plain value, edited right in the row. One with sub-tags shows
  // how many there are, such as "+[3]", and is opened by its index instead.
  if (elements.IsEmpty()) {
    changed |= krin::edit(data);
  } else {
    krin::write({BwUtils::F("+[{0}]", CountForInspector()), 50});
    if (krin::Click(icon::Enter)) edited = ind;
  }
  return changed;
}

bool AbstractKeepUnrecognizedCfg::Inspect() {
  // While the section is closed only its header is drawn, and the owner is told that nothing
  // changed.
  if (!krin::enter(icon::Debug, _inspectedItems, kDebugSection)) return false;
  if (ClickResetInspector()) ResetInspector();
  // The copy and paste buttons come before the snapshots, and their result counts as a change
  // along with edits of the kept tags.
  bool changed = krin::nl(StdExtensions::CopyPasteStdKrin(this));
  _explorer.Inspect(this);
  changed |= krin::Nested_Inspect(UnrecognizedStd());
  return changed;
}

bool ComponentCfg::InspectInList(IInspectedList&, int ind, int& edited) {
  std::string name = Name();
  // An empty name is refused: the object keeps its own, and since `name` is read afresh on each
  // draw, the field shows the old name again.
  const bool renamed = krin::editDelayed(name) && !name.empty();
  if (renamed) SetNameForKRIN(name);
  if (krin::Click_Enter_Attention(this)) edited = ind;
  return renamed;
}

bool ComponentCfg::Inspect() {
  // This is the way out with false: a closed section never makes the owner save.
  if (!krin::enter(icon::Debug, inspectedItems, kDebugSection).nl()) return false;

  krin::write({BwUtils::F("{0} Debug ", *this), 90});
  if (ClickResetInspector()) ResetInspector();
  krin::nl(StdExtensions::CopyPasteStdKrin(this));

  // The sub-sections share `_inspectedDebugItems`, so each `enter` must be given a different
  // number from the enum.
  if (EnterCounted("Cfg Saves: ", explorer.CountForInspector(), _inspectedDebugItems, kExplorer)) {
    explorer.Inspect(this);
  }
  InspectReferences(nestedReferences, referencesMeta, _inspectedDebugItems);
  // The result can be dropped, because the method reports a change in any case once the section is
  // open.
  InspectKeptTags(UnrecognizedStd(), _inspectedDebugItems);
  if (krin::enter("Inspect Inspector", _inspectedDebugItems, kUtilities).nl()) {
    BwUtils::InspectInspector();
  }
  return true;  // an open section counts as a change, so that the owner saves whatever it did
}

bool CfgReferencesHolder::Inspect() {
  if (!krin::enter(icon::Debug, inspectedItems, kDebugSection)) return false;
  if (ClickResetInspector().nl()) ResetInspector();

  if (EnterCounted("Configs: ", explorer.CountForInspector(), _inspectedDebugItems, kExplorer)) {
    explorer.Inspect(this);
  }
  InspectReferences(nestedReferences, _listMetaData, _inspectedDebugItems);
  // Taken over after the list is drawn, so that it follows a reference opened or closed in this
  // very call.
  inspectedReference = _listMetaData.inspected;
  return InspectKeptTags(UnrecognizedStd(), _inspectedDebugItems);
}

}  // namespace morvaine
