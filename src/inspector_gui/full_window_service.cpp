#include "inspector_gui/full_window_service.h"

#include <fmt/core.h>

#include <span>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/system.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "utilities/bw_engine/links.h"

namespace morvaine::krin::FullWindowService {
namespace {

using LazyLocalization::GetDescription;
using LazyLocalization::GetText;

constexpr std::string_view gotItTexts[] = {
    "I understand",
    "Clear as day",
    "Roger that",
    "Without a shadow of a doubt",
    "Couldn't be more clear",
    "Totally got it",
    "Well said",
    "Perfect explanation",
    "Thanks",
    "Take me back",
    "Reading Done",
    "Thanks",
    "Affirmative",
    "Comprehended",
    "Grasped",
    "I have learned something",
    "Acknowledged",
    "I see",
    "I get it",
    "I take it as read",
    "Point taken",
    "I infer",
    "Clear message",
    "This was useful",
    "A comprehensive explanation",
    "I have my answer",
    "How do I close this?",
    "Now I want to know something else",
    "Can I close this Pop Up now?",
    "I would like to see previous screen please",
    "This is what I wanted to know",
    "Now I can continue",
};

constexpr std::string_view gotItTextsWeird[] = {
    "Nice, this is easier then opening a documentation",
    "So convenient, thanks!",
    "Cool, no need to browse Documentation!",
    "Wish getting answers were always this easy",
    "It is nice to have tooltips like this",
    "I wonder how many texts are here",
    "Did someone had nothing to do to write this texts?",
    "This texts are random every time, aren't they?",
    "Why not make this just OK button",
};

struct Content {
  std::string popUpText{};
  std::string relatedLink{};
  std::string relatedLinkName{};
  std::function<bool()> inspectDocumentationDelegate{};
  std::function<void()> areYouSureFunk{};
};

struct PopUp {
  Content content;
  std::string popUpHeader;
  const void* popUpTarget = nullptr;
  std::string_view understoodPopUpText = "Got it";
  int textsShown = 0;
};

PopUp& Current() {
  static PopUp popUp;
  return popUp;
}

std::string_view ClosingCaption(int textsShown) {
  if (textsShown == 0) return "OK";
  if (textsShown == 1) return "Got it!";
  if (textsShown == 666) return "By clicking I confirm to selling my kidney";
  using Captions = std::span<const std::string_view>;
  const Captions captions = textsShown < 20 ? Captions(gotItTexts) : Captions(gotItTextsWeird);
  return captions[Random::Range(0, static_cast<int32_t>(captions.size()))];
}

void InitiatePopUp(Content content) {
  PopUp& popUp = Current();
  popUp.content = std::move(content);
  popUp.popUpTarget = ef::inspectedTarget;
  popUp.understoodPopUpText = ClosingCaption(popUp.textsShown++);
}

Result HelpButton(std::string_view toolTip, int buttonSize, icon clickIcon = icon::Question) {
  const BgColorScope background(kNoBackground);
  return Click(clickIcon, toolTip.empty() ? GetDescription(icon::Question) : toolTip, buttonSize);
}

void WriteHeaderIfAny() {
  if (!Current().popUpHeader.empty()) write(Current().popUpHeader, KRIN_Styles::ListLabel);
}

void ContactOptions() {
  nl();
  if (DiscordServer().empty() && SupportEmail().empty()) return;
  write("Didn't get the answer you need?");
  if (!DiscordServer().empty() && Click(icon::Discord)) System::Open(DiscordServer());
  if (!SupportEmail().empty() && Click(icon::Email)) {
    BwEngine::SendEmail(SupportEmail(), "About this hint",
                        fmt::format("The toolTip:{0}***{0} {1} {0}***{0} haven't answered some of "
                                    "the questions I had on my mind. Specifically: {0}",
                                    EnvironmentNl, Current().content.popUpText));
  }
}

void ConfirmLabel() {
  nl();
  if (ClickText(Current().understoodPopUpText, 15).nl()) ClosePopUp();
  ContactOptions();
}

void ShowQuestion(const Content& content) {
  constexpr int kButtonSize = 35;
  if (Click(icon::Close, GetText(Msg::No), kButtonSize)) ClosePopUp();
  WriteHeaderIfAny();
  if (Click(icon::Done, GetText(Msg::Yes), kButtonSize).nl()) {
    ClosePopUp();  // First, so that the action can open another.
    Log::Guard(content.areYouSureFunk);
  }
  writeBig(content.popUpText);
}

void ShowInspector(const Content& content) {
  if (LazyLocalization::Click(icon::Back, Msg::Exit)) return ClosePopUp();
  WriteHeaderIfAny();
  nl();
  content.inspectDocumentationDelegate();
  ContactOptions();
}

void ShowText(const Content& content) {
  WriteHeaderIfAny();
  nl();
  writeBig(content.popUpText,
           "Click the blue text below to close this toolTip. This is basically a toolTip for a "
           "toolTip. It is the world we are living in now.");
  if (!content.relatedLink.empty() && ClickText(content.relatedLinkName, 14)) {
    System::Open(content.relatedLink);
  }
  ConfirmLabel();
}

}  // namespace

std::string& DiscordServer() {
  static std::string link;
  return link;
}

std::string& SupportEmail() {
  static std::string address;
  return address;
}

Result DocumentationClickOpen(std::string_view text, std::string_view toolTip, int buttonSize,
                              icon clickIcon) {
  return DocumentationClickOpen([text] { return std::string(text); }, toolTip, buttonSize,
                                clickIcon);
}

Result WarningDocumentationClickOpen(std::string_view text, std::string_view toolTip,
                                     int buttonSize) {
  return DocumentationClickOpen(text, toolTip, buttonSize, icon::Warning);
}

Result DocumentationClickOpen(const std::function<std::string()>& text, std::string_view toolTip,
                              int buttonSize, icon clickIcon) {
  if (!HelpButton(toolTip.empty() ? GetDescription(Msg::ToolTip) : toolTip, buttonSize,
                  clickIcon)) {
    return false;
  }
  Current().popUpHeader = toolTip;
  DocumentationOpen(text);
  return true;
}

Result WarningDocumentationClickOpen(const std::function<std::string()>& text,
                                     std::string_view toolTip, int buttonSize) {
  return DocumentationClickOpen(text, toolTip, buttonSize, icon::Warning);
}

Result DocumentationClickOpen(const std::function<bool()>& inspect, std::string_view toolTip,
                              int buttonSize) {
  if (!HelpButton(toolTip, buttonSize)) return false;
  Current().popUpHeader.clear();
  InitiatePopUp({.inspectDocumentationDelegate = inspect});
  return true;
}

Result DocumentationWithLinkClickOpen(std::string_view text, std::string_view link,
                                      std::string_view linkName, std::string_view tip,
                                      int buttonSize) {
  if (!HelpButton(tip, buttonSize)) return false;
  Current().popUpHeader.clear();
  InitiatePopUp({.popUpText = std::string(text),
                 .relatedLink = std::string(link),
                 .relatedLinkName = std::string(linkName.empty() ? link : linkName)});
  return true;
}

Result DocumentationClick(std::string_view toolTip, int buttonSize, icon clickIcon) {
  if (!HelpButton(toolTip, buttonSize, clickIcon)) return false;
  Current().popUpHeader = toolTip;
  return true;
}

Result DocumentationWarningClick(std::string_view toolTip) {
  return DocumentationClick(toolTip, kHelpButtonSize, icon::Warning);
}

void DocumentationOpen(std::string_view text) { InitiatePopUp({.popUpText = std::string(text)}); }
void DocumentationOpen(const std::function<std::string()>& text) { DocumentationOpen(text()); }

void AreYouSureOpen(std::function<void()> action, std::string_view header, std::string_view text) {
  Current().popUpHeader = header.empty() ? GetText(Msg::AreYouSure) : header;
  InitiatePopUp({.popUpText = std::string(text.empty() ? GetText(Msg::ClickYesToConfirm) : text),
                 .areYouSureFunk = std::move(action)});
}

void ClosePopUp() { Current().content = {}; }
void ResetPopUp() { Current() = PopUp{}; }

bool ShowingPopup() {
  if (!Current().popUpTarget || Current().popUpTarget != ef::inspectedTarget) return false;
  const Content content = Current().content;  // Drawing it may close or replace it.
  if (content.areYouSureFunk) {
    ShowQuestion(content);
  } else if (content.inspectDocumentationDelegate) {
    ShowInspector(content);
  } else if (!content.popUpText.empty()) {
    ShowText(content);
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine::krin::FullWindowService
