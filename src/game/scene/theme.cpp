/*
 * Holds the small builders from which the windows are put together. They build on each other:
 * `Heading` refines `Text`, the ready-made buttons go through `Tappable`, and `ShapedPanel` starts
 * from `Panel`. Each returns a node, so a caller can go on placing, tinting and binding it, and a
 * later setting replaces the builder's own.
 */
#include "game/scene/theme.h"

#include "animation_ui/rounded_panel.h"
#include "game/screens/widgets/blur_then_show.h"
#include "game/screens/widgets/button_sounds.h"
#include "game/screens/widgets/scroll_sounds.h"

namespace morvaine::theme {

UiNode Window(UiNode canvas, std::string name) {
  const UiNode window = canvas.Group(std::move(name)).Hidden();
  window.Image("Backdrop", "backdrops/window").Fill();
  return window;
}

UiNode Panel(UiNode parent, std::string name, const Color& color, float radius) {
  return parent.Child<RoundedPanel>(std::move(name), radius).Tint(color);
}

UiNode ShapedPanel(UiNode parent, std::string name) {
  const UiNode panel = Panel(parent, std::move(name), Color::White(), 36);
  // The separate corners take both steps: the material that draws them and the graphic's own flag.
  panel.Paint(RoundedGraphic::SharedMaterial("Box Unlinked"));
  panel.Get<RoundedGraphic>().SetLinkedCorners(false);
  return panel;
}

UiNode Frame(UiNode parent, std::string name, const Color& color, float radius) {
  return parent.Child<RoundedPanel>(std::move(name), radius, RoundedPanel::Style::Outline)
      .Tint(color)
      .Hittable(false);
}

UiNode Text(UiNode parent, std::string name, std::string text, float size) {
  return parent.Label(std::move(name), std::move(text), size).Tint(kFoam).ShrinkTo(kSmallText);
}

UiNode Heading(UiNode parent, std::string name, std::string text, float size) {
  // This tint replaces the `kFoam` that `Text` has just set.
  return Text(parent, std::move(name), std::move(text), size).Bold().Tint(kGlow);
}

UiNode Tappable(UiNode node) {
  // A node that already has a `Button` keeps it; a plain group or panel gets one here. Either way
  // the button exists before the sound component's `button` field is bound to it.
  if (!node.GetObject().Get<Button>()) node.Add<Button>();
  return node.Bind(node.Add<MorvaineButton>().button);
}

UiNode Tappable(UiNode node, SoundEffects release) {
  if (!node.GetObject().Get<Button>()) node.Add<Button>();
  return node.Bind(node.Add<MorvaineButtonSpecial>(release).button);
}

UiNode TextButton(UiNode parent, std::string name, std::string caption, ButtonKind kind) {
  // Indexed by the value of `ButtonKind`, so the order must follow the enum: `Danger` is 2 and
  // picks "ui/button_danger". A new kind needs its sprite here at the same position.
  constexpr std::string_view kSprites[] = {"ui/button_primary", "ui/button_secondary",
                                           "ui/button_danger"};
  const UiNode button = Tappable(parent.Button(std::move(name), kSprites[static_cast<int>(kind)]));
  // The picture's lower edge is the button's side, so the face is above the middle.
  Heading(button, "Caption", std::move(caption), 44)
      .Fill({.left = 20, .top = 6, .right = 20, .bottom = 16})
      .Tint(kind == ButtonKind::Primary ? kInk : kFoam)
      .NoWrap();
  return button;
}

// Looks the child up by name, so the node must have a "Caption". A `RoundButton` has a "Glyph"
// instead and can't be passed here.
UiNode CaptionOf(UiNode button) {
  return UiNode(*Ref<SceneObject>(button.GetObject().Find("Caption")));
}

UiNode RoundButton(UiNode parent, std::string name, std::string_view glyph) {
  const UiNode button = Tappable(parent.Button(std::move(name), "ui/button_round"));
  // The glyph spans 0.54 of each side, about 65 units on a button of 120. Its vertical centre is
  // at 0.53 rather than 0.5, to sit on the button's face.
  button.Image("Glyph", "ui/glyph_" + std::string(glyph))
      .Span({0.23f, 0.26f}, {0.77f, 0.8f})
      .Tint(kFoam);
  return button;
}

UiNode BackButton(UiNode window) {
  return RoundButton(window, "Back", "back")
      .At(Align::BottomLeft, Vec2(kRoundButtonSize), Vec2(kMargin));
}

UiNode List(UiNode parent, std::string name, Axis axis) {
  const UiNode list = parent.ScrollList(std::move(name), axis);
  return list.Bind(list.Add<MorvaineScrollRect>().scroll);
}

UiNode Modal(UiNode root, std::function<void()> onDismiss) {
  auto& modal = root.Hidden().Add<MorvaineBlurThenShow>();
  // In the group, so that the sharp screen behind is what the blur grabs.
  const UiNode content = root.Child<CanvasGroup>("Modal").Bind(modal.canvas);
  // "Outside" is the group's first child, so whatever the caller adds to the returned group is
  // drawn over it.
  const UiNode background = content.Child<RawImage>("Outside").Bind(modal.background);
  background.Tint({0.5f, 0.56f, 0.62f}).OnClick(std::move(onDismiss));
  // `OnClick` has to come first, as this line needs the button to be there.
  background.Get<Button>().pressedTint = Color::White();
  return content;
}

}  // namespace morvaine::theme
