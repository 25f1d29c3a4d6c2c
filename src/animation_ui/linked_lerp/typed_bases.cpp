#include "animation_ui/linked_lerp/typed_bases.h"

#include "animation_ui/linked_lerp/base_record.h"

namespace morvaine::LinkedLerp {

using DecodeExtensions::DecodeInto;

CfgEncoder BaseFloatLerp::Encode() { return CfgEncoder().Add("b", BaseLerp::Encode()); }

bool BaseFloatLerp::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b") DecodeBase<BaseLerp>(*this, data);
  return tag == "b";
}

CfgEncoder BaseColorLerp::Encode() {
  return CfgEncoder().Add("b", BaseLerp::Encode()).Add("col", targetValue);
}

bool BaseColorLerp::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b")
    DecodeBase<BaseLerp>(*this, data);
  else if (tag == "col")
    DecodeInto(data, targetValue);
  else
    return false;
  return true;
}

template <class T>
CfgEncoder BaseSpatialLerp<T>::Encode() {
  CfgEncoder cody;
  cody.Add("b", BaseLerp::Encode());
  if (this->allowChangeParameters) {
    cody.Add("t", std::same_as<T, Quat> ? this->targetValue : this->CurrentValue());
  }
  return cody;
}

template <class T>
bool BaseSpatialLerp<T>::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b")
    DecodeBase<BaseLerp>(*this, data);
  else if (tag == "t")
    DecodeInto(data, this->targetValue);
  else
    return false;
  return true;
}

template class BaseSpatialLerp<Vec2>;
template class BaseSpatialLerp<Vec3>;
template class BaseSpatialLerp<Quat>;

}  // namespace morvaine::LinkedLerp
