#pragma once

// Texture packaging: one texture whose four channels come from different surface maps, for
// instance a normal computed from a height map in red and green and a gloss map in alpha. A
// texture set collects the maps of one surface, a packaging profile says where each output
// channel comes from, and "Combine" writes the result into the inspected painter's texture or
// into a new texture. The camera module owns the sets and profiles and keeps them in the painter
// camera's text.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "painter/core/camera_module_base.h"
#include "serialisation/cfg/abstract_cfg.h"

namespace morvaine {

class Texture2D;
class TextureRole;
class TexturePackagingProfile;

/// One output channel: which role and which of its channels it copies, and whether inverted.
class TextureChannel : public AbstractCfg, public virtual IKRIN {
 public:
  /// The role at `_sourceRole`, or null when that index is outside the role list.
  TextureRole* Role() const;
  /// Ignored (and logged) for a role outside the list.
  void SetRole(int roleIndex);

  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  bool enabled = false;
  bool flip = false;
  int _sourceRole = 0;
  int sourceChannel = 0;
};

class TextureSetForCombinedMaps final : public PainterSystemKeepUnrecognizedCfg, public IGotName {
 public:
  static class CombinedMapsCameraModule* Ctrl();
  /// The module's profile at `selectedProfile`, or null outside its list.
  TexturePackagingProfile* Profile() const;
  std::shared_ptr<Texture2D> GetAnyTexture() const;

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string newName) override { name = std::move(newName); }

  CfgEncoder Encode() override;
  using PainterSystemKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  std::shared_ptr<Texture2D> diffuse;
  std::shared_ptr<Texture2D> heightMap;
  std::shared_ptr<Texture2D> normalMap;
  std::shared_ptr<Texture2D> gloss;
  std::shared_ptr<Texture2D> reflectivity;
  std::shared_ptr<Texture2D> ambient;
  std::shared_ptr<Texture2D> lastProduct;
  int width = 1024;
  int height = 1024;
  bool isColor = false;
  std::string name = "Unnamed";
  int selectedProfile = 0;

  /// The largest side of a new combined texture.
  static constexpr int MaxSize = 16384;
};

class TexturePackagingProfile final : public PainterSystemCfg, public IGotName, public IKRIN {
 public:
  TexturePackagingProfile();

  /// Writes the channels of the profile into the painter's texture record, or without one into
  /// a new texture, and remembers the texture as the set's last product.
  void Combine(TextureSetForCombinedMaps& set, TintwrightPainter* painter);

  bool Inspect(TextureSetForCombinedMaps* set);
  bool Inspect() override { return Inspect(nullptr); }

  /// Whether a profile may be saved to a file under this name: no separators, no "..".
  static bool IsSafeFileName(std::string_view name);

  std::string NameForKRIN() const override { return _name; }
  void SetNameForKRIN(std::string name) override { _name = std::move(name); }
  CfgEncoder Encode() override;
  using PainterSystemCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::array<TextureChannel, 4> _channel;
  bool _isColor = false;
  std::string _name = "unnamed";
  float bumpStrength = 0.1f;
  Color fillColor{0, 0, 0, 0};
  bool glossNoiseFromHeight = false;
  bool _glossNoiseFromBump = false;
  float bumpNoiseInGlossFraction = 0.1f;
};

class CombinedMapsCameraModule final : public CameraModuleBase {
 public:
  static constexpr std::string_view Tag = "CmbndMpsCntrl";
  /// The enabled module; the sets reach their profiles through it.
  static inline CombinedMapsCameraModule* _inst = nullptr;

  CombinedMapsCameraModule();
  ~CombinedMapsCameraModule() override;

  void Enable() override { _inst = this; }
  std::string NameForDisplayKRIN() const override;
  CfgEncoder Encode() override;
  using CameraModuleBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  std::vector<std::shared_ptr<TextureSetForCombinedMaps>> _textureSets;
  std::vector<std::shared_ptr<TexturePackagingProfile>> texturePackagingSolutions;
  int _browsedTextureSet = -1;
};

}  // namespace morvaine
