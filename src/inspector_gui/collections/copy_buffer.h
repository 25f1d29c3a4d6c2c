#pragma once

#include <vector>

#include "inspector_gui/any_list.h"

namespace morvaine {
class ListMetaData;
}

namespace morvaine::krin {

/// Whether elements of this list are waiting to be pasted or moved.
bool IsCopySource(const AnyList& list);

/// Copy and Cut for the selected elements or, once those were used, Paste and Move. True when
/// `list` changed.
bool DrawCopyButtons(const AnyList& list, const ListMetaData* meta,
                     const std::vector<int>& selected, bool allowDuplicants);

}  // namespace morvaine::krin
