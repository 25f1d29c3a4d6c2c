#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "serialisation/import/json_token.h"

namespace morvaine {

/// What a stored field may hold. For a list, `min` and `max` apply to each element.
struct JsonLimits {
  std::int64_t min = std::numeric_limits<std::int64_t>::min();
  std::int64_t max = std::numeric_limits<std::int64_t>::max();
  std::size_t maxCount = std::numeric_limits<std::size_t>::max();
};

/// Counts by name in the order of their first use, stored as a JSON object.
using NamedCounts = std::vector<std::pair<std::string, std::int32_t>>;

/// Lets a stored record list its fields once, for both writing and reading:
///
///     void Fields(JsonFields& field) {
///       field("cash", cash, {.min = 0});
///       field("slots", slots, {.maxCount = 4});
///     }
///
/// A field is a bool, a number, an enumeration, a text, another record, or a list of those.
/// Reading replaces the fields that the text has, keeps the others, and ignores unknown members.
class JsonFields {
 public:
  /// How numbers and flags may be written in a text that is read.
  enum class Scalars { Typed, TypedOrQuoted };

  /// The value as JSON text without white space.
  template <class T>
  static std::string Write(T& value) {
    return WriteWith([&](JsonFields& root) { root.Visit(value, {}); });
  }

  /// Overwrites the value from the text, wholly or not at all: throws JsonError, naming the place,
  /// before anything has changed.
  template <class T>
  static void Read(std::string_view text, T& value, Scalars scalars = Scalars::Typed) {
    ReadWith(text, scalars, [&](JsonFields& root) { root.Visit(value, {}); });
  }

  template <class T>
  void operator()(std::string_view name, T& value, const JsonLimits& limits = {}) {
    if (auto member = Member(name)) member->Visit(value, limits);
  }

 private:
  enum class Pass { Write, Check, Apply };
  using Visitor = std::function<void(JsonFields&)>;

  JsonFields(Pass pass, Scalars scalars, JToken& node, std::string path);

  static std::string WriteWith(const Visitor& visit);
  static void ReadWith(std::string_view text, Scalars scalars, const Visitor& visit);

  void Visit(bool& value, const JsonLimits& limits);
  void Visit(std::int32_t& value, const JsonLimits& limits);
  void Visit(std::int64_t& value, const JsonLimits& limits);
  void Visit(double& value, const JsonLimits& limits);
  void Visit(std::string& value, const JsonLimits& limits);
  void Visit(NamedCounts& value, const JsonLimits& limits);

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Visit(Enum& value, const JsonLimits& limits) {
    auto number = static_cast<std::int32_t>(value);
    Visit(number, limits);
    value = static_cast<Enum>(number);
  }

  template <class Record>
  requires requires(Record& record, JsonFields& field) { record.Fields(field); }
  void Visit(Record& record, const JsonLimits&) {
    BeginObject();
    record.Fields(*this);
  }

  template <class Record>
  void Visit(std::shared_ptr<Record>& record, const JsonLimits& limits) {
    if (!record) record = std::make_shared<Record>();
    Visit(*record, limits);
  }

  template <class T>
  void Visit(std::vector<T>& list, const JsonLimits& limits) {
    const std::size_t count = BeginArray(list.size(), limits);
    std::vector<T> visited;
    for (std::size_t i = 0; i < count; ++i) {
      T element = pass_ == Pass::Write ? T(list[i]) : T();
      Element(i).Visit(element, limits);
      visited.push_back(std::move(element));
    }
    if (pass_ == Pass::Apply) list = std::move(visited);
  }

  void BeginObject();
  /// Returns the number of elements to visit.
  std::size_t BeginArray(std::size_t countToWrite, const JsonLimits& limits);
  /// None when reading an object that lacks the member.
  std::optional<JsonFields> Member(std::string_view name);
  JsonFields Element(std::size_t position);
  /// Turns a quoted number or flag into a plain one, where that is allowed. False for an empty
  /// text, which stands for no value.
  bool Unquote();
  [[noreturn]] void Reject(std::string_view reason) const;

  Pass pass_;
  Scalars scalars_;
  JToken* node_;
  std::string path_;
};

}  // namespace morvaine
