/*
 * Implements the widgets that show text, pictures, lines, hints and copyable values. The plain
 * ones build an item and add it to the open line, and the nl variants write first and then end
 * that line. Copyable text is drawn as an edit field over a local copy, so typing there never
 * reaches the caller's string. One-time hints keep their dismissal in the preferences under the
 * caller's key.
 */
#include "inspector_gui/labels.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/platform/system.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/game_view.h"
#include "inspector_gui/items.h"
#include "utilities/text.h"

namespace morvaine::krin {
namespace {

using Gui::ItemKind;

constexpr std::string_view kCopyText = "Copy text to clipboard";

// In the game view, a text with five or more line breaks is cut to its first line and reports no
// change. Otherwise it goes into a big editor working on a copy, whose result still tells whether
// the user typed.
Result WriteBigCopyableText(std::string_view value) {
  if (PaintingGameViewUI() && ContainsAtLeast(value, '\n', 5)) {
    write(".....   Big Text Has Many Lines: " + DeRader::FirstLine(value));
    return false;
  }
  std::string copy(value);
  return editBig(copy);
}

}  // namespace

void write(const Caption& text) {
  items::Draw(items::Text(ItemKind::Label, text, Gui::Style::Label()));
}

void write(const Caption& text, KrinGuiStyle& style) {
  items::Draw(items::Text(ItemKind::Label, text, style.Current()));
}

void write(const Picture& picture, Size size) { write(picture, "", size); }

void write(const Picture& picture, std::string_view toolTip, Size size) {
  // A missing picture adds nothing to the line, not even a gap.
  if (picture.IsMissing()) return;
  if (picture.IsTexture()) {
    // A texture is a button on a clear background whose click counts as a change, and it ends
    // every background tint that is in force.
    SetBgColor(kNoBackground);
    Click(picture, toolTip, size);
    RestoreBGcolor();
    return;
  }
  items::Draw(items::Pictured(ItemKind::Label, picture, toolTip, size, {.margin = {1, 1, 1, 1}}));
}

// The tint is multiplied with the one in force, so a sprite inside a dimmed area is dimmed too.
// The outer tint must be put back, or it would colour all that is drawn afterwards. A missing
// sprite is replaced by the empty icon.
void write(const std::shared_ptr<Sprite>& sprite, Color tint) {
  const Picture picture(sprite);
  if (picture.IsMissing()) return write(icon::Empty);
  const Color outer = Gui::Tint();
  Gui::SetTint(outer * tint);
  write(picture);
  Gui::SetTint(outer);
}

void nl(const Caption& text) {
  write(text);
  nl();
}

void nl(const Caption& text, KrinGuiStyle& style) {
  write(text, style);
  nl();
}

void nl(const Picture& picture, Size size) { nl(picture, "", size); }

void nl(const Picture& picture, std::string_view toolTip, Size size) {
  write(picture, toolTip, size);
  nl();
}

void writeHint(std::string_view text, bool startNewLineAfter) {
  write(text, KRIN_Styles::HintText);
  if (startNewLineAfter) nl();
}

void writeWarning(std::string_view text) { nl(text, KRIN_Styles::WarningText); }

void writeBig(std::string_view text, std::string_view tooltip) {
  Gui::Item item = items::Text(ItemKind::Label, text, KRIN_Styles::OverflowText.Current());
  item.tooltip = tooltip;  // Too long to be its own.
  items::Draw(std::move(item));
  nl();
}

void writeBig(std::string_view label, int width, std::string_view contents,
              std::string_view tooltip) {
  nl({label, width});
  writeBig(contents, tooltip);
}

// Picks white in the game view and black elsewhere.
void line() { line(PaintingGameViewUI() ? Color::White() : Color::Black()); }

// The separator gets a line of its own: the first nl ends whatever was open, and the last keeps
// later widgets off it. Its colour comes from the tint, which is restored before returning.
void line(Color color) {
  nl();
  const Color outer = Gui::Tint();
  Gui::SetTint(color);
  items::Draw({.kind = ItemKind::Separator, .style = KRIN_Styles::HorizontalLine.Current()});
  Gui::SetTint(outer);
  nl();
}

// The button copies the local string, so it includes what was typed into the field in that same
// pass. The result reports typing and not a click on the button.
Result write_ForCopy(std::string_view text, Flag showCopyButton) {
  std::string copy(text);
  const Result changed = edit(copy);
  if (showCopyButton && Click(icon::Copy, kCopyText)) SetCopyPasteBuffer(copy);
  return changed;
}

Result write_ForCopy(std::string_view text, Width width) {
  std::string copy(text);
  return edit(copy, width);
}

Result write_ForCopy(const Caption& label, std::string_view value, bool showCopyButton) {
  std::string copy(value);
  const Result changed = edit(label, copy);
  if (showCopyButton && Click(icon::Copy, fmt::format("Copy {} to clipboard", label.text))) {
    SetCopyPasteBuffer(copy, label.text);
  }
  return changed;
}

// Here the button stands above the text and copies the full value, even when the game view shows
// just the first line.
Result write_ForCopy_Big(std::string_view value, Flag showCopyButton) {
  if (showCopyButton && Click(kCopyText).nl()) SetCopyPasteBuffer(value);
  return WriteBigCopyableText(value);
}

Result write_ForCopy_Big(const Caption& label, std::string_view value, bool showCopyButton) {
  if (showCopyButton && Click(icon::Copy, kCopyText)) SetCopyPasteBuffer(value, label.text);
  nl(label);
  return WriteBigCopyableText(value);
}

// A count below 1 is treated as 1, so asking for 0 line breaks still fails on a text without any.
bool ContainsAtLeast(std::string_view text, char symbol, int occurances) {
  return std::ranges::count(text, symbol) >= std::max(occurances, 1);
}

// The hint goes into the notification and not onto the clipboard: "Name" gives "Name Copied to
// clipboard".
void SetCopyPasteBuffer(std::string_view value, std::string_view hint,
                        bool sendNotificationIn3Dview) {
  System::SetClipboard(value);
  if (sendNotificationIn3Dview) {
    GameView::ShowNotification(fmt::format("{} Copied to clipboard", hint));
  }
}

// Any stored value other than 0 hides the hint. The call returns true whenever the hint was drawn,
// including the pass in which it is dismissed, and false from the next one on. Hints that share a
// key are dismissed together.
Result writeOneTimeHint(std::string_view text, std::string_view key) {
  if (Preferences::GetInt(key) != 0) return false;
  nl();
  writeHint(text, false);
  if (ClickUnFocus(icon::Done, "Got it").nl()) hideOneTimeHint(key);
  return true;
}

// Writing 0 makes writeOneTimeHint show the hint for this key again.
void resetOneTimeHint(std::string_view key) { Preferences::SetInt(key, 0); }
void hideOneTimeHint(std::string_view key) { Preferences::SetInt(key, 1); }

}  // namespace morvaine::krin
