// Volumes: the slice layout, the component module's stored link, and painting cells on the CPU
// and on the GPU at the same place.

#include <gmock/gmock.h>

#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_brush.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/volume_painting_camera_module.h"
#include "painter/modules/volume_texture.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/tintwright_painter.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

namespace Tex = TextureEditorExtensionFunctions;
using Module = VolumePaintingCameraModule;

// Each test gets a live painter camera and an enabled module of its own. The camera holds a
// separate module of the same class, so a flag set on this one, such as _enableRayTracing, does
// not change how the camera's module behaves.
class Volumes : public PixelTest {
 protected:
  void SetUp() override {
    // The painter camera brings the configuration that registers texture records.
    RenderTextureBuffersManager::renderBuffersSize = 256;
    // A fatal failure here skips the test body, but GoogleTest still runs TearDown, so Disable can
    // be called on a module that was never enabled.
    ASSERT_NE(PainterCamera::Inst(), nullptr);
    module.Enable();
  }
  // The lookup test has already disabled the module when this runs, so Disable has to accept a
  // second call.
  void TearDown() override { module.Disable(); }

  /// A volume of `side` texels in `slices` slices a row, at `position`, cells 1 wide.
  VolumeTexture& Volume(int side, int slices, Vec3 position = {}) {
    // The object's name matters: shader property names are built from it, so the tests expect
    // CloudVOLUME_H_SLICES until a volume is renamed. Volumes made in the same test share the
    // name.
    SceneObject& object = SceneObject::Create("Cloud");
    object.GetTransform().SetPosition(position);
    auto& volume = object.Add<VolumeTexture>();
    volume.hSlices = slices;
    auto texture = std::make_shared<Texture2D>(side, side);
    // Every texel starts black, so a red texel can only come from a brush, and a black one shows
    // that nothing reached it.
    texture->SetPixels(std::vector<Color>(static_cast<size_t>(side) * side, Color::Black()));
    texture->Apply();
    volume.SetTexture(texture);
    return volume;
  }

  /// A quad on the volume's object that shows its texture, with a painter that knows it.
  static TintwrightPainter& PaintedQuad(VolumeTexture& volume) {
    SceneObject& object = volume.GetObject();
    object.Add<MeshFilter>(Mesh::Quad());
    auto material = Material::Create("Painter/Default");
    // The material shows the same texture object that the volume holds, which is what lets the
    // painter's record and the volume's record be one.
    material->SetMainTexture(volume.Texture());
    object.Add<MeshRenderer>(material);
    auto& painter = object.Add<TintwrightPainter>();
    painter.InitIfNotInitialized();
    // Callers rely on the record being marked as a volume's by the time this returns; the shader
    // choice test asserts isAVolumeTexture before it goes on.
    volume.UpdateImageMeta();
    return painter;
  }

  Module module;
};

TEST_F(Volumes, LayoutFollowsTheSlicesAndThePositionMovesInChunks) {
  // A side of 1024 with 4 slices a row gives tiles 1024 / 4 = 256 wide and 4 * 4 = 16 slices,
  // which is the height.
  VolumeTexture& volume = Volume(1024, 4, {70, 5, -3});
  EXPECT_EQ(volume.Width(), 256);
  EXPECT_EQ(volume.Height(), 16);
  const Vec4 slices = volume.Slices4Shader();
  // The parts are the slices in a row, half the tile width less one (256 / 2 - 1 = 127), the
  // inverse of twice that, and the inverse of the slice count.
  EXPECT_EQ(slices, Vec4(4, 127, 1.f / 254, 0.25f));
  // Positions snap down to multiples of 32, towards minus infinity and not towards zero: 70
  // becomes 64, 5 becomes 0 and -3 becomes -32. The last part is one over the cell size.
  EXPECT_EQ(volume.PosSize4Shader(), Vec4(64, 0, -32, 1));

  // A chunk of 0 cells would leave nothing to snap to, so it counts as 1. With cells 2 wide the
  // step is then 2 units: 70 stays, 5 drops to 4, -3 drops to -4, and the last part is 1 / 2.
  volume.changePositionOnOffset = 0;
  volume.size = 2;
  EXPECT_EQ(volume.PosSize4Shader(), Vec4(70, 4, -4, 0.5f));
  EXPECT_EQ(volume.changePositionOnOffset, 1) << "stored raised to 1";
}

TEST_F(Volumes, RenamingDropsEveryHandleAndMaterialsGetTheLayout) {
  VolumeTexture& volume = Volume(64, 2);
  auto material = std::make_shared<Material>(Shader::Find("Painter/Sample Volume"));
  EXPECT_TRUE(volume.AddIfNew(material));
  // The second call reports false because the material is already known. The first one also wrote
  // the layout and the texture to it, which the next two checks read back without a call to
  // UpdateMaterials.
  EXPECT_FALSE(volume.AddIfNew(material));
  EXPECT_EQ(Module::VOLUME_H_SLICES().Get(material.get()), volume.Slices4Shader());
  EXPECT_EQ(material->GetTexture("Cloud"), volume.Texture());

  // Reading the names before the rename matters: had a handle been kept from this use, the checks
  // after the rename would still see the Cloud spelling.
  EXPECT_EQ(volume.SlicesShadeProperty().Name(), "CloudVOLUME_H_SLICES");
  volume.SetNameForKRIN("_Volume");
  EXPECT_EQ(volume.TextureInShaderProperty().Name(), "_Volume");
  EXPECT_EQ(volume.SlicesShadeProperty().Name(), "_VolumeVOLUME_H_SLICES");
  EXPECT_EQ(volume.PositionAndScaleProperty().Name(), "_VolumeVOLUME_POSITION_N_SIZE");
  // The known materials are written again under the new property name, so a shader that samples
  // _Volume finds the texture.
  volume.UpdateMaterials();
  EXPECT_EQ(material->GetTexture("_Volume"), volume.Texture());
}

TEST_F(Volumes, LookupFindsTheFirstVolumeOfARecordOnlyWhileTheModuleIsEnabled) {
  VolumeTexture& first = Volume(64, 2);
  VolumeTexture& second = Volume(64, 2);
  // Sharing one texture makes both volumes match the same record, so the lookup has two candidates
  // and must settle on the earlier one.
  second.SetTexture(first.Texture());
  const auto meta = first.ImageMeta();
  EXPECT_EQ(VolumeEditingExtensions::GetVolumeTextureData(meta.get()), &first);
  EXPECT_TRUE(meta->isAVolumeTexture);
  module.Disable();
  EXPECT_EQ(VolumeEditingExtensions::GetVolumeTextureData(meta.get()), nullptr);
}

TEST_F(Volumes, StoredLinkIsResolvedOnFirstUseWhateverHookComesFirst) {
  VolumeTexture& volume = Volume(64, 2);
  SceneObject& object = volume.GetObject();
  auto& painter = object.Add<TintwrightPainter>();

  VolumeTextureComponentModule linked;
  linked.painter = &painter;
  linked.volumeTexture = &volume;
  // This text is the reference for the round trip: the module read from it must encode to the same
  // string once its link has been resolved.
  const std::string text = linked.Encode().ToString();

  // A module read back from text, asked for its texture before anything listed its properties.
  VolumeTextureComponentModule read;
  read.Decode(text);
  read.painter = &painter;
  // Decoding alone only notes that a volume is expected. The link is looked up later through the
  // painter, which is why painter is set after Decode and before GetTexture.
  EXPECT_TRUE(read.expectingAVolume);
  std::shared_ptr<Texture> texture;
  EXPECT_TRUE(read.GetTexture(volume.TextureInShaderProperty(), texture));
  EXPECT_EQ(texture, volume.Texture());
  EXPECT_EQ(read.Encode().ToString(), text);

  VolumeTextureComponentModule unlinked;
  // Without a volume the key is left out altogether, so a module that never had a link does not
  // read back as one that is waiting for its volume.
  EXPECT_EQ(unlinked.Encode().ToString().find("gotVol"), std::string::npos);
  test::TakeErrors();
}

/// A CPU step with the sphere brush, one cell wide, at `at`.
void PaintCpu(TextureMeta& meta, Vec3 at, Brush& brush) {
  Stroke stroke(at);
  // Both ends of the stroke are the same point, so the step covers a single spot and no line
  // between two positions.
  stroke.posFrom = stroke.posTo = at;
  PaintCommand::UV command(stroke, Tex::GetTextureMeta(meta.texture2D), brush);
  Module::_inst->PaintPixelsInRam(command);
}

TEST_F(Volumes, CpuCellsCountFromTheSnappedPositionThatShadersGet) {
  // At x 40 with chunks of 32 cells the shaders' origin is 32: cell x = 40 - 32 + 16.
  VolumeTexture& volume = Volume(64, 2, {40, 0, 0});
  const auto meta = volume.ImageMeta();
  meta->Pixels();
  Brush brush;
  // A radius under half a cell keeps the step to the one cell that holds the position, so the
  // neighbours can be checked for staying black.
  brush.brush3DRadius = 0.4f;
  brush.Color = kRed;
  PaintCpu(*meta, {40, 3, 0}, brush);

  // Slice 3 is the tile at column 1, row 1; cell (24, 3, 16) is texel (56, 48).
  const auto pixel = [&](int x, int y) { return meta->Pixels()[y * 64 + x]; };
  EXPECT_THAT(pixel(56, 48), IsColor(kRed));
  // Counting from the unsnapped 40 would give cell x = 40 - 40 + 16 = 16, which is texel 32 + 16 =
  // 48 in the same tile.
  EXPECT_THAT(pixel(48, 48), IsColor(Color::Black())) << "the raw position's cell";

  // Near the tile's edge the sphere clips at the slice and leaves the next tile alone.
  PaintCpu(*meta, {32 - 16 + 0.1f, 0, 0}, brush);  // cell x 0 of slice 0
  EXPECT_THAT(pixel(0, 16), IsColor(kRed));
  // Texel 63 is the far end of the same texture row, in slice 1, and texel 31 is the far edge of
  // slice 0. Either would turn red if a cell left of x 0 wrapped round.
  EXPECT_THAT(pixel(63, 16), IsColor(Color::Black()));
  EXPECT_THAT(pixel(31, 16), IsColor(Color::Black()));

  // Above the top slice nothing is painted.
  const std::vector<Color> before = meta->Pixels();
  // This volume has 2 * 2 = 4 slices, so y 9 lies past the last one. Taken as a slice it would
  // fall in tile row 4, at texel row 4 * 32 + 16 = 144 of a texture only 64 high.
  PaintCpu(*meta, {40, 9, 0}, brush);
  EXPECT_EQ(meta->Pixels(), before);
}

TEST_F(Volumes, CpuPaintingRefusesACopyThatDoesNotHoldTheSlices) {
  VolumeTexture& volume = Volume(64, 2);
  const auto meta = volume.ImageMeta();
  Brush brush;
  brush.Color = kRed;
  // A copy shorter than its width, and a volume with no slices.
  meta->height = 32;
  // The layout needs 64 * 64 = 4096 texels and the copy now holds 2048, so a cell in the lower
  // tile rows could be written while one in the upper rows would fall outside the vector.
  meta->Pixels().resize(64 * 32);
  PaintCpu(*meta, {0, 0, 0}, brush);
  // The copy is made whole again so that the slice count is the only thing wrong in the second
  // case. No tile width can be had by dividing by 0 slices.
  meta->height = 64;
  meta->Pixels().assign(64 * 64, Color::Black());
  volume.hSlices = 0;
  PaintCpu(*meta, {0, 0, 0}, brush);
  EXPECT_EQ(std::count(meta->Pixels().begin(), meta->Pixels().end(), Color::Black()), 64 * 64);
}

TEST_F(Volumes, GpuBrushPaintsTheCellThatTheCpuWould) {
  VolumeTexture& volume = Volume(64, 2, {40, 0, 0});
  const auto shader = Shader::Find("Tintwright Painter/Editor/Brush/Volume");
  ASSERT_NE(shader, nullptr);
  Shader::Globals().SetTexture("_bwTp_DestBuffer", volume.Texture());
  Shader::Globals().SetColor("_bwTp_brushColor", kRed);
  Shader::Globals().SetVector("_bwTp_brushForm", Vec4(1, 1, 0, 0));
  Shader::Globals().SetVector("_bwTp_brushWorldPosTo", Vec4(40, 3, 0, 0));
  // Origin and slices come from the volume's own methods, so the shader counts cells from the same
  // snapped position as the CPU test and must hit the same texel. The globals have to be set
  // before the quad is drawn.
  Module::VOLUME_POSITION_N_SIZE_BRUSH().SetGlobal(volume.PosSize4Shader());
  Module::VOLUME_H_SLICES_BRUSH().SetGlobal(volume.Slices4Shader());
  Module::VOLUME_BRUSH_DIRECTION().SetGlobal(Vec4(0, 1, 0, 0));
  const auto material = std::make_shared<Material>(shader);
  graphics::DrawQuad(kScreen, {.material = material.get()});
  EXPECT_THAT(PixelAt(56, 48), IsColor(kRed));
  EXPECT_THAT(PixelAt(48, 48), IsColor(Color::Black()));
  // Texel (56, 16) is the same x and z cell in slice 1, so red there would mean the brush ignored
  // the height.
  EXPECT_THAT(PixelAt(56, 16), IsColor(Color::Black())) << "another slice";
}

TEST_F(Volumes, GpuBrushFindsTheCellsOfAVolumeSmallerThanItsBuffer) {
  // A volume of 32 texels painted in a buffer of 64: its cell (8, 3, 8) is texel (24, 24) of its
  // own, and covers texels 48 and 49 of the buffer.
  VolumeTexture& volume = Volume(32, 2);
  const auto buffer = std::make_shared<Texture2D>(64, 64);
  buffer->SetPixels(std::vector<Color>(64 * 64, Color::Black()));
  buffer->Apply();
  Shader::Globals().SetTexture("_bwTp_DestBuffer", buffer);
  Shader::Globals().SetColor("_bwTp_brushColor", kRed);
  Shader::Globals().SetVector("_bwTp_brushForm", Vec4(1, 1, 0, 0));
  Shader::Globals().SetVector("_bwTp_brushWorldPosTo", Vec4(0, 3, 0, 0));
  Module::VOLUME_POSITION_N_SIZE_BRUSH().SetGlobal(volume.PosSize4Shader());
  Module::VOLUME_H_SLICES_BRUSH().SetGlobal(volume.Slices4Shader());
  Module::VOLUME_BRUSH_DIRECTION().SetGlobal(Vec4(0, 1, 0, 0));
  const auto material =
      std::make_shared<Material>(Shader::Find("Tintwright Painter/Editor/Brush/Volume"));
  graphics::DrawQuad(kScreen, {.material = material.get()});
  EXPECT_THAT(PixelAt(48, 48), IsColor(kRed));
  EXPECT_THAT(PixelAt(49, 49), IsColor(kRed));
  // Buffer texel (24, 24) covers texel (12, 12) of the volume, which belongs to slice 0. It would
  // turn red if the shader took the volume's own texel numbers for the buffer's.
  EXPECT_THAT(PixelAt(24, 24), IsColor(Color::Black()));
}

TEST_F(Volumes, EveryVolumeShaderCompiles) {
  for (const char* name :
       {"Tintwright Painter/Editor/Preview/Volume", "Tintwright Painter/Editor/Brush/Volume",
        "Tintwright Painter/Editor/Brush/Volume_RayTrace", "Painter/Sample Volume",
        "Painter/Lit Bleed", "Painter/Merged Terrain"}) {
    const auto shader = Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    EXPECT_TRUE(shader->IsSupported()) << name;
    for (const std::string& keyword : shader->Declaration().keywords) {
      KeywordSet keywords;
      keywords.Set(keyword, true);
      // Each keyword is switched on alone in a fresh set, so the variants are tried one by one and
      // not in combination.
      EXPECT_NE(shader->Variant(keywords), nullptr) << name << " " << keyword;
    }
  }
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << error;
}

TEST_F(Volumes, StoredTextLeavesOutDefaultsAndKeepsItsSpellings) {
  Module fresh;
  const std::string plain = fresh.Encode().ToString();
  EXPECT_EQ(plain.find("smth"), std::string::npos);
  EXPECT_EQ(plain.find("rtr"), std::string::npos);
  // Unlike the two keys above, this one is written even when the module holds its defaults.
  EXPECT_NE(plain.find("mFiv"), std::string::npos);

  fresh.smoothing = 0.5f;
  fresh._enableRayTracing = true;
  fresh.minFov = 70;
  Module read;
  read.Decode(fresh.Encode().ToString());
  EXPECT_FLOAT_EQ(read.smoothing, 0.5f);
  EXPECT_TRUE(read._enableRayTracing);
  EXPECT_FLOAT_EQ(read.minFov, 70);
}

TEST_F(Volumes, StrokesOnAVolumeGetTheVolumeShaderWhicheverBufferTheyUse) {
  VolumeTexture& volume = Volume(64, 2);
  TintwrightPainter& painter = PaintedQuad(volume);
  ASSERT_NE(painter.TexMeta(), nullptr);
  ASSERT_TRUE(painter.TexMeta()->isAVolumeTexture);
  EXPECT_EQ(module.GetBrushShaderSingleBuffer(painter), Module::_brush());
  EXPECT_EQ(module.GetBrushShaderDoubleBuffer(painter), Module::_brush());
  module._enableRayTracing = true;
  EXPECT_EQ(module.GetBrushShaderSingleBuffer(painter), Module::_brushShaderFroRayTrace());
  // The method answers twice, by its return value and through this argument. Starting from false
  // shows that the call itself sets it.
  bool decided = false;
  Brush brush;
  EXPECT_TRUE(module.IsA3DBrush(painter, brush, decided));
  EXPECT_TRUE(decided);
  test::TakeErrors();
}

TEST_F(Volumes, BrushSectionFlowIsTheBrushesOwnFlowSlider) {
  VolumeTexture& volume = Volume(64, 2);
  TintwrightPainter& painter = PaintedQuad(volume);
  TintwrightPainter::inspected = &painter;
  Brush brush;
  ASSERT_FLOAT_EQ(brush.Flow(), 9);
  InspectorDriver ui([&] { return module.BrushConfigKRIN(brush); });
  ASSERT_TRUE(ui.Slide("Flow", 2)) << ui.Text();
  // The slider works on the square root of the flow: the initial 9 stands at 3, and moving it to 2
  // stores 2 * 2 = 4.
  EXPECT_FLOAT_EQ(brush.Flow(), 4);
  // The pointer is static and would outlast this test's painter, so it is cleared before the test
  // ends.
  TintwrightPainter::inspected = nullptr;
  test::TakeErrors();
}

TEST_F(Volumes, BrushSectionWarnsOfTheCpuSizeAndKeepsTheVolumeDetailsInReach) {
  VolumeTexture& volume = Volume(64, 2);
  volume.GetObject().SetName("Mist");
  TintwrightPainter& painter = PaintedQuad(volume);
  TintwrightPainter::inspected = &painter;
  PainterDataAndConfig* cfg = PainterCamera::Data();
  ASSERT_NE(cfg, nullptr);
  cfg->showVolumeDetailsInPainter = true;
  Brush brush;
  InspectorDriver ui([&] { return module.BrushConfigKRIN(brush); });

  // The CPU brush paints with at most 2.5% of the volume's width, and says so past it.
  ASSERT_TRUE(Tex::TargetIsTexture2D(painter.TexMeta().get()));
  // For this volume, 32 cells wide, the limit is about 32 * 0.025 = 0.8, so the radius is set to
  // about 1.6.
  brush.brush3DRadius = Module::BrushScaleMaxForCpu(volume) * 2;
  EXPECT_TRUE(ui.Mentions("Size will be reduced when panting")) << ui.Text();

  // The ray-trace camera's section, left open, is not drawn on the CPU to be closed: the details
  // stay in sight. On the GPU it does not open while ray tracing is off, and hides nothing.
  module._exploreRayTaceCamera = true;
  EXPECT_TRUE(ui.Mentions("Mist")) << ui.Text();
  // Changing the target swaps the painted texture from a CPU one to a render texture, which moves
  // the section to its GPU branch.
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  ASSERT_FALSE(Tex::TargetIsTexture2D(painter.TexMeta().get()));
  module._exploreRayTaceCamera = false;
  ui.Click("Ray Trace Camera");
  EXPECT_FALSE(module._exploreRayTaceCamera);
  EXPECT_TRUE(ui.Mentions("Mist")) << ui.Text();

  cfg->showVolumeDetailsInPainter = false;
  TintwrightPainter::inspected = nullptr;
  TakeErrors();
}

TEST_F(Volumes, RayTracedStrokeWaitsWithItsPainterAndPaintsOnceWithWhatWasSeen) {
  VolumeTexture& volume = Volume(64, 2);
  TintwrightPainter& painter = PaintedQuad(volume);

  Brush brush;
  Stroke stroke(Vec3(0, 1, 0));
  stroke.collisionNormal = {0, 1, 0};
  PaintCommand::ForPainterComponent command(stroke, brush, painter);
  command.SetTextureData(volume.ImageMeta());
  module._enableRayTracing = true;
  // The projector renders within the request and hands the picture back, so the stroke is painted
  // at once; the painter it carried made the camera take this plug-in's brush shader.
  module.PaintRenderTextureUvSpace(command);
  EXPECT_EQ(module.delayedPaintingConfiguration, nullptr);
  RenderBrush* renderer = PainterCamera::Inst()->brushRenderer;
  ASSERT_NE(renderer, nullptr);
  // The plug-in that the camera asks is its own module of this class, which paints without ray
  // tracing; either way the shader is a volume brush.
  EXPECT_THAT(renderer->GetMaterial()->GetShader()->Name(),
              testing::StartsWith("Tintwright Painter/Editor/Brush/Volume"));

  // What the projector saw, averaged, becomes the brush colour; the stroke is then painted once.
  const auto seen = RenderTextureBuffersManager::GetRenderTextureWithDepth();
  // With one flat colour over the whole picture the average equals that colour, so the brush can
  // be compared with exact numbers.
  RenderTextureBuffersManager::Blit(Color(0.25f, 0.5f, 0.75f, 1), seen);
  // A waiting stroke is what makes ProjectorReady true. AfterCameraRender uses it up and leaves
  // the pointer null, so the next picture cannot paint it again.
  module.delayedPaintingConfiguration =
      std::make_unique<PaintCommand::ForPainterComponent>(stroke, brush, painter);
  EXPECT_TRUE(module.ProjectorReady());
  module.AfterCameraRender(seen);
  // The averaged colour lands in the global brush, not in the local one that the waiting command
  // was built with.
  EXPECT_THAT(PainterSystem::GlobalBrush().Color, IsColor(Color(0.25f, 0.5f, 0.75f, 1)));
  EXPECT_EQ(module.delayedPaintingConfiguration, nullptr);
  EXPECT_FALSE(module.ProjectorReady());
  TakeErrors();
}

TEST_F(Volumes, InspectorRenamesTheVolumeAndFollowsItsSlices) {
  VolumeTexture& volume = Volume(64, 2);
  InspectorDriver ui(volume);
  EXPECT_TRUE(ui.Shows("Painter [None]")) << ui.Text();
  ASSERT_TRUE(ui.Click("Volume Texture"));
  // 64 texels over 2 slices give 32 cells in X and Z, and 2 * 2 slices give 4 in Y.
  EXPECT_TRUE(ui.Mentions("Will result in X:32 Z:32 Y:4volume")) << ui.Text();
  EXPECT_TRUE(ui.Type("Name", "_Volume"));
  EXPECT_EQ(volume.GetObject().Name(), "_Volume");
  EXPECT_EQ(volume.SlicesShadeProperty().Name(), "_VolumeVOLUME_H_SLICES");
  TakeErrors();
}

TEST_F(Volumes, InspectorUnlinksWhicheverVolumeThePainterHolds) {
  VolumeTexture& volume = Volume(64, 2);
  VolumeTexture& other = Volume(64, 2);
  SceneObject& object = volume.GetObject();
  object.Add<MeshFilter>(Mesh::Quad());
  object.Add<MeshRenderer>(Material::Create("Painter/Default"));
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  auto* link = painter.GetModule<VolumeTextureComponentModule>();
  ASSERT_NE(link, nullptr);
  // The painter sits on the first volume's object but links to the other one, so the inspector
  // must offer to unlink without claiming that this volume is attached.
  link->volumeTexture = &other;

  InspectorDriver ui(volume);
  EXPECT_FALSE(ui.Mentions("This volume texture is attached")) << ui.Text();
  ASSERT_TRUE(ui.Click("Unlink")) << ui.Text();
  EXPECT_EQ(link->Volume(), nullptr);
  EXPECT_TRUE(ui.Shows("Assign volume texture to painter")) << ui.Text();
  TakeErrors();
}

TEST_F(Volumes, PainterOfATexturedVolumeReportsNoChangeInAQuietFrame) {
  VolumeTexture& volume = Volume(64, 2);
  TintwrightPainter& painter = PaintedQuad(volume);
  painter.GetModule<VolumeTextureComponentModule>()->volumeTexture = &volume;
  CameraModuleBase::RefreshModules();
  painter.SetIsCurrentTool(true);
  InspectorDriver ui(painter);
  // The first draw may still settle values and report a change, so its result is ignored; only the
  // second counts as a quiet frame.
  ui.Draw();
  EXPECT_FALSE(ui.Draw()) << ui.Text();
  TakeErrors();
}

TEST_F(Volumes, ModuleInspectorListsTheEnabledVolumes) {
  VolumeTexture& volume = Volume(64, 2);
  volume.GetObject().SetName("Mist");
  InspectorDriver ui(module);
  EXPECT_TRUE(ui.Mentions("Volumes")) << ui.Text();
  EXPECT_TRUE(ui.Mentions("Mist")) << ui.Text();
  TakeErrors();
}

}  // namespace
}  // namespace morvaine::test
