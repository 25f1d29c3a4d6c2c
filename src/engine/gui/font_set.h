#pragma once

#include <imgui.h>

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "engine/gui/item.h"

namespace morvaine::Gui {

/// The GUI's fonts, baked into one atlas at exactly the sizes in use, so that text is sharp at any
/// scale. Private to the presenter.
class FontSet {
 public:
  struct Font {
    ImFont* face;
    float size;  ///< The height of a line in screen pixels.
  };

  /// Throws when a font file is missing.
  FontSet();

  /// Notes that a size is needed. Until the next `Bake`, another one is scaled to stand in for it.
  void Request(const Style& style, float scale);
  Font Get(const Style& style, float scale) const;

  /// Rebuilds the atlas if a size is missing. Not allowed during a frame of the toolkit.
  void Bake(ImFontAtlas& atlas);

 private:
  struct Key {
    int size;
    bool bold;

    auto operator<=>(const Key&) const = default;
  };
  static Key KeyOf(const Style& style, float scale);

  std::string regularFile_;
  std::string boldFile_;
  std::map<Key, ImFont*> faces_;  ///< Null until baked.
  ImFont* standIn_ = nullptr;
  std::shared_ptr<Texture> texture_;
  bool stale_ = true;
};

}  // namespace morvaine::Gui
