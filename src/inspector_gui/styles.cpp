#include "inspector_gui/styles.h"

#include <fmt/core.h>

#include <utility>

#include "inspector_gui/choice.h"
#include "inspector_gui/compound_editors.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/nested_inspection.h"
#include "inspector_gui/sections.h"

namespace morvaine {

Gui::Style& KrinGuiStyle::Current() {
  const bool inList = KRIN_Styles::InList;
  auto& variant = krin::PaintingGameViewUI() ? (inList ? tintwrightInList : tintwright)
                                             : (inList ? editorGuiInList : editorGui);
  if (!variant) variant = generator();
  return *variant;
}

bool KrinGuiStyle::Inspect() {
  Gui::Style& style = Current();
  krin::editEnum({"Allignment", 90}, style.alignment).nl();
  krin::edit({"Font Size", 90}, style.fontSize).nl();
  if (krin::foldout("Padding", _inspectedProperty, 0).nl()) krin::edit(style.padding, -15, 15).nl();
  if (krin::foldout("Margins", _inspectedProperty, 1).nl()) krin::edit(style.margin, -15, 15).nl();
  return false;
}

namespace KRIN_Styles {
namespace {

using Gui::Style;

bool InGameView() { return krin::PaintingGameViewUI(); }

/// The in-game window is dark and an editor light, so each text has two colours.
Color Ink(uint32_t inGame, uint32_t inEditor) {
  return Color::Hex(InGameView() ? inGame : inEditor);
}

Style ToGrayBg(Style style) {
  if (InList && !InGameView()) style.framed = true;
  return style;
}

Style WithoutPadding(Style style) {
  style.padding = {};
  return style;
}

Style SectionHeader() {
  if (InGameView()) return {.margin = {9, 0, 3, 3}, .padding = {0, 0, 4, 7}};
  return {.margin = {9, 0, 0, 0}, .padding = {10, 10, 10, 0}};
}

constinit KrinGuiStyle _scalableBlueText([] {
  Style style = Style::Label();
  style.wordWrap = false;
  style.bold = true;
  style.fontSize = 14;
  style.textColor = Ink(0x7878FF, 0x2828FF);
  return style;
});

}  // namespace

constinit KrinGuiStyle ImageButton([] {
  Style style = WithoutPadding(Style::Button());
  style.margin = {1, 1, 1, 1};
  return style;
});

constinit KrinGuiStyle ClickableText([] {
  Style style = Style::Label();
  style.wordWrap = false;
  style.bold = true;
  style.textColor = Ink(0xDCDCFF, 0x282828);
  return style;
});

// The negative margins bring the large toggle icons to the pitch of other rows.
constinit KrinGuiStyle ToggleButton([] {
  Style style = Style::Button();
  style.margin = {-2, -4, -2, -2};
  style.padding = {4, 4, 4, 4};
  return style;
});

constinit KrinGuiStyle ToggleLabel_Off([] {
  Style style = Style::Label();
  style.textColor = Ink(0xFFFFFF, 0x282828);
  return style;
});

constinit KrinGuiStyle ToggleLabel_On([] { return Style::Label(); });

constinit KrinGuiStyle ListLabel([] {
  Style style = Style::Label();
  style.margin = {9, 1, 6, 1};
  style.alignment = Gui::Alignment::MiddleCenter;
  style.bold = true;
  style.textColor = Ink(0xFFFFFF, 0x2B1E0B);
  return style;
});

constinit KrinGuiStyle EnterLabel([] {
  Style style = SectionHeader();
  style.fontSize = InGameView() ? 14 : 12;
  style.bold = true;
  style.textColor = Ink(0xFFFFDC, 0x2B1E4D);
  return style;
});

constinit KrinGuiStyle ExitLabel([] {
  Style style = SectionHeader();
  style.fontSize = 13;
  style.italic = true;
  style.textColor = Ink(0xA0A0A0, 0x4D4D4D);
  return style;
});

constinit KrinGuiStyle FoldedOutLabel([] {
  return Style{.margin = {40, 10, 10, 10}, .textColor = Ink(0xC8DCDC, 0x2B4D21), .bold = true};
});

constinit KrinGuiStyle ClippingText([] {
  Style style = Style::Label();
  style.wordWrap = false;
  return ToGrayBg(style);
});

constinit KrinGuiStyle OverflowText([] { return Style::Label(); });

constinit KrinGuiStyle HintText([] {
  Style style = Style::Label();
  style.fontSize = 10;
  style.italic = true;
  style.textColor = Ink(0xC0C064, 0x40400B);
  return style;
});

constinit KrinGuiStyle WarningText([] {
  Style style = Style::Label();
  style.fontSize = 13;
  style.bold = true;
  style.italic = true;
  style.textColor = Ink(0xFF1414, 0xFF4040);
  return style;
});

constinit KrinGuiStyle HorizontalLine([] {
  return Style{.margin = {0, 0, 4, 4}, .fixedHeight = 1};
});

KrinGuiStyle& ScalableBlueText(int fontSize) {
  _scalableBlueText.Current().fontSize = fontSize;
  return _scalableBlueText;
}

bool Inspect() {
  static int _inspectedFont = -1;
  const std::pair<const char*, KrinGuiStyle*> samples[] = {
      {"Clipping Text", &ClippingText}, {"Overfloaw text", &OverflowText},
      {"Text Button", &ClickableText},  {"Enter Label", &EnterLabel},
      {"Exit Label", &ExitLabel},       {"Hint Text", &HintText},
      {"Warning Text", &WarningText},
  };
  int _iteratiedFont = 0;
  for (const auto& [name, style] : samples) {
    if (!krin::enter(name, _inspectedFont, _iteratiedFont++).nl()) continue;
    krin::nl(fmt::format("Example text in {} style ", name), *style);
    krin::Nested_Inspect(style);
  }
  return false;
}

}  // namespace KRIN_Styles
}  // namespace morvaine
