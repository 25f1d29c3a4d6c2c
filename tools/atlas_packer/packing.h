#pragma once

#include <span>
#include <vector>

#include "picture.h"

namespace morvaine::atlas_packer {

/// Pictures that share one texture.
struct Page {
  Vec2Int size;
  std::vector<const Picture*> pictures;

  /// Draws the pictures, each with its edge repeated outward so that filtering meets no neighbour.
  Bitmap Paint() const;
};

/// Sets each picture's `textureRect`. Neighbours in the list that share a folder are drawn
/// together, so they share a page where one can hold them.
std::vector<Page> Pack(std::span<Picture> pictures);

}  // namespace morvaine::atlas_packer
