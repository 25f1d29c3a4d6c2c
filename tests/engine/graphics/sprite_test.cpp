#include "engine/graphics/sprite.h"

#include <cmath>
#include <map>

#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using Atlas = PixelTest;

/// The last picture of each top-level folder.
std::map<std::string, std::string> SampleNames() {
  std::map<std::string, std::string> names;
  for (const std::string& name : Sprite::Names()) names[name.substr(0, name.find('/'))] = name;
  return names;
}

/// The picture over white, where a dark fringe would show.
Bitmap Show(const Sprite& sprite, Vec2Int pixels) {
  const Rect whole{0, 0, 2 * std::floor(sprite.Size().x / 2), 2 * std::floor(sprite.Size().y / 2)};
  graphics::SetTarget(std::make_shared<RenderTexture>(pixels.x, pixels.y));
  graphics::SetViewProjection(graphics::Orthographic(whole));
  graphics::Clear(Color::White());
  TriangleList quad;
  quad.AddQuad(sprite.Trim(), sprite.Uv(), {255, 255, 255, 255});
  graphics::DrawTriangles(quad,
                          {.texture = sprite.GetTexture().get(), .opaque = sprite.IsOpaque()});
  return graphics::ReadPixels(Rect::FromMinMax({}, pixels));
}

int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Color32 p = a.pixels[i], q = b.pixels[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return largest;
}

TEST_F(Atlas, PackedSpritesLookLikeTheirPicturesAtBothScales) {
  ASSERT_FALSE(SampleNames().empty());
  for (const int divisor : {1, 2}) {
    window.Resize(WindowOptions().artSize / divisor);
    Sprite::Preload("icons/");
    for (const auto& [folder, name] : SampleNames()) {
      const auto packed = Sprite::Load(name);
      const auto picture = Texture2D::Load(name);
      ASSERT_EQ(packed->Size(), Vec2(picture->Size())) << name;
      const Vec2Int even = picture->Size() / 2 * 2;
      Bitmap expected = Show(Sprite(picture), even);
      if (divisor == 2) expected = expected.Halved();
      EXPECT_LE(LargestDifference(Show(*packed, even / divisor), expected), 4) << name;
    }
  }
}

TEST(Sprite, AMissingPictureIsLoggedOnce) {
  EXPECT_EQ(Sprite::Find("nowhere/quiet"), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Sprite::Load("nowhere/loud"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nowhere/loud")));
}

}  // namespace
}  // namespace morvaine::test
