// Rounded graphics, linked values, a texture fade and the screen blur.

#include <string>

#include "animation_ui/invisible_button.h"
#include "animation_ui/lerp_utils.h"
#include "animation_ui/linked_lerp.h"
#include "animation_ui/rounded/modules.h"
#include "animation_ui/rounded/shader_tags.h"
#include "animation_ui/rounded_panel.h"
#include "animation_ui/screen_blur_controller.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/ui/builder.h"
#include "engine/ui/raw_image.h"
#include "game/scene/theme.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

/// Two runners with tracks of different lengths, and a colour. They all arrive in the same frame.
class Race final : public Component {
 public:
  void TurnRound() { outward_ = !outward_; }

  LinkedLerp::RectangleTransformAnchoredPositionValue far{nullptr, 600};
  LinkedLerp::RectangleTransformAnchoredPositionValue near{nullptr, 600};
  LinkedLerp::GraphicColor tint;

 private:
  void OnFrame() override {
    // First each value tells ld_ how much of its way it can go this frame, and only then do all
    // move by the shared portion. Far has 500 to go and Near 200, so Near moves two fifths as
    // fast. A Lerp before the last Portion would miss what the later values ask for.
    ld_.Reset();
    far.Portion(ld_, {outward_ ? 560 : 60, 40});
    near.Portion(ld_, {outward_ ? 260 : 60, -40});
    tint.Portion(ld_, outward_ ? theme::kAmber : theme::kFoam);
    far.Lerp(ld_);
    near.Lerp(ld_);
    tint.Lerp(ld_);
  }

  LerpData ld_;
  bool outward_ = false;
};

/// Fades between two pictures. A click during the fade turns it back.
class Slides final : public Component {
 public:
  // Goes by the target, not by what is shown, so a second click halfway heads back. The first
  // call, from OnStart, picks the fish.
  void Flip() { fade.SetTargetTexture(fade.TargetTexture() == fish_ ? pearl_ : fish_); }

  LinkedLerp::GraphicMaterialTextureTransition fade{0.7f};

 private:
  void OnStart() override {
    Flip();
    LerpUtils::SkipLerp(fade);
  }
  void OnFrame() override {
    fade.Portion(ld_);
    ld_.LerpAndReset();
  }

  std::shared_ptr<Texture> fish_ = Texture2D::Load("workshop/fish");
  std::shared_ptr<Texture> pearl_ = Texture2D::Load("workshop/pearl");
  LerpData ld_;
};

/// Shows its backdrop once the screen has been grabbed, and follows the blur from there.
class Overlay final : public Component {
 public:
  void Open() {
    // The backdrop shows only in the first callback, after the grab, or it would be in its own
    // picture. The second asks for the blur's current texture each time it is called instead of
    // keeping one.
    blur->RequestUpdate([this] { backdrop->SetObjectActive(true); },
                        [this] { backdrop->SetTexture(blur->CurrentTexture()); });
  }
  void Close() { backdrop->SetObjectActive(false); }

  Ref<ScreenBlurController> blur;
  Ref<RawImage> backdrop;
};

UiNode Text(UiNode parent, std::string text, float size) {
  return parent.Label("Text", std::move(text), size).Tint(theme::kFoam).ShrinkTo(22);
}

UiNode Card(UiNode parent, std::string name) {
  const UiNode card = parent.Child<RoundedPanel>(std::move(name), 28.0f).Tint(theme::kDeep);
  // The outline covers the card, so it lets the pointer through; the cards of BuildRace and
  // BuildSlides take clicks themselves.
  card.Child<RoundedPanel>("Frame", 28.0f, RoundedPanel::Style::Outline)
      .Tint(theme::kTeal)
      .Hittable(false);
  return card;
}

/// Gives the graphic what its shader's tags ask for.
void FollowTags(RoundedGraphic& graphic) {
  namespace tags = PainterShaderTags;
  // The material has to be on the graphic already, so BuildSwatches calls Paint before this.
  const Material& material = *graphic.GetMaterial();
  if (tags::PerEdgeRoles::UnlinkedCourners.Has(material)) {
    graphic.SetLinkedCorners(false);
    for (int corner = 0; corner < 4; ++corner) graphic.SetCorner(corner, corner % 2 ? 1 : 0.15f);
  } else {
    const auto hover = std::make_shared<RoundedButtonCornersOnClick>();
    hover->valueWhenOver = 1;
    hover->_roundedCorners.speedLimit = 3;
    // Start at the resting value, so that the corners don't move until the pointer comes.
    hover->_roundedCorners.SetCurrentValue(hover->valueWhenOff);
    graphic._modules.push_back(hover);
  }

  // The first tag that matches decides. A shader with neither position tag gets the waves picture,
  // unless its tag asks to hide the sprite.
  if (tags::PixelPerfectUis::AtlasedPosition.Has(material)) {
    graphic._positionDataType = RoundedGraphic::PositionDataType::AtlasPosition;
    graphic.SetSprite(Sprite::Load("workshop/pearl"));
    // White takes the place of the tint from BuildSwatches, so the sprite keeps its own colours.
    graphic.SetColor(Color::White());
  } else if (tags::PixelPerfectUis::FadePosition.Has(material)) {
    graphic._positionDataType = RoundedGraphic::PositionDataType::FadeOutPosition;
    if (graphic.LinkedCorners()) graphic.SetFadeToX(0.5f);
  } else if (!tags::SpriteRoles::Hide.Has(material)) {
    graphic.SetSprite(std::make_shared<Sprite>(Texture2D::Load("workshop/waves")));
    graphic.SetColor(Color::White());
  }
}

void BuildSwatches(UiNode sheet) {
  sheet.Grid({236, 204}, {12, 8}, 4, Align::Center);
  for (const auto& shader : RoundedGraphic::CompatibleShaders()) {
    // Keeps what follows the last slash. With no slash, npos + 1 wraps to 0 and the whole name
    // stays.
    const std::string name = shader->Name().substr(shader->Name().rfind('/') + 1);
    const UiNode cell = sheet.Group(name);
    // Do comes last, because FollowTags reads the painted material and may replace the tint. The
    // swatch ends at 132 and the title takes the lowest 68, within the cell's 204.
    cell.Child<RoundedGraphic>("Swatch")
        .Top(124, {.left = 18, .top = 8, .right = 18})
        .Paint(RoundedGraphic::SharedMaterial(name))
        .Tint(name == "Shadow" ? theme::kInk
              : name == "Glow" ? theme::kAmber
                               : theme::kLagoon)
        .Do([](UiNode swatch) { FollowTags(swatch.Get<RoundedGraphic>()); });
    Text(cell, name, 26).Bottom(68).TextAt(Align::Top);
  }
}

void BuildRace(UiNode card) {
  auto& race = card.Add<Race>();
  card.OnClick(race, &Race::TurnRound);
  Text(card, "Tap: linked values arrive together", 30).Top(70);
  const auto runner = [&](std::string name) {
    return card.Child<RoundedPanel>(std::move(name), 30.0f).At(Align::Left, {60, 60}, {30, 0});
  };
  runner("Far").Tint(theme::kLagoon).Bind(race.far.rectTransform);
  // Near is bound twice: its transform runs, and its graphic takes the changing colour.
  runner("Near").Bind(race.near.rectTransform).Bind(race.tint.graphic);
  REQUIRE_BOUND(race.far.rectTransform, race.near.rectTransform, race.tint.graphic);
}

void BuildSlides(UiNode card) {
  auto& slides = card.Add<Slides>();
  card.OnClick(slides, &Slides::Flip);
  Text(card, "Tap: fade", 30).Top(70);
  const UiNode picture = card.Child<RawImage>("Picture").Center({200, 200}, {0, -24});
  // The fade drives the transition material, so it is painted on before the graphic is handed
  // over.
  slides.fade.SetGraphic(picture.Paint(Material::Create("UI/Texture Transition")).Get<RawImage>());
}

void BuildOverlay(UiNode window, UiNode opener) {
  auto& overlay = window.Add<Overlay>();
  auto& button = opener.Child<InvisibleButton>("Press").Get<InvisibleButton>();
  // Captures the component itself, not the local reference, so it still holds after this function
  // returns.
  button.OnClick.Add([&overlay] { overlay.Open(); });
  button.clickVisualFeedTarget = opener.Get<Graphic>();

  const UiNode backdrop = window.Child<RawImage>("Backdrop").Hidden().Bind(overlay.backdrop);
  backdrop.OnClick(overlay, &Overlay::Close);
  Text(Card(backdrop, "Message").Center({640, 200}), "Tap to close", 48);
  // There must be a main camera by now.
  overlay.blur = ScreenBlurController::AddTo(*Camera::Main());
  overlay.blur->Warm();
}

void BuildWindow(UiNode window) {
  Text(window, "Visuals", 64).Bold().Top(130);
  Card(window, "Shaders").Top(1110, {36, 130, 36, 0}).Group("Sheet").Do(BuildSwatches);
  // The card above ends at 130 + 1110 = 1240, so this row leaves a gap of 24.
  const UiNode row = window.Group("Values").Top(320, {36, 1264, 36, 0});
  Card(row, "Race").Left(640).Do(BuildRace);
  Card(row, "Slides").Right(344).Do(BuildSlides);

  const UiNode opener = window.Child<RoundedPanel>("Blur", 60.0f).Tint(theme::kAmber);
  // On the left, clear of the workshop's scene list in the bottom right corner.
  Text(opener.At(Align::BottomLeft, {520, 120}, {36, 110}), "Blur the screen", 44)
      .Bold()
      .Tint(theme::kInk);
  BuildOverlay(window, opener);
}

}  // namespace

void BuildVisualsScene() {
  BuildCanvas("Visuals", BuildWindow).GetCamera()->backgroundColor = theme::kInk;
}

}  // namespace morvaine::workshop
