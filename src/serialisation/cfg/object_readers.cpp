#include "serialisation/cfg/object_readers.h"

#include <stdexcept>

#include "serialisation/cfg/tagged_types_cfg.h"
#include "utilities/bw_engine/editor_services.h"

namespace morvaine::cfg_detail {

void ThrowCannotCreate(const TypeInfo& type, const TypeInfo& wanted) {
  throw std::invalid_argument(
      fmt::format("{} is not registered as a {} that can be created", type.Name(), wanted.Name()));
}

const TypeInfo* ClassOfTag(std::string_view tag, const TaggedTypesCfg& types) {
  const auto found = types.TaggedTypes().find(tag);
  return found == types.TaggedTypes().end() ? nullptr : found->second;
}

ObjectReference AssetOfGuid(std::string_view guid) { return BwEngine::GuidToAsset<Object>(guid); }

}  // namespace morvaine::cfg_detail
