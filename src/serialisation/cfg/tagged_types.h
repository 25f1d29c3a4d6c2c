#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/std_extensions.h"
#include "serialisation/cfg/tagged_types_cfg.h"

/// Functions on lists of objects that have class tags.
namespace morvaine::TaggedTypes {

/// The first element with the class tag; null for none, and for an empty tag.
template <std::derived_from<IGotClassTag> T>
std::shared_ptr<T> TryGetByTag(const std::vector<std::shared_ptr<T>>& lst, std::string_view tag) {
  for (const auto& element : lst) {
    if (element && !tag.empty() && element->ClassTag() == tag) return element;
  }
  return nullptr;
}

/// Replaces an element by one of another class, which takes over its state. Does nothing for an
/// index outside the list.
template <class T>
void TryChangeObjectType(std::vector<std::shared_ptr<T>>& list, int index, const TypeInfo& type,
                         const TaggedTypesCfg& cfg, ListMetaData* ld = nullptr) {
  if (index < 0 || index >= std::ssize(list)) return;
  std::shared_ptr<T>& element = list[index];
  ElementData* data = StdListDataExtensions::TryGetElement(ld, index);
  if (data && ld->keepTypeData && As<IGotClassTag>(element.get())) {
    return data->ChangeType(element, type, cfg, true);
  }
  std::shared_ptr<T> created = cfg_detail::Create<T>(type);
  StdExtensions::TryCopy_Std_AndOtherData(As<ICfg>(element.get()), As<ICfg>(created.get()));
  element = std::move(created);
}

}  // namespace morvaine::TaggedTypes
