#pragma once

// Describes windows in code. apps/workshop/scenes/ui_scene.cpp is a worked example.
//
//     void BuildShop(UiNode window) {
//       auto& shop = window.Add<Shop>();
//       window.Label("Title", "Shop", 64).Bold().Top(120);
//       window.ScrollList("Goods", Axis::Vertical).Fill({.top = 140, .bottom = 200})
//           .Content().Grid({300, 400}, {24, 24}).Bind(shop.listRoot);
//       window.Button("Close", "ui/button").At(Align::Bottom, {400, 120}, {0, 40})
//           .OnClick(shop, &Shop::Close).Caption("Close", 44);
//       REQUIRE_BOUND(shop.listRoot);
//     }

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/alignment.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace morvaine {

/// A cursor on one object of a canvas; pass it by value. The calls under "Children" make a child
/// and return it, and so do `Caption` and `Content`; the others return the same node. A call that
/// needs a component which the object lacks throws, naming the object.
class UiNode {
 public:
  explicit UiNode(SceneObject& object) : rect_(&RectTransform::Of(object)) {}

  SceneObject& GetObject() const { return rect_->GetObject(); }
  RectTransform& GetRectTransform() const { return *rect_; }

  // Children. Each fills its parent until it is placed, except an image of an unsliced sprite,
  // which starts at the centre in the sprite's own size.

  /// An empty object.
  UiNode Group(std::string name) const;
  /// An object with any component, such as a graphic of another kind.
  template <class T, class... Args>
  UiNode Child(std::string name, Args&&... args) const {
    return Group(std::move(name)).With<T>(std::forward<Args>(args)...);
  }
  /// Without a sprite's name, a plain rectangle.
  UiNode Image(std::string name, std::string_view sprite = {}) const;
  UiNode Label(std::string name, std::string text = {}, float fontSize = 36) const;
  /// Without a sprite's name, an invisible area.
  UiNode Button(std::string name, std::string_view sprite = {}) const;
  /// A button with a child "Check" that shows while it is on.
  UiNode Toggle(std::string name, std::string_view sprite, std::string_view checkSprite) const;
  /// A masked scroll view. Its `Content` starts at the top or the left, and is as long as the
  /// layout that it is given.
  UiNode ScrollList(std::string name, Axis axis) const;

  /// A bold label "Caption" that shrinks to fit: the text of a button.
  UiNode Caption(std::string text, float fontSize = 40) const;
  /// The content of this scroll view.
  UiNode Content() const;
  /// Calls `build` with this node, to nest a description or to reuse one.
  template <class Build, class... Args>
  UiNode Do(Build&& build, Args&&... args) const {
    std::forward<Build>(build)(*this, std::forward<Args>(args)...);
    return *this;
  }

  // Placement in the parent. It leaves the pivot where it is: at the centre, unless moved.

  UiNode Fill(const Margins& margins = {}) const;
  UiNode Fill(float margin) const { return Fill(Margins::All(margin)); }
  /// A band along one edge, inside the margins.
  UiNode Top(float height, const Margins& margins = {}) const;
  UiNode Bottom(float height, const Margins& margins = {}) const;
  UiNode Left(float width, const Margins& margins = {}) const;
  UiNode Right(float width, const Margins& margins = {}) const;
  /// A box at one of nine places. `inset` moves it inward from the edges that it touches, and right
  /// or up along an axis on which it is centred.
  UiNode At(Align place, Vec2 size, Vec2 inset = {}) const;
  UiNode Center(Vec2 size, Vec2 offset = {}) const { return At(Align::Center, size, offset); }
  /// Between two points given as fractions of the parent.
  UiNode Span(Vec2 min, Vec2 max, const Margins& margins = {}) const;
  /// For a child of a row or column, which places it.
  UiNode Size(Vec2 size) const { return Center(size); }
  /// Moves the pivot and leaves the rectangle where it is.
  UiNode Pivot(Align place) const;
  UiNode Scale(Vec2 scale) const;
  /// Anticlockwise.
  UiNode Rotate(float degrees) const;

  // Layout of the children.

  /// With no count, as many columns as fit.
  UiNode Grid(Vec2 cellSize, Vec2 spacing = {}, int columns = 0, Align align = Align::Top) const;
  UiNode Row(float spacing = 0, Align align = Align::Center) const;
  UiNode Column(float spacing = 0, Align align = Align::Top) const;
  UiNode Padding(const Margins& padding) const;
  /// Makes the children of this row as high as it, or those of this column as wide.
  UiNode Stretch() const;
  /// This child of a row or column shares in the room that is left.
  UiNode Weight(float weight = 1) const;
  UiNode IgnoreLayout() const;
  /// Follows the size of the text or the layout, growing away from the edge that it is placed at.
  UiNode FitWidth() const { return Fit(true, false); }
  UiNode FitHeight() const { return Fit(false, true); }

  // The object's graphic.

  UiNode Tint(const Color& color) const;
  UiNode Paint(std::shared_ptr<Material> material) const;
  /// Whether it stops the pointer. Images do at first, labels do not.
  UiNode Hittable(bool hittable = true) const;
  UiNode KeepAspect() const;
  UiNode Bold() const;
  UiNode TextAt(Align alignment) const;
  UiNode ShrinkTo(float minFontSize) const;
  UiNode NoWrap() const;
  UiNode Outline(float width, const Color& color) const;

  // The object as a whole.

  UiNode Clip() const;
  /// Starts inactive.
  UiNode Hidden() const;
  /// Adds a `Button` first if there is none.
  UiNode OnClick(std::function<void()> action) const;
  template <std::derived_from<Component> T, std::invocable<T&> Method>
  UiNode OnClick(T& receiver, Method method) const {
    return OnClick([target = Ref<T>(receiver), method] { std::invoke(method, *target); });
  }

  // Components and references.

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return GetObject().Add<T>(std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  UiNode With(Args&&... args) const {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }
  /// A component of the object, or the `SceneObject` itself.
  template <class T>
  T& Get() const {
    if constexpr (std::same_as<T, SceneObject>) {
      return GetObject();
    } else {
      T* component = GetObject().Get<T>();
      if (!component) ThrowMissing(typeid(T));
      return *component;
    }
  }
  /// Points a field at the component of the field's type, or appends that to a list.
  template <class T>
  UiNode Bind(Ref<T>& field) const {
    field = Get<T>();
    return *this;
  }
  template <class T>
  UiNode Bind(std::vector<Ref<T>>& list) const {
    return Bind(list.emplace_back());
  }

 private:
  template <class T>
  T& GetOrAdd() const;
  UiNode Stack(Axis axis, float spacing, Align align) const;
  UiNode Fit(bool width, bool height) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  RectTransform* rect_;
};

/// Makes a canvas, and a main camera if there is none. It is inactive while `build` runs, so no
/// component is enabled before its references are bound. The canvas covers the screen, and takes
/// the main camera over for that: orthographic, and letterboxed to the canvas's shape.
Canvas& BuildCanvas(std::string name, const std::function<void(UiNode)>& build);
/// A canvas of `size` units that stays where it is put in the world, for a scene whose main camera
/// looks at other things too: that camera is left as it is. Scale its transform to fit the scene.
Canvas& BuildWorldCanvas(std::string name, Vec2 size, const std::function<void(UiNode)>& build);

/// A template whose root has a `T`. The root starts 100 units square; instantiate it on a canvas.
template <class T>
Template<T> UiTemplate(std::string name, std::function<void(UiNode root, T& main)> build) {
  return {std::move(name), [build = std::move(build)](SceneObject& object) -> T& {
            const UiNode root(object);
            T& main = root.Add<T>();
            build(root, main);
            return main;
          }};
}

/// Throws, naming every one of the given references, templates, assets or lists of them that is
/// missing or empty. End the description of a window with it, so that a gap fails at start-up.
#define REQUIRE_BOUND(...) ::morvaine::binding::Require(#__VA_ARGS__, __VA_ARGS__)

namespace binding {

bool IsBound(const auto& field) { return static_cast<bool>(field); }

template <class T>
bool IsBound(const std::vector<T>& list) {
  for (const T& element : list) {
    if (!IsBound(element)) return false;
  }
  return !list.empty();
}

/// `names` is a comma-separated list with one name for each entry of `bound`.
void ThrowIfUnbound(std::string_view names, std::initializer_list<bool> bound);

void Require(std::string_view names, const auto&... fields) {
  ThrowIfUnbound(names, {IsBound(fields)...});
}

}  // namespace binding
}  // namespace morvaine
