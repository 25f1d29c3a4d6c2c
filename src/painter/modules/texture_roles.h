#pragma once

// A texture role is one source of pixels for a combined map: the colour map, a normal computed
// from a height map, the normal map, the last result, a flat colour, and the ambient, gloss and
// reflectivity maps. A role turns the maps of a texture set into an array of the combination's
// size and into a box-filtered mip chain. Roles cache what they compute for one combination; the
// combination clears them before and after.
//
// The list's order is stored: profiles keep a role by its index.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Texture2D;
class TextureMeta;
class TextureSetForCombinedMaps;
class TextureChannel;

/// One channel of a colour by number: 0 red, 1 green, 2 blue, 3 alpha. Throws outside 0..3.
float& ChannelOf(Color& color, int channel);
float ChannelOf(const Color& color, int channel);

class TextureRole : public IGotDisplayName {
 public:
  using Pixels = std::vector<Color>;

  explicit TextureRole(int index) : index(index) {}
  ~TextureRole() override = default;

  /// The eight roles, in stored order.
  static const std::vector<std::unique_ptr<TextureRole>>& All();
  /// The role at a stored index, or null outside the list.
  static TextureRole* At(int index);
  /// Every role forgets its cached pixels and mip levels.
  static void Clear();

  static constexpr std::array<std::string_view, 4> Chennels = {"R", "G", "B", "A"};

  virtual void ClearPixels();
  virtual bool UsingBumpStrengthSlider(int channel) const {
    (void)channel;
    return false;
  }
  virtual bool UsingColorSelector() const { return false; }
  virtual bool IsColor() const { return false; }
  virtual std::vector<std::string_view> GetChannels() const {
    return {Chennels.begin(), Chennels.end()};
  }
  /// White for colour roles, mid grey for data.
  Color DefaultColor() const;
  /// W x H pixels: the record's size when one is given, else the set's.
  virtual const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) = 0;

  /// Fills `pixels` from the map at W x H, or with the default colour when the map is missing
  /// or cannot be read (both logged).
  void ExtractPixels(const std::shared_ptr<Texture2D>& map, int width, int height);

  /// The chain below the role's base pixels, level 1 first, each level half the size of the one
  /// above (a side stops at 1) down to 1 x 1. Cached for the combination.
  const std::vector<Pixels>& GetMipPixels(TextureSetForCombinedMaps& set, TextureMeta* record);

  /// The source-channel dropdown; true when it changed.
  bool Inspect(int& channel, TextureChannel& owner);

  /// The size of the arrays a role gives for the set and record.
  static void SizeFor(const TextureSetForCombinedMaps& set, const TextureMeta* record, int& width,
                      int& height);

  /// The level sizes of a chain below a W x H picture, down to 1 x 1.
  static std::vector<std::pair<int, int>> MipSizes(int width, int height);

  /// The box-filtered chain of `base`, which is W x H.
  static std::vector<Pixels> BoxFilteredChain(const Pixels& base, int width, int height);

  int index;
  std::optional<Pixels> pixels;
  std::optional<std::vector<Pixels>> mipLevels;

 protected:
  /// The map this role reads, with its fallback when it is missing; null for neither.
  virtual std::shared_ptr<Texture2D> MapOf(const TextureSetForCombinedMaps& set) const {
    (void)set;
    return nullptr;
  }
  /// `GetPixels` of a role that reads a map.
  const Pixels& MapPixels(TextureSetForCombinedMaps& set, TextureMeta* record);
};

class TextureRoleDiffuse final : public TextureRole {
 public:
  using TextureRole::TextureRole;
  std::string NameForDisplayKRIN() const override { return "Color"; }
  bool IsColor() const override { return true; }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override {
    return MapPixels(set, record);
  }

 protected:
  std::shared_ptr<Texture2D> MapOf(const TextureSetForCombinedMaps& set) const override;
};

class TextureRoleHeight final : public TextureRole {
 public:
  using TextureRole::TextureRole;
  static constexpr std::array<std::string_view, 4> Channels = {"Normal R", "Normal G",
                                                               "Height Greyscale", "Height Alpha"};
  std::string NameForDisplayKRIN() const override { return "Height"; }
  bool UsingBumpStrengthSlider(int channel) const override { return channel < 2; }
  std::vector<std::string_view> GetChannels() const override {
    return {Channels.begin(), Channels.end()};
  }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override;

  /// The size of the array being filled.
  static inline int _width = 0;
  static inline int _height = 0;

 protected:
  std::shared_ptr<Texture2D> MapOf(const TextureSetForCombinedMaps& set) const override;
};

class TextureRole_Normal final : public TextureRole {
 public:
  using TextureRole::TextureRole;
  std::string NameForDisplayKRIN() const override { return "Normal"; }
  bool UsingBumpStrengthSlider(int) const override { return true; }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override {
    return MapPixels(set, record);
  }

 protected:
  std::shared_ptr<Texture2D> MapOf(const TextureSetForCombinedMaps& set) const override;
};

/// The record's own pixels, or without a record the set's last product.
class TextureRoleResult final : public TextureRole {
 public:
  explicit TextureRoleResult(int index) : TextureRole(index) { _inst = this; }
  std::string NameForDisplayKRIN() const override { return "Result"; }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override;

  static inline TextureRoleResult* _inst = nullptr;
};

class TextureRole_FillColor final : public TextureRole {
 public:
  using TextureRole::TextureRole;
  std::string NameForDisplayKRIN() const override { return "Fill Color"; }
  bool IsColor() const override { return true; }
  bool UsingColorSelector() const override { return true; }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override;
};

class TextureRoleAmbient final : public TextureRole {
 public:
  using TextureRole::TextureRole;
  std::string NameForDisplayKRIN() const override { return "Ambient"; }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override {
    return MapPixels(set, record);
  }

 protected:
  std::shared_ptr<Texture2D> MapOf(const TextureSetForCombinedMaps& set) const override;
};

class TextureRole_Gloss final : public TextureRole {
 public:
  using TextureRole::TextureRole;
  std::string NameForDisplayKRIN() const override { return "Gloss"; }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override;
  /// A chain whose smoothness drops where the height map's red varies within a block.
  void GlossMipmapsFromHeightNoise(const std::shared_ptr<Texture2D>& heightMap, int width,
                                   int height, float strength);

 protected:
  std::shared_ptr<Texture2D> MapOf(const TextureSetForCombinedMaps& set) const override;
};

class TextureRoleReflectivity final : public TextureRole {
 public:
  using TextureRole::TextureRole;
  std::string NameForDisplayKRIN() const override { return "Reflectivity"; }
  const Pixels& GetPixels(TextureSetForCombinedMaps& set, TextureMeta* record) override {
    return MapPixels(set, record);
  }

 protected:
  std::shared_ptr<Texture2D> MapOf(const TextureSetForCombinedMaps& set) const override;
};

}  // namespace morvaine
