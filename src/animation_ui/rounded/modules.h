#pragma once

#include "animation_ui/linked_lerp/plain_values.h"
#include "serialisation/cfg/abstract_keep_unrecognized_cfg.h"
#include "serialisation/cfg/tagged_types_cfg.h"
#include "shader_properties/texture_value.h"

namespace morvaine {

class RoundedGraphic;

/// A small behaviour that a `RoundedGraphic` carries in its Cfg text.
class RoundedButtonModuleBase : public AbstractKeepUnrecognizedCfg,
                                public virtual IGotClassTag,
                                public IGotDisplayName {
 public:
  RoundedButtonModuleBase() { all(); }  // A module knows its class tag from the registry.

  static TaggedTypesCfg& all();

  /// Once a frame. True when it changed the graphic.
  virtual bool ManagedUpdate(RoundedGraphic& /*target*/) { return false; }

  std::string NameForDisplayKRIN() const override { return std::string(ClassTag()); }
  bool Inspect() override { return false; }

 protected:
  /// How every module's text starts: the tags that it did not know, then its base's record.
  CfgEncoder EncodeBase();
  void DecodeBase(std::string_view record);
};

/// An inspector's tool: insets a stretched rectangle evenly.
class RoundedButtonStretchedUniformOffset final : public RoundedButtonModuleBase {
 public:
  CfgEncoder Encode() override;
  using ICfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  /// The reach of the slider.
  float size = 100;
};

/// An inspector's tool: sizes the rectangle after one of its material's textures.
class RoundedButtonNativeSizeForOverlayOffset final : public RoundedButtonModuleBase {
 public:
  CfgEncoder Encode() override;
  using ICfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  ShaderProperty::TextureValue referenceTexture{"_MainTex"};
};

/// Moves all corners to one value while the pointer is over the graphic, and to another otherwise.
class RoundedButtonCornersOnClick final : public RoundedButtonModuleBase {
 public:
  bool ManagedUpdate(RoundedGraphic& target) override;

  CfgEncoder Encode() override;
  using ICfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  float valueWhenOver = 0.5f;
  float valueWhenOff = 0.5f;
  LinkedLerp::FloatValue _roundedCorners;

 private:
  LerpData ld;
};

}  // namespace morvaine
