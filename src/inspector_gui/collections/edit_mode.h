#pragma once

#include "inspector_gui/any_list.h"

namespace morvaine {
class ListMetaData;
}

/// The mode in which a list's elements are reordered, deleted, copied and moved. One list and one
/// array are in it at a time. Each function draws the button that switches it and, for the
/// collection that is in it, the rows; and returns whether the collection changed.
namespace morvaine::krin {

bool edit_List_Order(const AnyList& list, ListMetaData* meta);

/// Also offers to fill empty slots with the assets that their element records name.
bool edit_List_Order_Obj(const AnyList& list, ListMetaData* meta);

/// Every element at once, and no selection.
bool edit_Array_Order(const AnyList& array, ListMetaData* meta);

}  // namespace morvaine::krin
