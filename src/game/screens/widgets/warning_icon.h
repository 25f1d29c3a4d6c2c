#pragma once

#include <string>

#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// A mark that shows once it has something to warn of.
class WarningIcon final : public MorvaineBehaviourBase {
 public:
  void Fill(std::string text) {
    SetObjectActive(true);
    hint = std::move(text);
  }

  std::string hint;
};

}  // namespace morvaine
