#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"

namespace morvaine {

/// The text pop-up. A button of the scene closes it.
class PopUpMessageSystem final : public Component {
 public:
  void ShowPopUp(std::string_view text) {
    message->SetText(std::string(text));
    SetObjectActive(true);
  }

  Ref<Label> message;
};

}  // namespace morvaine
