#pragma once

#include <string_view>

#include "inspector_gui/any_list.h"

namespace morvaine {
class ListMetaData;
}

/// The buttons that append an element to a list, and then turn it to its last page.
namespace morvaine::krin {

/// The outcome of offering to add an element.
struct Offer {
  bool shown = false;
  bool added = false;
};

/// An empty handle or a default value.
bool ListAddEmptyClick(const AnyList& list, const ListMetaData* meta);

/// A new element, unless its class has to be chosen. With `text`, the button reads "+ NEW text".
Offer TryShowListAddNewOption(const AnyList& list, ListMetaData* meta, std::string_view text = {});

/// A button for each class that the element type lists or tags, or for each of `types`.
Offer TryShowListCreateNewOptions(const AnyList& list, const ListMetaData* meta,
                                  const TaggedTypesCfg* types = nullptr);

/// The same for a list of data assets.
bool KRIN_InstantiateOptions_SO(const AnyList& list, const ListMetaData* meta);

}  // namespace morvaine::krin
