#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace morvaine {

/// A button that a click switches on and off, before `onClick` is invoked.
class Toggle : public Button {
 public:
  /// For every change, by a click or by `SetOn`.
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on) {
    if (!Change(on_, on)) return;
    ShowState();
    onValueChanged.Invoke(on);
  }

  /// The graphic that is enabled while the toggle is on.
  const Ref<Graphic>& CheckMark() const { return checkMark_; }
  void SetCheckMark(Graphic* checkMark) {
    checkMark_ = checkMark;
    ShowState();
  }

 protected:
  void Click() override {
    SetOn(!on_);
    Button::Click();
  }

 private:
  void ShowState() const {
    if (checkMark_) checkMark_->SetEnabled(on_);
  }

  Ref<Graphic> checkMark_;
  bool on_ = false;
};

}  // namespace morvaine
