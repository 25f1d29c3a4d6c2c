#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "inspector_gui/selection.h"
#include "serialisation/cfg/element_data.h"
#include "serialisation/cfg/tagged_types_cfg.h"

/// Choosing a class.
namespace morvaine::krin {

/// `textForCurrent` stands for a current class that is not among `types`.
Result select(const TypeInfo*& type, const TypeList& types, std::string_view textForCurrent,
              SelectOptions options = {});

Result selectTypeTag(const TaggedTypesCfg& types, std::string& tag);
Result selectTypeTag(const Caption& label, const TaggedTypesCfg& types, std::string& tag);

/// Replaces `object`, which may be null, by one of the chosen class that takes over its state.
/// `data` can keep what the object held under each class that it has had.
template <class T>
Result selectType_Obj(std::shared_ptr<T>& object, const TaggedTypesCfg& types,
                      ElementData* data = nullptr, bool keepTypeConfig = true) {
  if (data) return data->SelectType(object, &types, keepTypeConfig);
  return ElementData().SelectType(object, &types, false);
}
template <class T>
Result selectType(std::shared_ptr<T>& object, const TaggedTypesCfg& types,
                  ElementData* data = nullptr, bool keepTypeConfig = true) {
  return selectType_Obj(object, types, data, keepTypeConfig);
}

/// Among all tagged classes below `T`.
template <std::derived_from<IGotClassTag> T>
Result selectType(std::shared_ptr<T>& object, ElementData* data = nullptr,
                  bool keepTypeConfig = true) {
  return selectType(object, *TaggedTypesCfg::TryGetOrCreate<T>(), data, keepTypeConfig);
}

template <class T, class... Rest>
Result selectType(const Caption& label, std::shared_ptr<T>& object, Rest&&... rest) {
  write(label);
  return selectType(object, rest...);
}

}  // namespace morvaine::krin
