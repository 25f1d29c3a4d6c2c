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

}  // namespace
}  // namespace morvaine::test
