#include "engine/graphics/sprite.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/platform/system.h"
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

TEST_F(Atlas, AGivenBackPageFreesItsPixelsAndIsDecodedAgainWhenDrawn) {
  const auto heap = [] { return static_cast<int64_t>(System::Memory().allocated); };
  const auto panel = Sprite::Load("comic/page1_1");
  const Vec2Int size = Vec2Int(panel->Size()) / 4;
  // The window is small, so the page is at half scale: a quarter of its pixels, at 4 bytes each.
  const int64_t page = int64_t{panel->GetTexture()->Width()} * panel->GetTexture()->Height();
  // The software driver lets go of a texture once a later draw has replaced it, but never of
  // the first that it was given.
  const auto drawOther = [] { Show(Sprite(FourColors()), {2, 2}); };
  drawOther();
  const Bitmap shown = Show(*panel, size);
  drawOther();

  const int64_t loaded = heap();
  Sprite::KeepOnly("comic/", std::array{panel});
  drawOther();
  EXPECT_GT(heap(), loaded - page / 2) << "a kept page stays";
  Sprite::KeepOnly("comic/", {});
  drawOther();
  EXPECT_LT(heap(), loaded - page * 9 / 10);
  EXPECT_EQ(LargestDifference(Show(*panel, size), shown), 0);
}

// Below hidden pixels, a sprite's quad leaves out the squares where it samples only clear texels of
// its page, and draws every other pixel as the whole quad does.
TEST_F(Atlas, AQuadBelowHiddenPixelsLeavesOutWhereItsSpriteIsClear) {
  const auto kelp = Sprite::Load("sea/prop_kelp_arch");
  const Vec2Int size = Vec2Int(kelp->Size()) / 2;
  int triangles = 0;
  const auto draw = [&](bool hiding) {
    graphics::SetTarget(std::make_shared<RenderTexture>(size.x, size.y));
    graphics::SetViewProjection(graphics::Orthographic(Rect::FromMinMax({}, kelp->Size())));
    graphics::Clear(kBlue);
    // A hidden pixel in a corner that the kelp leaves clear.
    const Rect corner{0, 0, 1, 1};
    if (hiding) graphics::SetHiddenPixels(std::span(&corner, 1));
    TriangleList quad;
    quad.AddQuad(kelp->Trim(), kelp->Uv(), {255, 255, 255, 200});
    const int before = graphics::Stats().triangles;
    graphics::DrawTriangles(quad, {.texture = kelp->GetTexture().get()});
    triangles = graphics::Stats().triangles - before;
    graphics::SetHiddenPixels({});
    return graphics::ReadPixels(Rect::FromMinMax({}, size));
  };
  // The page's clear squares are known once it is uploaded.
  EXPECT_FALSE(kelp->GetTexture()->SamplesClear(kelp->Uv()));
  const Bitmap whole = draw(false);
  EXPECT_EQ(triangles, 2);
  const Bitmap cut = draw(true);
  EXPECT_GT(triangles, 8);
  EXPECT_LE(LargestStep(cut, whole), kRoundingSteps);
}

TEST(Sprite, AMissingPictureIsLoggedOnce) {
  EXPECT_EQ(Sprite::Find("nowhere/quiet"), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Sprite::Load("nowhere/loud"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nowhere/loud")));
}

}  // namespace
}  // namespace morvaine::test
