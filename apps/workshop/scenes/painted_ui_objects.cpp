// Two UI graphics to paint in the painter scene, on a canvas that stands among the scene's objects:
// an image whose sprite is one cell of a sheet, and a raw image that shows the middle of its
// texture. A stroke on either lands in the part of the texture that shows under the pointer.

#include <cmath>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "painter/modules/ui_image_module.h"
#include "painter/painting/tintwright_painter.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

constexpr int kSide = 128;

/// Four cells of diagonal stripes in four colours; the image's sprite is the upper right one.
std::shared_ptr<Texture2D> SpriteSheet() {
  const Color colours[] = {{0.3f, 0.45f, 0.75f, 1},
                           {0.75f, 0.4f, 0.3f, 1},
                           {0.35f, 0.65f, 0.4f, 1},
                           {0.85f, 0.75f, 0.35f, 1}};
  auto texture =
      KeptWithScene(std::make_shared<Texture2D>(kSide, kSide, TextureFormat::Rgba32, true));
  texture->SetName("Sprite sheet");
  std::vector<Color> pixels(static_cast<size_t>(kSide) * kSide);
  const int half = kSide / 2;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Color base = colours[(y / half) * 2 + x / half];
      const bool edge =
          x % half < 2 || y % half < 2 || x % half >= half - 2 || y % half >= half - 2;
      const bool stripe = ((x + y) / 8) % 2 == 0;
      pixels[x + y * kSide] = edge ? Color::White() : stripe ? base : base * 0.75f;
    }
  }
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

/// Rings about the middle, of which the raw image shows the inner half.
std::shared_ptr<Texture2D> Rings() {
  auto texture =
      KeptWithScene(std::make_shared<Texture2D>(kSide, kSide, TextureFormat::Rgba32, true));
  texture->SetName("Rings");
  std::vector<Color> pixels(static_cast<size_t>(kSide) * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
      const bool ring = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 6) % 2 == 0;
      pixels[x + y * kSide] = ring ? Color{0.9f, 0.88f, 0.8f, 1} : Color{0.45f, 0.3f, 0.55f, 1};
    }
  }
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

/// A painter on the graphic, set to the graphic's own texture.
void PaintTheGraphicsTexture(SceneObject& object) {
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  const auto& properties = painter.GetAllTextureNames();
  for (int i = 0; i < static_cast<int>(properties.size()); ++i) {
    if (*properties[i] == PainterComponentUiModule::textureName()) painter.SetSelectedTexture(i);
  }
}

}  // namespace

void AddPaintedUiObjects() {
  // A canvas unit is a centimetre here.
  constexpr float kPicture = 100, kGap = 30;
  Canvas& canvas =
      BuildWorldCanvas("Painted UI", {2 * kPicture + kGap, kPicture}, [&](UiNode root) {
        SpriteLayout cell;
        cell.size = {kSide / 2.0f, kSide / 2.0f};
        cell.trim = {0, 0, kSide / 2.0f, kSide / 2.0f};
        cell.textureRect = {kSide / 2.0f, kSide / 2.0f, kSide / 2.0f, kSide / 2.0f};
        root.Image("UI Image")
            .At(Align::Left, {kPicture, kPicture})
            .Get<Image>()
            .SetSprite(std::make_shared<Sprite>(SpriteSheet(), cell));
        auto& raw = root.Child<RawImage>("Raw Image")
                        .At(Align::Right, {kPicture, kPicture})
                        .Get<RawImage>();
        raw.SetTexture(Rings());
        raw.SetUvRect({0.25f, 0.25f, 0.5f, 0.5f});
      });
  canvas.GetTransform().SetPosition({3.35f, 0.6f, 0});
  canvas.GetTransform().SetLocalScale(Vec3(0.01f));
  for (const char* name : {"UI Image", "Raw Image"}) {
    PaintTheGraphicsTexture(*canvas.GetObject().Find(name));
  }
}

}  // namespace morvaine::workshop
