#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace morvaine {

/// One character or inline sprite of a rich text, with the style that its tags give it.
struct StyledCharacter {
  char32_t code = 0;  ///< Meaningless for a sprite.
  int sprite = -1;    ///< Index into the inline sprite sheet, or -1 for a character.
  bool bold = false;
  std::optional<Color32> color{};  ///< None: the label's colour for text, white for a sprite.
  std::uint8_t alpha = 255;        ///< Multiplies the colour's own alpha.

  bool IsSprite() const { return sprite >= 0; }
};

/// Reads UTF-8 text with these tags; anything else between angle brackets stays as text.
///
///     <b>bold</b>
///     <color=#RRGGBB>nestable</color>     also #RRGGBBAA
///     <alpha=#AA>                         holds until the next alpha tag
///     <sprite index=3, color=#RRGGBBAA>   the colour is optional
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

}  // namespace morvaine
