#pragma once

#include <string>
#include <string_view>

/// The content of a ".bytes" file: an MS-NRBF stream that holds one string and nothing else.
namespace morvaine::NrbfString {

/// Throws std::length_error for a text of 2 GiB or more.
std::string Write(std::string_view text);

/// Accepts exactly a header record, one string record and the end record. Anything else throws
/// std::runtime_error, before any memory is allocated for it.
std::string Read(std::string_view bytes);

}  // namespace morvaine::NrbfString
