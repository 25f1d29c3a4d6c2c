// The texture record with the painter camera, its configuration and its buffers, on the
// offscreen driver.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/math/animation_curve.h"
#include "engine/platform/files.h"
#include "engine/scene/scene_object.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/image_meta_painting_recording.h"
#include "painter/painting/tintwright_painter.h"
#include "support/cfg_mutation.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"
#include "utilities/bw_file.h"

namespace morvaine {
namespace {

using test::IsColor;
using test::kBlue;
using test::kGreen;
using test::kRed;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Lookups = TextureEditorExtensionFunctions;

// Makes a square texture with one colour in every texel. Apply comes last so that the pixels set
// before it are on the GPU too; a test can then tell a fresh texture from later painting by colour
// alone.
std::shared_ptr<Texture2D> Filled(int side, Color color, std::string name = "filled",
                                  ColorConversion conversion = ColorConversion::Default) {
  auto texture = std::make_shared<Texture2D>(side, side, TextureFormat::Rgba32, false, conversion);
  // The cast widens side before the multiplication, so the texel count is worked out in size_t and
  // not in int.
  texture->SetPixels(std::vector<Color>(static_cast<std::size_t>(side) * side, color));
  texture->SetName(std::move(name));
  texture->Apply();
  return texture;
}

// Gives each test the painter camera and its configuration. Both pointers are fetched again in
// SetUp and are not owned here, and the records a test makes land in config->imgMetas, the list
// that the lookups search.
class PainterWithCamera : public test::PixelTest {
 protected:
  void SetUp() override {
    // These settings are static and outlive a single test, so they are put in place before Inst()
    // is asked for the camera.
    PainterSystem::applicationIsQuitting = false;
    RenderTextureBuffersManager::renderBuffersSize = 256;
    RegisterImageMetaModules();
    camera = PainterCamera::Inst();
    // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use camera
    // and config without a null check.
    ASSERT_NE(camera, nullptr);
    config = PainterSystem::Cfg();
    ASSERT_NE(config, nullptr);
  }

  // Returns the record of the texture and makes one at the first call. A second call with the same
  // texture gives the same record, so a test needs a new texture when it wants a new record.
  std::shared_ptr<TextureMeta> Record(std::shared_ptr<Texture> texture) {
    return Lookups::GetTextureMeta(texture);
  }
  /// What a brush does to the shared buffers: the record's image there changes on the GPU only.
  void PaintFrontBuffer(Color color) { camera->Render(color, PainterCamera::FrontBuffer()); }

  /// Paints in linear colour space from now on, as a camera that starts so does.
  void PaintInLinearLight() {
    // The flag has to be set before the camera is switched off and on, because the camera takes
    // the colour space as it starts. The restart also reads the records anew, so the tests call
    // this before they make the records they hold on to.
    config->isLineraColorSpace = true;
    camera->SetEnabled(false);
    camera->SetEnabled(true);
  }
  static Color PixelOf(const std::shared_ptr<RenderTexture>& texture, int x, int y) {
    // Puts the former render target back when the function returns. The pixel is read before that,
    // since the return value is worked out before the local is destroyed.
    const graphics::StateScope restore;
    graphics::SetTarget(texture);
    return test::PixelAt(static_cast<float>(x), static_cast<float>(y));
  }

  PainterCamera* camera = nullptr;
  PainterDataAndConfig* config = nullptr;
};

// Six records are enough to have one near the front and one far from it. The list is newest first,
// so the texture with number n is at index 5 - n. The test fixes that index 3 stays and that index
// 5 moves, and leaves index 4 open.
TEST_F(PainterWithCamera, FindsRecordsAndMovesOnlyDistantOnesToTheFront) {
  std::vector<std::shared_ptr<Texture2D>> textures;
  for (int i = 0; i < 6; ++i) textures.push_back(Filled(2, kRed, "t" + std::to_string(i)));
  for (const auto& texture : textures) Record(texture);
  ASSERT_EQ(config->imgMetas.size(), 6u);  // the newest first: t5 .. t0
  EXPECT_EQ(Record(textures[5]), config->imgMetas[0]);

  // Index 3 belongs to textures[2]. Finding it leaves the order alone.
  const auto atThree = config->imgMetas[3];
  Lookups::GetImgDataIfExists(textures[2]);
  EXPECT_EQ(config->imgMetas[3], atThree);

  // Index 5 is textures[0], the oldest. Finding it takes it out and puts it in front, so the
  // former first slides to index 1 and the size stays 6.
  const auto atFive = config->imgMetas[5];
  const auto atZero = config->imgMetas[0];
  EXPECT_EQ(Lookups::GetImgDataIfExists(textures[0]), atFive);
  EXPECT_EQ(config->imgMetas[0], atFive);
  EXPECT_EQ(config->imgMetas[1], atZero);
  EXPECT_EQ(config->imgMetas.size(), 6u);
  // A texture of the same size and colour is still another texture: the lookup goes by identity,
  // and it answers null without making a record.
  EXPECT_EQ(Lookups::GetImgDataIfExists(Filled(2, kRed)), nullptr);
}

// While a record paints in the shared buffers, the front buffer stands for its image. The lookup
// therefore has to work both ways: from the buffer to the record, and from the record to the
// buffer as its current texture.
TEST_F(PainterWithCamera, TheFrontBufferLeadsToTheRecordThatUsesIt) {
  auto record = Record(Filled(16, kRed));
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  EXPECT_EQ(camera->ImgMetaUsingRendTex(), record.get());
  EXPECT_EQ(Lookups::GetImgDataIfExists(PainterCamera::FrontBuffer()), record);
  EXPECT_EQ(Lookups::CurrentTexture(record.get()), PainterCamera::FrontBuffer());
}

TEST_F(PainterWithCamera, ARecordWithoutAGpuImageGoesBackToItsTexture) {
  const auto texture = Filled(4, kRed);
  const auto record = Record(texture);
  record->target = TexTarget::RenderTexture;  // neither its own render texture nor the buffers
  // This check has to come before CurrentTexture. Both answer with the CPU texture, but
  // CurrentTexture also sets the target back to Texture2D, after which there would be nothing left
  // to tell them apart.
  EXPECT_EQ(Lookups::ExclusiveTexture(record.get()), texture);
  EXPECT_EQ(record->target, TexTarget::RenderTexture) << "only the current texture switches";
  EXPECT_EQ(Lookups::CurrentTexture(record.get()), texture);
  EXPECT_EQ(record->target, TexTarget::Texture2D);

  // A list of recent records loses its missing entries whatever the answer.
  std::vector<std::shared_ptr<TextureMeta>> recent{nullptr, record, nullptr};
  EXPECT_FALSE(Lookups::ContainsDuplicant(recent, std::make_shared<TextureMeta>()));
  EXPECT_THAT(recent, ElementsAre(record));
  // A null asked about counts as a duplicate, although the call before has already removed the
  // nulls from the list.
  EXPECT_TRUE(Lookups::ContainsDuplicant(recent, nullptr));
}

TEST_F(PainterWithCamera, SamplesTheTexelUnderTheGivenPointOnEitherGpuTarget) {
  // Red below and blue above, in the record's own render texture and in the shared buffers.
  auto halves = std::make_shared<Texture2D>(2, 2);
  // Texels are given row by row from the bottom, so the first two are the lower row, red, and the
  // last two the upper row, blue.
  halves->SetPixels(std::vector{kRed, kRed, kBlue, kBlue});
  // Point filtering keeps the two colours apart when two texels are stretched over a larger
  // target. With blending, the samples at a quarter and three quarters of the height could come
  // out mixed.
  halves->SetFilter(FilterMode::Point);
  halves->Apply();

  auto shared = Record(halves);
  shared->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  // Made without the lookup and without a CPU texture, so its picture exists in its own render
  // texture alone. That covers the second GPU target beside the shared buffers.
  auto own = std::make_shared<TextureMeta>();
  own->Init(64);
  camera->Render(halves, *own);

  for (TextureMeta* record : {shared.get(), own.get()}) {
    EXPECT_THAT(record->SampleAt({0.5f, 0.25f}), IsColor(kRed));
    EXPECT_THAT(record->SampleAt({0.5f, 0.75f}), IsColor(kBlue));
    // A v of -0.25 wraps to 0.75, which lies in the blue upper half. Clamping would give 0 and so
    // red.
    EXPECT_THAT(record->SampleAt({0.5f, -0.25f}), IsColor(kBlue)) << "wraps";
  }
}

TEST_F(PainterWithCamera, ResizingCopiesTheGpuImageBackBeforeBorrowingTheBuffer) {
  auto painted = Record(Filled(16, kRed, "painted"));
  painted->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  // The green exists on the GPU alone at this point, and the CPU texture is still red. A copy back
  // that is left out would therefore show as red further down.
  PaintFrontBuffer(kGreen);

  // Another record's resize leaves the painted one's picture intact, back in its CPU texture.
  auto other = Record(Filled(16, kBlue, "other"));
  // Resizing goes through the shared buffers, which have one user at a time. Their present user
  // has to get its painting back first, or the other record's picture would overwrite it.
  other->Resize(32, 32);
  EXPECT_EQ(other->width, 32);
  // The point (20, 20) lies outside the old 16 by 16 picture, so this reads the enlarged image and
  // not leftovers of the old one.
  EXPECT_THAT(other->PixelUnSafe(20, 20), IsColor(kBlue));
  EXPECT_THAT(painted->texture2D->GetPixel(8, 8), IsColor(kGreen));
  EXPECT_NE(camera->ImgMetaUsingRendTex(), painted.get());

  // Its own resize starts from what was painted on the GPU.
  painted->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  PaintFrontBuffer(kRed);
  painted->Resize(8, 8);
  EXPECT_THAT(painted->texture2D->GetPixel(4, 4), IsColor(kRed));
}

TEST_F(PainterWithCamera, ResizingAndSavingKeepCpuPaintingThatWasNotUploadedYet) {
  // What a CPU stroke leaves until the repaint delay has passed: the copy ahead of the texture.
  const auto paintedNotUploaded = [&](std::string name) {
    auto record = Record(Filled(16, kRed, std::move(name)));
    // SetPixels changes the record's own pixel copy, and the flag marks that copy as newer than
    // texture2D. A resize or save that started from the texture would give red.
    record->SetPixels(kGreen);
    record->pixelsDirty = true;
    return record;
  };
  auto resized = paintedNotUploaded("resized");
  resized->Resize(32, 32);
  // Both sides are checked, since a resize has to leave the pixel copy and the texture in step.
  EXPECT_THAT(resized->PixelUnSafe(20, 20), IsColor(kGreen));
  EXPECT_THAT(resized->texture2D->GetPixel(20, 20), IsColor(kGreen));

  auto saved = paintedNotUploaded("saved");
  Texture2D file(2, 2);
  // Reads the written file back from the path that SaveInPlayer returns, so the check covers what
  // is on disk and not what the record holds. The 2 by 2 texture takes the size of the picture as
  // it loads.
  ASSERT_TRUE(file.LoadPng(Files::Read(saved->SaveInPlayer()).value_or("")));
  EXPECT_THAT(file.GetPixel(3, 3), IsColor(kGreen));
}

TEST_F(PainterWithCamera, ASwitchToTheGpuTakesCpuPaintingThatWasNotUploadedYet) {
  auto record = Record(Filled(16, kRed));
  record->SetPixels(kGreen);
  record->pixelsDirty = true;
  // The switch has to upload the dirty pixel copy before it fills the buffers. Otherwise the
  // buffers would start from the red texture, and the later copy back would put that red over the
  // green as well.
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  EXPECT_THAT(record->SampleAt({0.5f, 0.5f}), IsColor(kGreen));
  record->ChangeDestination(TexTarget::Texture2D, nullptr, nullptr, nullptr);
  EXPECT_THAT(record->PixelUnSafe(8, 8), IsColor(kGreen)) << "the copy back kept it";
}

// The label depends on both sides together. From 256 by 256, a size of 512 by 128 grows one way
// and shrinks the other, so it is a rescale; 512 by 256 grows one way and keeps the other, an
// upscale; 128 by 128 shrinks both ways, a downscale.
TEST_F(PainterWithCamera, TheResizeButtonSaysWhichWayTheSizeGoes) {
  const struct {
    int width, height;
    const char* label;
  } cases[] = {{512, 128, "Rescale"}, {512, 256, "Upscale"}, {128, 128, "Downscale"}};
  // Turns a side into the index that the configuration stores. It walks up from 0 to the first
  // size that is not smaller than the side, which relies on the sizes growing with the index.
  const auto index = [](int side) {
    int i = 0;
    while (PainterDataAndConfig::SizeIndexToSize(i) < side) ++i;
    return i;
  };
  for (const auto& c : cases) {
    auto record = Record(Filled(256, kRed, c.label));
    // The indices are set before the inspector is used, because the foldout's label contains the
    // chosen size and the click below looks for that exact text.
    config->selectedWidthIndex = index(c.width);
    config->selectedHeightIndex = index(c.height);
    test::InspectorDriver ui(*record);
    ui.Click("Texture Processors");
    ui.Click(fmt::format("Resize (256*256) => ({}*{})", c.width, c.height));
    ui.Click(c.label);
    EXPECT_EQ(Vec2Int(record->width, record->height), Vec2Int(c.width, c.height)) << c.label;
  }
}

// A frame one pixel wide adds two to each side, so 8 becomes 10. The old picture moves in by one:
// its first texel is now at (1, 1) and its last, formerly (7, 7), at (8, 8).
TEST_F(PainterWithCamera, AddingEdgesFramesTheImageAndForgetsBackupsOfTheOldSize) {
  auto record = Record(Filled(8, kBlue));
  record->enableUndoRedo = true;
  record->OnStrokeMouseDown_CheckBackup();
  record->AddEdgePixels(kRed);
  EXPECT_EQ(record->width, 10);
  EXPECT_EQ(record->height, 10);
  EXPECT_THAT(record->PixelUnSafe(0, 4), IsColor(kRed));
  EXPECT_THAT(record->PixelUnSafe(9, 9), IsColor(kRed));
  EXPECT_THAT(record->PixelUnSafe(1, 1), IsColor(kBlue));
  EXPECT_THAT(record->PixelUnSafe(8, 8), IsColor(kBlue));
  EXPECT_THAT(record->texture2D->GetPixel(0, 0), IsColor(kRed)) << "uploaded";
  // The backup taken above holds an 8 by 8 picture, which no longer fits the 10 by 10 record, so
  // the undo list has to be empty after the frame is added.
  EXPECT_FALSE(record->cache->undo.GotData());
}

// One backup is kept as CPU pixels and the other as a render texture, yet undo has to follow the
// order in which they were taken: green first, then red. Each ApplyTo uses up the backup it
// applies.
TEST_F(PainterWithCamera, UndoRestoresTheNewestBackupWhicheverTargetTookIt) {
  auto record = Record(Filled(16, kRed));
  record->enableUndoRedo = true;
  record->OnStrokeMouseDown_CheckBackup();  // red, on the CPU
  record->SetPixels(kGreen);
  // Uploads the green, so that the switch to the GPU below has it and the second backup differs
  // from the first.
  record->SetAndApply();
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  record->OnStrokeMouseDown_CheckBackup();  // green, on the GPU
  PaintFrontBuffer(kBlue);
  record->ChangeDestination(TexTarget::Texture2D, nullptr, nullptr, nullptr);
  ASSERT_THAT(record->PixelUnSafe(2, 2), IsColor(kBlue));

  // The backup was made on the GPU but is applied while the record is on the CPU, so the pixel
  // copy and the texture both have to receive it.
  record->cache->undo.ApplyTo(*record);
  EXPECT_THAT(record->PixelUnSafe(2, 2), IsColor(kGreen));
  EXPECT_THAT(record->texture2D->GetPixel(2, 2), IsColor(kGreen));
  record->cache->undo.ApplyTo(*record);
  EXPECT_THAT(record->PixelUnSafe(2, 2), IsColor(kRed));
  EXPECT_FALSE(record->cache->undo.GotData());
}

TEST_F(PainterWithCamera, BackupsOfTheSharedBuffersAreEightBitAndUndoWithinThatPrecision) {
  auto record = Record(Filled(16, kRed));
  record->enableUndoRedo = true;
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  // The values 0.3 and 0.9 fall between two steps of eight bits, which shows the loss. 0.3 * 255
  // is 76.5, stored as 76 or 77, so it comes back as about 0.298 or 0.302, within the tolerance of
  // 1 / 255.
  const Color painted(0.3f, 0.6f, 0.9f, 1);
  PaintFrontBuffer(painted);
  record->OnStrokeMouseDown_CheckBackup();
  // An assertion and not an expectation, since back() on an empty list in the next check would be
  // undefined.
  ASSERT_EQ(record->cache->undo.rTex.size(), 1u);
  EXPECT_EQ(record->cache->undo.rTex.back()->rt->Format(), RenderTextureFormat::Rgba8)
      << "whatever the buffers hold";
  // Paints over the backed-up image, so that the undo has something to reverse and a call without
  // effect would be seen.
  PaintFrontBuffer(kBlue);

  record->cache->undo.ApplyTo(*record);
  record->ChangeDestination(TexTarget::Texture2D, nullptr, nullptr, nullptr);
  const Color back = record->PixelUnSafe(5, 5);
  for (int channel = 0; channel < 4; ++channel)
    EXPECT_NEAR(back.ToVec4()[channel], painted.ToVec4()[channel], 1.0f / 255) << channel;
}

// In gamma mode none of these textures is sRGB. In linear mode the ones made with the default
// setting are, while the front, alpha and depth buffers stay as they are and hold plain values.
TEST_F(PainterWithCamera, BuffersTakeTheirColourSpaceOnlyWhenPaintingInLinearLight) {
  namespace Buffers = RenderTextureBuffersManager;
  const auto srgb = [](const std::shared_ptr<RenderTexture>& texture) { return texture->IsSrgb(); };
  for (const bool linear : {false, true}) {
    // Gamma has to come first in the list: the switch to linear is not taken back within the test.
    if (linear) PaintInLinearLight();
    SCOPED_TRACE(linear ? "linear" : "gamma");
    EXPECT_FALSE(srgb(PainterCamera::FrontBuffer()));
    EXPECT_FALSE(srgb(PainterCamera::AlphaBuffer()));
    EXPECT_EQ(srgb(Buffers::GetSquareBuffer(64)), linear);
    EXPECT_EQ(srgb(Buffers::GetNonSquareBuffer(64, 32)), linear) << "the default";
    EXPECT_FALSE(srgb(Buffers::GetRenderTextureWithDepth()));
    auto own = std::make_shared<TextureMeta>();
    own->Init(16);
    EXPECT_EQ(srgb(own->renderTexture), linear) << "the default";
  }
}

TEST_F(PainterWithCamera, InLinearLightAnImageKeepsItsColoursOnTheGpuAndTakesTheBrushColour) {
  PaintInLinearLight();
  const Color before(0.3f, 0.6f, 0.9f, 1), brush(0.8f, 0.4f, 0.2f, 1);
  // A colour texture is sRGB, as the painter makes it; a data texture keeps its values.
  const struct {
    // onGpu is what the front buffer holds after the switch, and painted is what the CPU reads
    // after a brush stroke. With an sRGB texture, 0.6 is decoded to about 0.32 on the GPU, and a
    // brush value of 0.8, about 0.6 there, is encoded to 0.8 again on the way back. The other two
    // kinds are copied as they are, so 0.6 stays 0.6 and the brush's 0.8 arrives as about 0.6.
    ColorConversion conversion;
    Color onGpu, painted;
  } cases[] = {
      {ColorConversion::Srgb, before.ToLinear(), brush},
      {ColorConversion::Linear, before, brush.ToLinear()},
      {ColorConversion::Default, before, brush.ToLinear()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.conversion));
    auto record = Record(Filled(16, before, "t", c.conversion));
    record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
    // Read as stored, without turning the value back, so that the conversion on the way in is
    // checked apart from the one on the way out. The round trip alone would also pass if neither
    // took place.
    EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 4, 4), IsColor(c.onGpu));
    record->ChangeDestination(TexTarget::Texture2D, nullptr, nullptr, nullptr);
    EXPECT_THAT(record->texture2D->GetPixel(4, 4), IsColor(before)) << "there and back";

    record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
    PaintFrontBuffer(brush);
    // The brush colour is written in linear light whatever the kind of texture. The difference
    // between the cases comes from the copy back alone.
    EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 4, 4), IsColor(brush.ToLinear()));
    record->ChangeDestination(TexTarget::Texture2D, nullptr, nullptr, nullptr);
    EXPECT_THAT(record->PixelUnSafe(4, 4), IsColor(c.painted));
  }
}

// Sampling has to undo the conversion that the upload made. For an sRGB texture the buffer holds
// about 0.32 where the CPU copy holds 0.6, and a picked colour has to be the 0.6.
TEST_F(PainterWithCamera, InLinearLightAColourSampledOnTheGpuIsTheOneTheCpuCopyHolds) {
  PaintInLinearLight();
  const Color before(0.3f, 0.6f, 0.9f, 1);
  for (const auto conversion : {ColorConversion::Srgb, ColorConversion::Linear}) {
    for (const bool own : {false, true}) {
      SCOPED_TRACE(fmt::format("srgb {} own {}", conversion == ColorConversion::Srgb, own));
      auto record = Record(Filled(16, before, "t", conversion));
      // With a render texture of its own the record no longer uses the shared buffers. That one is
      // sRGB in linear mode and the front buffer is not, so the sampler meets both kinds of
      // storage.
      if (own) record->AddRenderTexture();
      record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
      EXPECT_THAT(record->SampleAt({0.5f, 0.5f}), IsColor(before));
    }
  }
  // Without a CPU texture, as the colour texture that the record would make.
  auto bare = std::make_shared<TextureMeta>();
  // Init gives the record a render texture but no CPU texture, so there is no texture to ask for
  // the conversion. The sample is then turned back as for an sRGB one.
  bare->Init(16);
  camera->Render(before, bare->renderTexture);
  EXPECT_THAT(bare->SampleAt({0.5f, 0.5f}), IsColor(before));
}

// Runs the eight combinations of texture kind, GPU image and the target on which the undo is
// applied. Each pairs a backup format with a conversion in its own way, so a wrong step can show
// in one and not in the others.
TEST_F(PainterWithCamera, InLinearLightUndoOfAGpuBackupRestoresTheColoursOnEitherTarget) {
  PaintInLinearLight();
  const Color before(0.3f, 0.6f, 0.9f, 1);
  // A colour texture of the painter's, and one handed in that keeps its values as written.
  for (const auto conversion : {ColorConversion::Srgb, ColorConversion::Default}) {
    for (const bool own : {false, true}) {
      for (const bool backOnCpu : {false, true}) {
        SCOPED_TRACE(fmt::format("srgb {} own {} cpu {}", conversion == ColorConversion::Srgb, own,
                                 backOnCpu));
        auto record = Record(Filled(16, before, "t", conversion));
        record->enableUndoRedo = true;
        if (own) record->AddRenderTexture();
        // As a painter component does, which copies its own render texture back.
        const auto toCpu = [&] {
          if (own) record->RenderTexture_To_Texture2D();
          record->ChangeDestination(TexTarget::Texture2D, nullptr, nullptr, nullptr);
        };
        record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
        record->OnStrokeMouseDown_CheckBackup();
        ASSERT_EQ(record->cache->undo.rTex.size(), 1u);
        // The backup takes the storage of the image it copies: the record's own render texture is
        // sRGB in linear mode, the shared front buffer is not.
        EXPECT_EQ(record->cache->undo.rTex.back()->rt->IsSrgb(), own) << "as the image it copies";
        // Paints into whichever image the record uses at the moment. PaintFrontBuffer would miss a
        // record with a render texture of its own.
        camera->Render(kGreen, TextureEditorExtensionFunctions::CurrentRenderTexture(record.get()));
        if (backOnCpu) {
          toCpu();
          ASSERT_THAT(record->PixelUnSafe(4, 4), IsColor(kGreen));
        }

        record->cache->undo.ApplyTo(*record);
        // When the undo was applied on the GPU, the CPU side still has the older picture. It has
        // to be copied back before the two checks read it.
        if (!backOnCpu) toCpu();
        EXPECT_THAT(record->PixelUnSafe(4, 4), IsColor(before));
        EXPECT_THAT(record->texture2D->GetPixel(4, 4), IsColor(before));
      }
    }
  }
}

// A painter camera destroyed with its scene closes when it can draw nothing any more: the
// buffers' painting still goes back into their user's CPU texture, and nothing else goes there.
TEST_F(PainterWithCamera, ACameraDestroyedWithItsSceneCopiesTheBuffersUserBack) {
  auto record = Record(Filled(16, kRed));
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  PaintFrontBuffer(kGreen);
  // Destroys the camera's object at once, so the camera pointer is not to be used below this line.
  // The checks go through the record, which the test holds itself.
  DestroyNow(camera->GetObject());
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  EXPECT_THAT(record->texture2D->GetPixel(3, 3), IsColor(kGreen));
  EXPECT_THAT(record->PixelUnSafe(3, 3), IsColor(kGreen));
}

// The camera reads its records anew as it starts again, and a record's own render texture is not
// in their text: what was painted there is in the record's CPU texture then.
TEST_F(PainterWithCamera, APaintingInAnOwnRenderTextureOutlivesTheRecordsBeingReadAnew) {
  const auto texture = Filled(16, kRed, "own");
  // Holding the old record keeps its address taken, so the comparison further down can't mistake a
  // new record at the same address for the old one.
  auto record = Record(texture);
  record->AddRenderTexture();
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  camera->Render(kGreen, record->renderTexture);
  camera->SetEnabled(false);
  camera->SetEnabled(true);
  const auto again = Lookups::GetImgDataIfExists(texture);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, record) << "read anew";
  EXPECT_THAT(texture->GetPixel(3, 3), IsColor(kGreen));
  EXPECT_THAT(again->PixelSafe_Slow(3, 3), IsColor(kGreen));
}

TEST_F(PainterWithCamera, TheInspectorRemapsColoursThroughTheCameraCurve) {
  // The channels start at red 0.5, green 0.25, blue 1 and alpha 1. On the falling curve an input
  // of 1 gives 0, which is what alpha and then blue show, and red follows the curve's value at
  // 0.5.
  auto record = Record(Filled(4, Color(0.5f, 0.25f, 1, 1)));
  camera->tmpCurve = AnimationCurve({{0, 1, 0, 0}, {1, 0, 0, 0}});  // falls from 1 to 0
  test::InspectorDriver ui(*record);
  ui.Click("Texture Processors");
  ui.Click("Curves");
  // Alpha has a button of its own. The colour button after it is checked on blue and red.
  ui.Click("Remap Alpha");
  EXPECT_NEAR(record->PixelUnSafe(1, 1).a, 0, 0.01f);
  ui.Click("Remap Color");
  EXPECT_NEAR(record->PixelUnSafe(1, 1).b, 0, 0.01f);
  EXPECT_NEAR(record->PixelUnSafe(1, 1).r, camera->tmpCurve.Evaluate(0.5f), 0.01f);

  // A value typed far past one into the curve gives channels that the texture can hold, which the
  // next stroke can square.
  camera->tmpCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1e30f, 0, 0}, {1, 0, 0, 0}});
  // Red is near 0.5 after the first remap, where the curve now peaks, so it is held at exactly 1.
  // Blue is 0 after the first remap and meets the curve's start, so it stays 0.
  ui.Click("Remap Color");
  EXPECT_EQ(record->PixelUnSafe(1, 1).r, 1);
  EXPECT_EQ(record->PixelUnSafe(1, 1).b, 0);
}

TEST_F(PainterWithCamera, PixelOperationsOnAGpuTargetStartFromTheGpuImage) {
  auto record = Record(Filled(16, kRed));
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  PaintFrontBuffer(kGreen);
  // Green (0, 1, 0) inverted is (1, 0, 1). Had the operation started from the CPU texture, which
  // is still red, the result would be (0, 1, 1).
  record->RemapColor([](float v) { return 1 - v; });
  EXPECT_THAT(record->PixelUnSafe(3, 3), IsColor(Color(1, 0, 1)));
  EXPECT_THAT(record->SampleAt({0.5f, 0.5f}), IsColor(Color(1, 0, 1))) << "back on the GPU";

  PaintFrontBuffer(kBlue);
  // The picture is one even blue, so a shift by any offset looks the same. What the check tells is
  // that the operation began with the GPU image and not with the older pixels.
  record->ApplyOffset();
  record->ApplyEdges(kRed, ColorMask::All);
  EXPECT_THAT(record->PixelUnSafe(5, 5), IsColor(kBlue));
  EXPECT_THAT(record->PixelUnSafe(0, 5), IsColor(kRed));
}

TEST_F(PainterWithCamera, LoadingAPictureReleasesTheSharedBuffers) {
  const auto file = Files::PersistentFolder() / "blue.png";
  Files::Write(file, Filled(8, kBlue)->EncodePng());
  auto record = Record(Filled(16, kRed));
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  record->LoadInPlayer(file.string());
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  // The loaded picture replaces what the buffers held, so nothing is copied back and the buffers
  // are left without a user.
  EXPECT_EQ(camera->ImgMetaUsingRendTex(), nullptr);
  EXPECT_EQ(record->width, 8);
  EXPECT_THAT(record->PixelUnSafe(1, 1), IsColor(kBlue));
}

// A picture of another size loaded into a record with a render texture of its own: that takes
// the picture and its size, so that a copy back from it later keeps the whole picture.
TEST_F(PainterWithCamera, LoadingAPictureGivesTheOwnRenderTextureItsSizeAndPicture) {
  auto halves = std::make_shared<Texture2D>(8, 8);
  std::vector<Color> pixels(64);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pixels[x + y * 8] = x < 4 ? kBlue : kGreen;
  halves->SetPixels(pixels);
  const auto file = Files::PersistentFolder() / "halves.png";
  // The left and right halves differ, so a copy that took a corner of a larger image, or stretched
  // it, would give the wrong colour at x = 6. The file is encoded from the pixels set above,
  // without an Apply.
  Files::Write(file, halves->EncodePng());
  auto record = Record(Filled(16, kRed));
  record->AddRenderTexture();
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  record->LoadInPlayer(file.string());
  EXPECT_EQ(record->width, 8);
  EXPECT_EQ(record->renderTexture->Width(), 8);
  EXPECT_THAT(PixelOf(record->renderTexture, 6, 4), IsColor(kGreen)) << "shown where it is";
  // The copy back is checked after a further switch to the GPU, since it reads as many pixels as
  // the record now has. A render texture left at 16 by 16 would give back just part of the
  // picture.
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  record->RenderTexture_To_Texture2D();
  EXPECT_THAT(record->texture2D->GetPixel(6, 4), IsColor(kGreen));
  EXPECT_THAT(record->texture2D->GetPixel(1, 4), IsColor(kBlue));
}

TEST_F(PainterWithCamera, PendingAlphaBufferPaintingIsAppliedBeforeTheBackup) {
  auto record = Record(Filled(16, kRed));
  record->enableUndoRedo = true;
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  // Marks the alpha buffer as holding painting for this record that is not yet blended in. The
  // backup has to blend it first: a backup without it would bring back a picture that lacks the
  // end of the last stroke.
  camera->AlphaBufferSetDirtyBeforeRender(record, config->multishadeBufferBlit);
  record->OnStrokeMouseDown_CheckBackup();
  // The target is held weakly, and an empty lock shows that the pending painting was dealt with.
  // The single GPU backup then shows that this took no backup of its own.
  EXPECT_EQ(camera->alphaBufferDataTarget.lock(), nullptr);
  EXPECT_EQ(record->cache->undo.rTex.size(), 1u);
}

TEST_F(PainterWithCamera, SavingListsEverySaveAndARecordingRefusesUnsafeNames) {
  auto record = Record(Filled(4, kRed, "Reef"));
  record->SaveInPlayer();
  record->SaveInPlayer();
  // Two saves of the same record give two entries; an entry is not dropped because the record was
  // saved before.
  EXPECT_EQ(config->tintwrightSavedTextures.size(), 2u);

  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  recording.StartRecording();
  recording.recordedStrokes = {"s|1|1|"};
  // A name with a step up the folder tree would be written outside the recordings' folder. The
  // save is refused, the recording stays on so that its strokes are not lost, and no name is
  // listed.
  record->saveName = "../outside";
  EXPECT_FALSE(recording.SaveRecording());
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Save Failed")));
  EXPECT_TRUE(recording.recording);
  EXPECT_TRUE(config->recordingNames.empty());

  // A file where the folder should be makes the write fail, and says so.
  Files::Write(Files::PersistentFolder() / config->vectorsFolderName, "not a folder");
  // An ordinary name again, so that the failure now comes from the write itself and not from the
  // check of the name.
  record->saveName = "Reef";
  EXPECT_FALSE(recording.SaveRecording());
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Save Failed")));
}

TEST_F(PainterWithCamera, ARecordingContinuedAndSavedAgainKeepsEveryStroke) {
  auto record = Record(Filled(4, kRed, "Reef"));
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  recording.StartRecording();
  recording.recordedStrokes = {"s|1|a|"};
  ASSERT_TRUE(recording.SaveRecording());
  // Continuing has to load the strokes of the saved file back into recordedStrokes. If it began
  // with an empty list, the next save under the same name would replace the file and drop the
  // earlier stroke.
  recording.ContinueRecording();
  EXPECT_THAT(recording.recordedStrokes, ElementsAre("s|1|a|"));
  recording.recordedStrokes.push_back("s|1|b|");
  ASSERT_TRUE(recording.SaveRecording());
  recording.ContinueRecording();
  EXPECT_THAT(recording.recordedStrokes, ElementsAre("s|1|a|", "s|1|b|"));
  // Every save adds its name, so the same recording saved twice is listed twice.
  EXPECT_THAT(config->recordingNames, ElementsAre("Reef", "Reef"));
}

TEST_F(PainterWithCamera, APlayedSizeIsRelativeToTheTextureOnlyInTextureSpace) {
  auto record = Record(Filled(512, kRed));
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  Brush& brush = PainterSystem::GlobalBrush();
  // The brush is global, so it is given a value that no result below shares, which tells a size
  // that was applied from one that was not.
  brush.brush2DRadius = 7;
  // size2D is a fraction of the texture's width: 8 / 512 on a texture 512 wide plays as 8, and 2.0
  // as 1024. A value such as 1e30 is held at kMaxRadius2D.
  recording.DecodeStroke("brush", CfgEncoder().Add("size2D", 8.0f / 512).ToString());
  EXPECT_FLOAT_EQ(brush.brush2DRadius, 8);
  // A decal may be wider than the texture, and plays as wide; a damaged size plays as the widest.
  recording.DecodeStroke("brush", CfgEncoder().Add("size2D", 2.0f).ToString());
  EXPECT_FLOAT_EQ(brush.brush2DRadius, 1024);
  recording.DecodeStroke("brush", CfgEncoder().Add("size2D", 1e30f).ToString());
  EXPECT_FLOAT_EQ(brush.brush2DRadius, Brush::kMaxRadius2D);
  brush.brush2DRadius = 7;
  // size3D is not measured against the texture and has to leave the 2D radius at 7.
  recording.DecodeStroke("brush", CfgEncoder().Add("size3D", 0.5f).ToString());
  EXPECT_FLOAT_EQ(brush.brush2DRadius, 7);
}

TEST_F(PainterWithCamera, PlaybackPaintsWithThePainterOfTheUpdatedRecord) {
  auto record = Record(Filled(8, kRed));
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  TintwrightPainter& painter = SceneObject::Create("painted").Add<TintwrightPainter>();
  ImageMetaPaintingRecording::playbackMetas = {record};
  ImageMetaPaintingRecording::playbackVectors = {CfgEncoder().Add("trg", "C").ToString()};
  // Playback goes one step per update. The first takes the stroke record from the queue into the
  // decoder, the second decodes its single tag with this painter, and the third finds nothing left
  // and drops the record from playbackMetas.
  record->ManagedUpdate(&painter);  // takes the stroke record
  record->ManagedUpdate(&painter);  // plays its one tag
  EXPECT_EQ(recording.currentlyDecodedPainter.Get(), &painter);
  EXPECT_TRUE(ImageMetaPaintingRecording::playbackVectors.empty());
  record->ManagedUpdate(&painter);
  EXPECT_TRUE(ImageMetaPaintingRecording::playbackMetas.empty()) << "the queue has drained";
}

// A playback whose record goes, as the records of a scene left for another do, leaves nothing
// queued: the next recording played began with the rest of the old one.
TEST_F(PainterWithCamera, APlaybackWhoseRecordIsGoneLeavesNothingForTheNext) {
  auto gone = Record(Filled(8, kRed, "gone"));
  ImageMetaPaintingRecording::playbackMetas = {gone};
  ImageMetaPaintingRecording::playbackVectors = {"trg|1|C|", "trg|1|G|"};
  TintwrightPainter& painter = SceneObject::Create("painted").Add<TintwrightPainter>();
  auto next = Record(Filled(8, kBlue, "next"));
  // Moves the first of the two strokes into the shared decoder, so one stroke is under way and one
  // still waits when the record goes. Both have to be dropped.
  next->ManagedUpdate(&painter);  // takes the old recording's first stroke record
  // The list of the configuration and the local pointer both hold the record. Both have to let go
  // before the playback's own reference to it expires.
  std::erase(config->imgMetas, gone);
  gone.reset();

  next->ManagedUpdate(&painter);
  EXPECT_TRUE(ImageMetaPaintingRecording::playbackMetas.empty());
  EXPECT_TRUE(ImageMetaPaintingRecording::playbackVectors.empty()) << "nothing of it waits";
  // The decoder is shared by the records and may be null, so it is tested before it is asked for
  // data.
  const auto& playing = ImageMetaPaintingRecording::cody;
  EXPECT_FALSE(playing && playing->GotData());
}

// The playback is stepped by the module of whatever record the painter shows: when that is not
// the record whose playback was asked for, the drained queue still ends the playback.
TEST_F(PainterWithCamera, APlaybackEndsWhicheverRecordStepsIt) {
  auto asked = Record(Filled(8, kRed, "asked"));
  auto shown = Record(Filled(8, kBlue, "shown"));
  TintwrightPainter& painter = SceneObject::Create("painted").Add<TintwrightPainter>();
  asked->GetModule<ImageMetaPaintingRecording>()->PlayByFilename("missing");
  // The record is queued although its file gave no strokes. That leaves a playback with nothing to
  // play, which has to end by itself.
  ASSERT_EQ(ImageMetaPaintingRecording::playbackMetas.size(), 1u);
  for (int frame = 0; frame < 3; ++frame) shown->ManagedUpdate(&painter);
  EXPECT_TRUE(ImageMetaPaintingRecording::playbackMetas.empty());
}

TEST_F(PainterWithCamera, UploadsCpuPaintingAfterTheDelayOrAtOnceOnRelease) {
  // The clock is set by hand, so the result does not depend on how fast the test runs.
  Time::SetReal(10);
  auto record = Record(Filled(4, kRed));
  TintwrightPainter& painter = SceneObject::Create("painted").Add<TintwrightPainter>();
  ImageMetaPaintingRecording::playbackMetas = {record};
  // The queued stroke serves as a probe: whether the decoder still has data tells whether the
  // record's modules were run in an update.
  ImageMetaPaintingRecording::playbackVectors = {"trg|1|C|"};
  // A reference, so that it follows the static decoder when the playback puts a new one there.
  const auto& playing = ImageMetaPaintingRecording::cody;

  record->pixelsDirty = true;
  record->ManagedUpdate(&painter);  // uploads, and the playback takes its stroke record
  ASSERT_TRUE(playing && playing->GotData());

  record->SetPixels(kBlue);
  record->pixelsDirty = true;
  // Five milliseconds after the first upload, which is within the delay: the pixels stay on the
  // CPU and the modules are not run.
  Time::SetReal(10.005);
  record->ManagedUpdate(&painter);
  EXPECT_THAT(record->texture2D->GetPixel(1, 1), IsColor(kRed)) << "within the delay";
  EXPECT_TRUE(playing->GotData()) << "the modules wait too";

  // The clock has not moved since the update that waited, so the upload that follows can come from
  // the release alone.
  painter.stroke.SetMouseUpEvent(true);
  record->ManagedUpdate(&painter);
  EXPECT_THAT(record->texture2D->GetPixel(1, 1), IsColor(kBlue)) << "a release uploads at once";
  EXPECT_FALSE(record->pixelsDirty);
  EXPECT_FALSE(playing->GotData());

  record->SetPixels(kGreen);
  record->pixelsDirty = true;
  // The release is taken back before the clock moves on to 10.1, 95 milliseconds later, so that
  // this upload comes from the delay having passed.
  painter.stroke.SetMouseUpEvent(false);
  Time::SetReal(10.1);
  record->ManagedUpdate(&painter);
  EXPECT_THAT(record->texture2D->GetPixel(1, 1), IsColor(kGreen));
  // The playback state is static and would otherwise be carried into the next test.
  ImageMetaPaintingRecording::CancelAllPlaybacks();
}

TEST_F(PainterWithCamera, DamagedRecordingsPlayThroughThePainterWithoutHarm) {
  auto record = Record(Filled(8, kRed));
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  TintwrightPainter& painter = SceneObject::Create("painted").Add<TintwrightPainter>();
  const std::string stroke =
      CfgEncoder()
          .Add("brush", CfgEncoder().Add("typeCPU", 0).Add("size2D", 0.25f).Add("hard", 4.0f))
          .Add("trg", "C")
          .Add("s", CfgEncoder().Add("fU", Vec2(0.25f, 0.5f)).Add("tU", Vec2(0.25f, 0.5f)))
          .Add("s", CfgEncoder().Add("tU", Vec2(0.75f, 0.5f)).Add("Up", "_"))
          .ToString();
  // A fixed seed gives the same damaged texts in each run, so a failure can be repeated.
  std::mt19937 random(21);
  for (int round = 0; round < 300; ++round) {
    ImageMetaPaintingRecording::playbackMetas = {record};
    ImageMetaPaintingRecording::playbackVectors = {test::MutateCfg(stroke, random)};
    int frames = 0;
    // A playback has to come to an end however its text is damaged. The limit of 1000 frames turns
    // one that never drains into a failed assertion instead of a test that hangs.
    while (!ImageMetaPaintingRecording::playbackMetas.empty() && frames < 1000) {
      try {
        // A logic_error is an accepted answer to a damaged stroke and the loop goes on with the
        // next frame. An exception of another type leaves the loop and fails the test.
        record->ManagedUpdate(&painter);
      } catch (const std::logic_error&) {
        // A refused record; the next frame goes on.
      }
      ++frames;
    }
    ASSERT_LT(frames, 1000);
  }
  EXPECT_FALSE(recording.recording);

  // The same from damaged files, read by name as a person would play them.
  const std::string file = CfgEncoder().Add("strokes", std::vector{stroke, stroke}).ToString();
  for (int round = 0; round < 200; ++round) {
    const std::string name = "damaged" + std::to_string(round);
    // Goes the way through a file, which also covers damage to the list around the strokes and not
    // just to a stroke itself. The generator runs on from the first loop.
    BwFile::Save::ToPersistentPath(config->vectorsFolderName, name, test::MutateCfg(file, random));
    recording.PlayByFilename(name);
    int frames = 0;
    while (!ImageMetaPaintingRecording::playbackMetas.empty() && frames < 1000) {
      try {
        record->ManagedUpdate(&painter);
      } catch (const std::logic_error&) {
      }
      ++frames;
    }
    ASSERT_LT(frames, 1000);
  }
  // Damaged files may log errors, and which ones depends on the damage, so they are taken without
  // being checked.
  test::TakeErrors();
}

TEST_F(PainterWithCamera, ResizingGivesTheOwnRenderTextureTheNewSizeAndImage) {
  // Red on the left half and blue on the right, on the GPU in the record's own render texture.
  auto halves = std::make_shared<Texture2D>(64, 64);
  std::vector<Color> pixels(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) pixels[x + y * 64] = x < 32 ? kRed : kBlue;
  halves->SetPixels(pixels);
  halves->Apply();
  auto record = Record(halves);
  record->AddRenderTexture();
  // Keeps the same render texture at hand, so that the test can tell a resize in place from a
  // replacement by a new one.
  const std::shared_ptr<RenderTexture> own = record->renderTexture;
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);

  record->Resize(32, 32);
  EXPECT_EQ(record->renderTexture, own) << "materials and globals that show it keep it";
  EXPECT_EQ(own->Width(), 32);
  EXPECT_EQ(own->Height(), 32);
  // At half the size, x = 24 stands for x = 48 of the old picture, which is blue. A picture that
  // was cropped and not scaled would have red there, as the old red half reached to 31.
  EXPECT_THAT(PixelOf(own, 24, 16), IsColor(kBlue));
  // The copy back to the CPU, as any switch or save makes it, keeps the whole picture.
  record->RenderTexture_To_Texture2D();
  EXPECT_THAT(record->texture2D->GetPixel(8, 16), IsColor(kRed));
  EXPECT_THAT(record->texture2D->GetPixel(24, 16), IsColor(kBlue));
}

// A record read back from text on the GPU target has neither its own render texture nor the
// buffers: its image is still its CPU texture, and the front buffer holds another's painting.
TEST_F(PainterWithCamera, ARecordReadOnTheGpuTargetWorksOnItsCpuImageAndLeavesTheBuffersAlone) {
  auto owner = Record(Filled(16, kRed, "owner"));
  owner->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  PaintFrontBuffer(kGreen);
  const auto readOnGpu = [&](std::string name) {
    auto record = Record(Filled(16, kBlue, std::move(name)));
    // Decoding sets the target without a switch, so the image is not moved to the GPU and the
    // owner keeps the buffers.
    record->Decode(CfgEncoder().Add("dst", 1).Add("bu", "y").ToString());
    EXPECT_EQ(record->target, TexTarget::RenderTexture);
    return record;
  };
  // Reads the front buffer anew at each call; green means that the owner's painting there is
  // untouched.
  const auto ownersPainting = [&] { return PixelOf(PainterCamera::FrontBuffer(), 3, 3); };

  auto filled = readOnGpu("filled");
  EXPECT_THAT(filled->SampleAt({0.5f, 0.5f}), IsColor(kBlue));
  // The target says GPU, but the fill has to go to the CPU texture, as the buffers belong to
  // another record.
  filled->FillWithColor(kRed);
  EXPECT_THAT(filled->texture2D->GetPixel(3, 3), IsColor(kRed));
  EXPECT_THAT(ownersPainting(), IsColor(kGreen));

  // Undone before any stroke took the buffers: the CPU image comes back, on the CPU.
  auto undone = readOnGpu("undone");
  undone->OnStrokeMouseDown_CheckBackup();
  undone->SetPixels(kRed);
  undone->SetAndApply();
  // The backup was taken from the CPU image although the target said GPU. Applying it has to bring
  // that image back without drawing into the buffers that the owner is using.
  undone->cache->undo.ApplyTo(*undone);
  EXPECT_THAT(undone->texture2D->GetPixel(3, 3), IsColor(kBlue));
  EXPECT_THAT(ownersPainting(), IsColor(kGreen));

  // Its first stroke backs up the CPU image, then takes the buffers as the brush does for it.
  auto painted = readOnGpu("painted");
  // The backup comes before the buffers are taken, while the blue picture is still in the CPU
  // texture alone.
  painted->OnStrokeMouseDown_CheckBackup();
  // Taking the buffers sends the owner's green back to its own CPU texture, which the last check
  // reads. After that the record's own picture has to be put into the buffers, since they still
  // hold the former user's image.
  camera->ChangeBufferTarget(painted, nullptr, nullptr, nullptr);
  painted->TextureToRenderTexture(painted->texture2D);
  PaintFrontBuffer(kRed);
  painted->cache->undo.ApplyTo(*painted);
  // The CPU backup was applied while the record was on the GPU. Switching back copies the buffers
  // to the CPU, so blue here shows that the undo reached the GPU image.
  painted->ChangeDestination(TexTarget::Texture2D, nullptr, nullptr, nullptr);
  EXPECT_THAT(painted->texture2D->GetPixel(3, 3), IsColor(kBlue));
  EXPECT_THAT(owner->texture2D->GetPixel(3, 3), IsColor(kGreen));
}

}  // namespace
}  // namespace morvaine
