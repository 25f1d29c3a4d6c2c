#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace morvaine::atlas_packer {

/// A rendered picture, cut down to what is visible.
struct Picture {
  std::string name;
  Bitmap image;
  /// All but `textureRect`, which packing decides.
  SpriteLayout layout;

  /// The nine-slice borders come from the SVG, the pixels from its rendering.
  static Picture Load(std::string name, const std::filesystem::path& svg,
                      const std::filesystem::path& png);
};

}  // namespace morvaine::atlas_packer
