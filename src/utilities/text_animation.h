#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace morvaine::DeRader {

/// Reveals a text word by word, pausing after punctuation. Each frame `feed` gets the whole text as
/// rich text, with the words still to come invisible, so that the layout never shifts.
Routine TextAnimation(std::string fullText, std::function<void(const std::string&)> feed,
                      float characterFadeInSpeed = 20);

}  // namespace morvaine::DeRader
