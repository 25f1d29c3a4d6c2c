#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"

namespace morvaine {

/// The widths of a nine-slice picture's edges, in canvas units.
struct SpriteBorders {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// Where a picture lies in its texture. One texel is one canvas unit; y is up.
struct SpriteLayout {
  Vec2 size{0};
  Rect trim;
  Rect textureRect;
  SpriteBorders borders;
  bool opaque = false;
};

/// A picture in a texture, usually a page of an atlas. Transparent margins are not stored: draw
/// `Uv()` over `Trim()`, not over the whole `Size()`. Pictures with borders are never trimmed.
class Sprite final : public Object {
 public:
  Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout);
  /// The whole of `texture`.
  explicit Sprite(const std::shared_ptr<Texture>& texture);

  /// "mobs/snipjaw/tail" is assets/art/mobs/snipjaw/tail.svg, "icons/Add" is assets/icons/Add.svg.
  /// Shared between callers; no pixels are read before the first draw. Null, after one logged
  /// error, when there is no such picture.
  static std::shared_ptr<Sprite> Load(std::string_view name);
  /// Like `Load`, but a missing picture is not an error.
  static std::shared_ptr<Sprite> Find(std::string_view name);
  /// The names that start with `prefix`, sorted.
  static std::vector<std::string> Names(std::string_view prefix = {});
  /// Decodes, on the thread pool, the atlas pages of the names that start with `prefix`, so that
  /// their first draw does not stall a frame. Does nothing without a window.
  static void Preload(std::string_view prefix);
  /// For pictures that are shown a few at a time: of the atlas pages that hold the names that
  /// start with `prefix`, decodes ahead, as `Preload` does, those that hold one of `kept`, and
  /// gives the others back, on the GPU and in memory. A page that was given back is decoded again,
  /// in the frame that next draws it. Does nothing without a window.
  static void KeepOnly(std::string_view prefix, std::span<const std::shared_ptr<Sprite>> kept);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  /// The full size in canvas units, margins included.
  Vec2 Size() const { return layout_.size; }
  /// The stored part, in canvas units from the bottom-left corner of the full picture.
  const Rect& Trim() const { return layout_.trim; }
  /// The stored part in the texture, in units of the texture's `Width()` and `Height()`.
  const Rect& TextureRect() const { return layout_.textureRect; }
  /// `TextureRect()` in texture coordinates.
  Rect Uv() const;
  /// Where the stored part lies when the full picture is stretched over `whole`.
  Rect TrimWithin(const Rect& whole) const;
  const SpriteBorders& Borders() const { return layout_.borders; }
  /// Every stored pixel is opaque, so it can be drawn without blending.
  bool IsOpaque() const { return layout_.opaque; }

 private:
  std::shared_ptr<Texture> texture_;
  SpriteLayout layout_;
};

}  // namespace morvaine
