/*
 * Ties a texture property to its usage tags, its tiling and offset on a material, and an optional
 * companion vector that describes how the texture fits the screen. The companion is built on first
 * request and named after the property; from then on a global write of the texture also recomputes
 * and publishes it. Encoding stores the base data and the tags but not the companion, so after
 * decoding an object has one only if it had one before.
 */
#include "shader_properties/texture_value.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "serialisation/cfg/cfg.h"
#include "utilities/collections.h"

namespace morvaine::ShaderProperty {

TextureValue::TextureValue(std::string name, std::string usageTag, bool withScreenFillAspect)
    : IndexGeneric(std::move(name)) {
  DeRader::TryAddIfNewAndNotAmpty(_usageTags, std::move(usageTag));
  if (withScreenFillAspect) GetScreenFillAspect();
}

TextureValue& TextureValue::mainTexture() {
  static TextureValue handle("_MainTex");
  return handle;
}

TextureValue& TextureValue::AddUsageTag(std::string tag) {
  DeRader::AddIfNew(_usageTags, std::move(tag));
  return *this;
}

bool TextureValue::HasUsageTag(std::string_view tag) const {
  return std::ranges::find(_usageTags, tag) != _usageTags.end();
}

Vec2 TextureValue::GetTiling(IfAlive<const Material> material) const {
  return material ? material->TextureScale(Id()) : Vec2(1);
}

Vec2 TextureValue::GetOffset(IfAlive<const Material> material) const {
  return material ? material->TextureOffset(Id()) : Vec2(0);
}

void TextureValue::SetTiling(IfAlive<Material> material, Vec2 tiling) const {
  if (material) material->SetTextureScale(Id(), tiling);
}

void TextureValue::SetOffset(IfAlive<Material> material, Vec2 offset) const {
  if (material) material->SetTextureOffset(Id(), offset);
}

void TextureValue::Set(IfAlive<Material> material, const Rect& area) const {
  SetOffset(material, area.Min());
  SetTiling(material, area.Size());
}

VectorValue& TextureValue::GetScreenFillAspect() {
  if (!_screenFillAspect)
    _screenFillAspect.emplace(Name() + std::string(FILL_ASPECT_RATION_SUFFIX));
  return *_screenFillAspect;
}

void TextureValue::Set_ScreenFillAspect() {
  // Without a live texture there is no size to work from, so nothing is published and the former
  // global value stays.
  if (!IsAlive(latestValue)) return;
  const Vec2 screenSize = Screen::Size();
  const Vec2 textureSize = latestValue->Size();
  const float screen = screenSize.x / screenSize.y;
  const float texture = textureSize.x / textureSize.y;

  // On a relatively wider screen the full width of the texture is used and its height is cropped:
  // 1920x1080 (1.78) with a square texture (1) gives (1, 0.5625).
  const Vec2 scale = screen > texture ? Vec2(1, texture / screen) : Vec2(screen / texture, 1);
  GetScreenFillAspect().SetGlobal(Vec4(scale, 1.0f / textureSize));
}

void TextureValue::WriteGlobal() {
  IndexGeneric::WriteGlobal();
  // The test is needed because the call would otherwise create a companion for a texture that
  // never asked for one.
  if (_screenFillAspect) Set_ScreenFillAspect();
}

CfgEncoder TextureValue::Encode() {
  return CfgEncoder().Add("b", IndexGeneric::Encode()).Add("tgs", _usageTags);
}

bool TextureValue::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b") {
    // The base data can change the name, so an existing companion is rebuilt; its values are not
    // published until the next global write.
    DecodeExtensions::Decode_Delegate(
        data, [this](auto baseTag, auto baseData) { IndexGeneric::Decode(baseTag, baseData); });
    // The companion is named after the property.
    if (std::exchange(_screenFillAspect, std::nullopt)) GetScreenFillAspect();
  } else if (tag == "tgs") {
    DecodeExtensions::Decode_List(data, _usageTags);
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine::ShaderProperty
