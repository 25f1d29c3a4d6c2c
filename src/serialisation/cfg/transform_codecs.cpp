/*
 * Writes transforms and UI rectangles as tagged records and applies them again tag by tag.
 * Decoding follows the order of the text, so the order in which the encoder adds tags matters:
 * later tags act on what earlier ones have set.
 */
#include "engine/ui/rect_transform.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/value_codecs.h"

namespace morvaine {

CfgEncoder EncodeExtensions::Encode(const Transform& tf, bool local) {
  // "loc" has to come first, because the decoder chooses between local and world setters when it
  // meets "pos" and "rot". The scale is local in both cases.
  return CfgEncoder()
      .Add_Bool("loc", local)
      .Add("pos", local ? tf.LocalPosition() : tf.Position())
      .Add("size", tf.LocalScale())
      .Add("rot", local ? tf.LocalRotation() : tf.Rotation());
}

CfgEncoder EncodeExtensions::Encode(const RectTransform& rect, bool local) {
  return CfgEncoder()
      .Add("tfBase", rect, local)
      .Add("aPos", rect.AnchoredPosition())
      .Add("aPos3D", Vec3(rect.AnchoredPosition(), rect.LocalPosition().z))
      .Add("aMax", rect.AnchorMax())
      .Add("aMin", rect.AnchorMin())
      .Add("ofMax", rect.OffsetMax())
      .Add("ofMin", rect.OffsetMin())
      .Add("pvt", rect.Pivot())
      .Add("deSize", rect.SizeDelta());
}

// A rectangle passed here is seen as its base class, so "tfBase" holds just the plain transform
// record.
CfgEncoder& CfgEncoder::Add(Tag tag, const Transform& tf, bool local) {
  return Add(tag, EncodeExtensions::Encode(tf, local));
}

void DecodeExtensions::DecodeInto(std::string_view data, Transform& transform) {
  // A text without "loc", or with it after the position, has that position read as a world one.
  bool local = false;
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view part) {
    if (tag == "loc")
      local = ToBool(part);
    else if (tag == "pos" && local)
      transform.SetLocalPosition(ToVector3(part));
    else if (tag == "pos")
      transform.SetPosition(ToVector3(part));
    else if (tag == "size")
      transform.SetLocalScale(ToVector3(part));
    else if (tag == "rot" && local)
      transform.SetLocalRotation(ToQuaternion(part));
    else if (tag == "rot")
      transform.SetRotation(ToQuaternion(part));
  });
}

void DecodeExtensions::DecodeInto(std::string_view data, RectTransform& rect) {
  // The depth goes in through the local position, whose x and y are kept; the anchored position
  // then sets those two.
  const auto setAnchored3D = [&rect](const Vec3& position) {
    rect.SetLocalPosition(Vec3(Vec2(rect.LocalPosition()), position.z));
    rect.SetAnchoredPosition(Vec2(position));
  };
  // The offsets come before the pivot that they were measured with. Moving the pivot must then
  // leave the edges where they are, or the rectangle would come back shifted.
  bool edgesAreSet = false;
  const auto setOffsets = [&](Vec2 min, Vec2 max) {
    rect.SetOffsets(min, max);
    edgesAreSet = true;
  };
  // If no offset has been read yet, the pivot moves alone, since there are no stored edges to
  // preserve.
  const auto setPivot = [&](Vec2 pivot) {
    const Vec2 min = rect.OffsetMin(), max = rect.OffsetMax();
    rect.SetPivot(pivot);
    if (edgesAreSet) rect.SetOffsets(min, max);
  };
  // An anchor or offset tag replaces one corner and passes the current value of the other, so
  // either may be absent. "tfBase" is cast to the base class to pick the plain transform's
  // overload; without the cast this function would call itself.
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view part) {
    if (tag == "tfBase")
      DecodeInto(part, static_cast<Transform&>(rect));
    else if (tag == "aPos")
      rect.SetAnchoredPosition(ToVector2(part));
    else if (tag == "aPos3D")
      setAnchored3D(ToVector3(part));
    else if (tag == "aMax")
      rect.SetAnchors(rect.AnchorMin(), ToVector2(part));
    else if (tag == "aMin")
      rect.SetAnchors(ToVector2(part), rect.AnchorMax());
    else if (tag == "ofMax")
      setOffsets(rect.OffsetMin(), ToVector2(part));
    else if (tag == "ofMin")
      setOffsets(ToVector2(part), rect.OffsetMax());
    else if (tag == "pvt")
      setPivot(ToVector2(part));
    else if (tag == "deSize")
      rect.SetSizeDelta(ToVector2(part));
  });
}

}  // namespace morvaine
