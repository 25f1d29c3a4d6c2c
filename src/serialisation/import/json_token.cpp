#include "serialisation/import/json_token.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "serialisation/cfg/cfg_numbers.h"
#include "utilities/chill_logger.h"
#include "utilities/format.h"

namespace morvaine::BwJsonParsing {
namespace {

/// Copying and printing a token recurse, so its depth must not be up to the text.
constexpr int kMaxDepth = 64;

void CheckDepth(std::string_view text) {
  std::ptrdiff_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) throw JsonError("the document is nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

std::string Dump(const JToken& token) {
  return token.dump(-1, ' ', false, JToken::error_handler_t::replace);
}

std::string KindName(const JToken& token) {
  if (token.is_number()) return token.is_number_float() ? "Float" : "Integer";
  return token.is_boolean() ? "Boolean" : token.type_name();
}

}  // namespace

std::shared_ptr<JToken> Parse(std::string_view text) {
  CheckDepth(text);
  try {
    return std::make_shared<JToken>(JToken::parse(text));
  } catch (const JToken::exception& error) {
    // The text begins with the library's own error code in brackets.
    const std::string_view what = error.what();
    throw JsonError(std::string(what.substr(what.find(' ') + 1)));
  }
}

std::string Quote(std::string_view text) { return Dump(JToken(text)); }

std::vector<const JToken*> DecodeCollection(const JToken* token) {
  std::vector<const JToken*> elements;
  if (token && token->is_array()) {
    for (const JToken& element : *token) elements.push_back(&element);
  }
  return elements;
}

void Decode(IJObjectCustom& target, const JToken* token) {
  if (!token) return;
  if (!token->is_object()) return Log::Error(BwUtils::F("{0} is not JObject", ToText(*token)));
  for (const auto& property : token->items()) target.Decode(property.key(), property.value());
}

bool IsNullOrEmpty(const JToken* token) {
  if (!token || token->is_null()) return true;
  if (token->is_structured()) return token->empty();
  if (token->is_string()) return token->get_ref<const std::string&>().empty();
  const std::string kind = KindName(*token);
  BwEngine::ChillLogger::LogErrorOnce(BwUtils::F("Unknown Token Type: {0}", kind), kind);
  return false;
}

int ToInt(const JToken& token) {
  if (token.is_string()) {
    if (const auto number = cfg_numbers::ParseInt(ToText(token))) return *number;
  } else if (token.is_boolean()) {
    return token.get<bool>() ? 1 : 0;
  } else if (token.is_number()) {
    const double number = std::nearbyint(token.get<double>());
    using Int = std::numeric_limits<int>;
    if (number >= Int::min() && number <= Int::max()) return static_cast<int>(number);
  }
  throw JsonError(Dump(token) + " is not a 32-bit whole number");
}

int ToInt(const JToken& token, int defaultValue) {
  return IsNullOrEmpty(&token) ? defaultValue : ToInt(token);
}

std::string ToText(const JToken& token) {
  if (token.is_null()) return {};
  return token.is_string() ? token.get<std::string>() : Dump(token);
}

}  // namespace morvaine::BwJsonParsing
