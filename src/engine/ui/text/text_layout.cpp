/*
 * Breaks styled text into lines and records how far each character stands from the start of its
 * line. `LayOutText` calls `AddLine` until the text is used up, each call starting where the
 * previous one stopped, and then measures the box from the finished lines. Empty text gives no
 * lines and a height of 0.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace morvaine {
namespace {

/// Keeps text that was measured for a width from wrapping at that width through rounding.
constexpr float kWidthTolerance = 1e-3f;

bool Is(const StyledCharacter& c, char32_t code) { return !c.IsSprite() && c.code == code; }
bool IsBlank(const StyledCharacter& c) { return Is(c, ' ') || Is(c, '\t') || Is(c, '\r'); }

float AdvanceOf(const StyledCharacter& c) {
  if (c.IsSprite()) return TextLayout::kSpriteSize;
  return Font::Get(c.bold).Advance(IsBlank(c) ? U' ' : c.code);
}

float KerningOf(const StyledCharacter& left, const StyledCharacter& right) {
  if (left.IsSprite() || right.IsSprite() || left.bold != right.bold) return 0;
  return Font::Get(left.bold).Kerning(left.code, right.code);
}

/// A minus sign stays with its number.
bool EndsWithHyphen(std::span<const StyledCharacter> text, std::size_t begin, std::size_t end) {
  return end >= begin + 2 && Is(text[end - 1], '-') && !IsBlank(text[end - 2]);
}

/// Adds the line that starts at `begin` and returns where the next one starts.
std::size_t AddLine(std::span<const StyledCharacter> text, std::size_t begin, float maxWidth,
                    TextLayout& layout) {
  // `line` ends after the last non-blank so far, so blanks at a break add no width. `upToWord` is
  // `line` as it stood before the current word. With 1 em per character, no kerning and a
  // `maxWidth` of 3, "ab cd" overflows at c with a pen of 4, stores {0, 2, 2} and returns 3.
  TextLayout::Line line{begin, begin, 0};
  TextLayout::Line upToWord = line;
  std::size_t wordStart = begin;
  float pen = 0;
  std::size_t i = begin;
  for (; i < text.size() && !Is(text[i], '\n'); ++i) {
    if (i > begin) pen += KerningOf(text[i - 1], text[i]);
    layout.offsets[i] = pen;
    pen += AdvanceOf(text[i]);
    if (IsBlank(text[i])) continue;

    const bool lineHasText = line.end > begin;
    if (lineHasText && (IsBlank(text[i - 1]) || EndsWithHyphen(text, begin, i))) {
      upToWord = line;
      wordStart = i;
    }
    if (lineHasText && pen > maxWidth + kWidthTolerance) {
      // With no earlier break, the line ends before this character. It already holds at least one,
      // so the next call always starts further on.
      const bool splitsWord = wordStart == begin;
      layout.splitsWord |= splitsWord;
      layout.lines.push_back(splitsWord ? line : upToWord);
      return splitsWord ? i : wordStart;
    }
    line = {begin, i + 1, pen};
  }
  layout.lines.push_back(line);
  // Steps over the newline; "a\n" therefore gives one line, not two.
  return i + 1;
}

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, float maxWidth) {
  TextLayout layout;
  layout.offsets.resize(text.size());
  for (std::size_t next = 0; next < text.size();) next = AddLine(text, next, maxWidth, layout);
  for (const auto& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
  layout.size.y = static_cast<float>(layout.lines.size()) * Font::kLineHeight;
  return layout;
}

}  // namespace morvaine
