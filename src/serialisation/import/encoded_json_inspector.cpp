#include "serialisation/import/encoded_json_inspector.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

using Viewer = EncodedJsonInspector;

/// The tree is walked by recursion, so deeper layers stay text.
constexpr int kMaxDepth = 64;

std::string OnOneLine(std::string_view text) {
  std::string line(text);
  std::erase_if(line, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  return line;
}

/// Splits the outermost object or list of a text into the texts of its values.
class LayerSplitter {
 public:
  explicit LayerSplitter(int childDepth) : childDepth_(childDepth) {}

  Viewer::Node Split(std::string_view text) {
    for (; !text.empty(); text.remove_prefix(1)) {
      if (!Step(text)) return nullptr;
    }
    if (list_) return list_;
    return object_->properties.empty() ? nullptr : object_;
  }

 private:
  enum class JsonDecodingStage {
    DataTypeDecision,
    ExpectingVariableName,
    ReadingVariableName,
    ExpectingTwoDots,
    ReadingData,
  };
  using enum JsonDecodingStage;

  static bool Fail(const std::string& message) {
    Log::Error(message);
    return false;
  }

  bool Begin(JsonDecodingStage stage) {
    stage_ = stage;
    buffer_.clear();
    inQuotes_ = false;
    return true;
  }

  /// Takes the first character of `rest`. False when the text makes no sense there.
  bool Step(std::string_view rest) {
    const char c = rest.front();
    switch (stage_) {
      case DataTypeDecision:
        if (c == '{') return Begin(ExpectingVariableName);
        if (c == '"') return Begin(ReadingVariableName);
        if (c != '[') return c == ' ' || Fail("Is not collection. First symbol: " + FirstOf(rest));
        list_ = std::make_shared<Viewer::JsonList>();
        return Begin(ReadingData);
      case ExpectingVariableName:
        if (c == '"') return Begin(ReadingVariableName);
        if (c != ']' && c != '}') {
          return c == ' ' || Fail(BwUtils::F("Was expecting variable name: {0} ", rest));
        }
        // The message quotes the rest, so a run of brackets would log the square of its length.
        if (std::exchange(closed_, true)) return true;
        if (const auto left = Utf8::Utf16Length(rest); left > 5) {
          Log::Error(BwUtils::F("End of collection detected a bit too early. Left {0} symbols: {1}",
                                left, rest));
        }
        return true;
      case ReadingVariableName:
        if (c == '"') {
          name_ = buffer_;
          return Begin(ExpectingTwoDots);
        }
        buffer_ += c;
        return true;
      case ExpectingTwoDots:
        if (c == ':') return Begin(ReadingData);
        return c == ' ' || Fail("Was Expecting two dots " + std::string(rest));
      case ReadingData:
        if (EndsValue(c)) return FinishValue();
        buffer_ += c;
        return true;
    }
    return false;
  }

  static std::string FirstOf(std::string_view text) {
    std::size_t end = 0;
    Utf8::Next(text, end);
    return std::string(text.substr(0, end));
  }

  bool EndsValue(char c) {
    if (c == '"') inQuotes_ = !inQuotes_;
    if (inQuotes_) return false;
    if (c == '{' || c == '[') ++nesting_;
    if (c == '}' || c == ']') return --nesting_ < 0;
    return c == ',' && nesting_ <= 0;
  }

  bool FinishValue() {
    auto value = std::make_shared<Viewer::JsonString>(buffer_, childDepth_);
    if (!list_) {
      object_->properties.push_back(std::make_shared<Viewer::JsonProperty>(name_, value));
    } else if (!buffer_.empty()) {
      list_->values.push_back(value);
    }
    return Begin(list_ ? ReadingData : ExpectingVariableName);
  }

  int childDepth_;
  JsonDecodingStage stage_ = DataTypeDecision;
  std::shared_ptr<Viewer::JsonClass> object_ = std::make_shared<Viewer::JsonClass>();
  std::shared_ptr<Viewer::JsonList> list_;
  std::string buffer_;
  std::string name_;
  bool inQuotes_ = false;
  bool closed_ = false;  // a bracket has stood where a name could
  int nesting_ = 0;
};

}  // namespace

Viewer::JsonString::JsonString(std::string_view text, int depth) : depth_(depth) { SetData(text); }

void Viewer::JsonString::SetData(std::string_view text) {
  const std::string line = OnOneLine(text);
  if (const auto first = line.find_first_not_of(' '); first != line.npos) {
    dataOnly = line[first] != '{' && line[first] != '[';
  }
  data.clear();
  for (const char c : line) {
    data += c;
    if (!dataOnly && (c == '{' || c == ',')) data += '\n';
  }
}

Viewer::Node Viewer::JsonString::TryDecodeString() const {
  return depth_ < kMaxDepth ? LayerSplitter(depth_ + 1).Split(OnOneLine(data)) : nullptr;
}

bool Viewer::JsonString::DecodeAll(Node& thisJson) { return !dataOnly && TryDecode(thisJson); }

std::int32_t Viewer::JsonString::CountForInspector() const {
  return static_cast<std::int32_t>(Utf8::Utf16Length(data));
}

std::string Viewer::JsonString::NameForDisplayKRIN() const {
  return data.empty() ? "Empty" : DeRader::FirstLine(data);
}

std::string Viewer::JsonProperty::NameForDisplayKRIN() const {
  return name + (data->HasNestedData() ? "{}" : data->NameForDisplayKRIN());
}

bool Viewer::JsonClass::DecodeAll(Node&) {
  bool changed = false;
  for (const auto& property : properties) changed |= property->data->DecodeAll(property->data);
  return changed;
}

std::int32_t Viewer::JsonClass::CountForInspector() const {
  return static_cast<std::int32_t>(properties.size());
}

std::string Viewer::JsonClass::NameForDisplayKRIN() const {
  if (!JsonProperty::inspected) return "  ";
  return JsonProperty::inspected->foldedOut ? "{" : " {" + TextOf(properties.size()) + "} ";
}

bool Viewer::JsonList::DecodeAll(Node&) {
  bool changed = false;
  for (Node& value : values) changed |= value->DecodeAll(value);
  return changed;
}

std::int32_t Viewer::JsonList::CountForInspector() const {
  return static_cast<std::int32_t>(values.size());
}

std::string Viewer::JsonList::NameForDisplayKRIN() const {
  return BwUtils::F("[{0}]", values.size());
}

void Viewer::TryToDecodeAll() {
  triedToDecodeAll = true;
  if (JsonString* text = rootJson->AsJsonString(); text && !text->data.empty()) {
    const auto start = std::min(text->data.find_first_of("{["), text->data.size());
    jsonDestination = text->data.substr(0, start);
    text->data.erase(0, start);
    text->dataOnly = false;
  }
  while (rootJson->DecodeAll(rootJson)) {
  }
}

bool Viewer::TryDecode(Node& node) {
  JsonString* text = node->AsJsonString();
  if (!text) return false;
  if (Node layer = text->TryDecodeString()) {
    node = std::move(layer);
    return true;
  }
  text->dataOnly = true;
  return false;
}

CfgEncoder Viewer::Encode() { return CfgEncoder().Add("j", *rootJson); }

bool Viewer::Decode(std::string_view tag, std::string_view data) {
  if (tag != "j") return false;
  rootJson->Decode(data);
  return true;
}

}  // namespace morvaine
