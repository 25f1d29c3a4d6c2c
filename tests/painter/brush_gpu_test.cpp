// The brush's GPU road, with a painter camera of small buffers.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/window.h"
#include "engine/platform/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "painter/brush_fixture.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/value_codecs.h"
#include "shader_properties/shader_property.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"
#include "utilities/bw_engine/textures.h"

namespace morvaine {
namespace {

using test::IsColor;

// Copies the whole target into a new CPU texture and reads one pixel of it, in the target's own
// pixel coordinates. The colour is a snapshot: later strokes do not change it.
Color PixelOf(const std::shared_ptr<RenderTexture>& target, int x, int y) {
  auto copy = std::make_shared<Texture2D>(target->Width(), target->Height());
  return BwEngine::CopyFrom(copy, target)->GetPixel(x, y);
}

using GpuBrush = test::BrushScene;
using test::Filled;

TEST_F(GpuBrush, BringsTheImageOfARecordReadAsAGpuTargetIntoTheBuffers) {
  TintwrightPainter& painter = Quad(Filled(16, test::kRed));
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  // Only the field is changed. UpdateOrSetTexTarget, which other tests call, is left out on
  // purpose, so the image has not been put into the buffers when the stroke begins.
  record->target = TexTarget::RenderTexture;  // as a stored record comes back

  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Normal::Inst());
  // Small enough to leave the corner that is read below untouched.
  brush.brush2DRadius = 1;
  brush.Color = test::kBlue;
  painter.stroke = Stroke(Vec2{0.5f, 0.5f});
  brush.Paint(painter.PaintCommand());

  ASSERT_EQ(PainterCamera::Inst()->ImgMetaUsingRendTex(), record.get());
  // Far from the dab the buffer shows the record's own image, not an empty buffer.
  EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 3, 3), IsColor(test::kRed));
}

// Its first stroke's undo brings back its own image, not what the buffers held for another.
TEST_F(GpuBrush, TheFirstStrokeOfARecordReadAsAGpuTargetUndoesToItsOwnImage) {
  TintwrightPainter& other = Quad(Filled(16, test::kGreen));
  // The other record fills the shared buffers with green first. A backup taken from the buffers as
  // they stand would bring that green back.
  other.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  TintwrightPainter& painter = Quad(Filled(16, test::kRed));
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  record->target = TexTarget::RenderTexture;  // as a stored record comes back
  record->enableUndoRedo = true;

  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Normal::Inst());
  brush.brush2DRadius = 4;
  brush.Color = test::kBlue;
  painter.stroke = Stroke(Vec2{0.5f, 0.5f});
  // The backup comes before the paint, as on a real press, at a moment when the buffers still
  // belong to the other record.
  record->OnStrokeMouseDown_CheckBackup();
  brush.Paint(painter.PaintCommand());
  ASSERT_EQ(PainterCamera::Inst()->ImgMetaUsingRendTex(), record.get());
  // Makes sure that there is a stroke to undo. Pixel 128 is the middle of the 256 pixel buffer,
  // where the dab went.
  ASSERT_GT(PixelOf(PainterCamera::FrontBuffer(), 128, 128).b, 0.3f);

  record->cache->undo.ApplyTo(*record);
  // Red at the dab shows that the stroke is gone, and red in the corner shows that the whole image
  // is the record's own.
  EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 128, 128), IsColor(test::kRed));
  EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 3, 3), IsColor(test::kRed));
}

// The material already shows the buffers, but for its other texture: the stroke takes them over
// instead of painting into that texture's image.
TEST_F(GpuBrush, ARecordReadAsAGpuTargetInTheOtherSlotOfAShowingMaterialTakesTheBuffers) {
  SceneObject& object = SceneObject::Create("Quad");
  object.GetTransform().SetLocalScale(Vec3(2));
  object.Add<MeshFilter>(Mesh::Quad());
  // Built by hand instead of with Quad, because the material needs two texture slots.
  auto material = Material::Create("Painter/Sample UV2");  // a main and a detail texture
  material->SetMainTexture(Filled(16, test::kRed));
  object.Add<MeshRenderer>(material);
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Normal::Inst());
  brush.brush2DRadius = 4;
  brush.Color = test::kBlue;
  const std::shared_ptr<TextureMeta> first = painter.TexMeta();
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  // The second stroke finds the material already showing the buffers and must not list it again.
  for (int i = 0; i < 2; ++i) {
    painter.stroke = Stroke(Vec2{0.5f, 0.5f});
    brush.Paint(painter.PaintCommand());
  }
  PainterCamera& camera = *PainterCamera::Inst();
  ASSERT_EQ(camera.ImgMetaUsingRendTex(), first.get());
  EXPECT_EQ(camera.materialsUsingRenderTexture.size(), 1u);  // its owner painting again

  // From here on the painter works on the detail texture, while the same material still shows the
  // buffers for its main one.
  painter.SetSelectedTexture(1);
  painter.ChangeTexture(Filled(16, test::kGreen));
  const std::shared_ptr<TextureMeta> second = painter.TexMeta();
  ASSERT_NE(second, first);
  second->target = TexTarget::RenderTexture;  // as a stored record comes back
  // Away from the first strokes, so each image tells which of them it took: 0.25 * 16 is texel 4
  // and 0.5 * 16 is texel 8.
  painter.stroke = Stroke(Vec2{0.25f, 0.25f});
  brush.Paint(painter.PaintCommand());
  EXPECT_EQ(camera.ImgMetaUsingRendTex(), second.get());

  // Leaving the GPU target brings the buffer's image back into the record's own texture, where it
  // can be read.
  painter.UpdateOrSetTexTarget(TexTarget::Texture2D);
  EXPECT_GT(second->texture2D->GetPixel(4, 4).b, 0.3f);
  EXPECT_THAT(second->texture2D->GetPixel(12, 12), IsColor(test::kGreen));
  EXPECT_THAT(first->texture2D->GetPixel(4, 4), IsColor(test::kRed)) << "painted into the other";
  // The first record had to be given its strokes before the second took the buffers over.
  EXPECT_GT(first->texture2D->GetPixel(8, 8).b, 0.3f) << "the first texture's strokes were lost";
}

TEST_F(GpuBrush, NormalAndPixelTypesPaintWhereTheyShould) {
  // The segment runs from 0.3 to 0.7 at half height, which is from 76.8 to 179.2 in a 256 pixel
  // buffer. The normal type must reach pixel 80 near its start and stay off the row 42 pixels
  // above it. The pixel type paints only around 179 and leaves the middle alone.
  const struct {
    BrushTypes::Base& type;
    Vec2Int painted, untouched;
  } cases[] = {
      {BrushTypes::Normal::Inst(), {80, 128}, {128, 170}},  // along the whole segment, turned to it
      {BrushTypes::Pixel::Inst(), {179, 128}, {128, 128}},  // one square at its end
  };
  for (const auto& c : cases) {
    TintwrightPainter& painter = Quad(Filled(16, test::kRed));
    painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
    Brush& brush = PainterSystem::GlobalBrush();
    brush.SetBrushType(false, c.type);
    brush.brush2DRadius = 2;  // an eighth of the texture
    brush.Color = test::kBlue;
    painter.stroke = Stroke(Vec2{0.3f, 0.5f});
    // The constructor places the stroke at one point; moving only the end makes a segment of it.
    painter.stroke.uvTo = {0.7f, 0.5f};
    brush.Paint(painter.PaintCommand());

    const auto buffer = PainterCamera::FrontBuffer();
    const Color painted = PixelOf(buffer, c.painted.x, c.painted.y);
    EXPECT_GT(painted.b, 0.3f) << c.type.index;
    EXPECT_LT(painted.r, 0.8f) << c.type.index;  // a flow of 9 lays 0.45 of the colour a segment
    EXPECT_THAT(PixelOf(buffer, c.untouched.x, c.untouched.y), IsColor(test::kRed)) << c.type.index;
    // Removed at once, so the next round has its own quad alone in the scene.
    DestroyNow(painter.GetObject());
  }
}

// The painter camera shows the same square of texture space in every target: in a render texture
// of a texture's own that is not square, the dab still lands under the pointer.
TEST_F(GpuBrush, PaintsUnderThePointerInANonSquareRenderTextureOfItsOwn) {
  auto wide = std::make_shared<Texture2D>(64, 32);
  wide->SetPixels(std::vector<Color>(64 * 32, test::kRed));
  wide->Apply();
  TintwrightPainter& painter = Quad(wide);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  // Added before the target is switched, so the stroke goes into this texture and not into the
  // shared square buffers. The check after the stroke confirms it.
  record->AddRenderTexture();
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Pixel::Inst());
  brush.brush2DRadius = 4;
  brush.Color = test::kBlue;
  painter.stroke = Stroke(Vec2{0.875f, 0.5f});
  brush.Paint(painter.PaintCommand());

  const auto painted = TextureEditorExtensionFunctions::CurrentRenderTexture(record.get());
  ASSERT_EQ(painted, record->renderTexture);
  // 0.875 * 64 = 56 and 0.5 * 32 = 16, so the two axes scale by different sizes. The texel at 44
  // is 12 short of the centre and has to stay red.
  EXPECT_THAT(PixelOf(painted, 56, 16), IsColor(test::kBlue));
  EXPECT_THAT(PixelOf(painted, 44, 16), IsColor(test::kRed));
}

TEST_F(GpuBrush, AMaskAddedInTheBrushInspectorShapesTheStroke) {
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  // A copy of the list, to be put back at the end: choosing a mask in the inspector appends to the
  // configuration.
  const std::vector<std::shared_ptr<Texture>> shipped = cfg.masks;
  const auto mask = [](std::string name, float alpha) {
    auto texture = Filled(4, Color(1, 1, 1, alpha));
    texture->SetName(name);
    // Registered under its name, by which the object field's list is asked for it below.
    Resources::Register("brush test masks/" + name, texture);
    return texture;
  };
  const auto blank = mask("Blank", 0);
  const auto full = mask("Full", 1);

  TintwrightPainter& painter = Quad(Filled(16, test::kRed));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Normal::Inst());
  brush.targetIsTex2D = false;
  brush.brush2DRadius = 2;
  brush.Color = test::kBlue;
  brush.useMask = true;
  Brush::_inspectedBrush = &brush;
  test::InspectorDriver ui([] { return BrushTypes::Normal::Inst().Inspect(); });
  const auto paintWith = [&](const std::string& shown, const std::string& chosen) {
    // The text to look for is the name of the mask selected at that moment, so each call has to be
    // given the result of the one before.
    ui.Choose({shown, 1}, chosen);  // the list's selection comes first, then the object field
    EXPECT_EQ(cfg.masks.back()->Name(), chosen);
    // The chosen mask is added at the end of the list and selected there.
    EXPECT_EQ(brush.selectedSourceMask, std::ssize(cfg.masks) - 1);
    painter.stroke = Stroke(Vec2{0.3f, 0.5f});
    painter.stroke.uvTo = {0.7f, 0.5f};
    brush.Paint(painter.PaintCommand());
    return PixelOf(PainterCamera::FrontBuffer(), 80, 128);
  };
  // The blank mask has to come first. Its alpha of 0 lets nothing through and the pixel stays red;
  // after the full mask the pixel would already be blue and prove nothing.
  EXPECT_THAT(paintWith(shipped[0]->Name(), "Blank"), IsColor(test::kRed));
  EXPECT_GT(paintWith("Blank", "Full").b, 0.3f);
  EXPECT_EQ(cfg.masks.size(), shipped.size() + 2);

  // The brush and the configuration are shared, so what was changed in them goes back before the
  // test ends.
  Brush::_inspectedBrush = nullptr;
  brush.useMask = false;
  brush.selectedSourceMask = 0;
  cfg.masks = shipped;
}

TEST_F(GpuBrush, ASourceTextureAddedInTheCopySectionIsCopiedFrom) {
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const std::vector<std::shared_ptr<Texture>> shipped = cfg.sourceTextures;
  ASSERT_FALSE(shipped.empty());
  const auto source = Filled(4, test::kBlue);
  source->SetName("Blue source");
  Resources::Register("brush test sources/Blue source", source);

  TintwrightPainter& painter = Quad(Filled(16, test::kRed));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  Brush& brush = PainterSystem::GlobalBrush();
  BlitModes::Base& copy = *BlitModes::Base::AllModes()[3];
  // Confirms that index 3 is a mode that reads a source texture, without which the field used
  // below would mean nothing.
  ASSERT_TRUE(copy.UsingSourceTexture());
  brush.SetBrushType(false, BrushTypes::Normal::Inst());
  brush.SetBlitMode(false, copy);
  brush.targetIsTex2D = false;
  brush.brush2DRadius = 4;
  Brush::_inspectedBrush = &brush;
  test::InspectorDriver ui([&] { return copy.Inspect(brush); });
  ui.Choose({shipped[0]->Name(), 1}, "Blue source");  // the list's selection, then the field
  ASSERT_EQ(cfg.sourceTextures.size(), shipped.size() + 1);
  EXPECT_EQ(cfg.sourceTextures.back(), source);
  // The new texture follows the shipped ones, so its index equals their former count.
  EXPECT_EQ(brush.selectedSourceTexture, std::ssize(shipped));

  painter.stroke = Stroke(Vec2{0.5f, 0.5f});
  brush.Paint(painter.PaintCommand());
  EXPECT_GT(PixelOf(PainterCamera::FrontBuffer(), 128, 128).b, 0.3f) << "copied from the source";

  Brush::_inspectedBrush = nullptr;
  // Mode 0 again, so that later strokes of the shared brush do not copy.
  brush.SetBlitMode(false, *BlitModes::Base::AllModes()[0]);
  brush.selectedSourceTexture = 0;
  cfg.sourceTextures = shipped;
}

TEST_F(GpuBrush, TheCustomBlitAssetChosenInItsFieldPaints) {
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const auto shipped = cfg.customBlitModes;
  // Emptied so that the field starts at "None" and choosing the asset has to add it to the list.
  cfg.customBlitModes.clear();
  BlitModes::Base& custom = *BlitModes::Base::AllModes()[11];
  test::InspectorDriver ui([&] { return custom.Inspect(); });
  ui.Choose("None", "Invert");  // the one that ships, registered on its own
  ASSERT_EQ(cfg.customBlitModes.size(), 1u);
  // The very asset that the configuration listed before, not a second one made from it.
  EXPECT_EQ(cfg.customBlitModes[0], shipped[0]);
  EXPECT_EQ(cfg.selectedCustomBlitMode, 0);
  ASSERT_TRUE(BlitModes::Custom::IsBlitReady());

  TintwrightPainter& painter = Quad(Filled(16, test::kRed));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Normal::Inst());
  brush.SetBlitMode(false, custom);
  brush.brush2DRadius = 4;
  brush.Color = test::kRed;  // painting the brush's colour would change nothing
  painter.stroke = Stroke(Vec2{0.5f, 0.5f});
  brush.Paint(painter.PaintCommand());
  // Inverted red is cyan, so green that rises in a red image shows that the asset's shader ran.
  EXPECT_GT(PixelOf(PainterCamera::FrontBuffer(), 128, 128).g, 0.1f) << "turned toward cyan";

  brush.SetBlitMode(false, *BlitModes::Base::AllModes()[0]);
  cfg.customBlitModes = shipped;
}

// The brush-type list offers the sphere with the custom mode too: the mode's shader then draws
// the object's own mesh, laid out on its texture, and takes the sphere's reach from the world.
TEST_F(GpuBrush, TheShippedCustomModePaintsWithTheSphere) {
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  ASSERT_FALSE(cfg.customBlitModes.empty());
  // Chosen explicitly, so the test does not depend on a selection made elsewhere.
  cfg.selectedCustomBlitMode = 0;
  ASSERT_TRUE(BlitModes::Custom::IsBlitReady());
  BlitModes::Base& custom = *BlitModes::Base::AllModes()[11];

  TintwrightPainter& painter = Quad(Filled(16, test::kRed));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Sphere::Inst());
  brush.SetBlitMode(false, custom);
  brush.brush3DRadius = 0.3f;
  // The strokes below carry positions in the world, which are of use only to a 3D brush.
  ASSERT_TRUE(painter.Is3DBrush());

  painter.stroke = Stroke(Vec3{0, 0, 0});  // the press, at the quad's middle
  brush.Paint(painter.PaintCommand());
  // No pointer drives the stroke here, so the press is ended by hand. Otherwise the second call
  // would still count as the press.
  painter.stroke.SetMouseDownEvent(false);
  painter.stroke.posTo = {0.1f, 0, 0};
  brush.Paint(painter.PaintCommand());

  EXPECT_GT(PixelOf(PainterCamera::FrontBuffer(), 128, 128).g, 0.1f) << "turned toward cyan";
  // Pixel (10, 10) is near a corner of the texture, out of the sphere's reach.
  EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 10, 10), IsColor(test::kRed));

  brush.SetBrushType(false, BrushTypes::Normal::Inst());
  brush.SetBlitMode(false, *BlitModes::Base::AllModes()[0]);
}

TEST_F(GpuBrush, SpherePaintsFromTheFirstMoveOn) {
  TintwrightPainter& painter = Quad(Filled(16, test::kRed));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  Brush& brush = PainterSystem::GlobalBrush();
  brush.SetBrushType(false, BrushTypes::Sphere::Inst());
  brush.brush3DRadius = 0.3f;
  brush.Color = test::kBlue;
  ASSERT_TRUE(painter.Is3DBrush());

  painter.stroke = Stroke(Vec3{0, 0, 0});  // the press, at the quad's middle
  brush.Paint(painter.PaintCommand());
  // The press alone leaves the image as it was: the sphere needs a move to paint.
  EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 128, 128), IsColor(test::kRed));

  painter.stroke.SetMouseDownEvent(false);
  // Only the end moves, so the segment runs from the press to a point 0.1 to its right, and the
  // middle of the quad is within the radius of 0.3.
  painter.stroke.posTo = {0.1f, 0, 0};
  brush.Paint(painter.PaintCommand());
  const Color painted = PixelOf(PainterCamera::FrontBuffer(), 128, 128);
  EXPECT_GT(painted.b, 0.3f);
  EXPECT_THAT(PixelOf(PainterCamera::FrontBuffer(), 10, 10), IsColor(test::kRed));
}

TEST_F(GpuBrush, WritesAStrokeHeaderForTheTarget) {
  TintwrightPainter& painter = Quad(Filled(512, Color::White()));
  Brush& brush = PainterSystem::GlobalBrush();
  brush.useMask = true;
  // Collects the tags in the order in which they were written, so the comparisons below also fail
  // when two of them change places.
  const auto tags = [&] {
    std::string found;
    // Kept in a variable that outlives the decoder reading it.
    const std::string text = brush.EncodeStrokeFor(painter).ToString();
    CfgDecoder cody(text);
    for (const std::string_view tag : cody) {
      found.append(tag).append(" ");
      // The size is stored as a share of the texture's width: 0.03125 of 512 texels is 16 texels.
      // Both branches take the data, as the decoder has to get past a value to reach the next tag.
      if (tag == "size2D")
        EXPECT_FLOAT_EQ(DecodeExtensions::ToFloat(cody.GetData()), 0.03125f);
      else
        cody.GetData();
    }
    return found;
  };
  // The CPU's header has no GPU settings, even with the mask on.
  EXPECT_EQ(tags(), "typeCPU size2D useMask modeCPU modeGPU mask bc hard dSpeed ");
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  // The GPU type is now a decal, which brings in the decal tags. The mask tags join them because
  // the mask is on and the target uses it.
  brush.SetBrushType(false, BrushTypes::Decal::Inst());
  EXPECT_EQ(tags(),
            "typeGPU size2D useMask modeCPU modeGPU mask bc decA decNo Smask maskTil maskFlip "
            "maskOff hard dSpeed ");
}

TEST_F(GpuBrush, DecalsFacingTheStrokeStretchAlongIt) {
  TintwrightPainter& painter = Quad(Filled(256, Color::White()));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  // The modifier turns the decal against the stroke. At 0 it stretches along its y axis. At 90,
  // and also at -70, which is nearer to a quarter turn than to none, the stretch moves to x.
  const struct {
    float modifier;
    bool alongX;
  } cases[] = {{90, true}, {-70, true}, {0, false}};
  for (const auto& c : cases) {
    Brush brush;
    brush.rotationMethod = BrushTypes::Decal::RotationMethod::FaceStrokeDirection;
    brush.decalContentious = true;
    brush.decalAngleModifier = c.modifier;
    Stroke st(Vec2{0.5f, 0.5f});
    // Both flags off make this a segment in the middle of a stroke and not its press.
    st.firstStroke = false;
    st.SetMouseDownEvent(false);
    st.uvTo = {0.75f, 0.5f};  // 64 texels, four sizes of the brush: stretched eight times
    PaintCommand::UV command(st, record, brush);
    BrushTypes::Decal::Inst().PaintRenderTextureUvSpace(command);
    const Vec3 scale = PainterSystem::RtBrush()->LocalScale();
    // 16 * 8 = 128 texels along the stroke, and the plain brush size of 16 across it.
    EXPECT_FLOAT_EQ(c.alongX ? scale.x : scale.y, 16 * 8) << c.modifier;
    EXPECT_FLOAT_EQ(c.alongX ? scale.y : scale.x, 16) << c.modifier;
  }

  // Without the continuous option a decal goes only where the press was.
  Brush brush;
  Stroke st(Vec2{0.5f, 0.5f});
  st.firstStroke = false;
  st.uvTo = {0.6f, 0.5f};
  // Put at the origin, away from the stroke, so a brush that is still there afterwards shows that
  // no decal was placed.
  PainterSystem::RtBrush()->SetLocalPosition({});
  PaintCommand::UV command(st, record, brush);
  BrushTypes::Decal::Inst().PaintRenderTextureUvSpace(command);
  EXPECT_EQ(PainterSystem::RtBrush()->LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(st.uvFrom, Vec2(0.6f, 0.5f));  // the segment is passed over
}

TEST_F(GpuBrush, DecalsSendTheSelectedDecalOnly) {
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  for (const auto type :
       {BrushTypes::VolumetricDecalType::Add, BrushTypes::VolumetricDecalType::Dent}) {
    auto decal = std::make_shared<BrushTypes::VolumetricDecal>();
    decal->type = type;
    decal->heightMap = Filled(4, Color::White());
    decal->overlay = Filled(4, test::kGreen);
    // The cases below address the two as 0 and 1, so the list has to be empty before this loop.
    cfg.decals.push_back(decal);
  }
  // Looks up by name the same global value that the decal type sends to the shaders.
  const ShaderProperty::VectorValue parameters("_DecalParameters");
  Brush brush;
  brush.decalAngle = 90;
  const struct {
    int decal;
    float sign;
  } cases[] = {{0, 1}, {1, -1}};
  for (const auto& c : cases) {
    brush.selectedDecal = c.decal;
    BrushTypes::Decal::Inst().OnShaderBrushUpdate(brush);
    const Vec4 sent = parameters.GlobalValue();
    // The angle of 90 degrees arrives in radians, half of pi.
    EXPECT_NEAR(sent.x, 1.5707963f, 1e-6f);
    // An adding decal is sent as 1 and a denting one as -1.
    EXPECT_EQ(sent.y, c.sign) << c.decal;
    EXPECT_FLOAT_EQ(sent.z, 0.9f);  // flow 9 over 10
  }
  brush.selectedDecal = static_cast<int>(cfg.decals.size());  // past the end: nothing is sent
  // Changed so that a value sent by mistake would show: the angle would drop to 0, while the check
  // expects the quarter turn sent before.
  brush.decalAngle = 0;
  BrushTypes::Decal::Inst().OnShaderBrushUpdate(brush);
  EXPECT_NEAR(parameters.GlobalValue().x, 1.5707963f, 1e-6f);
}

TEST_F(GpuBrush, LazyLineTrailsThePointer) {
  TintwrightPainter& painter = Quad(Filled(512, Color::White()));
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->width, 512);
  ASSERT_NE(PainterCamera::FrontBuffer(), nullptr);  // the buffers that the line is drawn into
  Brush brush;
  brush.brush2DRadius = 16;  // a diameter of 0.0625 in texture units

  Stroke st(Vec2{0.2f, 0.5f});
  PaintCommand::UV command(st, record, brush);
  // 0.05 ahead is less than the diameter of 0.0625. The line keeps its start, and the stroke still
  // counts as not begun.
  st.uvTo = {0.25f, 0.5f};  // within a diameter: nothing
  BrushTypes::Lazy::Inst().PaintRenderTextureUvSpace(command);
  EXPECT_EQ(st.uvFrom, Vec2(0.2f, 0.5f));
  EXPECT_TRUE(st.firstStroke);

  st.uvTo = {0.3625f, 0.5f};  // 0.1625 ahead: a quarter of the 0.1 beyond the diameter
  BrushTypes::Lazy::Inst().PaintRenderTextureUvSpace(command);
  // The line moves 0.25 * (0.1625 - 0.0625) = 0.025, from 0.2 to 0.225.
  EXPECT_NEAR(st.uvFrom.x, 0.225f, 1e-5f);
  EXPECT_NEAR(st.uvFrom.y, 0.5f, 1e-5f);
  EXPECT_FALSE(st.firstStroke);

  // The release reaches the pointer, whatever the portion.
  st.uvTo = {0.23f, 0.5f};
  // The pointer is now only 0.005 ahead, well within the diameter, where the line would not move
  // without the release.
  st.OnMouseUnPressed();
  BrushTypes::Lazy::Inst().PaintRenderTextureUvSpace(command);
  EXPECT_NEAR(st.uvFrom.x, 0.23f, 1e-5f);
}

TEST_F(GpuBrush, LazyLineEndsRatherThanCrossASeam) {
  TintwrightPainter& painter = Quad(Filled(512, Color::White()));
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(PainterCamera::FrontBuffer(), nullptr);
  Brush brush;
  brush.brush2DRadius = 16;

  Stroke st(Vec2{0.2f, 0.5f});
  PaintCommand::UV command(st, record, brush);
  // Only 0.0075 of this lies beyond the diameter, so a quarter of it, just under 0.002, is drawn.
  st.uvTo = {0.27f, 0.5f};  // 0.07 ahead: the line moves a little
  BrushTypes::Lazy::Inst().PaintRenderTextureUvSpace(command);
  // Taken from the stroke and not worked out, since the next step has to start exactly here and
  // the last check compares without a tolerance.
  const Vec2 lineEnd = st.uvFrom;
  ASSERT_GT(lineEnd.x, 0.2f);

  st.uvTo = lineEnd + Vec2{0.7f, 0};  // more than eight times that, and across a fifth
  BrushTypes::Lazy::Inst().PaintRenderTextureUvSpace(command);
  // The brush ends the stroke by itself, as if the button had been released.
  EXPECT_TRUE(st.MouseUpEvent());
  EXPECT_EQ(st.uvFrom, lineEnd);  // nothing drawn across the texture
}

// The painting buffers are made on their first use and may be gone at any time: never made yet,
// deleted from their inspector, or dropped when the painter camera closes. A GPU segment then
// paints as ever, without refreshing a back buffer that does not exist.
TEST_F(GpuBrush, PaintsWithoutComplaintWhileThePaintingBuffersAreGone) {
  // The three ways in which the buffers can be gone. Each is tried with the shared buffers and
  // with a render texture of the record's own, six rounds in all.
  enum class Gone { NotMadeYet, Deleted, CameraReopened };
  int round = 0;
  for (const bool ownRenderTexture : {false, true}) {
    for (const Gone gone : {Gone::NotMadeYet, Gone::Deleted, Gone::CameraReopened}) {
      // The complaint is held back for 5 seconds after it was last logged.
      Time::SetReal(10.0 * ++round);
      TintwrightPainter& painter = Quad(Filled(16, test::kRed));
      const std::shared_ptr<TextureMeta> record = painter.TexMeta();
      if (ownRenderTexture) record->AddRenderTexture();
      Brush& brush = PainterSystem::GlobalBrush();
      brush.SetBrushType(false, BrushTypes::Normal::Inst());
      brush.brush2DRadius = 2;
      brush.Color = test::kBlue;
      if (gone == Gone::NotMadeYet) {
        // Earlier rounds may have made the buffers, so both they and the flag are put back to the
        // state before the first use.
        RenderTextureBuffersManager::DestroyPaintingBuffers();
        RenderTextureBuffersManager::secondBufferUpdated = false;  // as at start-up
      } else {
        // A stroke leaves the back buffer stale, and then the buffers go.
        painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
        painter.stroke = Stroke(Vec2{0.3f, 0.3f});
        brush.Paint(painter.PaintCommand());
        // Marks the back buffer as out of date, the state in which a segment would want to refresh
        // it.
        RenderTextureBuffersManager::secondBufferUpdated = false;
        if (gone == Gone::Deleted) {
          // No section is open, so the click below opens the one for the painting buffers and does
          // not close it.
          RenderTextureBuffersManager::inspectedElement = -1;
          test::InspectorDriver ui([] { return RenderTextureBuffersManager::Inspect(); });
          // The label is spelled as the inspector shows it, since the driver finds it by its text.
          ui.Click("Panting Buffers");
          ui.Click("Delete");
        } else {
          // Closing the camera drops the buffers, and opening it again must not make them. The
          // check below relies on both.
          PainterCamera::Inst()->SetEnabled(false);
          PainterCamera::Inst()->SetEnabled(true);
        }
        // The round proves something only if the buffers are really gone by now.
        ASSERT_FALSE(RenderTextureBuffersManager::GotPaintingBuffers());
      }

      painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
      painter.stroke = Stroke(Vec2{0.3f, 0.5f});
      painter.stroke.uvTo = {0.7f, 0.5f};
      brush.Paint(painter.PaintCommand());

      const std::string name =
          fmt::format("{} {}", ownRenderTexture ? "own" : "shared", static_cast<int>(gone));
      // Taking the errors also empties the list, so each round answers for its own.
      EXPECT_THAT(test::TakeErrors(), testing::IsEmpty()) << name;
      const auto painted = TextureEditorExtensionFunctions::CurrentRenderTexture(record.get());
      ASSERT_NE(painted, nullptr) << name;
      // The segment from 0.3 to 0.7 passes through the middle. It is worked out from the size of
      // the target, because the record's own texture need not be as large as the shared buffers.
      EXPECT_GT(PixelOf(painted, painted->Width() / 2, painted->Height() / 2).b, 0.3f) << name;
    }
  }
}

}  // namespace
}  // namespace morvaine
