#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "inspector_gui/icons.h"
#include "inspector_gui/state.h"

/// The one pop-up: a help text, an inspector or a question that takes the place of the window's
/// inspector until it is closed. It shows only while the window inspects the object it opened on.
namespace morvaine::krin::FullWindowService {

/// Settings of the deployment: where users can ask for help. A button shows for each that is set.
std::string& DiscordServer();
std::string& SupportEmail();

inline constexpr int kHelpButtonSize = 20;

/// A small button that opens a text. The tooltip, if given, is also its heading.
Result DocumentationClickOpen(std::string_view text, std::string_view toolTip = {},
                              int buttonSize = kHelpButtonSize, icon clickIcon = icon::Question);
Result WarningDocumentationClickOpen(std::string_view text,
                                     std::string_view toolTip = "What is this?",
                                     int buttonSize = kHelpButtonSize);

/// The same for a text that is made only on a click.
Result DocumentationClickOpen(const std::function<std::string()>& text,
                              std::string_view toolTip = {}, int buttonSize = kHelpButtonSize,
                              icon clickIcon = icon::Question);
Result WarningDocumentationClickOpen(const std::function<std::string()>& text,
                                     std::string_view toolTip = "What is this?",
                                     int buttonSize = kHelpButtonSize);

/// A small button that opens an inspector. The function is kept until the pop-up closes.
Result DocumentationClickOpen(const std::function<bool()>& inspect, std::string_view toolTip = {},
                              int buttonSize = kHelpButtonSize);

/// A small button that opens a text with a link under it.
Result DocumentationWithLinkClickOpen(std::string_view text, std::string_view link,
                                      std::string_view linkName = {}, std::string_view tip = {},
                                      int buttonSize = kHelpButtonSize);

/// Only the button. A click makes the tooltip the heading for a following `DocumentationOpen`.
Result DocumentationClick(std::string_view toolTip, int buttonSize = kHelpButtonSize,
                          icon clickIcon = icon::Question);
Result DocumentationWarningClick(std::string_view toolTip);

void DocumentationOpen(std::string_view text);
void DocumentationOpen(const std::function<std::string()>& text);

/// Asks, and runs `action` on yes. The function is kept until the pop-up closes.
void AreYouSureOpen(std::function<void()> action, std::string_view header = {},
                    std::string_view text = {});

void ClosePopUp();
/// Closes it and forgets how many were shown, as at start-up.
void ResetPopUp();

/// Draws the pop-up and returns true if one is open for `ef::inspectedTarget`.
bool ShowingPopup();

}  // namespace morvaine::krin::FullWindowService
