/*
 * Drives the painter camera in an offscreen window and checks what it leaves in the scene's
 * cameras, its buffers, the shader globals and the painted records. Tests reach the camera through
 * its singleton, built from a template on first request, and the live configuration through the
 * camera. A record may borrow the shared front buffer as its render texture, so several tests
 * paint that buffer, force the record out and look for the colour in its own texture. The buffers'
 * side, the preview's alpha and the shader globals are static state, which tests set before
 * relying on it. The recording tests at the end need only a configuration and files in the
 * persistent folder.
 */
#include "painter/core/painter_camera.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/color_schemes.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_brush.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/core/volumetric_decal.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/paint_command.h"
#include "support/cfg_mutation.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"
#include "utilities/bw_file.h"

namespace morvaine {
namespace {

namespace Buffers = RenderTextureBuffersManager;
using test::IsColor;
using test::kBlue;
using test::kGreen;
using test::kRed;

/// Counts what the camera does to its module.
class Lantern final : public CameraModuleBase {
 public:
  void Enable() override { ++enabled; }
  void Disable() override { ++disabled; }
  // Equal counts mean the module was disabled as often as it was enabled, so it is not left
  // running.
  int enabled = 0, disabled = 0;
};

/// A painter camera built from its template, in an offscreen window, painting in small buffers.
class PainterCameraTest : public test::PixelTest {
 protected:
  PainterCameraTest() {
    // Registering the class is all a test does to get a Lantern: the camera's module list already
    // holds one when the module tests first look. The base comes first because Lantern is
    // registered under it.
    RegisterType<CameraModuleBase>();
    RegisterType<Lantern, CameraModuleBase>({.tag = "lntrn"});
    // Set before a test first asks for the camera, so that the buffers are made at this side; the
    // names, widths and fallback sizes checked below count on 256.
    Buffers::renderBuffersSize = 256;
    SceneObject::Create("Eye").Add<Camera>();
  }

  // The first call makes the camera. It dereferences the singleton, so it must not be used once
  // the camera has been destroyed, when Inst returns null.
  static PainterCamera& Painter() { return *PainterCamera::Inst(); }

  static std::shared_ptr<Texture2D> Filled(int width, int height, Color color) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels(std::vector<Color>(static_cast<std::size_t>(width * height), color));
    texture->Apply();
    return texture;
  }

  /// The colour of a pixel of a render texture.
  static Color PixelOf(const std::shared_ptr<RenderTexture>& texture, int x, int y) {
    // PixelAt takes no texture but reads the current target, so the texture has to be made the
    // target first; the scope keeps that change within this function.
    const graphics::StateScope scope;
    graphics::SetTarget(texture);
    return test::PixelAt(static_cast<float>(x), static_cast<float>(y));
  }
};

TEST_F(PainterCameraTest, IsBuiltFromItsTemplateOnFirstRequest) {
  PainterCamera& camera = Painter();
  EXPECT_EQ(camera.GetObject().Name(), "PainterCamera");
  ASSERT_NE(PainterCamera::Data(), nullptr);
  EXPECT_EQ(PainterCamera::Data()->Name(), "Painter_Data");
  ASSERT_NE(camera.painterCamera, nullptr);
  EXPECT_TRUE(camera.painterCamera->orthographic);
  EXPECT_FALSE(camera.painterCamera->IsEnabled());
  // With nothing cleared before a draw, each segment is painted over what the target already
  // holds; a clear here would wipe the earlier strokes.
  EXPECT_EQ(camera.painterCamera->clearMode, ClearMode::Nothing);
  EXPECT_EQ(camera.GetTransform().Position(), Vec3(0, 3000, 0));
  EXPECT_NE(camera.brushRenderer, nullptr);
  // The main camera never draws the painter's layer, and the painter's camera draws nothing else.
  EXPECT_EQ(camera.MainCamera()->cullingMask, ~(1u << 30));
  EXPECT_EQ(camera.painterCamera->cullingMask, 1u << 30);
  // A second request must give the same camera and not build another from the template.
  EXPECT_EQ(PainterCamera::Inst(), &camera);
}

TEST_F(PainterCameraTest, TakesTheFirstConfigurationOfTheResourcesBeforeTheShippedOne) {
  auto own = std::make_shared<PainterDataAndConfig>("Workshop Painter Data");
  auto gone = std::make_shared<PainterDataAndConfig>("Gone");
  Resources::Register("A Gone Painter Data", gone);
  Resources::Register("Workshop/Painter Data", own);
  // The destroyed configuration was registered first and its name also sorts first, so the search
  // reaches the living one only if it skips objects that are gone.
  DestroyNow(*gone);
  EXPECT_EQ(PainterCamera::Data(), own.get());
  EXPECT_EQ(Resources::FindObject(PainterDataAndConfig::ResourceName), nullptr) << "not made";

  // Without one, the shipped configuration is made, so that there always is one.
  DestroyNow(*own);
  // The camera has already handed out the other configuration; once that is destroyed, the next
  // call must search again and not return the dead one.
  EXPECT_EQ(PainterCamera::Data()->Name(), "Painter_Data");
}

// The configuration's lists live as long as the program: after a restart the recordings and
// pictures saved before were still on disk, and the painter offered none of them.
TEST_F(PainterCameraTest, TheShippedConfigurationOffersWhatEarlierRunsSaved) {
  const Files::Path data = Files::PersistentFolder();
  const std::string strokes =
      CfgEncoder().Add("strokes", std::vector<std::string>{"s|2|Up|"}).ToString();
  // The files have to be in place before the first call to Data below, since that call makes the
  // configuration and the lists are filled from these folders then.
  Files::Write(data / "Vectors" / "Wave.txt", strokes);
  Files::Write(data / "Vectors" / "notes.md", "not a recording");
  Files::Write(data / "Saved Images" / "Sea.png", Filled(2, 2, kBlue)->EncodePng());
  // The name contains ".png" but does not end with it, so a search for the extension anywhere in
  // the name would wrongly offer this leftover.
  Files::Write(data / "Saved Images" / "Sky.png.99.tmp", "what a killed save left");

  PainterDataAndConfig& cfg = *PainterCamera::Data();
  // A recording is listed by its bare name, without folder or ".txt", and that name is what loads
  // it; a saved image is listed by its full path.
  EXPECT_EQ(cfg.recordingNames, std::vector<std::string>{"Wave"});
  EXPECT_EQ(cfg.StrokeRecordingsFromFile("Wave"), std::vector<std::string>{"s|2|Up|"});
  EXPECT_EQ(cfg.tintwrightSavedTextures,
            std::vector<std::string>{(data / "Saved Images" / "Sea.png").string()});
  EXPECT_TRUE(test::TakeErrors().empty());
}

TEST_F(PainterCameraTest, TheShippedConfigurationHoldsEveryShaderAndSomethingOfEachList) {
  const PainterDataAndConfig& cfg = *PainterCamera::Data();
  const std::shared_ptr<Shader> shaders[] = {cfg.additiveAlphaOutput,
                                             cfg.additiveAlphaAndUVOutput,
                                             cfg.multishadeBufferBlit,
                                             cfg.blurAndSmudgeBufferBlit,
                                             cfg.projectorBrushBufferBlit,
                                             cfg.brushBlit,
                                             cfg.brushAdd,
                                             cfg.brushCopy,
                                             cfg.pixPerfectCopy,
                                             cfg.brushBufferCopy,
                                             cfg.brushDoubleBuffer,
                                             cfg.brushDoubleBufferProjector,
                                             cfg.brushBlurAndSmudge,
                                             cfg.inkColorSpread,
                                             cfg.bufferColorFill,
                                             cfg.bufferCopyR,
                                             cfg.bufferCopyG,
                                             cfg.bufferCopyB,
                                             cfg.bufferCopyA,
                                             cfg.bufferBlendRGB,
                                             cfg.bufferCopyDownscaleX4,
                                             cfg.bufferCopyDownscaleX8,
                                             cfg.bufferCopyDownscaleX16_Approx,
                                             cfg.bufferCopyDownscaleX32_Approx,
                                             cfg.bufferCopyDownscaleX64_Approx,
                                             cfg.rayTraceOutput,
                                             cfg.previewMesh,
                                             cfg.previewBrush,
                                             cfg.previewTerrain};
  // The index tells which shader is absent, counted from 0 in the array above: 0 is
  // additiveAlphaOutput, 5 is brushBlit.
  for (std::size_t i = 0; i < std::size(shaders); ++i) EXPECT_NE(shaders[i], nullptr) << i;
  EXPECT_FALSE(cfg.masks.empty());
  EXPECT_FALSE(cfg.sourceTextures.empty());
  // The count is asserted, not just expected, because the next lines index both decals and would
  // read past the end of a shorter list.
  ASSERT_EQ(cfg.decals.size(), 2u);
  EXPECT_EQ(cfg.decals[0]->type, BrushTypes::VolumetricDecalType::Add);
  EXPECT_EQ(cfg.decals[1]->type, BrushTypes::VolumetricDecalType::Dent);
  EXPECT_TRUE(cfg.decals[1]->ShowInDropdown());
  ASSERT_FALSE(cfg.colorSchemes.empty());
  EXPECT_FALSE(cfg.colorSchemes[0]->_colors.empty());
  ASSERT_FALSE(cfg.customBlitModes.empty());
  EXPECT_TRUE(cfg.customBlitModes[0]->AllSetUp());
}

TEST_F(PainterCameraTest, TheMainCameraIsChosenAmongTheSceneCamerasButNeverThePaintersOwn) {
  PainterCamera& camera = Painter();
  Camera* eye = camera.MainCamera();
  // The painter's own camera is offered as the main one; the call must leave the earlier choice in
  // place, not clear it.
  camera.SetMainCamera(camera.painterCamera);
  EXPECT_EQ(camera.MainCamera(), eye) << "refused";

  auto& other = SceneObject::Create("Periscope").Add<Camera>();
  test::InspectorDriver ui([&] { return camera.DependenciesInspect(true); });
  ui.Choose("Main Camera", "Periscope");
  EXPECT_EQ(camera.MainCamera(), &other);
  // A camera chosen in the inspector loses the painter's layer just like the one found at the
  // start, so the brush does not show up in its picture.
  EXPECT_EQ(other.cullingMask, ~(1u << 30));
}

// Another painter's layer gives the main camera the one taken before back: trying layer 0, where
// the scene lives, and returning must leave the scene in sight and in the pointer's reach.
TEST_F(PainterCameraTest, AnotherLayerGivesTheMainCameraTheOldOneBack) {
  PainterCamera& camera = Painter();
  Camera& eye = *camera.MainCamera();
  test::InspectorDriver ui([&] { return camera.DependenciesInspect(true); });
  ui.Slide("Using layer:", 0);
  // Bit 30 is back and bit 0 is gone: ~1u is every layer but layer 0. The painter's camera has the
  // opposite mask, 1u, and the brush object moves to layer 0 so that this camera still sees it.
  EXPECT_EQ(eye.cullingMask, ~1u);
  EXPECT_EQ(camera.painterCamera->cullingMask, 1u);
  EXPECT_EQ(camera.brushRenderer->GetObject().Layer(), 0);
  ui.Slide("Using layer:", 30);
  EXPECT_EQ(eye.cullingMask, ~(1u << 30));
  EXPECT_EQ(camera.painterCamera->cullingMask, 1u << 30);

  // A layer that the main camera never drew is not given to it.
  auto& periscope = SceneObject::Create("Periscope").Add<Camera>();
  // Layer 7 is hidden from this camera before the painter meets it, so the painter has to remember
  // that it did not take that layer away itself.
  periscope.cullingMask = ~(1u << 7);
  camera.SetMainCamera(&periscope);
  EXPECT_EQ(eye.cullingMask, ~0u) << "the first main camera has its layer back";
  ui.Slide("Using layer:", 7);
  ui.Slide("Using layer:", 30);
  // Periscope starts without 7 and loses 30 on becoming the main camera. Moving to layer 7 returns
  // 30 and takes nothing new; moving back to 30 takes 30 again but must not return 7. Both bits
  // are therefore clear at the end.
  EXPECT_EQ(periscope.cullingMask, ~(1u << 7 | 1u << 30));
}

TEST_F(PainterCameraTest, ACameraAddedByHandMakesWhatItLacks) {
  // Added before anything calls Inst, so this component becomes the singleton and no camera is
  // built from the template.
  PainterCamera& camera = SceneObject::Create("Bare").Add<PainterCamera>();
  EXPECT_EQ(PainterCamera::Inst(), &camera);
  ASSERT_NE(camera.painterCamera, nullptr);
  ASSERT_NE(camera.brushRenderer, nullptr);
  auto target = std::make_shared<RenderTexture>(8, 8);
  // Drawing a colour into a small target proves that the parts made on the spot work together,
  // which the null checks above cannot show.
  camera.Render(kRed, target);
  EXPECT_THAT(PixelOf(target, 4, 4), IsColor(kRed));
}

TEST_F(PainterCameraTest, OnceDisabledAndGoneNoneIsMadeUntilOneIsEnabled) {
  PainterCamera& camera = Painter();
  // Disabling and destroying are told apart: the disabled camera is still returned, and only its
  // destruction empties the singleton.
  camera.SetEnabled(false);
  EXPECT_EQ(PainterCamera::Inst(), &camera) << "a disabled camera is still the painter's";
  Destroy(camera.GetObject());
  // Destroy only marks the object; the flush carries it out, so the singleton is checked after it.
  FlushDestroyedObjects();
  // A null here also shows that Inst does not build a replacement, as it did on the first request.
  // Data goes with the camera and is null too.
  EXPECT_EQ(PainterCamera::Inst(), nullptr);
  EXPECT_EQ(PainterCamera::Data(), nullptr);
}

TEST_F(PainterCameraTest, BuffersAreMadeAtTheConfiguredSide) {
  // The camera has to exist first; the buffers are then asked for through its static methods.
  Painter();
  const auto front = PainterCamera::FrontBuffer();
  // The name carries the buffer's index and its side, so a buffer made at another size would fail
  // here as well.
  EXPECT_EQ(front->Name(), "Painter Buffer 0 _ 256");
  EXPECT_EQ(PainterCamera::BackBuffer()->Name(), "Painter Buffer 1 _ 256");
  EXPECT_EQ(PainterCamera::AlphaBuffer()->Name(), "Painting Alpha Buffer _ 256");
  EXPECT_EQ(front->Width(), 256);
  EXPECT_TRUE(PainterCamera::GotBuffers());
}

// A stored side is rounded down to a power of two and held between 64 and 4096: 1000 gives 512, 3
// gives 64 and 99999999 gives 4096. Zero and negative numbers give 2048 instead of the lower
// limit.
TEST_F(PainterCameraTest, StoredBufferSizeStaysAPowerOfTwoTheBuffersCanHave) {
  const struct {
    std::string_view stored;
    std::int32_t size;
  } cases[] = {
      {"512", 512},  {"4096", 4096},     {"1000", 512}, {"3", 64}, {"0", 2048},
      {"-64", 2048}, {"99999999", 4096}, {"big", 256},  // what does not parse leaves the size as it
                                                        // was
  };
  PainterCamera& camera = Painter();
  for (const auto& c : cases) {
    // Reset for each case, so that no result leans on the one before and the text that does not
    // parse has a known size, 256, to leave alone.
    Buffers::renderBuffersSize = 256;
    camera.Decode("rts", c.stored);
    EXPECT_EQ(Buffers::renderBuffersSize, c.size) << c.stored;
  }
}

TEST_F(PainterCameraTest, KeepsWhatItDoesNotReadAndWritesItFirst) {
  PainterCamera& camera = Painter();
  // Two entries, each a tag, the length of its data and the data: "zz" holds the 2 characters
  // "ab", "rts" the 3 characters "512". Only the second means something to the camera.
  camera.Decode("zz|2|ab|rts|3|512|");
  const std::string text = camera.Encode().ToString();
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the unknown entry.
  EXPECT_EQ(text.rfind("zz|2|ab|", 0), 0u);
  EXPECT_EQ(Buffers::renderBuffersSize, 512);
  // Then the mesh editor, the modules and the buffers' side, in the order they are stored.
  std::vector<std::string> tags;
  CfgDecoder decoder(text);
  for (const std::string_view tag : decoder) {
    tags.emplace_back(tag);
    // Taking the data moves the decoder past it; the tags alone are compared.
    decoder.GetData();
  }
  EXPECT_EQ(tags, (std::vector<std::string>{"zz", "mm", "pl", "rts"}));
}

TEST_F(PainterCameraTest, ModulesComeFromTheStoredTextAndOnlyTheLiveOnesAreEnabled) {
  PainterCamera& camera = Painter();
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  Lantern* before = PainterCamera::GetModule<Lantern>();
  ASSERT_NE(before, nullptr);
  // The camera is disabled while its stored text is changed, because enabling it is what reads
  // that text.
  camera.SetEnabled(false);
  // The camera's own encoding, modules included, goes under "cam" in the configuration's standard
  // data, where enabling the camera picks it up.
  cfg.stdData = CfgEncoder().Add("cam", camera.Encode()).ToString();
  // The list itself is copied, not the pointer to it, since decoding changes the list and "before"
  // is a bare pointer that is still read at the end.
  const auto keep = *CameraModuleBase::modules();  // the replaced modules stay inspectable

  camera.SetEnabled(true);

  Lantern* live = PainterCamera::GetModule<Lantern>();
  ASSERT_NE(live, nullptr);
  EXPECT_NE(live, before) << "decoding replaced the module";
  // Exactly one call: enabling the modules before the decoding as well as after it must not reach
  // the new module twice.
  EXPECT_EQ(live->enabled, 1);
  EXPECT_EQ(before->enabled, before->disabled) << "a replaced module is not left enabled";
}

TEST_F(PainterCameraTest, TheConfigurationsListsOpenToTheirElements) {
  Painter();
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  ASSERT_FALSE(cfg.masks.empty());
  // The driver is given the configuration's own inspector, and each click below opens one more
  // level of it.
  test::InspectorDriver ui([&] { return cfg.Inspect(); });
  ui.Click("Lists");
  // Opening the lists shows their headings only; a mask is named once its own list is open, so the
  // next check is not met by accident.
  EXPECT_FALSE(ui.Mentions(cfg.masks[0]->Name())) << ui.Text();
  ui.Click("Masks");
  EXPECT_TRUE(ui.Mentions(cfg.masks[0]->Name())) << ui.Text();
}

TEST_F(PainterCameraTest, TheModuleListOffersNoSecondModuleOfAClass) {
  PainterCamera& camera = Painter();
  // Lantern is the one module class registered here and the list already holds it, so nothing is
  // left to create. The same is checked again in edit mode, where elements can be removed.
  test::InspectorDriver ui([&] { return camera.ModulsInspect(); });
  ui.Draw();
  EXPECT_TRUE(ui.Shows("Lantern")) << ui.Text();
  EXPECT_FALSE(ui.Mentions("Create new")) << ui.Text();
  ui.Click("Edit");
  EXPECT_TRUE(ui.Shows("Remove element from this collection")) << ui.Text();
  EXPECT_FALSE(ui.Mentions("Create new")) << ui.Text();
}

TEST_F(PainterCameraTest, SquareBufferOfAnOddSideIsRemadeForTheNextSide) {
  Painter();
  EXPECT_EQ(Buffers::GetSquareBuffer(3)->Width(), 3);
  // Taking the errors also empties the log, so the one expected for a side of 3 is counted here
  // and does not reach later checks.
  EXPECT_EQ(test::TakeErrors().size(), 1u);
  EXPECT_EQ(Buffers::GetSquareBuffer(4096)->Width(), 4096);
  // Side 5 comes after 3, so returning the odd buffer kept from the first call would show up as a
  // width of 3.
  EXPECT_EQ(Buffers::GetSquareBuffer(5)->Width(), 5);
  test::TakeErrors();
  // The pointers are compared, not the sizes: the second call must return the very buffer of the
  // first.
  EXPECT_EQ(Buffers::GetSquareBuffer(64), Buffers::GetSquareBuffer(64)) << "kept once made";
}

TEST_F(PainterCameraTest, DownscalingAveragesEveryTexel) {
  Painter();
  // Columns alternate black and white: every reduction of them is an even grey.
  auto stripes = std::make_shared<Texture2D>(256, 256);
  std::vector<Color> pixels(256 * 256);
  // The width is even, so each row starts with black again and the colours form columns: black at
  // even x, white at odd x.
  for (int i = 0; i < 256 * 256; ++i) pixels[i] = i % 2 ? Color::White() : Color::Black();
  stripes->SetPixels(pixels);
  stripes->Apply();

  // Going from 256 to 16 puts 16 by 16 texels into one. Of its 16 columns 8 are white, hence 0.5.
  // A reduction that skipped texels could land on one colour only and give black or white.
  for (const bool approx : {false, true}) {
    const auto reduced = Buffers::Downscale_ToBuffer(stripes, 16, 16, nullptr, nullptr, approx);
    ASSERT_NE(reduced, nullptr);
    EXPECT_EQ(reduced->Width(), 16);
    EXPECT_THAT(PixelOf(reduced, 7, 9), IsColor(Color(0.5f, 0.5f, 0.5f, 1))) << approx;
  }
  // The two sides shrink by different factors here, 8 across and 16 down. Each texel still covers
  // 4 white and 4 black columns, so the grey is the same.
  const auto wide = Buffers::Downscale_ToBuffer(stripes, 32, 16, nullptr, nullptr, false);
  // Asking for a buffer of 32 by 16 afterwards returns the one the reduction was written to, so
  // its content lasts only until the next use of that size.
  EXPECT_EQ(wide, Buffers::GetNonSquareBuffer(32, 16)) << "one buffer for each size";
  EXPECT_THAT(PixelOf(wide, 31, 0), IsColor(Color(0.5f, 0.5f, 0.5f, 1)));
}

TEST_F(PainterCameraTest, CopiesCoverTheirWholeTargetWhateverTheAspects) {
  PainterCamera& camera = Painter();
  // The source is twice as wide as it is high and the target is square. If the aspect were carried
  // over, a strip of the target would stay unpainted, which is why the four corners are read and
  // not the middle.
  auto wideSource = std::make_shared<RenderTexture>(128, 64);
  camera.Render(kRed, wideSource);
  auto square = std::make_shared<RenderTexture>(64, 64);
  camera.Render(wideSource, square, PainterCamera::Data()->pixPerfectCopy);
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 63}, {0, 63}, {63, 0}}) {
    EXPECT_THAT(PixelOf(square, x, y), IsColor(kRed)) << x << "," << y;
  }
  EXPECT_EQ(PainterShaderVariables::BufferCopyAspectRatio.GlobalValue(), 1) << "put back after";
  // The copy shaders address the source by its own texels, of each side apart.
  const Vec4 wideTexel(1.0f / 128, 1.0f / 64, 128, 64);
  EXPECT_EQ(PainterShaderVariables::SourceTextureTexelSize.GlobalValue(), wideTexel);
  // A null source leaves the texel size as it was; the next check expects the values of the wide
  // source still.
  PainterShaderVariables::SourceTextureSize(nullptr);
  EXPECT_EQ(PainterShaderVariables::SourceTextureTexelSize.GlobalValue(), wideTexel);
  // The brush ends with equal width and height although the source had unequal sides, so the shape
  // of one copy does not leak into the next draw.
  EXPECT_EQ(camera.brushRenderer->GetTransform().LocalScale(), Vec3(256, 256, 0));

  // The opposite case, a target three times as high as it is wide. The source is passed as a plain
  // Texture, where the copy above passed a RenderTexture, so that kind of source is covered too.
  auto tall = std::make_shared<RenderTexture>(32, 96);
  camera.Render(std::static_pointer_cast<Texture>(Filled(8, 8, kBlue)), tall);
  EXPECT_THAT(PixelOf(tall, 0, 0), IsColor(kBlue));
  EXPECT_THAT(PixelOf(tall, 31, 95), IsColor(kBlue));
}

TEST_F(PainterCameraTest, ChannelCopyChangesOnlyTheTargetChannel) {
  PainterCamera& camera = Painter();
  auto target = std::make_shared<RenderTexture>(16, 16);
  // Each channel of the target differs from the source's, so a wrong channel would show: red 0.75
  // goes into green, while red stays 0.2 and blue stays 1 although the source has no blue.
  camera.Render(Color(0.2f, 0.3f, 1, 1), target);
  camera.Render(std::static_pointer_cast<Texture>(Filled(16, 16, Color(0.75f, 0, 0, 1))), target,
                ColorChanel::R, ColorChanel::G);
  EXPECT_THAT(PixelOf(target, 5, 5), IsColor(Color(0.2f, 0.75f, 1, 1)));
}

TEST_F(PainterCameraTest, DisablingCopiesTheOwnersPaintingBackFirst) {
  PainterCamera& camera = Painter();
  // The record is set up by hand as a render texture without one of its own, and
  // ChangeBufferTarget then makes it the owner of the shared buffers.
  auto record = std::make_shared<TextureMeta>();
  record->texture2D = Filled(32, 32, kBlue);
  record->width = record->height = 32;
  record->target = TexTarget::RenderTexture;
  camera.ChangeBufferTarget(record, nullptr, nullptr, nullptr);
  // The record's texture is blue and the buffer is painted green, so the colour found later tells
  // whether the painting was copied back or lost.
  camera.Render(kGreen, PainterCamera::FrontBuffer());

  camera.SetEnabled(false);

  // The copy has to come before the buffers are released, since the green exists nowhere else.
  // Afterwards the record is a plain texture again, nobody owns the buffers and they are gone.
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  EXPECT_THAT(record->texture2D->GetPixel(16, 16), IsColor(kGreen));
  EXPECT_EQ(camera.ImgMetaUsingRendTex(), nullptr);
  EXPECT_FALSE(Buffers::GotPaintingBuffers());
}

TEST_F(PainterCameraTest, TheBuffersDeleteButtonCopiesTheOwnersPaintingBackFirst) {
  PainterCamera& camera = Painter();
  auto record = std::make_shared<TextureMeta>();
  record->texture2D = Filled(32, 32, kBlue);
  record->width = record->height = 32;
  record->target = TexTarget::RenderTexture;
  camera.ChangeBufferTarget(record, nullptr, nullptr, nullptr);
  camera.Render(kGreen, PainterCamera::FrontBuffer());

  test::InspectorDriver ui([] { return Buffers::Inspect(); });
  // The heading is matched as the inspector spells it, and its section must be open before the
  // delete button can be reached.
  ui.Click("Panting Buffers");
  // The alpha buffer is listed beside the two big ones.
  EXPECT_TRUE(ui.Shows("Depth")) << ui.Text();
  ui.Click("Delete");

  // The buffers are gone and the painting is in the record's texture, so the button must take the
  // owner's copy before it releases them.
  EXPECT_FALSE(Buffers::GotPaintingBuffers());
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  EXPECT_THAT(record->texture2D->GetPixel(1, 1), IsColor(kGreen));
}

TEST_F(PainterCameraTest, ANewBufferSizeCopiesTheOwnerBackBeforeTheBuffersAreMadeAgain) {
  PainterCamera& camera = Painter();
  auto record = std::make_shared<TextureMeta>();
  record->texture2D = Filled(32, 32, kBlue);
  record->width = record->height = 32;
  record->target = TexTarget::RenderTexture;
  camera.ChangeBufferTarget(record, nullptr, nullptr, nullptr);
  camera.Render(kRed, PainterCamera::FrontBuffer());

  test::InspectorDriver ui([] { return Buffers::Inspect(); });
  ui.Click("Panting Buffers");
  // Choosing a size makes the 256 buffers useless; the red painted in them must reach the record
  // first, as the new buffers do not inherit it.
  ui.Choose("Buffer Size", "512");

  EXPECT_EQ(PainterCamera::FrontBuffer()->Width(), 512);
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  // The 256 texel buffer was scaled down to the record's own 32 by 32, so the texture is read at
  // its own coordinates.
  EXPECT_THAT(record->texture2D->GetPixel(20, 20), IsColor(kRed));
}

TEST_F(PainterCameraTest, ASwitchOfOwnerCopiesThePreviousOneBack) {
  PainterCamera& camera = Painter();
  auto first = std::make_shared<TextureMeta>();
  first->texture2D = Filled(32, 32, kBlue);
  first->width = first->height = 32;
  first->target = TexTarget::RenderTexture;
  camera.ChangeBufferTarget(first, nullptr, nullptr, nullptr);
  camera.Render(kRed, PainterCamera::FrontBuffer());

  // The new owner is a blank record held only by this call; what matters is that taking over the
  // buffers pushes the first record out.
  camera.ChangeBufferTarget(std::make_shared<TextureMeta>(), nullptr, nullptr, nullptr);

  EXPECT_EQ(first->target, TexTarget::Texture2D);
  // Read near an edge, because the whole texture must be written back and not just its middle.
  EXPECT_THAT(first->texture2D->GetPixel(3, 30), IsColor(kRed));
}

TEST_F(PainterCameraTest, ConfigurationTextSurvivesDamage) {
  PainterCamera& camera = Painter();
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  // A valid side goes into the text, so that damage to it yields sizes that the decoder must still
  // bring into range.
  Buffers::renderBuffersSize = 512;
  const std::string text = cfg.Encode().ToString();
  ASSERT_NE(text.find("cam|"), std::string::npos);

  const auto tally = test::FeedMutations(text, 300, 15, [&](std::string_view mutated) {
    // A fresh configuration takes each damaged text, but decoding also writes the static buffer
    // side. It therefore has to stay within 64 and 4096 after every attempt, whether or not the
    // rest was readable.
    PainterDataAndConfig fresh;
    fresh.Decode(mutated);
    EXPECT_GE(Buffers::renderBuffersSize, 64);
    EXPECT_LE(Buffers::renderBuffersSize, 4096);
  });
  // At least one damaged text must have been read, otherwise the range checks would prove little.
  EXPECT_GT(tally.read, 0);
  for (const std::string_view tag : {"cam", "pl", "imgs", "pals"}) {
    PainterDataAndConfig fresh;
    try {
      // Text nested very deeply may be refused with a logic error, which is accepted here. Any
      // other exception fails the test, and so does a stack that runs out.
      fresh.Decode(test::DeeplyNestedCfg(tag));
    } catch (const std::logic_error&) {
    }
  }
  test::TakeErrors();
  // Decoding into spare configurations, even with a "cam" entry, must not replace the live camera.
  EXPECT_EQ(PainterCamera::Inst(), &camera);
}

TEST_F(PainterCameraTest, AnEmptyConfigurationStartsWithABrushFiveProfilesAndASamplingMask) {
  Painter();
  PainterDataAndConfig cfg;
  // Enabling is what fills the empty configuration; it is called by hand because this one is a
  // local object, not one found by the camera.
  cfg.ManagedEnable();
  EXPECT_NE(cfg.Brush, nullptr);
  std::vector<std::string> names;
  for (const auto& profile : cfg.meshPackagingSolutions) names.push_back(profile->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Simple", "Bevel", "Bevel Weighted",
                                             "AtlasedProjected", "Standard_Atlased"}));
  // An unknown name falls back to the first profile, so callers get a usable profile and not null.
  EXPECT_EQ(cfg.GetMeshPackagingProfile("Nothing of that name")->name, "Simple");
  EXPECT_EQ(cfg.samplingMaskSize, MyIntVec2(4, 4));
  EXPECT_EQ(cfg.SelectedWidthForNewTexture(), 64);
  // Index 10 means 4096, which is 2 to the power of 12: the index is not itself the exponent.
  EXPECT_EQ(PainterDataAndConfig::SizeIndexToSize(10), 4096);
}

TEST_F(PainterCameraTest, AMaterialRecordMovesToTheFrontOnlyFromBeyondTheFourthPlace) {
  Painter();
  PainterDataAndConfig cfg;
  std::vector<std::shared_ptr<Material>> materials;
  // Six records are enough to have places on both sides of the limit, with one left behind the
  // record that moves.
  for (int i = 0; i < 6; ++i) {
    materials.push_back(Material::Create("Painter/Default"));
    cfg.GetMaterialDataFor(materials.back());
  }
  // Reads the list anew at each call and gives the materials in the order of their records.
  const auto order = [&] {
    std::vector<std::shared_ptr<Material>> seen;
    for (const auto& record : cfg.matMetas) seen.push_back(record->material);
    return seen;
  };
  EXPECT_EQ(order(), materials) << "new records are appended";
  // Place 1 counted from 0 is within the first four, so asking for it leaves the order alone.
  cfg.GetMaterialDataFor(materials[1]);
  EXPECT_EQ(order(), materials);
  // Place 4 counted from 0 is the fifth. Its record moves to the front and the others shift back
  // by one, giving 4, 0, 1, 2, 3, 5.
  const auto fifth = cfg.GetMaterialDataFor(materials[4]);
  EXPECT_EQ(cfg.matMetas.front(), fifth);
  EXPECT_EQ(order()[1], materials[0]);
  EXPECT_EQ(cfg.GetMaterialDataFor(nullptr), nullptr);
}

TEST_F(PainterCameraTest, TheConfigurationWritesOnlyWhatNeedsKeeping) {
  Painter();
  PainterDataAndConfig cfg;
  cfg.imgMetas.push_back(std::make_shared<TextureMeta>());  // no texture: nothing to keep
  // The flag is static and outlives this configuration, so its value is saved here and put back at
  // the end. The checks in between are expectations, which do not leave the test early and skip
  // that.
  const bool hidden = PainterDataAndConfig::hideDocumentation;
  PainterDataAndConfig::hideDocumentation = false;
  EXPECT_EQ(cfg.Encode().ToString().find("hd|"), std::string::npos);
  // Encoding does more than write: it also drops the record without a texture from the live list.
  EXPECT_TRUE(cfg.imgMetas.empty());
  PainterDataAndConfig::hideDocumentation = true;
  const std::string text = cfg.Encode().ToString();
  // The flag is stored only when it is set, as tag "hd" with one character, "y"; its absence
  // therefore cannot be read as false, which the next check confirms.
  EXPECT_NE(text.find("hd|1|y|"), std::string::npos) << text;
  cfg.Decode("sch|1|2|");
  EXPECT_TRUE(PainterDataAndConfig::hideDocumentation) << "a text without \"hd\" leaves it";
  PainterDataAndConfig::hideDocumentation = hidden;
}

TEST_F(PainterCameraTest, ADoubleBufferedSegmentReadsTheBackBufferAndPaintsTheFront) {
  PainterCamera& camera = Painter();
  auto record = std::make_shared<TextureMeta>();
  record->texture2D = Filled(32, 32, kBlue);
  record->width = record->height = 32;
  // Moves the record into the shared buffers, which makes it the one a stroke on the front buffer
  // paints.
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  // Marks the back buffer as out of date, so the update has to copy the front buffer into it
  // before the shader reads it.
  Buffers::secondBufferUpdated = false;
  const int version = Buffers::bigRtVersion;
  Stroke stroke;
  PaintCommand::UV command(stroke, record, PainterSystem::GlobalBrush());

  camera.SHADER_STROKE_SEGMENT_UPDATE(command);

  EXPECT_EQ(Buffers::bigRtVersion, version + 1) << "the stale back buffer was refreshed first";
  // The shader reads the back buffer and writes the front one, since a target cannot dependably be
  // read while it is drawn to.
  EXPECT_EQ(PainterShaderVariables::DESTINATION_BUFFER.GlobalValue(), PainterCamera::BackBuffer());
  EXPECT_EQ(camera.TargetTexture(), PainterCamera::FrontBuffer());
  EXPECT_FALSE(command.usedAlphaBuffer);
  camera.Render();
  // Drawing changed the front buffer, so the back buffer is behind again and the next segment has
  // to refresh it.
  EXPECT_FALSE(Buffers::secondBufferUpdated);
}

// Blending in linear light is right on the front buffer itself, so a colour brush needs no copy
// to read; one that paints alpha too still does.
TEST_F(PainterCameraTest, InLinearLightAColourBrushPaintsWithoutTheBackBuffer) {
  PainterCamera& camera = Painter();
  auto record = std::make_shared<TextureMeta>();
  record->texture2D = Filled(32, 32, kBlue);
  record->width = record->height = 32;
  record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  Brush& brush = PainterSystem::GlobalBrush();
  Stroke stroke;
  PaintCommand::UV command(stroke, record, brush);
  // The flag is set on the live configuration before the segments are prepared, as it decides
  // whether a copy is needed at all.
  PainterCamera::Data()->isLineraColorSpace = true;
  const struct {
    ColorMask mask;
    int refreshes;
  } cases[] = {{ColorMask::Color, 0}, {ColorMask::All, 1}};
  // With the colour mask the version must not move, with all channels it must rise by one; in both
  // cases the front buffer is painted.
  for (const auto& c : cases) {
    brush.mask = c.mask;
    // Set for each case: with an up-to-date back buffer no refresh would happen for either mask
    // and the two could not be told apart.
    Buffers::secondBufferUpdated = false;
    const int version = Buffers::bigRtVersion;
    camera.SHADER_STROKE_SEGMENT_UPDATE(command);
    EXPECT_EQ(Buffers::bigRtVersion, version + c.refreshes) << static_cast<int>(c.mask);
    EXPECT_EQ(camera.TargetTexture(), PainterCamera::FrontBuffer());
  }
}

TEST_F(PainterCameraTest, BrushGlobalsWithoutARecordMeasureAgainstASideOf256) {
  PainterCamera& camera = Painter();
  Brush& brush = PainterSystem::GlobalBrush();
  // Raised by hand so that the update can be seen to clear it.
  brush.previewDirty = true;
  Stroke stroke;
  // The command has no record, so there is no texture width to measure the brush against and 256
  // stands in for it.
  PaintCommand::UV command(stroke, std::shared_ptr<TextureMeta>(), brush);
  command.strokeAlphaPortion = 0.25f;

  camera.SHADER_BRUSH_UPDATE(command);

  const Vec4 form = PainterShaderVariables::BrushFormProperty.GlobalValue();
  // The first component is the alpha portion of the command, the second the brush size and the
  // third that size as a share of the 256 side. A brush of size 8 would give 8 / 256 = 0.03125.
  EXPECT_EQ(form.x, 0.25f);
  EXPECT_EQ(form.y, brush.Size(false));
  EXPECT_FLOAT_EQ(form.z, brush.Size(false) / 256);
  EXPECT_FALSE(brush.previewDirty);
  EXPECT_EQ(PainterShaderVariables::BrushColorProperty.GlobalValue(), brush.Color);

  // Painting in linear light sends the brush colour in linear light once the camera restarts.
  brush.Color = Color(0.5f, 0.25f, 0.75f, 1);
  // Makes sure the conversion changes this colour; with black or white the last check would pass
  // even if nothing were converted.
  ASSERT_NE(brush.Color.ToLinear(), brush.Color);
  PainterCamera::Data()->isLineraColorSpace = true;
  // The flag alone is not enough: the camera is disabled and enabled again before the update, and
  // only then is the converted colour expected.
  camera.SetEnabled(false);
  camera.SetEnabled(true);
  camera.SHADER_BRUSH_UPDATE(command);
  EXPECT_EQ(PainterShaderVariables::BrushColorProperty.GlobalValue(), brush.Color.ToLinear());
}

TEST_F(PainterCameraTest, PendingAlphaBufferPaintingIsCompositedBeforeAnotherTargetsOrShaders) {
  PainterCamera& camera = Painter();
  // Each record has a render texture of its own, so it does not own the shared buffers and the
  // painting gathered in the alpha buffer has to be composited into it.
  const auto record = [&] {
    auto made = std::make_shared<TextureMeta>();
    made->renderTexture = std::make_shared<RenderTexture>(16, 16);
    made->width = made->height = 16;
    made->target = TexTarget::RenderTexture;
    return made;
  };
  const auto first = record(), second = record();
  const auto blit = PainterCamera::Data()->multishadeBufferBlit;
  const auto other = PainterCamera::Data()->blurAndSmudgeBufferBlit;
  // Called for its effect, to have the painting buffers made before the alpha buffer is used.
  PainterCamera::FrontBuffer();

  camera.AlphaBufferSetDirtyBeforeRender(first, blit);
  // White in the alpha buffer stands for painting that is still pending for the first record.
  camera.Render(Color(1, 1, 1, 1), PainterCamera::AlphaBuffer());
  // Switching to the second record must first send the white to the first one. Otherwise it would
  // later be composited into the wrong texture.
  camera.AlphaBufferSetDirtyBeforeRender(second, blit);
  EXPECT_THAT(PixelOf(PainterCamera::AlphaBuffer(), 3, 3), IsColor(Color(0, 0, 0, 0)))
      << "the first target's painting was composited and the buffer cleared";
  // The target is held weakly, so it is locked to compare it; the pending painting does not keep a
  // record alive.
  EXPECT_EQ(camera.alphaBufferDataTarget.lock(), second);

  camera.Render(Color(1, 1, 1, 1), PainterCamera::AlphaBuffer());
  // The same record with another shader also forces the compositing, as one pass over the buffer
  // uses a single shader.
  camera.AlphaBufferSetDirtyBeforeRender(second, other);
  EXPECT_THAT(PixelOf(PainterCamera::AlphaBuffer(), 3, 3), IsColor(Color(0, 0, 0, 0)));
  EXPECT_EQ(camera.alphaBufferDataShader, other);

  // Discarding forgets the target, so nothing left in the alpha buffer is later composited into a
  // record that gave it up.
  camera.TryDiscardBufferChangesTo(second.get());
  EXPECT_EQ(camera.alphaBufferDataTarget.lock(), nullptr);
}

// While the button is held the preview fades out at 4 a second; once gone it still follows the
// texture position, but its world position stays where the fade ended until it shows again.
TEST_F(PainterCameraTest, AHiddenPreviewFadesOutThenStopsFollowingTheBrushInTheWorld) {
  Painter();
  namespace G = PainterShaderVariables;
  // Both values are static and may be left over from another test, so the fade starts from a known
  // alpha and position.
  PainterCamera::_previewAlpha = 1;
  PainterCamera::_prevPosPreview = Vec3(0);
  Stroke stroke;
  stroke.uvFrom = Vec2(0.25f, 0.5f);
  stroke.uvTo = Vec2(0.75f, 0.5f);
  stroke.posTo = Vec3(0, 3, 4);
  // One frame lasts 0.1 seconds, so at 4 a second each update moves the alpha by 0.4.
  Time::BeginFrame(0.1f);

  PainterCamera::SHADER_POSITION_AND_PREVIEW_UPDATE(stroke, true, 2);
  EXPECT_EQ(G::BRUSH_UV_POS_FROM.GlobalValue(), Vec4(0.25f, 0.5f, 0, 1)) << "alpha before the fade";
  EXPECT_EQ(G::BRUSH_UV_POS_TO.GlobalValue(), Vec4(0.75f, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(PainterCamera::_previewAlpha, 0.6f);
  EXPECT_EQ(G::BRUSH_WORLD_POS_FROM.GlobalValue(), Vec4(0, 0, 0, 2)) << "the last position, size";
  // The fourth component is the length of the step from the last position: from the origin to (0,
  // 3, 4) that is the root of 9 + 16, which is 5.
  EXPECT_EQ(G::BRUSH_WORLD_POS_TO.GlobalValue(), Vec4(0, 3, 4, 5)) << "position, distance";

  // Two more frames bring the alpha from 0.6 to 0.2 and then to 0, where it stops and does not
  // turn negative.
  PainterCamera::SHADER_POSITION_AND_PREVIEW_UPDATE(stroke, true, 2);
  PainterCamera::SHADER_POSITION_AND_PREVIEW_UPDATE(stroke, true, 2);
  EXPECT_EQ(PainterCamera::_previewAlpha, 0);
  stroke.uvTo = Vec2(0.5f, 1);
  stroke.posTo = Vec3(9, 9, 9);
  PainterCamera::SHADER_POSITION_AND_PREVIEW_UPDATE(stroke, true, 2);
  // The texture position follows the stroke to (0.5, 1) even at alpha 0, which is sent as the last
  // component.
  EXPECT_EQ(G::BRUSH_UV_POS_TO.GlobalValue(), Vec4(0.5f, 1, 0, 0));
  EXPECT_EQ(G::BRUSH_WORLD_POS_TO.GlobalValue().x, 0) << "hidden: the world position stays";

  PainterCamera::SHADER_POSITION_AND_PREVIEW_UPDATE(stroke, false, 2);
  // Showing the preview raises the alpha from 0 by the same 0.4 a frame, and the world position
  // catches up at once.
  EXPECT_FLOAT_EQ(PainterCamera::_previewAlpha, 0.4f);
  EXPECT_EQ(Vec3(G::BRUSH_WORLD_POS_TO.GlobalValue()), Vec3(9, 9, 9));
}

TEST_F(PainterCameraTest, ABorrowedMeshIsDrawnWithItsWholeWorldPlacement) {
  PainterCamera& camera = Painter();
  SceneObject& parent = SceneObject::Create("Hull");
  // An uneven scale on the parent, along with its offset, puts the child's origin at (5 + 2, 3, 4)
  // = (7, 3, 4). Copying only the child's local placement would leave the brush at (1, 1, 1).
  parent.GetTransform().SetLocalScale(Vec3(2, 3, 4));
  parent.GetTransform().SetLocalPosition(Vec3(5, 0, 0));
  SceneObject& target = SceneObject::Create("Fin", &parent);
  target.GetTransform().SetLocalPosition(Vec3(1, 1, 1));
  Stroke stroke;
  PaintCommand::WorldSpace command(stroke, std::shared_ptr<TextureMeta>(),
                                   PainterSystem::GlobalBrush(), Mesh::Quad(), 0, &target);
  RenderBrush& brush = *camera.brushRenderer;

  brush.Prepare(command);
  // The whole matrix is compared, so scale and rotation must match as well as the position.
  EXPECT_EQ(brush.GetTransform().LocalToWorld(), target.GetTransform().LocalToWorld());
  brush.AfterRender();
  // Afterwards the brush hangs under the painter's camera again; left elsewhere, it could be
  // destroyed along with the object it was drawn for.
  EXPECT_EQ(brush.GetTransform().Parent(), &camera.GetTransform());
}

TEST_F(PainterCameraTest, ABorrowedSkinnedSlotIsGivenBackEvenWhenItWasEmpty) {
  PainterCamera& camera = Painter();
  SceneObject& diver = SceneObject::Create("Diver");
  diver.SetLayer(3);
  auto& skinned = diver.Add<SkinnedMeshRenderer>(Mesh::Quad());
  // One slot with no material in it. It is the hard case for giving back, because an empty slot
  // must not be taken for one that was never borrowed.
  skinned.SetSharedMaterials({nullptr});
  Stroke stroke;
  PaintCommand::WorldSpace command(stroke, std::shared_ptr<TextureMeta>(),
                                   PainterSystem::GlobalBrush(), &skinned, 0, &diver);
  RenderBrush& brush = *camera.brushRenderer;

  brush.Prepare(command);
  // A skinned mesh is drawn by its own renderer, so the brush lends it the brush material and
  // moves the object to layer 30, the only one the painter's camera draws.
  EXPECT_EQ(skinned.SharedMaterials().at(0), brush.meshRenderer->SharedMaterial());
  EXPECT_EQ(diver.Layer(), 30);
  brush.AfterRender();
  // The slot must be empty again and the object back on layer 3, or the model would go on showing
  // the brush material in the scene.
  EXPECT_EQ(skinned.SharedMaterials(), std::vector<std::shared_ptr<Material>>{nullptr});
  EXPECT_EQ(diver.Layer(), 3);
  // The brush's own renderer has to be ready for the next ordinary stroke, whatever borrowing
  // another renderer did to it.
  EXPECT_TRUE(brush.meshRenderer->IsEnabled());
}

// --- Recordings ------------------------------------------------------------------------------

TEST(PainterRecordings, ReadsTheStrokesOfAFileOnceAndServesThemFromTheCache) {
  PainterDataAndConfig cfg;
  // The data of "strokes" is 12 characters long: "e|1|a|" and "e|1|b|", 6 each, which give the
  // strokes "a" and "b".
  BwFile::Save::ToPersistentPath("Vectors", "Reef", "strokes|12|e|1|a|e|1|b|");
  EXPECT_EQ(cfg.StrokeRecordingsFromFile("Reef"), (std::vector<std::string>{"a", "b"}));
  // The file now holds a single stroke, so a result of two can only come from the first reading.
  BwFile::Save::ToPersistentPath("Vectors", "Reef", "strokes|6|e|1|c|");
  EXPECT_EQ(cfg.StrokeRecordingsFromFile("Reef").size(), 2u) << "served from the cache";
  EXPECT_TRUE(cfg.StrokeRecordingsFromFile("Missing").empty());
}

TEST(PainterRecordings, RefusesNamesThatLeaveTheFolderAndSurvivesBrokenFiles) {
  PainterDataAndConfig cfg;
  // This file lies one folder above the recordings, so "../Secret" names something that exists and
  // an empty result means it was refused.
  BwFile::Save::ToPersistentPath("", "Secret", "strokes|6|e|1|x|");
  // The names cover a step up, an empty name, both kinds of separator and a drive letter as
  // Windows writes it.
  for (const std::string_view name : {"../Secret", "..", "", "a/b", "a\\b", "c:Secret"}) {
    EXPECT_TRUE(cfg.StrokeRecordingsFromFile(name).empty()) << name;
  }
  // The length promises 999 characters but only two follow, so the decoder must stop at the end of
  // the text and not read beyond it.
  BwFile::Save::ToPersistentPath("Vectors", "Broken", "strokes|999|e|");
  EXPECT_TRUE(cfg.StrokeRecordingsFromFile("Broken").empty());
  test::TakeErrors();
  // A broken file gives no strokes, but it must leave a warning in the log, so that it can be told
  // from an empty recording.
  EXPECT_FALSE(test::TakeLog(LogLevel::Warning).empty()) << "says why it could not load";
}

}  // namespace
}  // namespace morvaine
