#include "serialisation/import/json_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace morvaine {

JsonFields::JsonFields(Pass pass, Scalars scalars, JToken& node, std::string path)
    : pass_(pass), scalars_(scalars), node_(&node), path_(std::move(path)) {}

std::string JsonFields::WriteWith(const Visitor& visit) {
  JToken document;
  JsonFields root(Pass::Write, Scalars::Typed, document, "");
  visit(root);
  return document.dump(-1, ' ', false, JToken::error_handler_t::replace);
}

void JsonFields::ReadWith(std::string_view text, Scalars scalars, const Visitor& visit) {
  const auto document = BwJsonParsing::Parse(text);
  for (const Pass pass : {Pass::Check, Pass::Apply}) {
    JsonFields root(pass, scalars, *document, "");
    visit(root);
  }
}

void JsonFields::Visit(bool& value, const JsonLimits&) {
  if (pass_ == Pass::Write) *node_ = value;
  if (pass_ == Pass::Write || !Unquote()) return;
  if (!node_->is_boolean()) Reject("is not true or false");
  if (pass_ == Pass::Apply) value = node_->get<bool>();
}

void JsonFields::Visit(std::int32_t& value, const JsonLimits& limits) {
  using Int = std::numeric_limits<std::int32_t>;
  std::int64_t wide = value;
  Visit(wide, {std::max<std::int64_t>(limits.min, Int::min()),
               std::min<std::int64_t>(limits.max, Int::max())});
  value = static_cast<std::int32_t>(wide);
}

void JsonFields::Visit(std::int64_t& value, const JsonLimits& limits) {
  if (pass_ == Pass::Write) *node_ = value;
  if (pass_ == Pass::Write || !Unquote()) return;
  if (!node_->is_number_integer()) Reject("is not a whole number");
  const bool fits =
      !node_->is_number_unsigned() || std::in_range<std::int64_t>(node_->get<std::uint64_t>());
  const auto number = node_->get<std::int64_t>();
  if (!fits || number < limits.min || number > limits.max) {
    Reject(fmt::format("is {}, outside {} to {}", node_->dump(), limits.min, limits.max));
  }
  if (pass_ == Pass::Apply) value = number;
}

void JsonFields::Visit(double& value, const JsonLimits&) {
  if (pass_ == Pass::Write) *node_ = value;
  if (pass_ == Pass::Write || !Unquote()) return;
  if (!node_->is_number()) Reject("is not a number");
  if (pass_ == Pass::Apply) value = node_->get<double>();
}

void JsonFields::Visit(std::string& value, const JsonLimits&) {
  if (pass_ == Pass::Write) *node_ = value;
  if (!node_->is_string() && !node_->is_null()) Reject("is not a text");
  if (pass_ == Pass::Apply) value = BwJsonParsing::ToText(*node_);
}

void JsonFields::Visit(NamedCounts& value, const JsonLimits& limits) {
  BeginObject();
  if (pass_ == Pass::Write) {
    for (auto& [name, count] : value) (*this)(name, count);
    return;
  }
  NamedCounts read;
  for (const auto& member : node_->items()) read.emplace_back(member.key(), 0);
  for (auto& [name, count] : read) (*this)(name, count, limits);
  if (pass_ == Pass::Apply) value = std::move(read);
}

void JsonFields::BeginObject() {
  if (pass_ == Pass::Write) *node_ = JToken::object();
  if (!node_->is_object()) Reject("is not an object");
}

std::size_t JsonFields::BeginArray(std::size_t countToWrite, const JsonLimits& limits) {
  if (pass_ == Pass::Write) {
    *node_ = JToken::array_t(countToWrite);
    return countToWrite;
  }
  if (!node_->is_array()) Reject("is not a list");
  if (node_->size() > limits.maxCount) {
    Reject(fmt::format("has {} elements, more than {}", node_->size(), limits.maxCount));
  }
  return node_->size();
}

std::optional<JsonFields> JsonFields::Member(std::string_view name) {
  const std::string key(name);
  if (pass_ != Pass::Write && !node_->contains(key)) return std::nullopt;
  return JsonFields(pass_, scalars_, (*node_)[key], path_.empty() ? key : path_ + '.' + key);
}

JsonFields JsonFields::Element(std::size_t position) {
  return {pass_, scalars_, (*node_)[position], fmt::format("{}[{}]", path_, position)};
}

bool JsonFields::Unquote() {
  if (scalars_ == Scalars::Typed || !node_->is_string()) return true;
  if (BwJsonParsing::IsNullOrEmpty(node_)) return false;
  JToken plain = JToken::parse(node_->get<std::string>(), nullptr, /*allow_exceptions=*/false);
  if (plain.is_number() || plain.is_boolean()) *node_ = std::move(plain);
  return true;
}

void JsonFields::Reject(std::string_view reason) const {
  throw JsonError(fmt::format("{} {}", path_.empty() ? "the document" : path_, reason));
}

}  // namespace morvaine
