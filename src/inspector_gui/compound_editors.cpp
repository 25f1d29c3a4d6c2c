/*
 * Composes the editors for vectors, rotations, rectangles, offsets and colours from the editors of
 * single numbers. The overloads with a label place it and mostly pass on to the unlabelled ones,
 * and those with bounds end in sliders. Types with a friendlier form, such as a rotation or a
 * `Color32`, go through `EditAs`, which edits a converted copy. Most multi-part editors chain
 * their parts with `||`, so one pass reports at most one changed part; the `Vec4` editors use `|=`
 * and draw all four fields.
 */
#include "inspector_gui/compound_editors.h"

#include <fmt/core.h>

#include <iterator>

#include "inspector_gui/editors.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/sections.h"
#include "utilities/my_int_vec2.h"

// `||` stops at the component that changed. That pass is a replay, whose items nobody sees.
namespace morvaine::krin {
namespace {

// The position in this table is the channel number that `edit_ColorChannel` takes, so the order
// must stay red, green, blue, alpha.
constexpr float Color::*kChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};

bool IsChannel(int channel) { return channel >= 0 && channel < std::ssize(kChannels); }

Result SliderRow(const char* axis, float& value, float min, float max, int labelWidth = 10) {
  return edit({axis, labelWidth}, value, min, max).nl();
}

/// `editSide` gets the label and the value of each side.
Result EditSides(Gui::Offsets& offsets, const auto& editSide) {
  // The shared label width keeps the four controls aligned. The callback decides between plain
  // fields and sliders.
  return editSide({"Left", 70}, offsets.left).nl() || editSide({"Right", 70}, offsets.right).nl() ||
         editSide({"Top", 70}, offsets.top).nl() || editSide({"Bottom", 70}, offsets.bottom).nl();
}

/// Edits a copy in another form, and converts it back only on a change.
template <class T, class Form>
Result EditAs(T& value, Form form, const auto& convertBack, const auto&... label) {
  // `form` is taken by value, so an edit reaches `value` only through `convertBack`. Without the
  // early return every pass would send the value through both conversions, and a rotation could
  // drift by rounding while nobody touches it. `label` is either empty or one caption.
  if (!edit(label..., form)) return false;
  value = convertBack(form);
  return true;
}

// The tint lasts until the function returns, so it covers the header and also the sliders. A
// closed foldout draws no channel and reports no change.
Result ColorFoldout(Color& color, std::string_view tip) {
  const BgColorScope background(color);
  if (!foldout({"Color", tip})) return false;
  nl();
  return edit_ColorChannel(icon::Red, color, 0).nl() ||
         edit_ColorChannel(icon::Green, color, 1).nl() ||
         edit_ColorChannel(icon::Blue, color, 2).nl() ||
         edit_ColorChannel(icon::Alpha, color, 3).nl();
}

}  // namespace

// Neither call ends the line, so both fields stay side by side.
Result edit(Vec2& value) { return edit(value.x) || edit(value.y); }

Result edit(const Caption& label, Vec2& value) {
  write(label);
  return edit(value);
}

Result edit(Vec2& value, float min, float max) {
  return SliderRow("X", value.x, min, max) || SliderRow("Y", value.y, min, max);
}

Result edit(const Caption& label, Vec2& value, float min, float max) {
  // The heading shows the values from before this pass's sliders run: (0.5, 1) under the label
  // "Size" reads "Size [X: 0.50 Y: 1.00]". Only the text and the tip of the label are carried
  // over, not its width.
  nl({fmt::format("{} [X: {:.2f} Y: {:.2f}]", label.text, value.x, value.y), label.tip});
  return edit(value, min, max);
}

Result edit01(Vec2& value) { return edit(value, 0, 1); }

Result edit01(const Caption& label, Vec2& value) {
  nl(label);
  return edit01(value);
}

Result edit_Range(const Caption& label, Vec2& range) { return edit_Range(label, range.x, range.y); }

Result edit(Vec3& value) {
  return edit({"X", 15}, value.x) || edit({"Y", 15}, value.y) || edit({"Z", 15}, value.z);
}

Result edit(const Caption& label, Vec3& value) {
  write(label);
  // A negative width marks a caption that has none.
  if (label.width < 0) nl();
  return edit(value);
}

Result edit(Vec3& value, float min, float max) {
  return SliderRow("X", value.x, min, max) || SliderRow("Y", value.y, min, max) ||
         SliderRow("Z", value.z, min, max);
}

Result edit(Vec4& value) {
  // `|=` evaluates its right side even after a change, so all four fields are drawn on each pass.
  bool changed = edit("X", value.x);
  changed |= edit("Y", value.y);
  changed |= edit("Z", value.z);
  changed |= edit("W", value.w);
  return changed;
}

Result edit(const Caption& label, Vec4& value) {
  write(label);
  bool changed = false;
  for (int i = 0; i < 4; ++i) changed |= edit(value[i]);
  return changed;
}

// The angles are derived from the quaternion anew on each pass. Many sets of angles describe one
// rotation, so after an edit the fields may show an equivalent set instead of the typed one.
Result edit(Quat& rotation) { return EditAs(rotation, ToEuler(rotation), FromEuler); }

Result edit(const Caption& label, Quat& rotation) {
  return EditAs(rotation, ToEuler(rotation), FromEuler, label);
}

Result edit(const Caption& label, Rect& rect) {
  // The four fields are min x, min y, max x and max y: a rectangle from (1, 2) to (4, 6) shows 1,
  // 2, 4, 6.
  const auto fromCorners = [](Vec4 v) { return Rect::FromMinMax({v.x, v.y}, {v.z, v.w}); };
  return EditAs(rect, Vec4(rect.Min(), rect.Max()), fromCorners, label);
}

Result edit01(Rect& rect) {
  Vec2 center = rect.Center();
  Vec2 size = rect.Size();
  const auto row = [](const char* axis, float& value) { return SliderRow(axis, value, 0, 1, 30); };
  if (!(row("X", center.x) || row("Y", center.y) || row("W", size.x) || row("H", size.y))) {
    return false;
  }
  // Rebuilding from the centre makes a resize grow both sides equally: centre (0.5, 0.5) and size
  // (0.4, 0.2) give the corners (0.3, 0.4) and (0.7, 0.6). The limits hold for centre and size,
  // not for the corners: centre 0 with size 1 spans -0.5 to 0.5.
  rect = Rect::FromMinMax(center - size / 2.0f, center + size / 2.0f);
  return true;
}

Result edit01(const Caption& label, Rect& rect) {
  nl(label);
  return edit01(rect);
}

Result edit(Gui::Offsets& offsets) {
  return EditSides(offsets, [](const Caption& side, int& value) { return edit(side, value); });
}

Result edit(const Caption& label, Gui::Offsets& offsets) {
  nl(label);
  return edit(offsets);
}

Result edit(Gui::Offsets& offsets, int min, int max) {
  return EditSides(offsets,
                   [=](const Caption& side, int& value) { return edit(side, value, min, max); });
}

Result edit(const Caption& label, Gui::Offsets& offsets, int min, int max) {
  nl(label);
  return edit(offsets, min, max);
}

Result edit(MyIntVec2& value) { return edit(value.x) || edit(value.y); }

Result edit(const Caption& label, MyIntVec2& value) {
  nl(label);
  return edit(value);
}

Result edit(MyIntVec2& value, int min, int max) { return edit(value, min, MyIntVec2(max)); }

Result edit(const Caption& label, MyIntVec2& value, int min, int max) {
  return edit(label, value, min, MyIntVec2(max));
}

// The lower bound is shared and the upper one is per axis: with 0 and (10, 20), x slides from 0 to
// 10 and y from 0 to 20.
Result edit(MyIntVec2& value, int min, MyIntVec2 max) {
  return edit(value.x, min, max.x) || edit(value.y, min, max.y);
}

Result edit(const Caption& label, MyIntVec2& value, int min, MyIntVec2 max) {
  nl(label);
  return edit(value, min, max);
}

Result edit(Color& color) { return ColorFoldout(color, {}); }

Result edit(const Caption& label, Color& color) {
  // Outside the game view, a label with both a tip and a width is followed directly by the
  // colour's own foldout. With any other label that foldout sits inside a second one, which must
  // be open first.
  const bool hasTipAndWidth = !label.tip.empty() && label.width >= 0;
  if (PaintingGameViewUI()) return !hasTipAndWidth && ColorFoldout(color, label.text);
  write(label);
  return (hasTipAndWidth || foldout(label.text)) && edit(color);
}

Result edit(Color32& color) { return EditAs(color, FromColor32(color), ToColor32); }

Result edit(const Caption& label, Color32& color) {
  return EditAs(color, FromColor32(color), ToColor32, label);
}

Result edit_ColorChannel(icon id, Color& color, int channel) {
  // The check must come before the table lookup. The member pointer yields a reference into
  // `color`, so the slider writes straight to the channel.
  if (IsChannel(channel)) return edit(id, color.*kChannels[channel], 0, 1);
  writeWarning(fmt::format("Color has no channel {} ", channel));
  return false;
}

Result edit_ColorChannel(const Caption& label, Color& color, int channel) {
  if (IsChannel(channel)) return edit(label, color.*kChannels[channel], 0, 1);
  writeWarning(fmt::format("{} color does not have {}'th channel", label.text, channel));
  return false;
}

// The result of `edit` is dropped here and in the three functions below, so only the returned
// value tells whether something changed.
int lambda_int(int value) {
  edit(value);
  return value;
}

std::string lambda_string(std::string value) {
  edit(value);
  return value;
}

Color lambda_Color(Color value) {
  edit(value);
  return value;
}

Color32 lambda_Color(Color32 value) {
  edit(value);
  return value;
}

}  // namespace morvaine::krin
