#pragma once

namespace morvaine {

/// A view that hides and shows itself gradually.
class IManageFading {
 public:
  virtual ~IManageFading() = default;
  virtual void FadeAway() = 0;
  /// Starts showing. True when the view will show.
  virtual bool TryFadeIn() = 0;
};

}  // namespace morvaine
