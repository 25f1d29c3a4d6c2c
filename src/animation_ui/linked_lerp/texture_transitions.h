#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "animation_ui/linked_lerp/typed_bases.h"
#include "engine/ui/graphic.h"
#include "shader_properties/texture_value.h"

namespace morvaine::LinkedLerp {

/// Cross-fades a material, such as one of the shader "UI/Texture Transition", through a queue of up
/// to three textures. Its value is the position in that queue, and its speed is in fades a second.
class BaseMaterialTextureTransition : public BaseFloatLerp {
 public:
  /// What reading a stored record does with the textures.
  enum class OnStart : std::int32_t { Nothing, ClearTexture, LoadCurrent };

  static ShaderProperty::FloatValue& TransitionPortion();
  static const ShaderProperty::TextureValue& CurrentTexture();
  static const ShaderProperty::TextureValue& NextTexture();

  /// The end of the queue; it cannot be set.
  float TargetValue() const override;
  void SetTargetValue(float) override {}
  float CurrentValue() const override { return _portion; }
  /// Each whole number moves the queue on by one texture.
  void SetCurrentValue(float value) override;

  /// Null without an object to show on.
  virtual std::shared_ptr<Material> GetMaterial() const = 0;
  /// The material's textures: the one fading out and the one fading in.
  std::shared_ptr<Texture> Current() const { return CurrentTexture().Get(GetMaterial()); }
  std::shared_ptr<Texture> Next() const { return NextTexture().Get(GetMaterial()); }

  std::shared_ptr<Texture> TargetTexture() const;
  /// Fades to `texture` after the running fade, or turns that back if it is the one fading out.
  /// Does nothing without a texture or a material.
  virtual void SetTargetTexture(std::shared_ptr<Texture> texture);

  CfgEncoder Encode() override;
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  OnStart _onStart = OnStart::Nothing;

 protected:
  explicit BaseMaterialTextureTransition(float nSpeed) { speedLimit = nSpeed; }

  /// Puts a texture into one of the material's two slots.
  virtual void Install(const ShaderProperty::TextureValue& slot, std::shared_ptr<Texture> texture);
  virtual void RemovePreviousTexture() { _targetTextures.erase(_targetTextures.begin()); }

  /// Fading out (null for nothing), fading in, and waiting.
  std::vector<std::shared_ptr<Texture>> _targetTextures;

 private:
  void SetCurrent(std::shared_ptr<Texture> texture) {
    Install(CurrentTexture(), std::move(texture));
  }
  void SetNext(std::shared_ptr<Texture> texture) { Install(NextTexture(), std::move(texture)); }

  float _portion = 0;
};
MORVAINE_ENUM_NAMES(BaseMaterialTextureTransition::OnStart, Nothing, ClearTexture, LoadCurrent);

/// A transition in which each texture may show only a rectangle of itself.
class BaseMaterialAtlasedTextureTransition : public BaseMaterialTextureTransition {
 public:
  /// In texture coordinates; the whole texture unless `SetTarget` said otherwise.
  Rect GetRect(const std::shared_ptr<Texture>& tex) const;
  void NullOffset(const std::shared_ptr<Texture>& tex) { offsets.erase(tex); }
  /// The rectangle holds from the start of the fade.
  void SetTarget(std::shared_ptr<Texture> tex, const Rect& offset);
  void SetTargetTexture(std::shared_ptr<Texture> texture) override;

 protected:
  using BaseMaterialTextureTransition::BaseMaterialTextureTransition;

  void Install(const ShaderProperty::TextureValue& slot, std::shared_ptr<Texture> texture) override;
  void RemovePreviousTexture() override;

 private:
  std::map<std::shared_ptr<Texture>, Rect> offsets;
};

/// Binds a transition to a graphic.
template <class Transition>
class GraphicTransition : public Transition {
 public:
  explicit GraphicTransition(float nSpeed = 1) : Transition(nSpeed) {}

  /// A new graphic gets a copy of its material, which no other graphic then shares.
  void SetGraphic(Ref<Graphic> graphic) {
    if (std::exchange(_graphic, graphic) == graphic || !graphic) return;
    graphic->SetMaterial(graphic->GetMaterial()->Clone());
  }
  std::shared_ptr<Material> GetMaterial() const override {
    return _graphic ? _graphic->GetMaterial() : nullptr;
  }

 private:
  Ref<Graphic> _graphic;
};

class GraphicMaterialTextureTransition final
    : public GraphicTransition<BaseMaterialTextureTransition> {
 public:
  using GraphicTransition::GraphicTransition;

 private:
  std::string_view Name_Internal() const override { return "Texture Transition"; }
};

class GraphicMaterialAtlasedTextureTransition final
    : public GraphicTransition<BaseMaterialAtlasedTextureTransition> {
 public:
  using GraphicTransition::GraphicTransition;

 private:
  std::string_view Name_Internal() const override { return "AtTexture Transition"; }
};

class RendererMaterialTextureTransition final : public BaseMaterialTextureTransition {
 public:
  explicit RendererMaterialTextureTransition(Ref<Renderer> rendy, float nSpeed = 1)
      : BaseMaterialTextureTransition(nSpeed), _graphic(std::move(rendy)) {}

  /// A new renderer gets a material of its own.
  void SetRenderer(Ref<Renderer> renderer);
  std::shared_ptr<Material> GetMaterial() const override;

 private:
  std::string_view Name_Internal() const override { return "Renderer Texture Transition"; }

  Ref<Renderer> _graphic;
};

}  // namespace morvaine::LinkedLerp
