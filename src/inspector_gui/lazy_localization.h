#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "inspector_gui/icons.h"
#include "inspector_gui/messages.h"
#include "inspector_gui/picture.h"
#include "inspector_gui/state.h"

namespace morvaine {

struct LazyTranslation {
  std::string text;
  std::string details{};  ///< The help paragraph, if there is one.
};

template <class Key>
concept TextKey =
    std::same_as<Key, Msg> || std::same_as<Key, MsgPainter> || std::same_as<Key, icon>;

/// The texts of messages and icons. Each is made on first use and then stays for the run. Only
/// English exists, and every other language falls back to it.
namespace LazyLocalization {

/// Languages are numbers, because the painter's configuration stores them.
inline constexpr int eng = 10;
inline constexpr int kOtherLanguage = 0;

/// The current language: the system's, until it is set. -1 goes back to the system's.
int systemLanguage();
void SetSystemLanguage(int language);

/// Hides the painter's documentation buttons. The painter's configuration stores it.
inline bool hideDocumentation = false;

/// Null for a key that has no text.
template <TextKey Key>
const LazyTranslation* Get(Key key, int language = systemLanguage());

/// For a key that has no text, both give its name.
template <TextKey Key>
const std::string& GetText(Key key);
template <TextKey Key>
const std::string& GetDescription(Key key);

/// The text in that language. A key that has none gets its name stored as one.
const LazyTranslation& GetIn(Msg key, int language);

/// Stores a key's text in one language.
template <TextKey Key>
void Translate(Key key, LazyTranslation translation, int language = eng);

/// Two texts with a blank between them.
std::string F(TextKey auto first, TextKey auto second) {
  return GetText(first) + " " + GetText(second);
}

// ---- Drawing shortcuts

/// A label. A painter message has its details as the tooltip, unless one is given.
void Write(MsgPainter key, int width = -1);
void Write(MsgPainter key, std::string_view tip, int width = -1);
void Write(Msg key, int width = -1);
void Write(Msg key, std::string_view tip, int width = -1);
void Nl(Msg key, int width = -1);
void Nl(Msg key, std::string_view tip, int width = -1);

/// An icon button that takes the keyboard away, with the message as its tooltip.
krin::Result Click(icon id, Msg key, krin::Size size = {});

/// A small button that opens the message's details in the pop-up.
krin::Result DocumentationClick(Msg key);
krin::Result DocumentationClick(MsgPainter key);
krin::Result DocumentationWarning(MsgPainter key);

/// These two change nothing that their caller stores, and return false.
bool LanguageSelection();
bool InspectPainterDocumentation();

}  // namespace LazyLocalization
}  // namespace morvaine
