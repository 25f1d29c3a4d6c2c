/*
 * Compares textures and bitmaps on the CPU with values worked out by hand or by a second, plainer
 * calculation, and then with what the GPU draws from them. Edits go into a texture's pixels first,
 * Apply carries them into the smaller levels, and the next draw uploads what changed; the region
 * test follows that order step by step. Halving is the shared ground: mipmaps rely on it, so it is
 * tested alone for its arithmetic and for agreement between its two row functions.
 */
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

  // Starts with another size than the source, so the final size shows that loading replaces it and
  // that the failed loads leave it alone.
  Texture2D copy(5, 1);
  copy.SetName("portrait");
  ASSERT_TRUE(copy.LoadPng(png));
  // The cut at 45 bytes lies beyond the PNG signature and header chunk, which take 33, so the size
  // can be read but the image ends early.
  for (const std::string& broken : {std::string(), std::string("text"), png.substr(0, 45)}) {
    EXPECT_FALSE(copy.LoadPng(broken));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("portrait")));
  }
  EXPECT_EQ(copy.Size(), Vec2Int(2, 2));
  EXPECT_EQ(copy.GetPixels32(), source->GetPixels32());
}

TEST(Texture2D, WrapsCoordinatesAndRejectsWrongSizes) {
  const auto texture = FourColors();
  // Row 0 is red then green, at x = 0 and 1. Repeat takes -1 to 1 and 2 to 0; Mirror doubles back
  // at the edge, taking -1 to 0 and 2 to 1.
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
  // Three colours cannot fill four pixels, this texture has no level 1, and a side may not be
  // zero.
  EXPECT_ANY_THROW(texture->SetPixels(std::vector<Color>(3)));
  EXPECT_ANY_THROW(texture->GetPixels(1));
  EXPECT_ANY_THROW(Texture2D(0, 4));
}

TEST(Texture2D, ABlockIsCutToTheTextureWhereverItLies) {
  const Bitmap block{2, 2, std::vector(4, Color32{9, 9, 9, 255})};
  // At (-1, -1) only the block's upper right pixel lands, on pixel 0; at (1, 1) only its lower
  // left one, on pixel 3. The other blocks miss along one axis while overlapping or missing
  // narrowly on the other.
  const struct {
    Vec2Int at;
    std::vector<bool> covered;  // the texture's four pixels, bottom row first
  } cases[] = {{{-1, -1}, {true, false, false, false}},
               {{1, 1}, {false, false, false, true}},
               {{-5, 0}, {false, false, false, false}},
               {{0, -7}, {false, false, false, false}},
               {{2, 0}, {false, false, false, false}}};
  for (const auto& c : cases) {
    // A fresh texture for each case, or an earlier block would still be there.
    const auto texture = FourColors();
    const std::vector<Color32> before = texture->GetPixels32();
    texture->SetBlock(c.at.x, c.at.y, block);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(texture->GetPixels32()[i], c.covered[i] ? block.pixels[0] : before[i])
          << c.at.x << ", " << c.at.y << " pixel " << i;
    }
  }
}

TEST(Texture2D, InvisiblePixelsDoNotDarkenMipmaps) {
  Texture2D texture(4, 2, TextureFormat::Rgba32, true);
  texture.SetPixel(0, 0, kRed);
  texture.Apply();
  // 4 by 2, then 2 by 1, then 1 by 1.
  ASSERT_EQ(texture.MipCount(), 3);
  // One opaque red pixel is averaged with three clear ones. Weighted by alpha the colour stays
  // full red and only alpha falls to a quarter; a plain average would darken the red too.
  EXPECT_THAT(texture.GetPixel(0, 0, 1), IsColor(Color(1, 0, 0, 0.25f)));
}

TEST(Bitmap, BleedsColourButNotAlphaOnePixelOutward) {
  Bitmap bitmap = Bitmap::Blank(3, 1);
  bitmap.At(0, 0) = {200, 100, 50, 30};
  // The last pixel must stay clear: colour spread during this pass may not serve as a source for
  // the next pixel.
  bitmap.BleedEdges();
  EXPECT_THAT(bitmap.pixels,
              ElementsAre(Color32{200, 100, 50, 30}, Color32{200, 100, 50, 0}, Color32{}));
}

TEST(Texture2D, IsMadeWithoutAWindowAndOutlivesOne) {
  const auto texture = FourColors();
  graphics::Blit(texture.get(), nullptr);
  EXPECT_EQ(PixelAt(0, 0), Color::Clear());
  // Each window closes at the end of its pass, so the second one shows that the texture can be
  // uploaded afresh from the pixels it keeps.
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

  // Odd boxes, as the frames of a brush stroke leave them, each applied and drawn in turn.
  Bitmap block = Bitmap::Blank(7, 5);
  std::ranges::fill(block.pixels, Color32{255, 0, 255, 255});
  texture.SetBlock(29, 30, block);
  // The second corner is exclusive: 29 + 7 = 36 and 30 + 5 = 35.
  EXPECT_EQ(texture.ChangedArea(0), std::pair(Vec2Int(29, 30), Vec2Int(36, 35)));
  texture.Apply();
  // Halving rounds the box outward, since a texel that covers even one changed pixel must be
  // computed again: 29 / 2 goes down to 14, and 35 / 2 goes up to 18.
  EXPECT_EQ(texture.ChangedArea(1), std::pair(Vec2Int(14, 15), Vec2Int(18, 18)));
  graphics::Blit(&texture, nullptr);
  std::ranges::fill(block.pixels, Color32{0, 200, 40, 255});
  texture.SetBlock(44, 3, block);
  texture.Apply();

  // Built from the finished level 0 alone, so any texel that the partial updates missed differs
  // from it.
  std::vector<Bitmap> rebuilt{texture.Mip(0)};
  while (rebuilt.size() < std::size_t(texture.MipCount()))
    rebuilt.push_back(rebuilt.back().Halved());
  for (int mip = 0; mip < texture.MipCount(); ++mip) {
    EXPECT_EQ(texture.Mip(mip).pixels, rebuilt[mip].pixels) << "mip " << mip;
  }

  // Drawn at the size of a level, the GPU samples that level at its texel centres: each holds
  // what the CPU holds, the smallest included.
  for (int mip = 0; mip < texture.MipCount(); ++mip) {
    const float side = float(64 >> mip);
    graphics::Clear(Color::Black());
    graphics::DrawQuad({0, 0, side, side}, {.texture = &texture, .opaque = true});
    EXPECT_EQ(graphics::ReadPixels({0, 0, side, side}).pixels, texture.Mip(mip).pixels)
        << "mip " << mip;
  }
  // Equal corners mean an empty area; the draws above have uploaded the second block.
  EXPECT_EQ(texture.ChangedArea(0).first, texture.ChangedArea(0).second) << "all sent";
}

TEST(Bitmap, HalvesEachSquareOfFourByItsAlphaAtAnySize) {
  // Opaque runs, long enough to be taken several at a time, broken by translucent and invisible
  // pixels, in images of even and odd sides.
  for (const Vec2Int& size : {Vec2Int(40, 6), Vec2Int(37, 5), Vec2Int(1, 9), Vec2Int(19, 1)}) {
    Bitmap image = Bitmap::Blank(size.x, size.y);
    for (int i = 0; i < size.x * size.y; ++i) {
      const auto alpha = std::uint8_t(i % 23 == 0 ? 0 : i % 17 == 0 ? 90 : 255);
      image.pixels[i] = {std::uint8_t(i * 37), std::uint8_t(i * 11), std::uint8_t(i * 5), alpha};
    }
    const Bitmap half = image.Halved();
    ASSERT_EQ(Vec2Int(half.width, half.height), glm::max(size / 2, Vec2Int(1)));
    for (int y = 0; y < half.height; ++y) {
      for (int x = 0; x < half.width; ++x) {
        // The colour weighted by alpha, rounded; plain when all four are invisible.
        unsigned weighted[3] = {}, even[3] = {}, alpha = 0;
        for (const int dy : {0, 1}) {
          for (const int dx : {0, 1}) {
            // The clamp matters for a side of one pixel, which is read twice. On longer odd sides
            // the last row or column is left out: for a width of 37, x ends at 17 and reads up to
            // 35.
            const Color32 c =
                image.At(std::min(2 * x + dx, size.x - 1), std::min(2 * y + dy, size.y - 1));
            const unsigned channels[] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
              weighted[k] += channels[k] * c.a;
              even[k] += channels[k];
            }
            alpha += c.a;
          }
        }
        // Adding half the divisor rounds to nearest. A red of 200 at alpha 255 beside three
        // invisible pixels gives (51000 + 127) / 255 = 200, with an alpha of (255 + 2) / 4 = 64.
        const auto channel = [&](int k) {
          return std::uint8_t(alpha > 0 ? (weighted[k] + alpha / 2) / alpha : even[k] / 4);
        };
        const Color32 expected{channel(0), channel(1), channel(2), std::uint8_t((alpha + 2) / 4)};
        ASSERT_EQ(half.At(x, y), expected)
            << size.x << " by " << size.y << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Bitmap, VectorAndPlainHalvingsGiveTheSameBits) {
  // Rows of every width up to a few vector widths, mostly opaque with translucent and invisible
  // pixels here and there, halved in every box [begin, end) of the halved row. Both must write the
  // same pixels there and nothing outside it.
  std::uint32_t seed = 12345;
  // Unsigned overflow wraps, so the sequence is the same on every run. The top byte is taken
  // because the low bits of such a generator repeat quickly.
  const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
  for (int width = 1; width <= 41; ++width) {
    std::vector<Color32> rows[2];
    for (std::vector<Color32>& row : rows) {
      for (int x = 0; x < width; ++x) {
        const unsigned kind = next();
        const auto alpha = std::uint8_t(kind < 246 ? 255 : kind < 251 ? next() : 0);
        row.push_back({std::uint8_t(next()), std::uint8_t(next()), std::uint8_t(next()), alpha});
      }
    }
    const int half = std::max(width / 2, 1);
    for (int begin = 0; begin < half; ++begin) {
      for (int end = begin + 1; end <= half; ++end) {
        constexpr Color32 kUntouched{1, 2, 3, 4};
        std::vector<Color32> vector(half, kUntouched), plain = vector;
        // Both functions take pointers to the start of the whole rows; begin and end are indices
        // into the halved row, not offsets already applied.
        HalveRow(rows[0].data(), rows[1].data(), width, vector.data(), begin, end);
        HalveRowPortably(rows[0].data(), rows[1].data(), width, plain.data(), begin, end);
        ASSERT_EQ(vector, plain) << width << " wide, [" << begin << ", " << end << ")";
        for (int x = 0; x < half; ++x) {
          if (x < begin || x >= end) {
            // Checking one result is enough, as the two rows have just been found equal over their
            // full length.
            ASSERT_EQ(vector[x], kUntouched) << width << " wide, " << x;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace morvaine::test
