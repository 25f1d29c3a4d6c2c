#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace morvaine {

/// What the atlas packer made of one folder of pictures: the file atlases/<folder>.txt. Each page
/// is there twice, as <name>.png and at half scale as <name>_half.png, with the same layout.
struct AtlasIndex {
  struct Entry {
    std::string name;
    SpriteLayout layout;
  };
  struct Page {
    std::string name;
    Vec2Int size;
    std::vector<Entry> sprites;
  };

  std::vector<Page> pages;

  /// Throws when the text is malformed.
  static AtlasIndex Parse(const std::string& text);
  std::string ToText() const;
  static std::string PageFile(const std::string& page, bool half);
};

}  // namespace morvaine
