/*
 * Turns tagged text into a flat list of styled characters in one pass. Parse offers each bracketed
 * piece to ApplyTag, which changes the running bold depth, colour stack or alpha, or appends a
 * sprite; later characters copy that state. A tag that is refused changes nothing and stays in the
 * text as ordinary characters.
 */
#include "engine/ui/text/markup.h"

#include <charconv>

#include "engine/core/utf8.h"

namespace morvaine {
namespace {

/// Bounds the search for a closing bracket, so that a text full of "<" is still read in one pass.
constexpr std::size_t kLongestTag = 64;

// Leaves the text untouched when the prefix does not match, so callers can try one prefix after
// another.
bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Reads an unsigned number from the front of `text`.
std::optional<std::uint16_t> TakeNumber(std::string_view& text, int base) {
  // The width is also the range check: 65536 does not fit and counts as no number.
  std::uint16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

class Parser {
 public:
  // Callable only on a temporary, because it moves the result out of the parser.
  std::vector<StyledCharacter> Parse(std::string_view text) && {
    for (std::size_t position = 0; position < text.size();) {
      if (text[position] == '<') {
        const std::string_view rest = text.substr(position + 1, kLongestTag);
        const std::size_t length = rest.find('>');
        if (length != rest.npos && ApplyTag(rest.substr(0, length))) {
          // Steps over the tag and both brackets: "<b>" has length 1 and takes 3.
          position += length + 2;
          continue;
        }
      }
      result_.push_back({.code = Utf8::Next(text, position),
                         .bold = boldDepth_ > 0,
                         .color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                         .alpha = alpha_});
    }
    return std::move(result_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (Skip(tag, "color=")) return PushColor(tag);
    if (Skip(tag, "alpha=#")) return SetAlpha(tag);
    if (Skip(tag, "sprite index=")) return AddSprite(tag);
    // Bold nests by count, so "<b><b>x</b>y" keeps y bold. A closing tag with nothing open is
    // refused and shows as text.
    if (tag == "b") {
      ++boldDepth_;
    } else if (tag == "/b" && boldDepth_ > 0) {
      --boldDepth_;
    } else if (tag == "/color" && !colors_.empty()) {
      colors_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool PushColor(std::string_view value) {
    const std::optional<Color> color = ParseHexColor(value);
    if (color) colors_.push_back(ToColor32(*color));
    return color.has_value();
  }

  bool SetAlpha(std::string_view digits) {
    if (digits.size() != 2) return false;
    const auto alpha = TakeNumber(digits, 16);
    // Anything left over refuses the tag: "80" gives 128, but "8g" stops at the g.
    if (!alpha || !digits.empty()) return false;
    alpha_ = static_cast<std::uint8_t>(*alpha);
    return true;
  }

  bool AddSprite(std::string_view rest) {
    const auto index = TakeNumber(rest, 10);
    if (!index) return false;
    // A sprite takes the running alpha but not the running colour; its colour comes from its own
    // tag.
    StyledCharacter sprite{.sprite = *index, .alpha = alpha_};
    if (!rest.empty()) {
      // The comma is optional, but whatever follows the index must be " color=" and a readable
      // colour, or the whole tag is refused.
      Skip(rest, ",");
      const auto color = Skip(rest, " color=") ? ParseHexColor(rest) : std::nullopt;
      if (!color) return false;
      sprite.color = ToColor32(*color);
    }
    result_.push_back(sprite);
    return true;
  }

  std::vector<StyledCharacter> result_;
  std::vector<Color32> colors_;
  int boldDepth_ = 0;
  std::uint8_t alpha_ = 255;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) { return Parser().Parse(text); }

}  // namespace morvaine
