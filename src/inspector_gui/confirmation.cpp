/*
 * Guards actions with a yes-or-no question that is kept in one static record shared by the whole
 * program. A click on a guarded button stores its tag; on later passes the same call finds the tag
 * pending and draws the question instead of the button. Either answer clears the tag, and only a
 * yes makes the call return true, for that one pass.
 */
#include "inspector_gui/confirmation.h"

#include <optional>

#include "inspector_gui/buttons.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"

namespace morvaine::krin {

using LazyLocalization::GetText;

namespace ConfirmationDialogue {
namespace {

// An unset `_tag` means that nothing is asked, which differs from an empty tag.
struct Question {
  std::optional<std::string> _tag;
  const void* _targetObject = nullptr;
  std::string _details;
};

Question& Pending() {
  static Question question;
  return question;
}

}  // namespace

void Request(std::string_view tag, const void* forObject, std::string_view details) {
  Pending() = {std::string(tag), forObject, std::string(details)};
}

// The details stay behind on purpose of order: `ConfirmClick` still writes the same text after a
// no in that pass. The next request overwrites all three fields.
void Close() { Pending()._tag.reset(); }

// An unset optional equals no string, so this is false while nothing is pending, even for an empty
// tag. The object is ignored.
bool IsRequestedFor(std::string_view tag) { return Pending()._tag == tag; }

bool IsRequestedFor(std::string_view tag, const void* object) {
  return IsRequestedFor(tag) && Pending()._targetObject == object;
}

const std::string& ConfirmationText() {
  return Pending()._details.empty() ? GetText(Msg::AreYouSure) : Pending()._details;
}

}  // namespace ConfirmationDialogue

using ConfirmationDialogue::IsRequestedFor;
using ConfirmationDialogue::Request;

Result ConfirmClick() {
  constexpr int kButtonSize = 30;
  // Callers may have changed the background, as `toggleIconConfirm` does, and the question should
  // not inherit that.
  const BgColorScope untinted(OriginalBgColor());
  nl();
  if (Click(icon::Close, GetText(Msg::No), kButtonSize)) ConfirmationDialogue::Close();
  writeHint(ConfirmationDialogue::ConfirmationText(), false);
  if (!Click(icon::Done, GetText(Msg::Yes), kButtonSize).nl()) return false;
  ConfirmationDialogue::Close();
  return true;
}

Result ClickConfirm(const Caption& label, std::string_view confirmationTag,
                    std::string_view toolTip) {
  // The test comes before the button, so the question first appears on the pass after the click.
  if (IsRequestedFor(confirmationTag)) return ConfirmClick();
  if (ClickUnFocus(label.OrTip(toolTip))) Request(confirmationTag);
  return false;
}

Result ClickConfirm(icon id, std::string_view confirmationTag, std::string_view toolTip,
                    int width) {
  if (IsRequestedFor(confirmationTag)) return ConfirmClick();
  if (ClickUnFocus(id, toolTip, width)) Request(confirmationTag);
  return false;
}

Result ClickLabelConfirm(const Caption& label, std::string_view confirmationTag,
                         KrinGuiStyle& style) {
  if (IsRequestedFor(confirmationTag)) return ConfirmClick();
  if (ClickLabel(label, style)) Request(confirmationTag);
  return false;
}

Result ClickConfirm(const void* object, icon id, std::string_view confirmationTag,
                    std::string_view tip, int width) {
  if (IsRequestedFor(confirmationTag, object)) return ConfirmClick();
  if (ClickUnFocus(id, tip, width)) Request(confirmationTag, object);
  return false;
}

Result toggleConfirm(bool& value, icon whenTrue, icon whenFalse, std::string_view confirmationTag,
                     std::string_view tip, int width) {
  // The value flips only on the pass that gets the yes. Until then the icon shows the old state.
  if (!ClickConfirm(value ? whenTrue : whenFalse, confirmationTag, tip, width)) return false;
  value = !value;
  return true;
}

Result toggleIconConfirm(const Caption& label, bool& value, std::string_view confirmationTag,
                         bool hideTextWhenTrue) {
  bool changed = false;
  {
    const BgColorScope background(kNoBackground);
    changed = toggleConfirm(value, icon::True, icon::False, confirmationTag, label.Tooltip(),
                            DefaultToggleIconSize);
  }
  // The label only asks: the answer comes through the row that replaces the icon.
  if (!IsRequestedFor(confirmationTag) && (!value || !hideTextWhenTrue)) {
    ClickLabelConfirm(label.text, confirmationTag, KRIN_Styles::ToggleLabel(value));
  }
  return changed;
}

}  // namespace morvaine::krin
