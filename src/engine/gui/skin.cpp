/*
 * Works out a rectangle for each item and paints items into a Dear ImGui draw list. `Arrange`
 * turns items into slots, lets `PlaceRow` share out the width, and only then takes heights, since
 * the height of a wrapped text depends on the width it got. Drawing measures text again through
 * the same `TextSize`, so padding, indent and font have to count alike in sizing and in drawing.
 * Nothing is kept between calls but the fonts and the scale.
 */
#include "engine/gui/skin.h"

#include <algorithm>
#include <cfloat>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"

namespace morvaine::Gui {
namespace {

// `Tinted` takes the blue channel of a base colour as its brightness, so changing the blue here
// also changes how bright a tinted plate gets.
constexpr Color kPlate = Color::Hex(0x35485C);
constexpr Color kWell = Color::Hex(0x0B1118);  // Behind the text of a field.

// Lengths are in GUI pixels and go through `Px` before use; the slant is a ratio, sideways shift
// per unit of height.
constexpr float kRounding = 4;
constexpr float kControlHeight = 22;
constexpr float kCheckboxSide = 18;
constexpr float kKnobRadius = 7;
constexpr float kNarrowestField = 40;
constexpr float kUsualField = 60;
constexpr float kUsualSlider = 90;
constexpr float kItalicSlant = 0.2f;

/// The share of a row that a long text keeps before it moves to the next row.
constexpr float kLabelShare = 0.45f;
constexpr float kButtonShare = 0.6f;

bool IsText(const Item& item) {
  return (item.kind == ItemKind::Label || item.kind == ItemKind::Button) && !item.image.texture;
}

/// Multiplying would not show a pale tint on so dark a plate; it moves toward the tint instead.
Color Tinted(Color base, Color tint) {
  // White gives strength 0 and leaves the base alone; once the lowest channel is 0.5 or less the
  // strength is 1 and the base is fully replaced.
  const float strength = Clamp01(2 * (1 - std::min({tint.r, tint.g, tint.b})));
  // The tint is dimmed to suit the base: `kPlate` has blue 0.36, and 0.36 * 1.9 exceeds the cap,
  // so 0.6 is used; `kWell` has 0.09 and gets about 0.18, which keeps a tinted field dark.
  Color color = Lerp(base, tint * std::min(base.b * 1.9f, 0.6f), strength);
  color.a = Clamp01(tint.a);
  return color;
}

}  // namespace

// `rects` needs room for as many entries as `items`. Items with the same `line` must be adjacent,
// since a line ends at the first item with another number.
float Skin::Arrange(std::span<const Item> items, float width, std::span<Rect> rects) const {
  std::vector<Slot> slots;
  slots.reserve(items.size());
  for (const Item& item : items) slots.push_back(SlotOf(item, width));

  float y = 0;
  for (size_t first = 0, lineEnd = 0; first < items.size();) {
    while (lineEnd < items.size() && items[lineEnd].line == items[first].line) ++lineEnd;
    // A line too wide for one row is taken up again at `end` with `lineEnd` unchanged. The span is
    // not empty here, so `PlaceRow` returns at least 1 and the loop moves on.
    const size_t end = first + PlaceRow(std::span(slots).subspan(first, lineEnd - first), width);

    float rowHeight = 0;
    for (size_t i = first; i < end; ++i) {
      const Offsets& margin = items[i].style.margin;
      Rect& rect = rects[i] = Inset({slots[i].x, 0, slots[i].width, 0}, margin);
      // The slot's width and its natural width both include the margins, so they compare directly;
      // the height itself is measured for the width without them.
      rect.height = HeightOf(items[i], rect.width, slots[i].width >= slots[i].natural);
      rowHeight = std::max(rowHeight, rect.height + Px(margin.top) + Px(margin.bottom));
    }
    // Centring needs the final row height, hence a second pass. In a row 22 high, an item 17 high
    // with its margins moves down by floor(2.5) = 2, and the flooring avoids half pixels.
    for (size_t i = first; i < end; ++i) {
      const Offsets& margin = items[i].style.margin;
      const float outerHeight = rects[i].height + Px(margin.top) + Px(margin.bottom);
      rects[i].y += y + std::floor((rowHeight - outerHeight) / 2);
    }
    y += rowHeight;
    first = end;
  }
  return y;
}

Slot Skin::SlotOf(const Item& item, float rowWidth) const {
  const Style& style = item.style;
  const float wish = Px(item.width);
  Slot slot;
  if (item.image.texture) {
    // A wide image may shrink to twice its height before it moves to the next row: at scale 1, one
    // of 300 by 50 can go down to 100.
    slot = {.min = std::min(wish, 2 * Px(item.height)), .natural = wish, .max = wish};
  } else if (IsText(item) || item.kind == ItemKind::Checkbox) {
    // Rounded up, so that a slot of natural width is not a fraction too narrow, which would make
    // `DrawText` shorten or wrap the text.
    const float natural = TextIndent(item) + std::ceil(TextSize(item, 0).x) +
                          Px(style.padding.left) + Px(style.padding.right);
    const bool isLabel = item.kind == ItemKind::Label;
    // A short text never shrinks, as its minimum is its natural width. A long one may: in a row of
    // 400, an unframed text of 300 can go down to 180, a framed one to 240.
    slot = {.min = std::min(natural, rowWidth * (style.framed ? kButtonShare : kLabelShare)),
            .natural = natural,
            .max = wish,
            .isColumn = true,
            .keepWithNext = isLabel};
  } else if (item.kind == ItemKind::TextField) {
    const float content = TextSize(item, 0).x + 2 * FieldPadding().x;
    // At scale 1 the natural width follows the content between 60 and 120, so an empty field stays
    // usable and a long value does not crowd out its neighbours. A smaller wished width overrides
    // both ends.
    slot = {.min = std::min(Px(kNarrowestField), wish),
            .natural = std::min(Clamp(content, Px(kUsualField), Px(2 * kUsualField)), wish),
            .max = wish};
  } else if (item.kind == ItemKind::Slider) {
    slot = {.min = Px(kUsualField), .natural = Px(kUsualSlider), .max = wish};
  } else if (item.kind == ItemKind::Space) {
    // Returns early, so margins do not count: a space can shrink to nothing.
    return {.max = wish};
  } else {
    slot = {.min = rowWidth / 2, .natural = rowWidth, .max = rowWidth};
  }
  const float margins = Px(style.margin.left) + Px(style.margin.right);
  slot.min += margins;
  slot.natural += margins;
  slot.max += margins;
  return slot;
}

float Skin::HeightOf(const Item& item, float width, bool fitsOneLine) const {
  const Style& style = item.style;
  if (style.fixedHeight > 0) return Px(style.fixedHeight);
  if (item.image.texture || item.kind == ItemKind::TextArea) return Px(item.height);
  if (item.kind == ItemKind::Space) return 0;
  if (item.kind == ItemKind::TextField) return FontOf(item).size + 2 * FieldPadding().y;
  if (item.kind == ItemKind::Slider) return Px(kControlHeight);

  float height = FontOf(item).size;
  if (style.wordWrap && !fitsOneLine) {
    // The indent can use up the room that is left, and Dear ImGui takes a wrap width of 0 as no
    // wrapping, hence the floor of 1.
    const float room = Inset({0, 0, width, 0}, style.padding).width - TextIndent(item);
    height = TextSize(item, std::max(room, 1.0f)).y;
  } else if (item.text.find('\n') != std::string::npos) {
    height = TextSize(item, 0).y;
  }
  height += Px(style.padding.top) + Px(style.padding.bottom);
  // A checkbox keeps room for its box even with small text, and other items never get a height of
  // 0.
  return std::max(height, item.kind == ItemKind::Checkbox ? Px(kControlHeight) : 1);
}

Vec2 Skin::TextSize(const Item& item, float wrapWidth) const {
  // A `wrapWidth` of 0 measures without wrapping, where line breaks in the text still count.
  const auto [face, size] = FontOf(item);
  const char* text = item.text.data();
  const ImVec2 measured =
      face->CalcTextSizeA(size, FLT_MAX, wrapWidth, text, text + item.text.size());
  return {measured.x, measured.y};
}

float Skin::TextIndent(const Item& item) const {
  if (item.kind != ItemKind::Checkbox) return 0;
  return Px(item.text.empty() ? kCheckboxSide : kCheckboxSide + 5);
}

Rect Skin::Inset(const Rect& rect, const Offsets& by) const {
  // The size stops at 1 when the offsets exceed the rectangle, so later divisions and fills get a
  // positive extent; the corner still moves by the full offset.
  return {rect.x + Px(by.left), rect.y + Px(by.top),
          std::max(rect.width - Px(by.left) - Px(by.right), 1.0f),
          std::max(rect.height - Px(by.top) - Px(by.bottom), 1.0f)};
}

Rect Skin::SliderTrack(const Rect& rect) const {
  const float radius = Px(kKnobRadius);
  // Shortened by a knob radius at each end, so that the knob stays within `rect` at both extremes.
  return {rect.x + radius, rect.Center().y - Px(2), std::max(rect.width - 2 * radius, 1.0f), Px(4)};
}

void Skin::Draw(ImDrawList& list, const Item& item, const Rect& rect, Touch touch) const {
  switch (item.kind) {
    case ItemKind::Label:
    case ItemKind::Button:
      // An unframed item passes a clear base, which skips the fill but still lets the hover and
      // press highlights show.
      DrawPlate(list, item, rect, item.style.framed ? kPlate : Color::Clear(), touch);
      if (IsText(item)) DrawText(list, item, Inset(rect, item.style.padding));
      break;
    case ItemKind::TextField:
    case ItemKind::TextArea:
      list.AddRectFilled(ToImGui(rect.Min()), ToImGui(rect.Max()),
                         ToImGui(Tinted(kWell, item.background) * item.tint));
      if (touch == Touch::None) break;
      list.AddRect(ToImGui(rect.Min()), ToImGui(rect.Max()),
                   ToImGui(touch == Touch::Pressed ? kAccent : kOutline));
      break;
    case ItemKind::Checkbox:
      DrawCheckbox(list, item, rect, touch);
      break;
    case ItemKind::Slider:
      DrawSlider(list, item, rect, touch);
      break;
    case ItemKind::Separator:
      list.AddRectFilled(ToImGui(rect.Min()), ToImGui(rect.Max()),
                         ToImGui(item.tint * Color(1, 1, 1, 0.5f)));
      break;
    case ItemKind::Space:
      break;
  }
}

void Skin::DrawImage(ImDrawList& list, const Item& item, const Rect& rect) const {
  const Image& image = item.image;
  const bool onPlate = item.style.framed && item.background.a > 0;
  const Rect room =
      Inset(Inset(rect, item.style.padding), onPlate ? Offsets{3, 3, 3, 3} : Offsets{1, 1, 1, 1});
  // Fits the image inside the room at its own aspect: for a room of 100 by 50, an aspect of 4
  // gives 100 by 25 and an aspect of 1 gives 50 by 50.
  const float height = std::min(room.height, room.width / image.aspect);
  const Vec2 size(height * image.aspect, height);
  const Vec2 corner = glm::round(room.Center() - size / 2.0f);
  // The picture's y points up and the screen's down.
  const Vec2 topLeft = corner + size * Vec2(image.area.x, 1 - image.area.Max().y);
  // `area` is the part of the full picture that the texture region covers, in shares of its size,
  // so trimmed borders stay blank. The v coordinates are swapped to turn the picture upright.
  list.AddImage(image.texture.get(), ToImGui(topLeft), ToImGui(topLeft + size * image.area.Size()),
                {image.uv.x, image.uv.Max().y}, {image.uv.Max().x, image.uv.y}, ToImGui(item.tint));
}

void Skin::DrawPlate(ImDrawList& list, const Item& item, const Rect& rect, Color base,
                     Touch touch) const {
  const auto fill = [&](Color color) {
    list.AddRectFilled(ToImGui(rect.Min()), ToImGui(rect.Max()), ToImGui(color), Px(kRounding));
  };
  // The base's alpha only decides whether to fill; the opacity comes from the background and the
  // tint. The highlight must follow, as it is blended on top.
  if (base.a > 0) fill(Tinted(base, item.background) * item.tint);
  if (touch == Touch::Hovered) fill({1, 1, 1, 0.12f});
  if (touch == Touch::Pressed) fill(kAccent * Color(1, 1, 1, 0.35f));
}

void Skin::DrawText(ImDrawList& list, const Item& item, const Rect& rect) const {
  const Style& style = item.style;
  const auto [face, size] = FontOf(item);
  std::string_view text = item.text;
  Vec2 extent = TextSize(item, 0);
  float wrapWidth = 0;
  std::string shortened;
  if (extent.x > rect.width && style.wordWrap) {
    wrapWidth = rect.width;
    extent = TextSize(item, wrapWidth);
  } else if (extent.x > rect.width) {
    const char* cut = nullptr;
    // One font size is set aside for the ellipsis, and `cut` receives the first character that no
    // longer fits.
    extent.x = size + face->CalcTextSizeA(size, rect.width - size, 0, text.data(),
                                          text.data() + text.size(), &cut)
                          .x;
    // `shortened` owns the characters that `text` now views, so it has to live until `AddText`.
    text = shortened = std::string(text.substr(0, cut - text.data())) + "\u2026";
  }

  const int alignment = static_cast<int>(style.alignment);
  // The nine alignments run row by row, so 4 gives (1, 1) / 2: half of the free space goes to the
  // left and half above.
  const Vec2 anchor = Vec2(alignment % 3, alignment / 3) / 2.0f;
  const Vec2 corner = glm::floor(rect.Min() + (rect.Size() - extent) * anchor);
  // Remembered so that the slant below moves only the vertices of this text.
  const int firstVertex = list.VtxBuffer.Size;
  list.AddText(face, size, ToImGui(corner), ToImGui(style.textColor * item.tint), text.data(),
               text.data() + text.size(), wrapWidth);
  if (!style.italic) return;

  // Each glyph is a quad, leant about the middle of its line.
  for (int quad = firstVertex; quad + 4 <= list.VtxBuffer.Size; quad += 4) {
    const std::span vertices(list.VtxBuffer.Data + quad, 4);
    const float line = std::floor(((vertices[0].pos.y + vertices[2].pos.y) / 2 - corner.y) / size);
    // Each line leans about its own middle, so lower lines do not drift sideways. At size 20, a
    // point 10 above the middle moves 2 to the right, one 10 below moves 2 to the left.
    const float middle = corner.y + (line + 0.5f) * size;
    for (ImDrawVert& vertex : vertices) vertex.pos.x += (middle - vertex.pos.y) * kItalicSlant;
  }
}

void Skin::DrawCheckbox(ImDrawList& list, const Item& item, const Rect& rect, Touch touch) const {
  const float side = Px(kCheckboxSide);
  const Rect box{rect.x, std::round(rect.Center().y - side / 2), side, side};
  DrawPlate(list, item, box, kPlate, touch);
  if (item.value != 0) {
    // The points are shares of the box's side, so the check mark scales with it.
    for (const Vec2& point : {Vec2(0.22f, 0.52f), Vec2(0.43f, 0.72f), Vec2(0.78f, 0.29f)}) {
      list.PathLineTo(ToImGui(box.Min() + point * side));
    }
    list.PathStroke(ToImGui(kAccent * item.tint), 0, 2.2f * scale_);
  }
  const Rect text = Inset(rect, item.style.padding);
  if (!item.text.empty()) {
    DrawText(list, item, Rect::FromMinMax(text.Min() + Vec2(TextIndent(item), 0), text.Max()));
  }
}

void Skin::DrawSlider(ImDrawList& list, const Item& item, const Rect& rect, Touch touch) const {
  const Rect track = SliderTrack(rect);
  const float share = (item.value - item.min) / (item.max - item.min);
  // With equal `min` and `max` the share may be NaN, which fails `share > 0` and puts the knob at
  // the start; values out of range stop at the ends.
  const float knobX = track.x + track.width * (share > 0 ? std::min(share, 1.0f) : 0);
  list.AddRectFilled(ToImGui(track.Min()), ToImGui(track.Max()), ToImGui(kOutline));
  list.AddRectFilled(ToImGui(track.Min()), {knobX, track.Max().y}, ToImGui(kAccent * item.tint));
  const Color knob = touch == Touch::None ? Color::Hex(0xC9D6E2) : Color::White();
  list.AddCircleFilled({knobX, track.Center().y}, Px(kKnobRadius), ToImGui(knob * item.tint));
}

}  // namespace morvaine::Gui
