#include "serialisation/cfg/element_data.h"

#include "engine/scene/scene_object.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/std_extensions.h"

namespace morvaine {

ElementData& ElementData::SetRecognized() {
  if (std::exchange(unrecognized, false)) {
    unrecognizedUnderTag.clear();
    stdDta.clear();
  }
  return *this;
}

void ElementData::Unrecognized(std::string tag, std::string data) {
  unrecognized = true;
  unrecognizedUnderTag = std::move(tag);
  stdDta = std::move(data);
}

void ElementData::HandOver(ICfg* previous, ICfg* created, std::string_view newTag,
                           bool keepTypeConfig) {
  if (IGotClassTag* tagged = As<IGotClassTag>(previous); tagged && keepTypeConfig) {
    _perTypeConfig[std::string(tagged->ClassTag())] = tagged->Encode().ToString();
  }
  if (const std::string key(newTag); created && _perTypeConfig.contains(key)) {
    created->Decode(_perTypeConfig[key]);
  }
  StdExtensions::TryCopy_Std_AndOtherData(previous, created);
}

ObjectReference ElementData::FindAsset() const {
  ObjectReference asset = cfg_detail::AssetOfGuid(_guid);
  if (const SceneObject* object = As<SceneObject>(asset.Get())) {
    for (const auto& component : object->Components()) {
      if (TypeOf(*component).Name() == componentType) return component.get();
    }
  }
  return asset;
}

bool ElementData::IsDefault() const {
  return !unrecognized && _guid.empty() && _perTypeConfig.empty();
}

CfgEncoder ElementData::Encode() {
  CfgEncoder cody;
  cody.Add_IfNotEmpty("n", name).Add_IfNotEmpty("cfg", stdDta);
  if (!_guid.empty()) cody.Add_String("guid", _guid).Add_IfNotEmpty("t", componentType);
  cody.Add_IfNotEmpty("perType", _perTypeConfig).Add_IfTrue("sel", selected);
  if (unrecognized) cody.Add_Bool("ur", true).Add_String("tag", unrecognizedUnderTag);
  return cody;
}

bool ElementData::Decode(std::string_view tag, std::string_view data) {
  using namespace DecodeExtensions;
  if (tag == "n")
    name = data;
  else if (tag == "t")
    componentType = data;
  else if (tag == "cfg")
    stdDta = data;
  else if (tag == "guid")
    _guid = data;
  else if (tag == "tag")
    unrecognizedUnderTag = data;
  else if (tag == "ur")
    unrecognized = ToBool(data);
  else if (tag == "sel")
    selected = ToBool(data);
  else if (tag == "perType")
    Decode_Dictionary(data, _perTypeConfig);
  else
    return false;
  return true;
}

}  // namespace morvaine
