#pragma once

#include <imgui.h>

#include <bit>
#include <cmath>
#include <span>

#include "engine/gui/font_set.h"
#include "engine/gui/item.h"
#include "engine/gui/row_layout.h"

namespace morvaine::Gui {

/// How large items are and what they look like, at one scale. It knows nothing of input. All
/// rectangles are in screen pixels, y down. Private to the presenter.
class Skin {
 public:
  enum class Touch { None, Hovered, Pressed };

  static constexpr Color kWindow = Color::Hex(0x1B2633, 0.97f);
  static constexpr Color kTitleBar = Color::Hex(0x2C4259);
  static constexpr Color kOutline = Color::Hex(0x4C6177);
  static constexpr Color kAccent = Color::Hex(0x5CC8E8);

  Skin(const FontSet& fonts, float scale) : fonts_(fonts), scale_(scale) {}

  /// From GUI pixels to whole screen pixels.
  float Px(float length) const { return std::rint(length * scale_); }

  /// Gives each item its rectangle, from (0, 0) down, and returns the height of them all.
  float Arrange(std::span<const Item> items, float width, std::span<Rect> rects) const;

  /// Draws an item, except for its image and for the text of a field.
  void Draw(ImDrawList& list, const Item& item, const Rect& rect, Touch touch) const;
  void DrawImage(ImDrawList& list, const Item& item, const Rect& rect) const;

  /// The part of a slider along which the middle of its knob travels.
  Rect SliderTrack(const Rect& rect) const;

  ImVec2 FieldPadding() const { return {Px(5), Px(4)}; }
  FontSet::Font FontOf(const Item& item) const { return fonts_.Get(item.style, scale_); }

 private:
  Slot SlotOf(const Item& item, float rowWidth) const;
  float HeightOf(const Item& item, float width, bool fitsOneLine) const;
  Vec2 TextSize(const Item& item, float wrapWidth) const;
  float TextIndent(const Item& item) const;
  Rect Inset(const Rect& rect, const Offsets& by) const;

  void DrawPlate(ImDrawList& list, const Item& item, const Rect& rect, Color base,
                 Touch touch) const;
  void DrawText(ImDrawList& list, const Item& item, const Rect& rect) const;
  void DrawCheckbox(ImDrawList& list, const Item& item, const Rect& rect, Touch touch) const;
  void DrawSlider(ImDrawList& list, const Item& item, const Rect& rect, Touch touch) const;

  const FontSet& fonts_;
  float scale_;
};

inline ImVec2 ToImGui(Vec2 v) { return {v.x, v.y}; }
inline ImU32 ToImGui(Color c) { return std::bit_cast<ImU32>(ToColor32(c)); }

}  // namespace morvaine::Gui
