#pragma once

#include <string>
#include <string_view>

#include "inspector_gui/caption.h"
#include "inspector_gui/icons.h"
#include "inspector_gui/state.h"
#include "inspector_gui/styles.h"

namespace morvaine::krin {

/// The one question that waits for a yes or no. A new request replaces it.
namespace ConfirmationDialogue {

/// `forObject` lets one tag guard the buttons of many objects; it is only compared.
void Request(std::string_view tag, const void* forObject = nullptr, std::string_view details = {});
void Close();
bool IsRequestedFor(std::string_view tag);
bool IsRequestedFor(std::string_view tag, const void* object);
const std::string& ConfirmationText();

}  // namespace ConfirmationDialogue

/// The pending question between a "NO" and a "YES" button, on a line of its own. True on yes.
Result ConfirmClick();

/// Buttons whose click only asks: the question takes their place, and they are true on its yes.
Result ClickConfirm(const Caption& label, std::string_view confirmationTag,
                    std::string_view toolTip = {});
Result ClickConfirm(icon id, std::string_view confirmationTag, std::string_view toolTip = {},
                    int width = defaultButtonSize);
Result ClickLabelConfirm(const Caption& label, std::string_view confirmationTag,
                         KrinGuiStyle& style = KRIN_Styles::ClickableText);

/// Asks for one object among several that share the tag.
Result ClickConfirm(const void* object, icon id, std::string_view confirmationTag,
                    std::string_view tip = {}, int width = defaultButtonSize);

/// Toggles that ask before they switch.
Result toggleConfirm(bool& value, icon whenTrue, icon whenFalse, std::string_view confirmationTag,
                     std::string_view tip, int width = defaultButtonSize);
Result toggleIconConfirm(const Caption& label, bool& value, std::string_view confirmationTag,
                         bool hideTextWhenTrue = false);

}  // namespace morvaine::krin
