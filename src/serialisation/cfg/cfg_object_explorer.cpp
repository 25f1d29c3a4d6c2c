#include "serialisation/cfg/cfg_object_explorer.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "serialisation/cfg/cfg_decoder.h"

namespace morvaine {

using ICfgProperty = ICfgObjectExplorer::ICfgProperty;

ICfgProperty::ICfgProperty(const ICfgProperty& other)
    : AbstractCfg(other),
      IKRIN(other),
      IGotName(other),
      IKRIN_ListInspect(other),
      IGotCount(other),
      tag(other.tag),
      data(other.data),
      dirty(other.dirty),
      splitData_(other.splitData_),
      unparsedTail_(other.unparsedTail_) {
  _tags.reserve(other._tags.size());
  for (const auto& child : other._tags) {
    _tags.push_back(child ? std::make_shared<ICfgProperty>(*child) : nullptr);
  }
}

CfgEncoder ICfgProperty::Encode() {
  CfgEncoder cody;
  for (const auto& child : _tags) {
    if (child) cody.Add_String(child->tag, child->data);
  }
  return cody;
}

void ICfgProperty::Decode(std::string_view text) {
  CfgDecoder(text).DecodeTagsIgnoreErrors(*this);
  unparsedTail_ += text.substr(CfgDecoder::WellFormedLength(text));
  splitData_ = data;
}

bool ICfgProperty::Decode(std::string_view childTag, std::string_view childData) {
  _tags.push_back(std::make_shared<ICfgProperty>(childTag, childData));
  if (!splitData_) splitData_ = data;
  return true;
}

void ICfgProperty::Split() {
  if (!splitData_ && data.find(CfgEncoder::Splitter) != std::string::npos) Decode(data);
}

void ICfgProperty::DropChildren() {
  _tags.clear();
  inspectedTag = -1;
  splitData_.reset();
  unparsedTail_.clear();
}

void ICfgProperty::SetData(std::string text) {
  data = std::move(text);
  DropChildren();
}

void ICfgProperty::UpdateData() {
  dirty = false;
  if (splitData_ != data) return DropChildren();
  for (const auto& child : _tags) {
    if (child) child->UpdateData();
  }
  data = Encode().ToString() + unparsedTail_;
  splitData_ = data;
}

int ICfgProperty::CountForInspector() const {
  if (_tags.empty()) return static_cast<int>(Utf8::Utf16Length(data));
  int count = 0;
  for (const auto& child : _tags) count += child ? child->CountForInspector() : 0;
  return count;
}

void ICfgObjectExplorer::CfgState::Capture(std::string name, std::string text) {
  dataExplorer.tag = std::move(name);
  dataExplorer.SetData(std::move(text));
  comment = WallClock::Format(WallClock::Now(), "%m/%d/%Y %H:%M:%S");
}

}  // namespace morvaine
