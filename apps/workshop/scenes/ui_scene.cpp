// The retained UI, and a worked example of its builder: components hold the behaviour, and one
// function for each section describes the objects and binds the components' references.

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/builder.h"
#include "game/scene/theme.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

constexpr float kGap = 24;

// BuildTile binds these to the template's own parts; AddTile writes through them on each copy.
struct Tile final : Component {
  Ref<Label> number;
  Ref<Button> button;
};

/// The window's state. The status line tells what happened last.
class Gallery final : public Component {
 public:
  // The Build functions bind these, and BuildGallery checks them at its end. The methods use them
  // unchecked.
  Ref<Label> status;
  Ref<Image> bar;
  Ref<Button> spendButton;
  Ref<CanvasGroup> fadedGroup;
  Ref<RectTransform> tiltingCard;
  Ref<RawImage> waves;
  Ref<SkeletonGraphic> creature;
  std::vector<Ref<SceneObject>> tileLists;
  Template<Tile> tile;

  void Collect() { SetPearls(std::min(pearls_ + 1, kMaxPearls)); }
  // Nothing here stops at nought: it relies on SetPearls having switched the button off there.
  void Spend() { SetPearls(pearls_ - 1); }

  void Attack() { Creature().Play("attack_1", /*loop=*/false); }
  void Flip() { Creature().flipX = !Creature().flipX; }

  // The toggle that calls this stands outside the faded group, so it can still be pressed to undo
  // the fade.
  void SetFaded(bool faded) {
    fadedGroup->SetAlpha(faded ? 0.3f : 1);
    fadedGroup->SetInteractable(!faded);
    status->SetText(faded ? "Faded" : "Restored");
  }

 protected:
  void OnStart() override {
    // Brings the bar, the button and the status line into step with the count; it needs the bound
    // references, so it waits for the start.
    SetPearls(0);
    Creature().onEvent.Add([this](const std::string& name) { status->SetText("Event: " + name); });
    int number = 0;
    for (const Ref<SceneObject>& list : tileLists) {
      // The numbers run on from list to list, in the order they were bound: 1 to 24 along the
      // shelf, 25 to 48 in the crate.
      for (int i = 0; i < kTilesPerList; ++i) AddTile(*list, ++number);
    }
  }

  void OnFrame() override {
    // Plays the idle when nothing is playing or a one-off has ended. A looping animation is let be
    // even when it counts as completed, or the idle would be started afresh.
    if (const auto playback = Creature().Current();
        !playback || (playback->completed && !playback->loops)) {
      Creature().Play("idle_1", /*loop=*/true);
    }
    const auto time = static_cast<float>(Time::Now());
    tiltingCard->SetLocalRotation(FromEuler({30 * std::cos(time), 40 * std::sin(time), 8}));
    // Three repeats each way, sliding by one whole repeat every two seconds. The jump from 1 back
    // to 0 can't be seen, as the picture repeats: at 2.5 seconds the offset is 0.25.
    waves->SetUvRect({std::fmod(time / 2, 1.0f), 0, 3, 3});
  }

 private:
  static constexpr int kMaxPearls = 5;
  static constexpr int kTilesPerList = 24;

  Skeleton& Creature() const { return *creature->GetSkeleton(); }

  // The one place that changes the count, so that what is shown can't fall out of step with it.
  // Three pearls of five fill 0.6 of the bar; the cast keeps the division from being a
  // whole-number one.
  void SetPearls(int pearls) {
    pearls_ = pearls;
    bar->SetFillAmount(static_cast<float>(pearls) / kMaxPearls);
    spendButton->SetInteractable(pearls > 0);
    status->SetText(fmt::format("Pearls: {}", pearls));
  }

  void AddTile(SceneObject& list, int number) {
    Tile& added = tile.Instantiate(&list);
    added.SetName(fmt::format("Tile {}", number));
    added.number->SetText(std::to_string(number));
    // The number is copied, since the parameter is gone by the time of a click.
    added.button->onClick.Add(
        [this, number] { status->SetText(fmt::format("Picked {}", number)); });
  }

  int pearls_ = 0;
};

/// Follows the pointer while it is dragged, and goes back when it is let go.
class Draggable final : public Component, public IDragHandler {
 public:
  Ref<Label> status;

  void OnBeginDrag(const PointerEvent&) override { SetHittable(false); }

  void OnDrag(const PointerEvent& event) override {
    GetTransform().SetPosition(GetObject().GetInParents<Canvas>()->ScreenToWorld(event.position));
  }

  void OnEndDrag(const PointerEvent& event) override {
    // The hit is what lies under the carried object, because that let the pointer through during
    // the drag.
    status->SetText(fmt::format("Dropped on {}", event.hit ? event.hit->Name() : "nothing"));
    // Goes back to a zero offset, not to a remembered place, so it suits objects that rest there.
    RectTransform::Of(*this).SetAnchoredPosition({0, 0});
    SetHittable(true);
  }

 private:
  /// While it is carried, it must not hide what lies under it from the pointer.
  void SetHittable(bool hittable) { GetObject().Get<Graphic>()->SetRaycastTarget(hittable); }
};

UiNode Panel(UiNode parent, std::string name) {
  return parent.Image(std::move(name), "workshop/panel");
}

UiNode BrassButton(UiNode parent, const std::string& text) {
  const UiNode button = parent.Button(text, "workshop/button");
  button.Caption(text).Tint(theme::kInk);
  // The button, not its caption, so that a caller's Weight, OnClick and Bind apply to the button.
  return button;
}

void BuildTile(UiNode root, Tile& tile) {
  root.Size({140, 140}).With<Button>().Bind(tile.button);
  root.Image("Face", "workshop/button");
  root.Caption("", 52).Tint(theme::kInk).Bind(tile.number);
  REQUIRE_BOUND(tile.number, tile.button);
}

void BuildText(UiNode panel) {
  panel.Column(12).Padding(Margins::All(kGap)).Stretch().FitHeight();
  panel
      .Label("Rich Text",
             "Text is kerned (AVATAR, To, Wa) and wraps. It can be <b>bold</b>, "
             "<color=#FF6B6B>coloured</color> or <alpha=#60>faint<alpha=#FF>, hold sprites "
             "<sprite index=0><sprite index=0, color=#FFB238FF> and borrow glyphs: Ω ★ ж. "
             "A <broken tag> stays.",
             34)
      .Tint(theme::kFoam)
      .TextAt(Align::TopLeft)
      .FitHeight();

  const UiNode row = panel.Group("Styles").Size({0, 80}).Row(kGap).Stretch();
  row.Label("Outlined", "Outlined", 60)
      .Weight()
      .Bold()
      .Outline(5, theme::kCoral)
      .TextAt(Align::Left);
  row.Label("Shrunk", "This label shrinks until it fits its box", 60)
      .Weight()
      .Tint(theme::kLagoon)
      .ShrinkTo(20)
      .TextAt(Align::Right);
}

void BuildWidgets(UiNode panel, Gallery& gallery) {
  // The panel's 224 are shared out as 24 of gap, this row's 112, 24 between, the track's 40 and 24
  // below.
  const UiNode row = panel.Group("Row").Top(112, Margins::All(kGap)).Row(kGap).Stretch();
  const UiNode buttons = row.Group("Buttons").Weight().Row(kGap).Stretch();
  buttons.With<CanvasGroup>().Bind(gallery.fadedGroup);
  BrassButton(buttons, "Collect").Weight().OnClick(gallery, &Gallery::Collect);
  BrassButton(buttons, "Spend")
      .Weight()
      .OnClick(gallery, &Gallery::Spend)
      .Bind(gallery.spendButton);

  row.Label("Fade Hint", "Fade", 40).Size({130, 0}).Tint(theme::kFoam).TextAt(Align::Right);
  row.Toggle("Fade Toggle", "workshop/button", "workshop/check")
      .Size({112, 112})
      .Get<Toggle>()
      .onValueChanged.Add([&gallery](bool on) { gallery.SetFaded(on); });

  panel.Image("Track", "workshop/pill")
      .Bottom(40, Margins::All(kGap))
      .Tint(theme::kInk)
      .Image("Bar", "workshop/pill")
      .Fill(5)
      .Tint(theme::kAmber)
      .Bind(gallery.bar);
}

void BuildPictures(UiNode panel, Gallery& gallery) {
  // In a panel 238 high, cells of 190 leave 24 above and below. Without the 46 kept for the title,
  // a picture has 144, enough for the waves' 140.
  panel.Grid({220, 190}, {kGap, 0}, 4, Align::Center);
  const auto exhibit = [&](const std::string& title) {
    const UiNode cell = panel.Group(title);
    cell.Label("Title", title, 30).Bottom(40).Tint(theme::kFoam);
    return cell.Group("Picture").Fill({.bottom = 46});
  };

  exhibit("Raw image").Child<RawImage>("Waves").Center({140, 140}).Bind(gallery.waves);
  const std::shared_ptr<Texture2D> waves = Texture2D::Load("workshop/waves");
  // The uv rect goes past 1 in Gallery::OnFrame, so the texture has to repeat.
  waves->SetWrap(WrapMode::Repeat);
  gallery.waves->SetTexture(waves);

  exhibit("Tilted")
      .Image("Card", "workshop/button")
      .Center({170, 130})
      .Bind(gallery.tiltingCard)
      .Caption("Card")
      .Tint(theme::kInk);
  exhibit("Mirrored").Image("Mirrored Fish", "workshop/fish").Scale({-1, 1});
  exhibit("Drag me").Image("Fish", "workshop/fish").Add<Draggable>().status = gallery.status;
}

void BuildStage(UiNode panel, Gallery& gallery) {
  panel.Child<SkeletonGraphic>("Snipjaw", SkeletonData::Load("mobs/snipjaw"))
      .Center({600, 480}, {0, 60})
      .Scale(Vec2(0.55f))
      .Bind(gallery.creature);
  const UiNode row = panel.Group("Row").Bottom(96, Margins::All(kGap)).Row(kGap).Stretch();
  BrassButton(row, "Attack").Weight().OnClick(gallery, &Gallery::Attack);
  BrassButton(row, "Flip").Weight().OnClick(gallery, &Gallery::Flip);
}

void BuildLists(UiNode area, Gallery& gallery) {
  Panel(area, "Shelf")
      .Top(188)
      .ScrollList("Sideways List", Axis::Horizontal)
      .Fill(6)
      .Content()
      .Row(16)
      .Padding(Margins::Sides(18))
      .Bind(gallery.tileLists);

  const UiNode below = area.Group("Below").Fill({.top = 188 + kGap}).Row(kGap).Stretch();
  Panel(below, "Crate")
      .Weight()
      .ScrollList("Grid List", Axis::Vertical)
      .Fill(6)
      .Content()
      .Grid({140, 140}, {16, 16})
      .Padding(Margins::Sides(0, 18))
      .Bind(gallery.tileLists);
  Panel(below, "Stage").Weight().Do(BuildStage, gallery);
}

void BuildGallery(UiNode window) {
  auto& gallery = window.Add<Gallery>();
  gallery.tile = UiTemplate<Tile>("Tile", BuildTile);
  window.Column(kGap).Padding(Margins::All(36)).Stretch();

  // The header comes first because it binds the status line, whose reference BuildPictures copies
  // into Draggable.
  const UiNode header = window.Group("Header").Size({0, 90});
  header.Label("Title", "Retained UI", 64).Bold().Tint(theme::kAmber).TextAt(Align::Left);
  header.Label("Status", "", 36)
      .Right(560)
      .Tint(theme::kFoam)
      .TextAt(Align::Right)
      .Bind(gallery.status);

  Panel(window, "Text").Do(BuildText);
  Panel(window, "Widgets").Size({0, 224}).Do(BuildWidgets, gallery);
  // Takes the height that is left: the header, two fixed panels, four gaps and the padding use
  // 720, and the text panel what its words need.
  window.Group("Lists").Weight().Do(BuildLists, gallery);
  Panel(window, "Pictures").Size({0, 238}).Do(BuildPictures, gallery);

  // Last, when every section has bound its part.
  REQUIRE_BOUND(gallery.status, gallery.bar, gallery.spendButton, gallery.fadedGroup,
                gallery.tiltingCard, gallery.waves, gallery.creature, gallery.tileLists,
                gallery.tile);
}

}  // namespace

void BuildUiScene() {
  // Index 0 in the rich text is this pearl, so the list is set before the labels are built.
  Label::SetInlineSprites({Sprite::Load("workshop/pearl")});
  BuildCanvas("Canvas", BuildGallery).GetCamera()->backgroundColor = theme::kAbyss;
}

}  // namespace morvaine::workshop
