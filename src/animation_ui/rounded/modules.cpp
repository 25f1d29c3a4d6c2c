#include "animation_ui/rounded/modules.h"

#include "animation_ui/rounded_graphic.h"
#include "serialisation/cfg/object_readers.h"

namespace morvaine {

using DecodeExtensions::DecodeInto;

TaggedTypesCfg& RoundedButtonModuleBase::all() {
  static TaggedTypesCfg& registry = []() -> TaggedTypesCfg& {
    using Base = RoundedButtonModuleBase;
    RegisterType<RoundedButtonStretchedUniformOffset, Base>({.tag = "StretchedOffset"});
    RegisterType<RoundedButtonNativeSizeForOverlayOffset, Base>({.tag = "TiledNatSize"});
    RegisterType<RoundedButtonCornersOnClick, Base>({.tag = "corners"});
    return *TaggedTypesCfg::TryGetOrCreate<Base>();
  }();
  return registry;
}

CfgEncoder RoundedButtonModuleBase::EncodeBase() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add("b", RoundedButtonModuleBase::Encode());
  return cody;
}

void RoundedButtonModuleBase::DecodeBase(std::string_view record) {
  const auto decode = [this](std::string_view tag, std::string_view data) {
    return RoundedButtonModuleBase::Decode(tag, data);
  };
  DecodeExtensions::Decode_Base(record, decode, *this, "b");
}

CfgEncoder RoundedButtonStretchedUniformOffset::Encode() { return EncodeBase().Add("s", size); }

bool RoundedButtonStretchedUniformOffset::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b")
    DecodeBase(data);
  else if (tag == "s")
    DecodeInto(data, size);
  else
    return false;
  return true;
}

CfgEncoder RoundedButtonNativeSizeForOverlayOffset::Encode() {
  return EncodeBase().Add("mp", referenceTexture);
}

bool RoundedButtonNativeSizeForOverlayOffset::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b")
    DecodeBase(data);
  else if (tag == "mp")
    referenceTexture.Decode(data);
  else
    return false;
  return true;
}

bool RoundedButtonCornersOnClick::ManagedUpdate(RoundedGraphic& target) {
  ld.Reset();
  _roundedCorners.Portion(ld, target.MouseOver() ? valueWhenOver : valueWhenOff);
  _roundedCorners.Lerp(ld);
  if (_roundedCorners.CurrentValue() == target.GetCorner(0)) return false;
  target.SetAllCorners(_roundedCorners.CurrentValue());
  return true;
}

CfgEncoder RoundedButtonCornersOnClick::Encode() {
  return EncodeBase()
      .Add("hov", valueWhenOver)
      .Add("nrm", valueWhenOff)
      .Add("crn", _roundedCorners);
}

bool RoundedButtonCornersOnClick::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b")
    DecodeBase(data);
  else if (tag == "hov")
    DecodeInto(data, valueWhenOver);
  else if (tag == "nrm")
    DecodeInto(data, valueWhenOff);
  else if (tag == "crn")
    _roundedCorners.Decode(data);
  else
    return false;
  return true;
}

}  // namespace morvaine
