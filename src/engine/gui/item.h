#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace morvaine {
class Texture;
}

/// The plain data that crosses the seam of the immediate-mode GUI: items go from the code that
/// describes a window to the presenter, and actions come back. Lengths are in GUI pixels, which a
/// window's scale turns into screen pixels.
namespace morvaine::Gui {

enum class Alignment : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
MORVAINE_ENUM_NAMES(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                    MiddleRight, LowerLeft, LowerCenter, LowerRight);

/// A distance from each side of a rectangle.
struct Offsets {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool operator==(const Offsets&) const = default;
};

/// How an item's text and frame look.
struct Style {
  /// The skin's own looks, which other styles start from.
  static constexpr Style Label() {
    return {.margin = {2, 2, 2, 2}, .padding = {1, 1, 2, 2}, .wordWrap = true};
  }
  static constexpr Style Button() {
    return {.margin = {2, 2, 2, 2},
            .padding = {7, 7, 4, 4},
            .alignment = Alignment::MiddleCenter,
            .wordWrap = true,
            .framed = true};
  }

  Offsets margin{};   ///< Room around the item.
  Offsets padding{};  ///< Room between the item's edge and its text.
  int fontSize = 12;
  int fixedHeight = 0;  ///< 0: as high as the content.
  Color textColor{0.91f, 0.93f, 0.95f, 1};
  Alignment alignment = Alignment::MiddleLeft;
  bool bold = false;
  bool italic = false;
  bool wordWrap = false;  ///< Without it, a text that lacks room ends in an ellipsis.
  bool framed = false;    ///< Drawn on a plate.
};

/// A part of a texture. Without a texture there is nothing to draw.
struct Image {
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  Rect area{0, 0, 1, 1};  ///< What `uv` covers of the whole picture, y up; the rest is clear.
  float aspect = 1;       ///< Width over height of the whole picture.
};

enum class ItemKind : uint8_t {
  Label,
  Button,
  Checkbox,
  TextField,
  TextArea,
  Slider,
  Space,
  Separator,
};
inline constexpr int kItemKindCount = static_cast<int>(ItemKind::Separator) + 1;

/// "The third button of the window". Texts change from frame to frame, so they are no part of it.
struct ItemId {
  ItemKind kind = ItemKind::Label;
  int ordinal = 0;

  bool operator==(const ItemId&) const = default;
};

struct Item {
  ItemKind kind = ItemKind::Label;
  std::string text{};  ///< A field's content. With an image, the image's name, which is not drawn.
  std::string tooltip{};
  Image image{};
  Style style = Style::Label();
  float width = 0;   ///< The width to grow to where the line has room; 0: as wide as the content.
  float height = 0;  ///< Of an image or a text area.
  float value = 0;   ///< A slider's position; 1 for a ticked check box.
  float min = 0;
  float max = 1;

  // Filled in when the item is recorded.
  int ordinal = 0;
  int line = 0;
  bool inFooter = false;
  std::string name{};  ///< For moving the keyboard focus here.
  Color tint{1, 1, 1, 1};
  Color background{1, 1, 1, 1};

  ItemId Id() const { return {kind, ordinal}; }
};

/// Something the user did to one item.
struct Action {
  enum class Type : uint8_t {
    Click,   ///< A button or a check box.
    Edit,    ///< A field's text became `text`.
    Submit,  ///< Enter was pressed in a field after typing; `text` is what the field holds.
    Slide,   ///< A slider moved to `value`.
  };

  ItemId target;
  Type type = Type::Click;
  std::string text{};
  float value = 0;
};

}  // namespace morvaine::Gui
