#pragma once

#include <string_view>

#include "serialisation/cfg/object_readers.h"

namespace morvaine::LinkedLerp {

/// Reads a nested record with the tags of `Base`, and of no class that derives from it.
template <class Base>
void DecodeBase(Base& value, std::string_view record) {
  DecodeExtensions::Decode_Delegate(
      record, [&](std::string_view tag, std::string_view data) { value.Base::Decode(tag, data); });
}

}  // namespace morvaine::LinkedLerp
