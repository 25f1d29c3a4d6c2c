#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/text/markup.h"

namespace morvaine {

/// Text broken into lines. Measures are in ems, so one layout serves every font size.
struct TextLayout {
  /// An inline sprite fills a square of this side, centred on its line.
  static constexpr float kSpriteSize = 1.1f;
  static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

  /// The characters [begin, end) of the text, without the blanks at which the line was broken.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  std::vector<Line> lines;
  std::vector<float> offsets;  ///< For each character, its distance from the start of its line.
  Vec2 size{0};
  bool splitsWord = false;  ///< A word was wider than a whole line.
};

/// Kerns the text and breaks it at newlines and, to stay within `maxWidth`, after blanks and
/// hyphens, or inside a word that has no line wide enough.
TextLayout LayOutText(std::span<const StyledCharacter> text, float maxWidth);

}  // namespace morvaine
