#pragma once

#include <memory>
#include <string_view>

#include "inspector_gui/caption.h"
#include "inspector_gui/picture.h"
#include "inspector_gui/state.h"
#include "inspector_gui/styles.h"

/// Widgets that only show something.
namespace morvaine::krin {

void write(const Caption& text);
void write(const Caption& text, KrinGuiStyle& style);

/// An icon or a texture. An icon without its file shows its name, a missing texture nothing. A
/// texture is drawn as an image button: a click raises the change flag, and afterwards no
/// background tint is in force.
void write(const Picture& picture, Size size = {});
void write(const Picture& picture, std::string_view toolTip, Size size = {});

/// A sprite, 26 pixels along its longer side. A missing one shows the `Empty` icon.
void write(const std::shared_ptr<Sprite>& sprite, Color tint = {1, 1, 1, 1});

/// `write`, then the end of the line.
void nl(const Caption& text);
void nl(const Caption& text, KrinGuiStyle& style);
void nl(const Picture& picture, Size size = {});
void nl(const Picture& picture, std::string_view toolTip, Size size = {});

void writeHint(std::string_view text, bool startNewLineAfter = true);

/// These end the line.
void writeWarning(std::string_view text);
void writeBig(std::string_view text, std::string_view tooltip = {});
void writeBig(std::string_view label, int width, std::string_view contents,
              std::string_view tooltip = {});

/// A separator across the window.
void line();
void line(Color color);

/// A text in a field, so that it can be selected. True if the user typed in it, which changes
/// nothing.
Result write_ForCopy(std::string_view text, Flag showCopyButton = false);
Result write_ForCopy(std::string_view text, Width width);
Result write_ForCopy(const Caption& label, std::string_view value, bool showCopyButton = false);

/// The same in a text area. In the game, a text of more than five lines is only summed up.
Result write_ForCopy_Big(std::string_view value, Flag showCopyButton = false);
Result write_ForCopy_Big(const Caption& label, std::string_view value, bool showCopyButton = false);

bool ContainsAtLeast(std::string_view text, char symbol = '\n', int occurances = 1);

/// Puts `value` on the clipboard. `hint` says what it is in the notification.
void SetCopyPasteBuffer(std::string_view value, std::string_view hint = {},
                        bool sendNotificationIn3Dview = true);

/// A hint that shows until its "Got it" button is clicked, which is remembered in the preference
/// `key`. True while it shows.
Result writeOneTimeHint(std::string_view text, std::string_view key);
void resetOneTimeHint(std::string_view key);
void hideOneTimeHint(std::string_view key);

}  // namespace morvaine::krin
