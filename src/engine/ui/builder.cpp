/*
 * Carries out the chained calls that describe a user interface. Child makers go through Group,
 * which creates an object that fills its parent, and then add components; edge bands and fills
 * reduce to Span, which sets anchors and offsets. Setters fetch a component that an earlier call
 * must have added, and throw if it is absent. The two canvas builders run the whole description on
 * an inactive root and activate it at the end.
 */
#include "engine/ui/builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/layout/content_fitter.h"

namespace morvaine {
namespace {

constexpr Margins kCaptionMargins = Margins::Sides(20, 6);
constexpr float kSmallestCaption = 28;

/// Moves the pivot and leaves the rectangle where it is.
void MovePivot(RectTransform& rect, Vec2 pivot) {
  // Both corners are saved before the pivot changes, and writing them back afterwards undoes any
  // shift that the change causes.
  const Vec2 min = rect.OffsetMin();
  const Vec2 max = rect.OffsetMax();
  rect.SetPivot(pivot);
  rect.SetOffsets(min, max);
}

}  // namespace

// Lets calls that need the same component come in any order: `Weight` and `IgnoreLayout` share one
// `LayoutItem`, and repeated `OnClick` calls add their actions to one button.
template <class T>
T& UiNode::GetOrAdd() const {
  T* component = GetObject().Get<T>();
  return component ? *component : Add<T>();
}

UiNode UiNode::Group(std::string name) const {
  return UiNode(SceneObject::Create(std::move(name), &GetObject())).Fill();
}

UiNode UiNode::Image(std::string name, std::string_view sprite) const {
  const UiNode node = Group(std::move(name));
  const std::shared_ptr<Sprite> picture = sprite.empty() ? nullptr : Sprite::Load(sprite);
  node.Add<morvaine::Image>().SetSprite(picture);
  // Only a sprite without borders sets the size. A sliced sprite, a null one or none at all leaves
  // the node filling its parent.
  return picture && !picture->Borders().Any() ? node.Center(picture->Size()) : node;
}

UiNode UiNode::Label(std::string name, std::string text, float fontSize) const {
  const UiNode node = Group(std::move(name));
  auto& label = node.Add<morvaine::Label>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  return node;
}

UiNode UiNode::Button(std::string name, std::string_view sprite) const {
  const UiNode node = Image(std::move(name), sprite).With<morvaine::Button>();
  // The image stays in place as the button's graphic and is merely made transparent.
  return sprite.empty() ? node.Tint(Color::Clear()) : node;
}

UiNode UiNode::Toggle(std::string name, std::string_view sprite,
                      std::string_view checkSprite) const {
  const UiNode node = Image(std::move(name), sprite);
  node.Add<morvaine::Toggle>().SetCheckMark(&node.Image("Check", checkSprite).Get<Graphic>());
  return node;
}

UiNode UiNode::ScrollList(std::string name, Axis axis) const {
  const UiNode node = Child<Graphic>(std::move(name)).Tint(Color::Clear()).Clip();
  auto& view = node.Add<ScrollView>();
  view.horizontal = axis == Axis::Horizontal;
  view.vertical = !view.horizontal;
  // Binding the content here is what lets `Content` find it later through the view.
  const UiNode content = node.Group("Content").Bind(view.content);
  // The band starts with no thickness and takes its length from the fitter. `Top` has to come
  // before `FitHeight`, which reads the anchors: they put the pivot at the top edge, so a vertical
  // list grows downward.
  view.horizontal ? content.Left(0).FitWidth() : content.Top(0).FitHeight();
  return node;
}

UiNode UiNode::Caption(std::string text, float fontSize) const {
  return Label("Caption", std::move(text), fontSize)
      .Fill(kCaptionMargins)
      .Bold()
      .ShrinkTo(kSmallestCaption);
}

UiNode UiNode::Content() const { return UiNode(Get<ScrollView>().content->GetObject()); }

UiNode UiNode::Fill(const Margins& margins) const { return Span({0, 0}, {1, 1}, margins); }

UiNode UiNode::Top(float height, const Margins& m) const {
  // The lower edge hangs from the top too, hence the negative margin. A height of 120 with a top
  // margin of 10 gives offsets of -130 and -10 from the parent's top. The bottom margin is not
  // used.
  return Span({0, 1}, {1, 1}, {m.left, m.top, m.right, -m.top - height});
}

UiNode UiNode::Bottom(float height, const Margins& m) const {
  return Span({0, 0}, {1, 0}, {m.left, -m.bottom - height, m.right, m.bottom});
}

UiNode UiNode::Left(float width, const Margins& m) const {
  // A width of 300 with a left margin of 20 spans 20 to 320 from the parent's left edge. The right
  // margin has no effect here, nor has the left one in `Right`.
  return Span({0, 0}, {0, 1}, {m.left, m.top, -m.left - width, m.bottom});
}

UiNode UiNode::Right(float width, const Margins& m) const {
  return Span({1, 0}, {1, 1}, {-m.right - width, m.top, m.right, m.bottom});
}

UiNode UiNode::At(Align place, Vec2 size, Vec2 inset) const {
  const Vec2 anchor = FractionOf(place);
  // Comparing floats exactly works because `FractionOf` yields just 0, 0.5 and 1. For TopRight
  // with size (100, 50) and inset (10, 20), `inward` is (-1, -1), so the box runs from (-110, -70)
  // to (-10, -20) relative to the parent's top-right corner.
  const Vec2 inward(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
  const Vec2 min = inset * inward - size * anchor;
  rect_->SetAnchors(anchor, anchor);
  rect_->SetOffsets(min, min + size);
  return *this;
}

UiNode UiNode::Span(Vec2 min, Vec2 max, const Margins& margins) const {
  rect_->SetAnchors(min, max);
  // Offsets count rightward and upward from the anchors, so the right and top margins change sign
  // to point inward.
  rect_->SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
  return *this;
}

UiNode UiNode::Pivot(Align place) const {
  MovePivot(*rect_, FractionOf(place));
  return *this;
}

UiNode UiNode::Scale(Vec2 scale) const {
  rect_->SetLocalScale({scale, 1});
  return *this;
}

UiNode UiNode::Rotate(float degrees) const {
  rect_->SetLocalRotation(FromEuler({0, 0, degrees}));
  return *this;
}

UiNode UiNode::Grid(Vec2 cellSize, Vec2 spacing, int columns, Align align) const {
  auto& grid = Add<GridLayout>();
  grid.SetCellSize(cellSize);
  grid.SetSpacing(spacing);
  grid.SetColumnCount(columns);
  grid.SetAlignment(align);
  return *this;
}

UiNode UiNode::Row(float spacing, Align align) const {
  return Stack(Axis::Horizontal, spacing, align);
}

UiNode UiNode::Column(float spacing, Align align) const {
  return Stack(Axis::Vertical, spacing, align);
}

UiNode UiNode::Stack(Axis axis, float spacing, Align align) const {
  auto& stack = Add<StackLayout>(axis);
  stack.SetSpacing(spacing);
  stack.SetAlignment(align);
  return *this;
}

UiNode UiNode::Padding(const Margins& padding) const {
  // Needs the grid, row or column to be added first; otherwise `Get` throws.
  Get<LayoutGroup>().SetPadding(padding);
  return *this;
}

UiNode UiNode::Stretch() const {
  Get<StackLayout>().SetStretch(true);
  return *this;
}

UiNode UiNode::Weight(float weight) const {
  GetOrAdd<LayoutItem>().SetWeight(weight);
  return *this;
}

UiNode UiNode::IgnoreLayout() const {
  GetOrAdd<LayoutItem>().SetIgnored(true);
  return *this;
}

UiNode UiNode::Fit(bool width, bool height) const {
  // The pivot moves to the middle of the anchors, on the fitted axes only, so that the edge or
  // point the node is placed at stays put as its size changes. The anchors are read now, so
  // placement must come before fitting.
  const Vec2 anchor = (rect_->AnchorMin() + rect_->AnchorMax()) / 2.0f;
  MovePivot(*rect_, {width ? anchor.x : rect_->Pivot().x, height ? anchor.y : rect_->Pivot().y});
  return With<ContentFitter>(width, height);
}

UiNode UiNode::Tint(const Color& color) const {
  Get<Graphic>().SetColor(color);
  return *this;
}

UiNode UiNode::Paint(std::shared_ptr<Material> material) const {
  Get<Graphic>().SetMaterial(std::move(material));
  return *this;
}

UiNode UiNode::Hittable(bool hittable) const {
  Get<Graphic>().SetRaycastTarget(hittable);
  return *this;
}

UiNode UiNode::KeepAspect() const {
  Get<morvaine::Image>().SetPreserveAspect(true);
  return *this;
}

UiNode UiNode::Bold() const {
  Get<morvaine::Label>().SetBold(true);
  return *this;
}

UiNode UiNode::TextAt(Align alignment) const {
  Get<morvaine::Label>().SetAlignment(alignment);
  return *this;
}

UiNode UiNode::ShrinkTo(float minFontSize) const {
  Get<morvaine::Label>().SetMinFontSize(minFontSize);
  return *this;
}

UiNode UiNode::NoWrap() const {
  Get<morvaine::Label>().SetWrapping(false);
  return *this;
}

UiNode UiNode::Outline(float width, const Color& color) const {
  Get<morvaine::Label>().SetOutline(width, color);
  return *this;
}

UiNode UiNode::Clip() const { return With<ClipMask>(); }

UiNode UiNode::Hidden() const {
  GetObject().SetActive(false);
  return *this;
}

UiNode UiNode::OnClick(std::function<void()> action) const {
  GetOrAdd<morvaine::Button>().onClick.Add(std::move(action));
  return *this;
}

void UiNode::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(GetObject().Path() + " has no " + TypeInfo::Of(type).Name());
}

Canvas& BuildCanvas(std::string name, const std::function<void(UiNode)>& build) {
  // Comes before the canvas is fitted, since fitting to the screen works on the main camera.
  if (!Camera::Main()) {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -Canvas::kDistanceFromCamera});
    camera.Add<Camera>();
  }
  SceneObject& root = SceneObject::Create<RectTransform>(std::move(name));
  root.SetActive(false);
  auto& canvas = root.Add<Canvas>();
  canvas.FitToScreen();
  build(UiNode(root));
  root.SetActive(true);
  return canvas;
}

Canvas& BuildWorldCanvas(std::string name, Vec2 size, const std::function<void(UiNode)>& build) {
  SceneObject& root = SceneObject::Create<RectTransform>(std::move(name));
  root.SetActive(false);
  auto& canvas = root.Add<Canvas>();
  // Before anything fits it to the screen, which would change the main camera.
  canvas.SetRenderMode(Canvas::RenderMode::World);
  canvas.GetRectTransform().SetSizeDelta(size);
  build(UiNode(root));
  root.SetActive(true);
  return canvas;
}

void binding::ThrowIfUnbound(std::string_view names, std::initializer_list<bool> bound) {
  std::string missing;
  for (const bool isBound : bound) {
    // Names and flags are walked in step. With "shop.list, shop.title" and {true, false}, the
    // first pass takes "shop.list" and drops it, the second reports "shop.title". The split is
    // purely textual, so no single name may contain a comma.
    const std::string_view name = names.substr(0, names.find(','));
    // Skips the comma and the spaces after it. After the last name the search finds nothing, and
    // `min` limits the huge result to the length, which leaves `names` empty.
    names.remove_prefix(std::min(names.find_first_not_of(' ', name.size() + 1), names.size()));
    if (!isBound) missing.append(missing.empty() ? "" : ", ").append(name);
  }
  // Thrown after the loop, so that one message lists all the gaps.
  if (!missing.empty()) throw std::logic_error("Missing reference: " + missing);
}

}  // namespace morvaine
