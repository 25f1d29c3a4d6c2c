/*
 * Lets elements be copied, cut and pasted between lists through one shared buffer. Copy and Cut
 * only record the source list, its owner and the selected positions; the elements are read when
 * they are pasted or moved. Each access therefore goes through `LiveBuffer` first, which drops a
 * buffer whose owner has gone before its source is followed.
 */
#include "inspector_gui/collections/copy_buffer.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/core/log.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/list_editor.h"

namespace morvaine::krin {
namespace {

/// The shared buffer, emptied first if its list is gone.
std::optional<CopyBuffer>& LiveBuffer() {
  std::optional<CopyBuffer>& buffer = collectionInspector().listCopyBuffer;
  if (buffer && !buffer->owner.IsAlive()) buffer.reset();
  return buffer;
}

std::string SourceName(const CopyBuffer& buffer) {
  return "List<" + buffer.source.Traits().type.Name() + ">";
}

std::string PasteTip(const CopyBuffer& buffer, bool references, bool ontoItself) {
  if (!references) {
    return ontoItself ? "Try to duplicate selected references"
                      : "Try Add Deep Copy " + SourceName(buffer);
  }
  const std::string& duplicate = LazyLocalization::GetText(Msg::TryDuplicateSelected);
  return ontoItself ? duplicate : fmt::format("{} Of {} to here", duplicate, SourceName(buffer));
}

bool Paste(const CopyBuffer& buffer, const AnyList& list, bool references, bool allowDuplicants) {
  // Counted once, before anything is added, because `list` may be the source itself. With 3
  // elements and positions 1 and 3, pasting the first makes position 3 exist, yet it must still be
  // skipped.
  const int sourceCount = buffer.source.Count();
  bool added = false;
  for (int index : buffer._copiedElements) {
    if (index >= sourceCount) continue;
    const Subject element = buffer.source.At(index);
    added |= references ? list.Add(element, !allowDuplicants) : list.AddCopy(element);
  }
  return added;
}

/// Moves from the last to the first. What `list` refuses stays in the buffer, at its new index.
bool TryMoveCopiedElement(std::optional<CopyBuffer>& buffer, const AnyList& list,
                          bool allowDuplicants) {
  // Going backwards, a removal shifts only positions already visited, so those still to come stay
  // right. Refused positions lie above the removed one and each drop by one: with 1, 3 and 4
  // picked and 4 refused, moving 3 and 1 leaves it at 2.
  const AnyList& source = buffer->source;
  std::vector<int> refused;
  bool moved = false;
  for (int index : buffer->_copiedElements | std::views::reverse) {
    if (!source.Has(index)) continue;
    // Added before it is removed, so a refused element never leaves the source.
    if (list.Add(source.At(index), !allowDuplicants)) {
      source.Remove(index);
      for (int& later : refused) --later;
      moved = true;
    } else {
      refused.push_back(index);
    }
  }

  if (refused.empty()) {
    // `source` refers into the buffer and must not be used after this.
    buffer.reset();
  } else {
    Log::Error("Couldn't add some of the elements");
    // Collected from last to first, so reversing restores the ascending order that the next move
    // relies on.
    buffer->_copiedElements.assign(refused.rbegin(), refused.rend());
  }
  return moved;
}

}  // namespace

bool IsCopySource(const AnyList& list) {
  const std::optional<CopyBuffer>& buffer = LiveBuffer();
  // `LiveBuffer` has checked the owner by now, so a new list at the address of a dead one does not
  // match.
  return buffer && buffer->source.Identity() == list.Identity();
}

bool DrawCopyButtons(const AnyList& list, const ListMetaData* meta,
                     const std::vector<int>& selected, bool allowDuplicants) {
  std::optional<CopyBuffer>& buffer = LiveBuffer();
  if (!buffer) {
    if (selected.empty()) return false;
    // Both clicks are stored before they are tested, since `||` on the calls would leave out the
    // Cut button in the pass in which Copy is clicked.
    const bool copy = Click(icon::Copy, "Copy selected elements");
    const bool cut = Click(icon::Cut, "Cut selected elements");
    // Cut removes nothing yet, so the list is unchanged and the result is false.
    if (copy || cut) buffer = CopyBuffer{list, ListOwner::Current(meta), selected, cut};
    return false;
  }
  if (Click(icon::Close, "Clean buffer")) {
    buffer.reset();
    return false;
  }

  const bool ontoItself = IsCopySource(list);
  const bool references = list.Traits().isEngineObject;
  if (buffer->cutPaste) {
    const std::string tip = references ? "Try Move References Of " : "Try Move ";
    // A cut list offers no move onto itself. A complete move empties the buffer, whereas a paste
    // keeps it for further pasting.
    return !ontoItself && Click(icon::Move, tip + SourceName(*buffer)) &&
           TryMoveCopiedElement(buffer, list, allowDuplicants);
  }
  if (ontoItself) write({"DUPLICATE:", "Selected elements are from this list", 60});
  return Click(icon::Paste, PasteTip(*buffer, references, ontoItself)) &&
         Paste(*buffer, list, references, allowDuplicants);
}

}  // namespace morvaine::krin
