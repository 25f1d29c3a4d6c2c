/*
 * Checks how source maps are packed channel by channel into one texture. A profile holds the
 * output channels, each naming a role and a source channel; Combine asks the role for pixels and
 * mip levels from the texture set, then writes either a new texture or the one a painter is
 * editing. Roles also take bump and noise settings from the enabled module's profile, so the
 * fixtures enable their module first. Role results are shared static state, which is why tests
 * that call roles directly clear them around each use. The later fixtures add a painter camera and
 * a painted quad.
 */
#include "painter/modules/combined_maps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "engine/math/scalar.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/texture_roles.h"
#include "painter/painting/tintwright_painter.h"
#include "support/cfg_mutation.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"
#include "utilities/bw_engine/textures.h"

namespace morvaine {
namespace {

// Builds the pixels row by row with x running fastest, so pixel (x, y) is at y * width + x.
// `colorAt` is called once per pixel in that order, which matters for callers that draw from a
// random sequence.
std::shared_ptr<Texture2D> Picture(int width, int height,
                                   const std::function<Color(int, int)>& colorAt) {
  auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::Rgba32, true);
  std::vector<Color> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(colorAt(x, y));
  }
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

/// A module with one set and one profile, made the enabled one.
class Packaging : public testing::Test {
 protected:
  Packaging() {
    // Some tests call roles with only a set and a null record, yet expect the bump settings of
    // `profile` to apply, so this module has to be the enabled one.
    module.Enable();
    set = std::make_shared<TextureSetForCombinedMaps>();
    set->width = set->height = 8;
    profile = std::make_shared<TexturePackagingProfile>();
    module._textureSets.push_back(set);
    module.texturePackagingSolutions.push_back(profile);
  }
  ~Packaging() override { test::TakeLog(LogLevel::Warning); }

  // `index` is the channel of the product, 0 to 3 for red to alpha, while `sourceChannel` is
  // picked from what the role offers. SetRole checks its argument, but `sourceChannel` is a plain
  // field and is stored as given.
  TextureChannel& Channel(int index, int role, int sourceChannel, bool flip = false) {
    TextureChannel& channel = profile->_channel[static_cast<std::size_t>(index)];
    channel.enabled = true;
    channel.SetRole(role);
    channel.sourceChannel = sourceChannel;
    channel.flip = flip;
    return channel;
  }

  CombinedMapsCameraModule module;
  std::shared_ptr<TextureSetForCombinedMaps> set;
  std::shared_ptr<TexturePackagingProfile> profile;
};

TEST_F(Packaging, OnlyTheEnabledChannelIsWrittenIntoANewTexture) {
  // Height greyscale of a picture whose left half is white and right half dark red.
  set->heightMap = Picture(
      8, 8, [](int x, int) { return x < 4 ? Color(1, 1, 1, 0.3f) : Color(0.5f, 0, 0, 0.3f); });
  Channel(0, 1, 2);
  // Without a painter there is no texture to edit, so the result goes into a new one held in
  // `lastProduct`.
  profile->Combine(*set, nullptr);

  ASSERT_NE(set->lastProduct, nullptr);
  EXPECT_EQ(set->lastProduct->Name(), "Unnamed");
  const Color white = set->lastProduct->GetPixel(1, 2);
  const Color red = set->lastProduct->GetPixel(6, 2);
  EXPECT_NEAR(white.r, 1.0f, 0.01f);
  // Greyscale weighs red by 0.299, so the dark red half gives 0.299 * 0.5 = 0.1495. Plain blue
  // would give 0 here and alpha 0.3, so the value tells the three apart.
  EXPECT_NEAR(red.r, 0.299f * 0.5f, 0.01f);
  // In a new texture, disabled channels are zero; when a painter's texture is the target they keep
  // what was there.
  for (const Color& c : {white, red}) {
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 0);
  }
}

TEST_F(Packaging, ANewTextureHoldsLinearDataUnlessTheSetIsColour) {
  for (const bool color : {false, true}) {
    set->isColor = color;
    profile->Combine(*set, nullptr);
    ASSERT_NE(set->lastProduct, nullptr);
    // Compares two truth values: linear conversion is expected exactly when the set is not colour.
    EXPECT_EQ(set->lastProduct->Conversion() == ColorConversion::Linear, !color) << color;
  }
}

TEST_F(Packaging, AFlippedGlossAlphaIsInvertedAtEveryMipLevel) {
  set->gloss =
      Picture(8, 8, [](int x, int y) { return Color(0, 0, 0, (x + y) % 2 ? 1.0f : 0.5f); });
  // Product alpha comes from the gloss role's channel 3, inverted.
  Channel(3, 6, 3, true);
  profile->Combine(*set, nullptr);

  const Texture2D& product = *set->lastProduct;
  ASSERT_EQ(product.MipCount(), 4);
  // x + y is even here, so the source alpha is 0.5 and 1 - 0.5 = 0.5; the next pixel has alpha 1
  // and becomes 0.
  EXPECT_NEAR(product.GetPixel(0, 0).a, 0.5f, 0.01f);
  EXPECT_NEAR(product.GetPixel(1, 0).a, 0.0f, 0.01f);
  // The checkerboard averages to (1 + 0.5) / 2 = 0.75, flipped to 0.25. Leaving the smaller levels
  // unflipped would show 0.75 there.
  for (int mip = 1; mip < 4; ++mip) EXPECT_NEAR(product.GetPixel(0, 0, mip).a, 0.25f, 0.01f) << mip;
}

TEST_F(Packaging, ProfileTextKeepsEnabledChannelsAndGlossNoise) {
  Channel(1, 6, 3, true);
  profile->glossNoiseFromHeight = true;
  profile->bumpNoiseInGlossFraction = 7;
  TexturePackagingProfile copy;
  copy.Decode(profile->Encode().ToString());
  EXPECT_TRUE(copy._channel[1].enabled);
  EXPECT_FALSE(copy._channel[0].enabled);
  EXPECT_EQ(copy._channel[1]._sourceRole, 6);
  EXPECT_EQ(copy._channel[1].sourceChannel, 3);
  EXPECT_TRUE(copy._channel[1].flip);
  EXPECT_TRUE(copy.glossNoiseFromHeight);
  EXPECT_FLOAT_EQ(copy.bumpNoiseInGlossFraction, 7);

  // A text from before the added tags reads as the old defaults: nothing enabled.
  TexturePackagingProfile old;
  // This text holds a role and a flip but no enabled state, so that state has to come from the
  // default.
  const std::vector<std::string> before = {CfgEncoder().Add("s", 6).Add_Bool("f", true).ToString()};
  old.Decode(CfgEncoder().Add("ch", before).ToString());
  EXPECT_FALSE(old._channel[0].enabled);
  EXPECT_EQ(old._channel[0]._sourceRole, 6);
  EXPECT_FALSE(old.glossNoiseFromHeight);
}

TEST_F(Packaging, BadRolesChannelsAndSizesAreSkippedWithALog) {
  TextureChannel channel;
  channel.Decode(CfgEncoder().Add("s", 99).Add("c", 7).ToString());
  EXPECT_EQ(channel._sourceRole, 0);
  EXPECT_EQ(channel.sourceChannel, 0);
  channel.SetRole(-1);
  EXPECT_EQ(channel._sourceRole, 0);
  // One warning each for role 99, source channel 7 and role -1; each refused value leaves the
  // field at 0.
  EXPECT_EQ(test::TakeLog(LogLevel::Warning).size(), 3u);

  // A channel changed in code past the checks is skipped when combining.
  Channel(0, 0, 0).sourceChannel = 9;
  profile->Combine(*set, nullptr);
  EXPECT_EQ(set->lastProduct->GetPixel(0, 0).r, 0);

  for (const auto& [w, h] : {std::pair{0, 8}, {8, -1}, {100000, 8}}) {
    // Cleared on each pass, so a product from an earlier Combine cannot be mistaken for a result
    // of this size.
    set->lastProduct = nullptr;
    set->width = w;
    set->height = h;
    profile->Combine(*set, nullptr);
    EXPECT_EQ(set->lastProduct, nullptr) << w << "x" << h;
  }
}

TEST(PackagingProfile, SavedFileNamesCannotLeaveTheFolder) {
  const struct {
    std::string_view name;
    bool safe;
  } cases[] = {
      {"Metal Gloss", true}, {"a.b", true},  {"", false},     {"..", false},
      {"../x", false},       {"a/b", false}, {"a\\b", false}, {"x..y", false},
  };
  // Two dots in a row are refused anywhere in the name, even in "x..y", as are both kinds of slash
  // and the empty name; a single dot is accepted.
  for (const auto& c : cases)
    EXPECT_EQ(TexturePackagingProfile::IsSafeFileName(c.name), c.safe) << c.name;
}

TEST_F(Packaging, MipChainsAreBoxFilteredDownToOnePixel) {
  const struct {
    int w, h;
    std::vector<std::pair<int, int>> sizes;
  } cases[] = {
      {4, 4, {{2, 2}, {1, 1}}},
      {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  // The base level is not part of the list, so a 1 x 1 picture has no sizes at all. A side that
  // reaches 1 stays there while the other goes on halving: 8 x 2, 4 x 1, 2 x 1, 1 x 1.
  for (const auto& c : cases)
    EXPECT_EQ(TextureRole::MipSizes(c.w, c.h), c.sizes) << c.w << "x" << c.h;

  std::vector<Color> base;
  for (int i = 0; i < 16; ++i) base.emplace_back(static_cast<float>(i), 0, 0, 1);
  const auto chain = TextureRole::BoxFilteredChain(base, 4, 4);
  ASSERT_EQ(chain.size(), 2u);
  // With a width of 4, the first block covers indices 0, 1, 4 and 5, giving 2.5; the last covers
  // 10, 11, 14 and 15, giving 12.5.
  EXPECT_FLOAT_EQ(chain[0][0].r, (0 + 1 + 4 + 5) / 4.0f);
  EXPECT_FLOAT_EQ(chain[0][3].r, (10 + 11 + 14 + 15) / 4.0f);
  EXPECT_FLOAT_EQ(chain[1][0].r, 7.5f);

  // A 6 x 4 level does not split into whole blocks of the level above: it is read from the base.
  std::vector<Color> wide(24, Color(1, 1, 1, 1));
  // The sizes are 3 x 2 and 1 x 1. On an all-white picture, a wrong divisor or a pixel counted
  // twice would show as a value other than 1.
  for (const auto& level : TextureRole::BoxFilteredChain(wide, 6, 4)) {
    for (const Color& c : level) EXPECT_FLOAT_EQ(c.r, 1);
  }
}

TEST_F(Packaging, BlocksOfOtherSizesAreTheirSumDividedByTheirCount) {
  // Sides whose blocks are not powers of two: each level is read straight from the base, and
  // the sums are divided (multiplying by a rounded 1 / n differs in the last bits).
  std::uint32_t seed = 11;
  const auto next = [&seed] {
    // Unsigned arithmetic wraps, so the fixed seed gives the same sequence on each run. The values
    // are multiples of 1 / 255 and fit the 8-bit texture format.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % 256) / 255.0f;
  };
  for (const int side : {3, 5, 18}) {
    const auto random = [&](int, int) { return Color(next(), next(), next(), next()); };
    set->width = set->height = side;
    set->gloss = Picture(side, side, random);
    set->heightMap = Picture(side, side, random);
    profile->glossNoiseFromHeight = true;
    profile->bumpNoiseInGlossFraction = 1;
    // The side and the maps change on each pass, so pixels kept by the roles from the previous one
    // must be dropped before reading.
    TextureRole::Clear();
    TextureRole& gloss = *TextureRole::At(6);
    const std::vector<Color>& base = gloss.GetPixels(*set, nullptr);
    const std::vector<Color> heights = BwEngine::GetPixels(*set->heightMap, side, side);
    // `chain` is the plain filtering of the gloss pixels, while `noisy` below also has the height
    // noise taken off its alpha.
    const auto chain = TextureRole::BoxFilteredChain(base, side, side);
    const auto& noisy = gloss.GetMipPixels(*set, nullptr);
    const auto sizes = TextureRole::MipSizes(side, side);
    ASSERT_EQ(chain.size(), sizes.size());
    ASSERT_EQ(noisy.size(), sizes.size());
    for (std::size_t m = 0; m < sizes.size(); ++m) {
      const auto [w, h] = sizes[m];
      // Integer division sets the block size, and pixels left over at the right and far edges are
      // not read. For side 18 at the 4 x 4 level, blocks are 4 wide and cover 16 columns.
      const int bw = side / w, bh = side / h;
      const float n = static_cast<float>(bw * bh);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          // Float addition depends on its order, and the results are compared exactly below, so
          // this sum runs row by row through the block.
          Color sum{0, 0, 0, 0};
          float heightSum = 0;
          for (int by = y * bh; by < y * bh + bh; ++by) {
            for (int bx = x * bw; bx < x * bw + bw; ++bx) {
              const Color& c = base[static_cast<std::size_t>(by * side + bx)];
              sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a);
              heightSum += heights[static_cast<std::size_t>(by * side + bx)].r;
            }
          }
          const Color mean(sum.r / n, sum.g / n, sum.b / n, sum.a / n);
          // The noise is the mean absolute distance of the heights from their block's mean, which
          // needs a second pass once that mean is known.
          float deviation = 0;
          for (int by = y * bh; by < y * bh + bh; ++by) {
            for (int bx = x * bw; bx < x * bw + bw; ++bx) {
              deviation +=
                  std::fabs(heights[static_cast<std::size_t>(by * side + bx)].r - heightSum / n);
            }
          }
          const std::size_t i = static_cast<std::size_t>(y * w + x);
          EXPECT_EQ(chain[m][i], mean) << side << " level " << m << " pixel " << i;
          EXPECT_EQ(noisy[m][i].r, mean.r) << side << " level " << m << " pixel " << i;
          // Uneven height lowers gloss. Heights half 0.2 and half 0.6 have mean 0.4 and deviation
          // 0.2, so a mean alpha of 0.7 becomes 0.5. The factor 1 is `bumpNoiseInGlossFraction`,
          // and the clamp keeps the result within 0.01 and 0.99.
          EXPECT_EQ(noisy[m][i].a, Clamp(mean.a - deviation / n * 1, 0.01f, 0.99f))
              << side << " level " << m << " pixel " << i;
        }
      }
    }
  }
}

TEST_F(Packaging, TheResultRoleFiltersTheRecordsOwnPixels) {
  TextureMeta record;
  record.width = record.height = 2;
  record.SetPixels({Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 0, 0, 1)});
  TextureRole& result = *TextureRole::At(3);
  TextureRole::Clear();
  const auto& mips = result.GetMipPixels(*set, &record);
  // A single level means the record's 2 x 2 size was used; the set's 8 x 8 would give three.
  ASSERT_EQ(mips.size(), 1u);
  ASSERT_EQ(mips[0].size(), 1u);
  EXPECT_FLOAT_EQ(mips[0][0].r, 0.5f);
  // The record is local to this test, so no pixels taken from it are left in the shared role.
  TextureRole::Clear();
}

TEST_F(Packaging, HeightRoleMakesANormalFromNeighbouringAlpha) {
  // Alpha 1 in column 0, 0 in column 2: column 1 leans right, with wrapping at the borders.
  set->width = 3;
  // With a single row, the neighbours above and below wrap to the pixel itself, so green stays at
  // the neutral 0.5.
  set->height = 1;
  profile->bumpStrength = 0.1f;
  set->heightMap = Picture(3, 1, [](int x, int) { return Color(0, 0, 0, x == 0 ? 1.0f : 0.0f); });
  TextureRole::Clear();
  const auto& pixels = TextureRole::At(1)->GetPixels(*set, nullptr);
  ASSERT_EQ(pixels.size(), 3u);
  // Red rises above 0.5 when the left neighbour is higher than the right one: here the left alpha
  // is 1 and the right 0. In column 2 the right neighbour wraps to column 0, so the sign turns and
  // red falls to 0.49.
  EXPECT_NEAR(pixels[1].r, 0.51f, 1e-5f);
  EXPECT_NEAR(pixels[1].g, 0.5f, 1e-5f);
  EXPECT_NEAR(pixels[2].r, 0.49f, 1e-5f);  // its right neighbour is column 0
  TextureRole::Clear();
}

TEST_F(Packaging, MissingMapsGiveEachRolesDefaultColour) {
  TextureRole::Clear();
  for (const auto& role : TextureRole::All()) {
    // Role 3 reads the painter's record, which is null here, and role 4 gives the profile's fill
    // colour, so neither falls back to a default.
    if (role->index == 3 || role->index == 4) continue;
    const Color expected = role->IsColor() ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
    const Color got = role->GetPixels(*set, nullptr)[0];
    EXPECT_EQ(got.r, expected.r) << role->NameForDisplayKRIN();
    EXPECT_EQ(got.a, expected.a) << role->NameForDisplayKRIN();
  }
  TextureRole::Clear();
  test::TakeLog(LogLevel::Info);
}

TEST_F(Packaging, ModuleTextSurvivesDamage) {
  Channel(0, 1, 2);
  const std::string text = module.Encode().ToString();
  const auto tally = test::FeedMutations(text, 300, 15, [](std::string_view mutated) {
    // A new module for each copy, so what is checked came from this text or from the defaults.
    CombinedMapsCameraModule fresh;
    fresh.Decode(mutated);
    for (const auto& p : fresh.texturePackagingSolutions) {
      for (const TextureChannel& c : p->_channel) {
        // Whatever number the damaged text held, a loaded channel must name an existing role and a
        // source channel from 0 to 3, since combining relies on both.
        EXPECT_NE(c.Role(), nullptr);
        EXPECT_GE(c.sourceChannel, 0);
        EXPECT_LT(c.sourceChannel, 4);
      }
    }
  });
  EXPECT_GT(tally.read, 0);
  test::TakeErrors();
}

/// The painter camera's text goes through the configuration, which keeps the sets' textures.
class PackagingInPainterCamera : public test::PixelTest {
 protected:
  PackagingInPainterCamera() {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    SceneObject::Create("Eye").Add<Camera>();
  }
};

TEST_F(PackagingInPainterCamera, ASetsTexturesSurviveTheConfigurationText) {
  ASSERT_NE(PainterCamera::Inst(), nullptr);
  auto* module = CameraModuleBase::GetModule<CombinedMapsCameraModule>();
  ASSERT_NE(module, nullptr);
  auto set = std::make_shared<TextureSetForCombinedMaps>();
  set->diffuse = Picture(2, 2, [](int, int) { return Color::White(); });
  module->_textureSets.push_back(set);
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const std::string text = cfg.Encode().ToString();

  // Both the set's reference and the module's list are emptied, so a texture found after decoding
  // can only have come through the configuration.
  set->diffuse = nullptr;
  module->_textureSets.clear();
  cfg.Decode(text);
  // Decoding replaces the module objects, so the earlier pointer must be looked up again.
  module = CameraModuleBase::GetModule<CombinedMapsCameraModule>();
  ASSERT_NE(module, nullptr);
  ASSERT_EQ(module->_textureSets.size(), 1u);
  EXPECT_NE(module->_textureSets[0]->diffuse, nullptr);
  test::TakeLog(LogLevel::Warning);
}

/// A painted quad whose 4 x 4 texture is white, with a fill-colour profile on red.
class PackagingIntoAPainter : public PackagingInPainterCamera {
 protected:
  PackagingIntoAPainter() {
    PainterDataAndConfig::toolEnabled = true;
    SceneObject& object = SceneObject::Create("Quad");
    object.Add<MeshFilter>(Mesh::Quad());
    auto material = Material::Create("Painter/Default");
    texture = Picture(4, 4, [](int, int) { return Color::White(); });
    // The material gets its texture before the painter is added and initialised, so the painter
    // finds a picture to edit.
    material->SetMainTexture(texture);
    object.Add<MeshRenderer>(material);
    painter = &object.Add<TintwrightPainter>();
    painter->InitIfNotInitialized();
    module = CameraModuleBase::GetModule<CombinedMapsCameraModule>();
    module->Enable();
    set = std::make_shared<TextureSetForCombinedMaps>();
    profile = std::make_shared<TexturePackagingProfile>();
    profile->fillColor = Color(0.25f, 0, 0, 1);
    // Only red is enabled and it takes the fill colour's red, so a successful Combine leaves 0.25
    // in red and the white picture's 1 in green.
    profile->_channel[0].enabled = true;
    profile->_channel[0].SetRole(4);
    // Assigning, not appending, leaves this set and profile as the only ones in the shared module.
    module->_textureSets = {set};
    module->texturePackagingSolutions = {profile};
  }
  ~PackagingIntoAPainter() override { test::TakeLog(LogLevel::Warning); }

  std::shared_ptr<Texture2D> texture;
  TintwrightPainter* painter = nullptr;
  CombinedMapsCameraModule* module = nullptr;
  std::shared_ptr<TextureSetForCombinedMaps> set;
  std::shared_ptr<TexturePackagingProfile> profile;
};

TEST_F(PackagingIntoAPainter, ThePixelsAndMipLevelsLandInTheEditedTexture) {
  profile->Combine(*set, painter);
  // The product is the painter's own texture, not a copy of it.
  EXPECT_EQ(set->lastProduct, texture);
  EXPECT_NEAR(texture->GetPixel(1, 1).r, 0.25f, 0.01f);
  EXPECT_NEAR(texture->GetPixel(1, 1).g, 1, 0.01f) << "a disabled channel keeps its pixels";
  // Level 2 of a 4 x 4 texture is its single last pixel.
  EXPECT_NEAR(texture->GetPixel(0, 0, 2).r, 0.25f, 0.01f) << "the levels are written, not remade";
}

TEST_F(PackagingIntoAPainter, AGpuTargetIsCopiedBackFirstAndReturnedAfter) {
  painter->UpdateOrSetTexTarget(TexTarget::RenderTexture);
  std::shared_ptr<TextureMeta> record = painter->TexMeta();
  ASSERT_EQ(record->target, TexTarget::RenderTexture);
  // A stale CPU copy: the render texture still holds the white picture.
  record->SetPixels(std::vector<Color>(16, Color(0, 0, 0, 0)));
  profile->Combine(*set, painter);
  // The record was moved to the CPU for the combining and must be back on the render texture
  // afterwards. Green 1 below shows that the white GPU picture replaced the zeroed CPU copy before
  // the red was written.
  EXPECT_EQ(record->target, TexTarget::RenderTexture);
  EXPECT_NEAR(record->PixelUnSafe(2, 2).g, 1, 0.02f) << "combined over the GPU's pixels";
  EXPECT_NEAR(record->PixelUnSafe(2, 2).r, 0.25f, 0.02f);
}

TEST_F(PackagingIntoAPainter, ARecordWithoutA2DTextureIsRefused) {
  // A slot that holds only a render texture has no CPU picture to combine into.
  painter->ChangeTexture(std::make_shared<RenderTexture>(4, 4));
  ASSERT_NE(painter->TexMeta(), nullptr);
  ASSERT_EQ(painter->TexMeta()->texture2D, nullptr);
  profile->Combine(*set, painter);
  // The refusal leaves no product behind and logs a single warning.
  EXPECT_EQ(set->lastProduct, nullptr);
  EXPECT_EQ(test::TakeLog(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace morvaine
