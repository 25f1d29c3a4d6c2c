#pragma once

#include <functional>

#include "inspector_gui/collection.h"

namespace morvaine {
class ListMetaData;
}

namespace morvaine::krin {

/// The page size from 8 to 11 that leaves the fewest empty rows on the last page.
int GetOptimalSectionFor(int count);

/// Draws one page of a collection, or of the matches of its search: the search line, the page
/// buttons, and between them a line for each element, which `drawRow` fills. A row may remove its
/// own element. The cost does not depend on the length of the collection, except while searching.
void InspectionIndexes(const Collection& collection, ListMetaData* meta,
                       const std::function<void(int index)>& drawRow);

}  // namespace morvaine::krin
