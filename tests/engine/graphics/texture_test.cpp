#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Texture2D, SurvivesPngAndKeepsItsPixelsWhenAFileIsBroken) {
  const auto source = FourColors();
  source->SetPixel(1, 1, {1, 0.5f, 0, 0.25f});
  const std::string png = source->EncodePng();

  Texture2D copy(5, 1);
  copy.SetName("portrait");
  ASSERT_TRUE(copy.LoadPng(png));
  for (const std::string& broken : {std::string(), std::string("text"), png.substr(0, 45)}) {
    EXPECT_FALSE(copy.LoadPng(broken));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("portrait")));
  }
  EXPECT_EQ(copy.Size(), Vec2Int(2, 2));
  EXPECT_EQ(copy.GetPixels32(), source->GetPixels32());
}

TEST(Texture2D, WrapsCoordinatesAndRejectsWrongSizes) {
  const auto texture = FourColors();
  const struct {
    WrapMode wrap;
    int x;
    Color color;
  } cases[] = {{WrapMode::Clamp, 8, kGreen},
               {WrapMode::Repeat, -1, kGreen},
               {WrapMode::Repeat, 2, kRed},
               {WrapMode::Mirror, -1, kRed},
               {WrapMode::Mirror, 2, kGreen}};
  for (const auto& c : cases) {
    texture->SetWrap(c.wrap);
    EXPECT_EQ(texture->GetPixel(c.x, 0), c.color) << c.x;
  }
  EXPECT_ANY_THROW(texture->SetPixels(std::vector<Color>(3)));
  EXPECT_ANY_THROW(texture->GetPixels(1));
  EXPECT_ANY_THROW(Texture2D(0, 4));
}

TEST(Texture2D, InvisiblePixelsDoNotDarkenMipmaps) {
  Texture2D texture(4, 2, TextureFormat::Rgba32, true);
  texture.SetPixel(0, 0, kRed);
  texture.Apply();
  ASSERT_EQ(texture.MipCount(), 3);
  EXPECT_THAT(texture.GetPixel(0, 0, 1), IsColor(Color(1, 0, 0, 0.25f)));
}

TEST(Bitmap, BleedsColourButNotAlphaOnePixelOutward) {
  Bitmap bitmap = Bitmap::Blank(3, 1);
  bitmap.At(0, 0) = {200, 100, 50, 30};
  bitmap.BleedEdges();
  EXPECT_THAT(bitmap.pixels,
              ElementsAre(Color32{200, 100, 50, 30}, Color32{200, 100, 50, 0}, Color32{}));
}

TEST(Texture2D, IsMadeWithoutAWindowAndOutlivesOne) {
  const auto texture = FourColors();
  graphics::Blit(texture.get(), nullptr);
  EXPECT_EQ(PixelAt(0, 0), Color::Clear());
  for (int i = 0; i < 2; ++i) {
    const Window window({.title = "Test", .size = {8, 8}});
    graphics::Blit(texture.get(), nullptr);
    EXPECT_THAT(PixelAt(7, 0), IsColor(kGreen));
  }
}

TEST_F(PixelTest, AChangedRegionReachesEveryMipLevelAsAWholeRebuildWould) {
  Texture2D texture(64, 64, TextureFormat::Rgba32, true);
  std::vector<Color32> noise(64 * 64);
  for (std::size_t i = 0; i < noise.size(); ++i) {
    noise[i] = {std::uint8_t(i * 37), std::uint8_t(i * 11), std::uint8_t(i * 5), 255};
  }
  texture.SetPixels32(noise);
  texture.Apply();
  texture.SetFilter(FilterMode::Trilinear);
  graphics::Blit(&texture, nullptr);  // uploads the whole of it

  // An odd box across the middle, as a brush stroke leaves it.
  Bitmap block = Bitmap::Blank(7, 5);
  std::ranges::fill(block.pixels, Color32{255, 0, 255, 255});
  texture.SetBlock(29, 30, block);
  EXPECT_EQ(texture.ChangedArea(0), std::pair(Vec2Int(29, 30), Vec2Int(36, 35)));
  texture.Apply();
  EXPECT_EQ(texture.ChangedArea(1), std::pair(Vec2Int(14, 15), Vec2Int(18, 18)));

  std::vector<Bitmap> rebuilt{texture.Mip(0)};
  while (rebuilt.size() < std::size_t(texture.MipCount()))
    rebuilt.push_back(rebuilt.back().Halved());
  for (int mip = 0; mip < texture.MipCount(); ++mip) {
    EXPECT_EQ(texture.Mip(mip).pixels, rebuilt[mip].pixels) << "mip " << mip;
  }

  // Drawn at the size of a level, the GPU samples that level at its texel centres.
  for (const int mip : {0, 2}) {
    const int side = 64 >> mip;
    graphics::Clear(Color::Black());
    graphics::DrawQuad({0, 0, float(side), float(side)}, {.texture = &texture, .opaque = true});
    for (const Vec2Int& at : {Vec2Int(31 >> mip, 32 >> mip), Vec2Int(3, 3), Vec2Int(side - 1, 0)}) {
      EXPECT_THAT(PixelAt(at.x, at.y), IsColor(FromColor32(texture.Mip(mip).At(at.x, at.y))))
          << "mip " << mip << " at " << at.x << ", " << at.y;
    }
  }
  EXPECT_EQ(texture.ChangedArea(0).first, texture.ChangedArea(0).second) << "all sent";
}

}  // namespace
}  // namespace morvaine::test
