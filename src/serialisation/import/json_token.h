#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/import/json_object_map.h"

namespace morvaine {

/// A node of a parsed JSON document. It is only declared here: the functions below do all that
/// most callers need, and spare them the library's header.
using JToken = nlohmann::basic_json<JsonObjectMap>;

/// A text that is not JSON, or a value of the wrong kind or out of range.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An object that takes the properties of a JSON object one at a time.
class IJObjectCustom {
 public:
  virtual ~IJObjectCustom() = default;
  virtual void Decode(std::string_view key, const JToken& value) = 0;
};

namespace BwJsonParsing {

/// Throws JsonError for a text that is malformed or absurdly deep.
std::shared_ptr<JToken> Parse(std::string_view text);

/// `text` as a JSON string. Bytes that are not UTF-8 become the replacement character.
std::string Quote(std::string_view text);

/// The elements of an array in document order; none for any other token. They live as long as it.
std::vector<const JToken*> DecodeCollection(const JToken* token);

/// Hands every property of an object to `target`, whose errors reach the caller. A token of any
/// other kind is logged.
void Decode(IJObjectCustom& target, const JToken* token);

/// True for a missing token, a null, and an empty string, array or object.
bool IsNullOrEmpty(const JToken* token);

/// Reads a number, or a string that holds a whole decimal number. Throws JsonError otherwise.
int ToInt(const JToken& token);
/// As above, but an empty token gives `defaultValue`.
int ToInt(const JToken& token, int defaultValue);

/// A string's own text, nothing for a null, and the JSON text of anything else.
std::string ToText(const JToken& token);

}  // namespace BwJsonParsing
}  // namespace morvaine
