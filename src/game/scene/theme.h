#pragma once

// The look that all windows share. Lengths are canvas units.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/builder.h"
#include "game/model/sound_effects.h"

namespace morvaine {

namespace theme {

inline constexpr Color kInk = Color::Hex(0x06121F);
inline constexpr Color kAbyss = Color::Hex(0x0A1F33);
inline constexpr Color kDeep = Color::Hex(0x0F3550);
inline constexpr Color kTeal = Color::Hex(0x17697A);
inline constexpr Color kLagoon = Color::Hex(0x3FB8AF);
inline constexpr Color kMist = Color::Hex(0x9CC3CC);  ///< Text of lesser weight.
inline constexpr Color kFoam = Color::Hex(0xDDF6F0);  ///< Text.
inline constexpr Color kBrass = Color::Hex(0xC9913A);
inline constexpr Color kAmber = Color::Hex(0xFFB238);
inline constexpr Color kGlow = Color::Hex(0xFFE3A3);  ///< Headings.
inline constexpr Color kCoral = Color::Hex(0xFF6B6B);
inline constexpr Color kViolet = Color::Hex(0x8E5BE8);
inline constexpr Color kGreen = Color::Hex(0x6FE3A1);

inline constexpr float kSmallText = 28;  ///< No text is smaller.
inline constexpr float kBodyText = 36;
inline constexpr float kHeadingText = 48;
inline constexpr float kTitleText = 64;

inline constexpr float kMargin = 36;  ///< From the screen's edges.
inline constexpr float kGap = 24;     ///< Between neighbours.
inline constexpr float kTopBarHeight = 168;
/// The band at the bottom of a base window, which holds its way back and the help button.
inline constexpr float kFooterHeight = 192;
inline constexpr float kButtonHeight = 120;
inline constexpr float kRoundButtonSize = 120;

enum class ButtonKind {
  Primary,    ///< The one thing to tap next.
  Secondary,  ///< Any other action.
  Danger,     ///< Gives something up.
};

/// A hidden, full-screen window over the calm backdrop.
UiNode Window(UiNode canvas, std::string name);

/// A rounded rectangle. It fills its parent until it is placed.
UiNode Panel(UiNode parent, std::string name, const Color& color = kDeep, float radius = 28);
/// A panel whose four corners can each be rounded or square.
UiNode ShapedPanel(UiNode parent, std::string name);
/// The outline of a panel, which lets the pointer through.
UiNode Frame(UiNode parent, std::string name, const Color& color = kTeal, float radius = 28);

/// Wrapped text that shrinks to fit, but not below `kSmallText`.
UiNode Text(UiNode parent, std::string name, std::string text = {}, float size = kBodyText);
/// The same in bold, in the headings' colour.
UiNode Heading(UiNode parent, std::string name, std::string text = {}, float size = kHeadingText);

/// Makes any node a button with the game's sounds.
UiNode Tappable(UiNode node);
/// The same, released with `release` in place of the click.
UiNode Tappable(UiNode node, SoundEffects release);
/// A button whose label is its child "Caption".
UiNode TextButton(UiNode parent, std::string name, std::string caption,
                  ButtonKind kind = ButtonKind::Secondary);
/// The label of a `TextButton`.
UiNode CaptionOf(UiNode button);
/// A round button that shows the sprite "ui/glyph_" + `glyph`.
UiNode RoundButton(UiNode parent, std::string name, std::string_view glyph);
/// A window's way back, "Back", in its place in the footer.
UiNode BackButton(UiNode window);

/// A scroll view that rustles.
UiNode List(UiNode parent, std::string name, Axis axis = Axis::Vertical);

/// Makes a hidden, full-screen node a modal panel over the blurred screen, and returns the group
/// that fades in, for its content. A tap beside the content calls `onDismiss`.
UiNode Modal(UiNode root, std::function<void()> onDismiss);

}  // namespace theme
}  // namespace morvaine
