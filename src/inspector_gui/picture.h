#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/gui/item.h"
#include "inspector_gui/icons.h"
#include "inspector_gui/state.h"

namespace morvaine::krin {

/// The image of a widget: an `icon`, a texture or a sprite, any of which may be missing.
class Picture {
 public:
  // Implicit, so that each of the three is a picture.
  Picture(icon id);
  Picture(const std::shared_ptr<Sprite>& sprite);
  Picture(const std::shared_ptr<Texture>& texture);
  template <std::derived_from<Texture> T>
  Picture(const std::shared_ptr<T>& texture) : Picture(std::shared_ptr<Texture>(texture)) {}

  /// Has no texture if the picture is missing.
  const Gui::Image& Image() const { return image_; }

  /// An icon's text, which stands in for a missing file; else the name of the texture or sprite.
  const std::string& Name() const { return name_; }

  bool IsIcon() const { return isIcon_; }
  /// Made from a living texture, rather than an icon or a sprite.
  bool IsTexture() const { return isTexture_; }

  /// Neither an icon nor a living texture or sprite.
  bool IsMissing() const { return !isIcon_ && !image_.texture; }

 private:
  Gui::Image image_;
  std::string name_;
  bool isIcon_ = false;
  bool isTexture_ = false;
};

/// The size of a picture in pixels: one side, or {width, height}.
struct Size {
  Size(int side = defaultButtonSize) : width(side), height(side) {}
  Size(int width, int height) : width(width), height(height) {}

  int width;
  int height;
};

/// Tint a picture inside an argument list. Undone by `RestoreGUIcolor` and `SetPreviousBgColor`.
inline icon GUIColor(icon id, Color color) {
  SetGUIColor(color);
  return id;
}
inline icon BgColor(icon id, Color color) {
  SetBgColor(color);
  return id;
}

}  // namespace morvaine::krin
