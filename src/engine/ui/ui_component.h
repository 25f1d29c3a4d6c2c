#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace morvaine {

class Graphic;

/// What an object takes over from the groups, masks and buttons on it and above it.
struct InheritedState {
  Color tint = Color::White();
  Rect clip{};  ///< In world x and y.
  bool takesPointer = true;

  /// This state, further changed by the components of `rect`.
  InheritedState Entering(const RectTransform& rect) const;
};

/// A component that takes part in laying out, drawing or hit testing a canvas. It needs a
/// `RectTransform`. Overrides of `OnEnable` and `OnDisable` call their base.
class UiComponent : public Component {
 public:
  RectTransform& GetRectTransform() const;

  /// The size that the content would like, given that it may be `maxWidth` wide.
  virtual std::optional<Vec2> PreferredSize(float /*maxWidth*/) const { return std::nullopt; }
  /// Spares the walks over a canvas a dynamic cast for every component.
  virtual Graphic* AsGraphic() { return nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// After the rectangle's size or pivot changed, while the component runs.
  virtual void OnRectChanged() {}
  /// Changes how this object and all below it are drawn and hit. See `SetLookDirty`.
  virtual void Affect(InheritedState& /*state*/) const {}
  virtual bool ControlsLayout() const { return false; }
  virtual void ApplyLayout() {}

  /// Call when `Affect` would now do something else.
  static void SetLookDirty();
  void SetLayoutDirty();

  /// Stores a value and tells whether it differed.
  template <class T>
  static bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
  }

 private:
  friend class RectTransform;
  friend struct InheritedState;

  mutable RectTransform* rect_ = nullptr;
};

}  // namespace morvaine
