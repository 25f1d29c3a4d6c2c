#include "inspector_gui/lazy_localization.h"

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/platform/system.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/choice.h"
#include "inspector_gui/english_texts.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/labels.h"

namespace morvaine::LazyLocalization {
namespace {

int _systemLanguage = -1;

/// The texts of one kind of key. A key's English is made when the key is first asked for, and
/// stays for the run, as does whatever `Translate` adds.
template <TextKey Key>
struct TranslationsEnum {
  /// Each key's texts by language.
  std::unordered_map<Key, std::map<int, LazyTranslation>> pntrTexts;
  /// The keys whose texts have been made, whether or not they have any.
  std::unordered_set<Key> textInitialized;
  /// The keys' names, which stand in for a missing text.
  std::unordered_map<Key, std::string> names;
};

TranslationsEnum<Msg>& coreTranslations() {
  static TranslationsEnum<Msg> table;
  return table;
}

TranslationsEnum<MsgPainter>& painterTranslations() {
  static TranslationsEnum<MsgPainter> table;
  return table;
}

TranslationsEnum<icon>& iconTranslations() {
  static TranslationsEnum<icon> table;
  return table;
}

template <TextKey Key>
TranslationsEnum<Key>& TableOf() {
  if constexpr (std::same_as<Key, Msg>) {
    return coreTranslations();
  } else if constexpr (std::same_as<Key, MsgPainter>) {
    return painterTranslations();
  } else {
    return iconTranslations();
  }
}

/// A key's texts by language, with its English made if this is the first time it is asked for.
/// Making it may ask for other keys, whose entries do not move when the table grows.
template <TextKey Key>
std::map<int, LazyTranslation>& TextsOf(Key key) {
  TranslationsEnum<Key>& table = TableOf<Key>();
  std::map<int, LazyTranslation>& texts = table.pntrTexts[key];
  if (table.textInitialized.insert(key).second) {
    if (auto english = EnglishText(key)) texts.emplace(eng, std::move(*english));
  }
  return texts;
}

template <TextKey Key>
const std::string& NameOf(Key key) {
  return TableOf<Key>().names.try_emplace(key, EnumName(key)).first->second;
}

krin::Result OpenDetailsIf(bool clicked, TextKey auto key) {
  if (clicked) krin::FullWindowService::DocumentationOpen(GetDescription(key));
  return clicked;
}

}  // namespace

int systemLanguage() {
  if (_systemLanguage == -1) _systemLanguage = System::Language() == "en" ? eng : kOtherLanguage;
  return _systemLanguage;
}

void SetSystemLanguage(int language) { _systemLanguage = language; }

template <TextKey Key>
const LazyTranslation* Get(Key key, int language) {
  const auto& texts = TextsOf(key);
  auto found = texts.find(language);
  if (found == texts.end()) found = texts.find(eng);
  return found == texts.end() ? nullptr : &found->second;
}

template <TextKey Key>
const std::string& GetText(Key key) {
  const LazyTranslation* translation = Get(key);
  return translation ? translation->text : NameOf(key);
}

template <TextKey Key>
const std::string& GetDescription(Key key) {
  const LazyTranslation* translation = Get(key);
  return translation ? translation->details : NameOf(key);
}

const LazyTranslation& GetIn(Msg key, int language) {
  if (!Get(key, language)) Translate(key, {EnumName(key)}, language);
  return *Get(key, language);
}

template <TextKey Key>
void Translate(Key key, LazyTranslation translation, int language) {
  TextsOf(key)[language] = std::move(translation);
}

#define MORVAINE_TEXT_TABLE(Key)                   \
  template const LazyTranslation* Get(Key, int);   \
  template const std::string& GetText(Key);        \
  template const std::string& GetDescription(Key); \
  template void Translate(Key, LazyTranslation, int)
MORVAINE_TEXT_TABLE(Msg);
MORVAINE_TEXT_TABLE(MsgPainter);
MORVAINE_TEXT_TABLE(icon);
#undef MORVAINE_TEXT_TABLE

void Write(MsgPainter key, int width) { Write(key, GetDescription(key), width); }

void Write(MsgPainter key, std::string_view tip, int width) {
  const std::string& text = GetText(key);
  krin::write({text, tip, width < 0 ? krin::ApproximateLength(text) : width});
}

void Write(Msg key, int width) { Write(key, "", width); }
void Write(Msg key, std::string_view tip, int width) { krin::write({GetText(key), tip, width}); }
void Nl(Msg key, int width) { Nl(key, "", width); }
void Nl(Msg key, std::string_view tip, int width) { krin::nl({GetText(key), tip, width}); }

krin::Result Click(icon id, Msg key, krin::Size size) {
  return krin::ClickUnFocus(id, GetText(key), size);
}

krin::Result DocumentationClick(Msg key) {
  return OpenDetailsIf(krin::FullWindowService::DocumentationClick(GetText(key)), key);
}

krin::Result DocumentationClick(MsgPainter key) {
  if (hideDocumentation) return false;
  return OpenDetailsIf(krin::FullWindowService::DocumentationClick(GetText(key)), key);
}

krin::Result DocumentationWarning(MsgPainter key) {
  if (hideDocumentation) return false;
  return OpenDetailsIf(krin::FullWindowService::DocumentationWarningClick(GetText(key)), key);
}

bool LanguageSelection() {
  const krin::EnumOption supportedLanguages[] = {{eng, "English"}};
  int language = systemLanguage();
  if (krin::editEnum({"Language", 60}, language, supportedLanguages)) SetSystemLanguage(language);
  return false;
}

}  // namespace morvaine::LazyLocalization
