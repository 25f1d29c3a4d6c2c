#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "utilities/if_alive.h"

namespace morvaine::BwEngine {

/// The pixels at another size, by nearest neighbour, row by row from the bottom.
std::vector<Color> GetPixels(const Texture2D& texture, int width, int height);

/// Reads the bottom-left corner of `source` into the whole texture, which the caller then applies.
/// Nothing happens unless both are alive.
std::shared_ptr<Texture2D> CopyFrom(std::shared_ptr<Texture2D> texture,
                                    const std::shared_ptr<RenderTexture>& source);

/// Whether the format has an alpha channel.
bool TextureHasAlpha(IfAlive<const Texture2D> texture);

/// The texture that the sprites of an atlas share; null when there are none.
std::shared_ptr<Texture> TryGeTexture(std::span<const std::shared_ptr<Sprite>> spriteAtlas);

/// Where the sprite lies in its texture, from 0 to 1; the whole texture for a missing sprite.
Rect TryGetAtlasedAtlasedUvs(IfAlive<const Sprite> sprite);

}  // namespace morvaine::BwEngine
