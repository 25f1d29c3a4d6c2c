/*
 * Cross-fades a material through a queue of textures. The first entry is the one shown, the second
 * is fading in, and a third may wait. The current value is the progress of the running fade and
 * the target is the number of fades left, so ordinary float steps drive it. When progress reaches
 * 1 the front is dropped and the rest move up. The atlas variant also keeps a rectangle for a
 * texture, which must be in place before the texture is installed.
 */
#include "animation_ui/linked_lerp/texture_transitions.h"

#include <algorithm>
#include <cmath>

#include "animation_ui/linked_lerp/base_record.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine::LinkedLerp {

// One handle serves all transitions, so the progress of each is kept in its own `_portion`.
ShaderProperty::FloatValue& BaseMaterialTextureTransition::TransitionPortion() {
  static ShaderProperty::FloatValue property("_Transition");
  return property;
}

const ShaderProperty::TextureValue& BaseMaterialTextureTransition::CurrentTexture() {
  static const ShaderProperty::TextureValue property("_MainTex_Current");
  return property;
}

const ShaderProperty::TextureValue& BaseMaterialTextureTransition::NextTexture() {
  static const ShaderProperty::TextureValue property("_Next_MainTex");
  return property;
}

float BaseMaterialTextureTransition::TargetValue() const {
  // Converted before subtracting, as an unsigned 0 - 1 would wrap. An empty queue and a single
  // texture both give 0; three textures give 2.
  return std::max(0.0f, static_cast<float>(_targetTextures.size()) - 1);
}

void BaseMaterialTextureTransition::SetCurrentValue(float value) {
  // Passes one texture per whole unit but keeps the last. With A, B, C and a value of 1.25, A is
  // dropped, B becomes current, C next, and 0.25 remains as the portion.
  for (float left = value; left >= 1 && _targetTextures.size() > 1; --left) {
    RemovePreviousTexture();
    SetCurrent(_targetTextures[0]);
    if (_targetTextures.size() > 1) SetNext(_targetTextures[1]);
  }
  float whole = 0;
  _portion = value >= 1 ? std::modf(value, &whole) : value;
  TransitionPortion().SetOn(GetMaterial(), _portion);
}

std::shared_ptr<Texture> BaseMaterialTextureTransition::TargetTexture() const {
  return _targetTextures.empty() ? nullptr : _targetTextures.back();
}

void BaseMaterialTextureTransition::SetTargetTexture(std::shared_ptr<Texture> texture) {
  // Needs a material already, so a request made before there is one is dropped, not remembered.
  if (!IsAlive(texture) || !GetMaterial()) return;
  auto& queue = _targetTextures;
  if (queue.empty()) {
    // An empty entry stands for "nothing shown", giving the first texture something to fade from.
    queue.emplace_back();
    SetCurrent(nullptr);
  }

  if (texture == queue[0]) {
    if (queue.size() == 1) return;
    // Turns the fade round without a jump: A to B at 0.3 becomes B to A at 0.7, which is the same
    // mix.
    queue = {queue[1], texture};
    SetCurrent(queue[0]);
    SetNext(texture);
    // Last, because a fade that had not begun is over at once, and that moves the queue on.
    SetCurrentValue(std::max(0.0f, 1 - _portion));
  } else if (queue.size() == 1) {
    queue.push_back(texture);
    SetNext(texture);
  } else {
    // The running fade is finished first, and a newer request replaces the waiting one: A, B, C
    // with D becomes A, B, D, and with B becomes A, B.
    queue.resize(2);
    if (texture != queue[1]) queue.push_back(texture);
  }
}

void BaseMaterialTextureTransition::Install(const ShaderProperty::TextureValue& slot,
                                            std::shared_ptr<Texture> texture) {
  if (const auto material = GetMaterial()) material->Set(slot.Id(), std::move(texture));
}

CfgEncoder BaseMaterialTextureTransition::Encode() {
  CfgEncoder cody;
  cody.Add("b", BaseFloatLerp::Encode());
  if (!allowChangeParameters) return cody;
  if (_onStart != OnStart::Nothing) cody.Add("onStart", _onStart);
  if (_onStart == OnStart::LoadCurrent) cody.Add_Reference("s", TargetTexture());
  return cody;
}

void BaseMaterialTextureTransition::Decode(std::string_view data) {
  // `Encode` leaves the tag out for `Nothing`, so an old value would otherwise survive.
  _onStart = OnStart::Nothing;
  BaseFloatLerp::Decode(data);
  // Clearing waits until the whole record is read, so the order of its tags does not matter.
  if (_onStart != OnStart::ClearTexture) return;
  SetCurrent(nullptr);
  SetNext(nullptr);
  _targetTextures.clear();
}

bool BaseMaterialTextureTransition::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b") {
    DecodeBase<BaseFloatLerp>(*this, data);
  } else if (tag == "s") {
    std::shared_ptr<Texture> texture;
    // A stored texture joins the queue like any other target, so it fades in and needs the
    // material to be there.
    SetTargetTexture(DecodeExtensions::Decode_Reference(data, texture));
  } else if (tag == "clear") {
    _onStart = OnStart::ClearTexture;
  } else if (tag == "onStart") {
    DecodeExtensions::DecodeInto(data, _onStart);
  } else {
    return false;
  }
  return true;
}

Rect BaseMaterialAtlasedTextureTransition::GetRect(const std::shared_ptr<Texture>& tex) const {
  const auto found = offsets.find(tex);
  return IsAlive(tex) && found != offsets.end() ? found->second : Rect{0, 0, 1, 1};
}

void BaseMaterialAtlasedTextureTransition::SetTarget(std::shared_ptr<Texture> tex,
                                                     const Rect& offset) {
  // Stored first, because the base call may install the texture at once and `Install` looks the
  // rectangle up. The base version is called because this class's override would run `NullOffset`
  // on the texture.
  if (IsAlive(tex)) offsets[tex] = offset;
  BaseMaterialTextureTransition::SetTargetTexture(std::move(tex));
}

void BaseMaterialAtlasedTextureTransition::SetTargetTexture(std::shared_ptr<Texture> texture) {
  NullOffset(texture);
  BaseMaterialTextureTransition::SetTargetTexture(std::move(texture));
}

void BaseMaterialAtlasedTextureTransition::Install(const ShaderProperty::TextureValue& slot,
                                                   std::shared_ptr<Texture> texture) {
  // Must come before the texture is moved from on the next line.
  slot.Set(GetMaterial(), GetRect(texture));
  BaseMaterialTextureTransition::Install(slot, std::move(texture));
}

void BaseMaterialAtlasedTextureTransition::RemovePreviousTexture() {
  // Done while the old texture is still at the front of the queue.
  NullOffset(_targetTextures.front());
  BaseMaterialTextureTransition::RemovePreviousTexture();
}

void RendererMaterialTextureTransition::SetRenderer(Ref<Renderer> renderer) {
  // `renderer` is copied, not moved, into the exchange so that it can still be compared. Setting
  // the same renderer again does not ask for its own material twice.
  if (std::exchange(_graphic, renderer) != renderer && renderer) renderer->OwnMaterial();
}

std::shared_ptr<Material> RendererMaterialTextureTransition::GetMaterial() const {
  return BwEngine::MaterialWhatever(_graphic);
}

}  // namespace morvaine::LinkedLerp
