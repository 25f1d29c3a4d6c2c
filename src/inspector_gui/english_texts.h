#pragma once

#include <optional>

#include "inspector_gui/lazy_localization.h"

/// Where the text tables get their English from. None for a key that shows its own name.
namespace morvaine::LazyLocalization {

std::optional<LazyTranslation> EnglishText(Msg key);
std::optional<LazyTranslation> EnglishText(MsgPainter key);
std::optional<LazyTranslation> EnglishText(icon key);

}  // namespace morvaine::LazyLocalization
