#include "painter/painting/tintwright_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/window.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "painter/core/color_schemes.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/painting_undo_redo.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/ui_image_module.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/image_meta_painting_recording.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "support/cfg_mutation.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"
#include "utilities/bw_async.h"

namespace morvaine {
namespace {

namespace TEF = TextureEditorExtensionFunctions;

std::shared_ptr<Texture2D> Filled(int side, Color color) {
  auto texture = std::make_shared<Texture2D>(side, side);
  texture->SetPixels(std::vector<Color>(static_cast<size_t>(side) * side, color));
  texture->Apply();
  return texture;
}

/// A painter camera with small buffers, a main camera looking at the origin along +z, and the
/// painting tool on.
class Painter : public testing::Test {
 protected:
  void SetUp() override {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    auto& camera = SceneObject::Create("Main").Add<Camera>();
    camera.GetObject().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -5});
    ASSERT_NE(PainterCamera::Inst(), nullptr);
    PainterCamera::Inst()->SetMainCamera(&camera);
    ASSERT_NE(PainterCamera::Data(), nullptr);
    PainterDataAndConfig::toolEnabled = true;
  }

  /// A quad of two units at `x`, facing the camera, with a texture in `_MainTex`.
  TintwrightPainter& Quad(float x, const std::shared_ptr<Texture>& texture,
                          std::string_view shader = "Painter/Default") {
    SceneObject& object = SceneObject::Create("Quad");
    object.GetTransform().SetPosition({x, 0, 0});
    object.GetTransform().SetLocalScale(Vec3(2));
    object.Add<MeshFilter>(Mesh::Quad());
    auto material = Material::Create(shader);
    material->SetMainTexture(texture);
    object.Add<MeshRenderer>(material);
    auto& painter = object.Add<TintwrightPainter>();
    painter.InitIfNotInitialized();
    return painter;
  }

  /// Paints the record red on the CPU and has another quad take the shared buffers: the red stays.
  void ExpectCpuPaintingOutlivesATakeover(TextureMeta& record) {
    record.SetPixels(Color{1, 0, 0, 1});
    record.SetAndApply(false);
    TintwrightPainter& other = Quad(3, Filled(64, Color::White()));
    other.UpdateOrSetTexTarget(TexTarget::RenderTexture);
    EXPECT_THAT(record.texture2D->GetPixel(32, 32), test::IsColor(Color{1, 0, 0, 1}))
        << "the CPU painting was overwritten";
    DestroyNow(other.GetObject());
  }

  Window window{{.title = "Test", .size = {64, 64}}};
};

TEST_F(Painter, TexturePropertiesComeFromTheShaderAndStayInTheRecord) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()), "Painter/Sample UV2");
  std::vector<std::string> names;
  for (const TextureProperty& property : painter.GetAllTextureNames())
    names.push_back(property->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"_MainTex", "_Detail_UV2"}));
  EXPECT_EQ(painter.MatDta()->materialsTextureFields.size(), 2u);

  // A texture put into the "_UV2" property makes a record that paints through UV2.
  painter.SetSelectedTexture(1);
  painter.ChangeTexture(Filled(8, Color::Black()));
  ASSERT_NE(painter.TexMeta(), nullptr);
  EXPECT_TRUE(painter.TexMeta()->useTexCoord2);
}

TEST_F(Painter, TheRecordsMaterialSettingsFollowTheShadersTags) {
  TintwrightPainter& layered =
      Quad(0, Filled(8, Color::White()), "Painter/Sample Transparent Layer");
  layered.SetSelectedTexture(1);
  layered.ChangeTexture(Filled(8, Color::Clear()));
  TextureMeta& overlay = *layered.TexMeta();
  test::InspectorDriver layers([&] { return overlay.ComponentDependent_KRIN(false, &layered); });
  EXPECT_TRUE(layers.Mentions("is a Transparent Layer")) << layers.Text();
  layers.Click({"Transparent", 1});  // its documentation
  EXPECT_TRUE(layers.Shows("More About it")) << layers.Text();
  layers.Click("OK");
  layers.Click("Transparent");
  EXPECT_TRUE(overlay.isATransparentLayer);
  EXPECT_TRUE(overlay.preserveTransparency) << "a transparent layer keeps its transparency";

  // A field sampled through UV2 switches the record to it once; switched off, it only says so.
  TintwrightPainter& detailed = Quad(3, Filled(8, Color::White()), "Painter/Sample UV2");
  detailed.SetSelectedTexture(1);
  detailed.ChangeTexture(Filled(8, Color::Black()));
  TextureMeta& detail = *detailed.TexMeta();
  detail.useTexCoord2 = false;
  test::InspectorDriver uv([&] { return detail.ComponentDependent_KRIN(true, &detailed); });
  uv.Draw();
  EXPECT_TRUE(detail.useTexCoord2);
  uv.Click("Use UV2");
  EXPECT_FALSE(detail.useTexCoord2);
  EXPECT_TRUE(uv.Mentions("is Sampled using Texture Coordinates 2")) << uv.Text();
  EXPECT_FALSE(detail.useTexCoord2);
}

TEST_F(Painter, AnInstantiatedMaterialKeepsTheSelectedProperty) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()), "Painter/Sample UV2");
  painter.SetSelectedTexture(1);
  painter.ChangeTexture(Filled(8, Color::Black()));
  const std::shared_ptr<Material> before = painter.Material();

  const std::shared_ptr<Material> copy = painter.InstantiateMaterial(false);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, before);
  EXPECT_EQ(painter.SelectedTexture(), 1);
  ASSERT_NE(painter.GetMaterialTextureProperty(), nullptr);
  EXPECT_EQ(painter.GetMaterialTextureProperty()->Name(), "_Detail_UV2");
  EXPECT_NE(painter.TexMeta(), nullptr) << "the copy still paints";
}

TEST_F(Painter, AHitOnAnotherColliderIsIgnored) {
  TintwrightPainter& left = Quad(-3, Filled(8, Color::White()));
  TintwrightPainter& right = Quad(3, Filled(8, Color::White()));

  RaycastHit hit;
  hit.point = {3, 0, 0};
  hit.textureCoord = {0.25f, 0.75f};
  hit.collider = right.meshCollider.Get();
  left.stroke.uvTo = {0.5f, 0.5f};
  EXPECT_FALSE(left.ProcessHit(hit, left.stroke));
  EXPECT_EQ(left.stroke.uvTo, Vec2(0.5f, 0.5f));

  EXPECT_TRUE(right.ProcessHit(hit, right.stroke));
  EXPECT_EQ(right.stroke.uvTo, Vec2(0.25f, 0.75f));
}

TEST_F(Painter, TheStrokeEndsOnceTheButtonIsNotHeld) {
  // Each way of letting go that no stroke step over the object sees.
  const struct {
    const char* name;
    bool control;
    bool viaFocusedStep;
  } cases[] = {
      {"released off the object", false, true},
      {"hovering after a release that went unseen", false, false},
      {"released with Control held", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<Texture2D> texture = Filled(16, Color::White());
    TintwrightPainter& painter = Quad(0, texture);
    TintwrightPainter::GlobalBrush().Color = Color{1, 0, 0, 1};

    Input::PostButton(MouseButton::Left, true);
    test::StepFrames(1);
    painter.stroke.uvTo = {0.5f, 0.5f};
    painter.stroke.SetMouseDownEvent(true);
    painter.ProcessStrokeState();
    ASSERT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), &painter);

    if (c.control) Input::PostKey(Key::LeftControl, true);
    Input::PostButton(MouseButton::Left, false);
    test::StepFrames(2);
    const std::vector<Color> before = painter.TexMeta()->Pixels();

    painter.stroke.uvTo = {0.1f, 0.1f};
    if (c.viaFocusedStep) {
      painter.ManagedUpdateOnFocused();
    } else {
      painter.stroke.SetMouseDownEvent(false);
      painter.stroke.SetMouseUpEvent(c.control);
      painter.ProcessStrokeState();
    }
    EXPECT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), nullptr);
    // Hovering on paints nothing more.
    painter.stroke.SetMouseUpEvent(false);
    painter.ProcessStrokeState();
    EXPECT_TRUE(painter.TexMeta()->Pixels() == before) << "painted after the stroke ended";
    if (c.control) Input::PostKey(Key::LeftControl, false);
    test::StepFrames(1);
  }
}

// Let go over another paintable object, a stroke still ends as a release on its own object would
// end it: here its GPU painting reaches the 2D texture.
TEST_F(Painter, AStrokeReleasedOverAnotherPainterEndsOnItsOwn) {
  TintwrightPainter& first = Quad(-1.5f, Filled(16, Color::White()));
  TintwrightPainter& second = Quad(1.5f, Filled(16, Color::White()));
  first.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> record = first.TexMeta();
  ASSERT_EQ(record->target, TexTarget::RenderTexture);
  record->updateTex2DafterStroke = true;
  TintwrightPainter::GlobalBrush().Color = Color{1, 0, 0, 1};
  TintwrightPainter::currentlyPaintedObjectPainter = nullptr;
  // Each pointer step follows the frame that took its events.
  const auto frame = [](TintwrightPainter& under, const std::function<void()>& events) {
    events();
    test::StepFrames(1);
    under.PointerOverStep();
  };

  frame(first, [] { Input::PostPointer({16, 32}); });
  frame(first, [] { Input::PostButton(MouseButton::Left, true); });
  ASSERT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), &first);
  frame(second, [] { Input::PostPointer({48, 32}); });
  frame(second, [] { Input::PostButton(MouseButton::Left, false); });
  test::StepFrames(1);

  EXPECT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), nullptr);
  EXPECT_LT(record->texture2D->GetPixel(8, 8).g, 0.99f) << "the painting stayed on the GPU";
}

TEST_F(Painter, ANewTextureOfTheSameSizeUnderAnotherNameKeepsThePainting) {
  TintwrightPainter& painter = Quad(0, Filled(64, Color::White()));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> painted = painter.TexMeta();
  ASSERT_NE(painted, nullptr);
  ASSERT_EQ(painted->target, TexTarget::RenderTexture);
  PainterCamera::Inst()->Render(Color{0, 0, 1, 1}, TEF::CurrentRenderTexture(painted.get()));

  painter.CreateTexture2D(64, "Another name", true);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record->texture2D, nullptr);
  EXPECT_THAT(record->texture2D->GetPixel(32, 32), test::IsColor(Color{0, 0, 1, 1}));
  EXPECT_EQ(record->saveName, "Another name");
}

// A record on its GPU target that takes the new texture as its 2D texture (it had none, or its
// name is the one asked for) stays on that target: its painting is copied into the texture, and
// switching to the CPU afterwards lets the painting buffers go, so that whoever takes them next
// leaves what is painted on the CPU alone.
TEST_F(Painter, ARecordThatTakesANewTextureOfItsSizeKeepsItsGpuTarget) {
  const struct {
    const char* name;
    bool ownRenderTexture;
  } cases[] = {{"the buffers' user, same name", false}, {"own render texture, no 2D", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TintwrightPainter& painter = Quad(0, Filled(64, Color::White()));
    if (c.ownRenderTexture)
      painter.CreateRenderTexture(64, "Layer");
    else
      painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
    const std::shared_ptr<TextureMeta> painted = painter.TexMeta();
    ASSERT_NE(painted, nullptr);
    ASSERT_EQ(painted->target, TexTarget::RenderTexture);
    ASSERT_EQ(painted->texture2D == nullptr, c.ownRenderTexture);
    PainterCamera::Inst()->Render(Color{0, 0, 1, 1}, TEF::CurrentRenderTexture(painted.get()));

    const std::string name = c.ownRenderTexture ? "Another name" : painted->saveName;
    painter.CreateTexture2D(64, name, true);
    const std::shared_ptr<TextureMeta> record = painter.TexMeta();
    ASSERT_EQ(record, painted);
    EXPECT_EQ(record->target, TexTarget::RenderTexture);
    EXPECT_EQ(record->saveName, name);
    ASSERT_NE(record->texture2D, nullptr);
    EXPECT_THAT(record->texture2D->GetPixel(32, 32), test::IsColor(Color{0, 0, 1, 1}));

    painter.UpdateOrSetTexTarget(TexTarget::Texture2D);
    ASSERT_EQ(record->target, TexTarget::Texture2D);
    EXPECT_NE(PainterCamera::Inst()->ImgMetaUsingRendTex(), record.get());
    ExpectCpuPaintingOutlivesATakeover(*record);
    DestroyNow(painter.GetObject());
  }
}

// A record that paints in the shared buffers and is given a render texture of its own lets the
// buffers go, and its material shows the new render texture. Once that is removed again, what is
// painted on the CPU stays when another record takes the buffers.
TEST_F(Painter, ARecordGivenItsOwnRenderTextureLetsTheBuffersGo) {
  PainterCamera& camera = *PainterCamera::Inst();
  PainterCamera::Data()->allowExclusiveRenderTextures = true;
  TintwrightPainter& painter = Quad(0, Filled(64, Color::White()));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_EQ(camera.ImgMetaUsingRendTex(), record.get());
  camera.Render(Color{0, 1, 0, 1}, PainterCamera::FrontBuffer());

  test::InspectorDriver ui(painter);
  ui.Click("Add Render Tex");
  ASSERT_NE(record->renderTexture, nullptr);
  EXPECT_EQ(record->target, TexTarget::RenderTexture);
  EXPECT_EQ(camera.ImgMetaUsingRendTex(), nullptr);
  EXPECT_EQ(painter.GetTextureOnMaterial(), record->renderTexture);
  EXPECT_THAT(record->SampleAt({0.5f, 0.5f}), test::IsColor(Color{0, 1, 0, 1}));

  camera.Render(Color{0, 0, 1, 1}, record->renderTexture);
  ui.Click("Remove RendTex");
  ASSERT_EQ(record->renderTexture, nullptr);
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  EXPECT_THAT(record->texture2D->GetPixel(32, 32), test::IsColor(Color{0, 0, 1, 1}));
  ExpectCpuPaintingOutlivesATakeover(*record);
  DestroyNow(painter.GetObject());
}

// A picture loaded from the record's inspector goes into its CPU texture, which it then paints:
// the material shows that texture, not the render texture of its own that it showed before.
TEST_F(Painter, APictureLoadedFromTheInspectorShowsWhereTheStrokesLand) {
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  cfg.allowExclusiveRenderTextures = true;
  TintwrightPainter& painter = Quad(0, Filled(16, Color::White()));
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  record->AddRenderTexture();
  painter.SetTextureOnMaterial(*record);
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  ASSERT_EQ(painter.GetTextureOnMaterial(), record->renderTexture);

  const auto file = Files::PersistentFolder() / "blue.png";
  Files::Write(file, Filled(16, Color{0, 0, 1, 1})->EncodePng());
  cfg.tintwrightSavedTextures = {file.string()};
  cfg.moreOptions = true;
  record->inspectedItems = 6;     // the processing operations
  record->_inspectedProcess = 7;  // saving and loading
  test::InspectorDriver ui(painter);
  ui.Click("Load /blue.png");
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  EXPECT_EQ(painter.GetTextureOnMaterial(), record->texture2D);
  DestroyNow(painter.GetObject());
}

// A record whose text is read anew may go to the CPU while it holds the buffers: it takes its GPU
// painting along, and the buffers' picture goes over none of its CPU painting later.
TEST_F(Painter, ARecordReadOntoTheCpuTakesItsGpuPaintingAndKeepsItsCpuPainting) {
  TintwrightPainter& painter = Quad(0, Filled(64, Color::White()));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_EQ(PainterCamera::Inst()->ImgMetaUsingRendTex(), record.get());
  PainterCamera::Inst()->Render(Color{0, 1, 0, 1}, PainterCamera::FrontBuffer());
  record->Decode("dst|1|0|");
  EXPECT_EQ(record->target, TexTarget::Texture2D);
  EXPECT_EQ(PainterCamera::Inst()->ImgMetaUsingRendTex(), nullptr);
  EXPECT_THAT(record->texture2D->GetPixel(32, 32), test::IsColor(Color{0, 1, 0, 1}));
  ExpectCpuPaintingOutlivesATakeover(*record);
  DestroyNow(painter.GetObject());
}

// An operation on a record seen in the configuration's list switches the texture of the
// inspected painter to the CPU and back; a record that stays on the GPU meanwhile, with a render
// texture of its own, takes the result there too, where its image is.
TEST_F(Painter, AnOperationOnAnotherRecordOnTheGpuLandsOnItsGpuImage) {
  TintwrightPainter& painter = Quad(0, Filled(64, Color::White()));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> shown = painter.TexMeta();
  auto other = TEF::GetTextureMeta(Filled(32, Color{1, 0, 0, 1}));
  other->AddRenderTexture();
  other->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);

  TintwrightPainter::inspected = &painter;
  other->RemapColor([](float v) { return 1 - v; });
  TintwrightPainter::inspected = nullptr;
  EXPECT_EQ(shown->target, TexTarget::RenderTexture) << "switched back";
  ASSERT_EQ(other->target, TexTarget::RenderTexture);
  EXPECT_THAT(other->SampleAt({0.5f, 0.5f}), test::IsColor(Color{0, 1, 1, 1}));
  other->RenderTexture_To_Texture2D();
  EXPECT_THAT(other->texture2D->GetPixel(3, 3), test::IsColor(Color{0, 1, 1, 1}))
      << "the GPU image would have been copied over the result";

  // The distance field, over frames, starts from the GPU image too: all black, it stays black.
  // It switches back the painter that it switched, though another is inspected by its end.
  PainterCamera::Inst()->Render(Color::Black(), other->renderTexture);
  TintwrightPainter& later = Quad(3, Filled(16, Color::White()));
  test::InspectorDriver ui([&] {
    TintwrightPainter::inspected = &painter;
    const bool changed = other->Inspect();
    TintwrightPainter::inspected = nullptr;
    return changed;
  });
  ui.Click("Texture Processors");
  ui.Click("Signed Distance Filelds generator");
  ui.Click("Generate Assync");
  EXPECT_EQ(shown->target, TexTarget::Texture2D);
  TintwrightPainter::inspected = &later;
  ASSERT_TRUE(test::RunManagedRoutines());
  TintwrightPainter::inspected = nullptr;
  ASSERT_EQ(other->ProcessEnumerator(), nullptr);
  EXPECT_EQ(shown->target, TexTarget::RenderTexture);
  EXPECT_EQ(later.TexMeta()->target, TexTarget::Texture2D);
  EXPECT_EQ(other->target, TexTarget::RenderTexture);
  EXPECT_LT(other->PixelUnSafe(3, 3).r, 0.01f);
  EXPECT_LT(other->SampleAt({0.5f, 0.5f}).r, 0.01f);
  DestroyNow(painter.GetObject());
  DestroyNow(later.GetObject());
}

// A distance field's routine holds its record, and the record held the routine until its inspector
// looked again: a run that ended unseen, or was dropped from the list of routines, kept the record,
// its pixels and its textures for good.
TEST_F(Painter, ADistanceFieldRunKeepsNoRecordAlive) {
  for (const bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "dropped from the list" : "ended");
    auto record = TEF::GetTextureMeta(Filled(32, Color::White()));
    const std::weak_ptr<TextureMeta> kept = record;
    test::InspectorDriver ui(*record);
    ui.Click("Texture Processors");
    ui.Click("Signed Distance Filelds generator");
    ui.Click("Generate Assync");
    ASSERT_NE(record->ProcessEnumerator(), nullptr);
    if (dropped) {
      BwAsync::ManagedRoutines().clear();
    } else {
      ASSERT_TRUE(test::RunManagedRoutines());
    }
    std::erase(PainterCamera::Data()->imgMetas, record);
    record.reset();
    EXPECT_TRUE(kept.expired());
  }
}

// The painter closed and opened while a distance field was made: the configuration read its
// records anew, and the run's record went on alone. Its field went into the texture, and the
// texture's record kept the old picture in its copy, to paint over the field with its next stroke.
TEST_F(Painter, ADistanceFieldEndedAfterTheRecordsWereReadAnewGoesIntoTheTexturesRecord) {
  const auto picture = Filled(32, Color::White());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 12; ++x) picture->SetPixel(x, y, Color::Black());
  picture->Apply();
  TintwrightPainter& painter = Quad(0, picture);
  const std::shared_ptr<TextureMeta> before = painter.TexMeta();
  test::InspectorDriver ui(*before);
  ui.Click("Texture Processors");
  ui.Click("Signed Distance Filelds generator");
  ui.Click("Generate Assync");
  ASSERT_NE(before->ProcessEnumerator(), nullptr);

  PainterCamera::Inst()->SetEnabled(false);
  PainterCamera::Inst()->SetEnabled(true);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, before) << "read anew";
  ASSERT_FALSE(record->Pixels().empty());  // as a stroke, or a sampled colour, reads it
  ASSERT_TRUE(test::RunManagedRoutines());

  const Color field = picture->GetPixel(12, 5);
  EXPECT_GT(field.r, 0.02f) << "the field is in the texture";
  EXPECT_LT(field.r, 0.98f);
  const std::vector<Color> shown = picture->GetPixels();
  const std::vector<Color>& copy = record->Pixels();
  ASSERT_EQ(copy.size(), shown.size());
  int stale = 0;
  for (std::size_t i = 0; i < copy.size(); ++i)
    stale += glm::length(copy[i].ToVec4() - shown[i].ToVec4()) > 0.01f;
  EXPECT_EQ(stale, 0) << "pixels of the record's copy that its texture does not hold";
  DestroyNow(painter.GetObject());
}

// A record with only a render texture has no pixels to loop over: its inspector offers no pixel
// loop, and one called all the same leaves the inspected painter's texture on the GPU.
TEST_F(Painter, APixelLoopWithoutPixelsLeavesTheInspectedPainterOnTheGpu) {
  TintwrightPainter& painter = Quad(0, Filled(64, Color::White()));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> shown = painter.TexMeta();
  auto gpuOnly = std::make_shared<TextureMeta>();
  gpuOnly->Init(16);

  TintwrightPainter::inspected = &painter;
  gpuOnly->ColorToAlpha();
  TintwrightPainter::inspected = nullptr;
  EXPECT_EQ(shown->target, TexTarget::RenderTexture);

  test::InspectorDriver ui(*gpuOnly);
  ui.Click("Texture Processors");
  ui.Click("Color to Alpha");
  EXPECT_FALSE(ui.Shows("Color from Alpha"));
  ui.Click("Color to Alpha");
  ui.Click("Curves");
  EXPECT_FALSE(ui.Shows("Remap Alpha"));
  ui.Click("Curves");
  auto cpu = TEF::GetTextureMeta(Filled(16, Color::White()));
  test::InspectorDriver cpuUi(*cpu);
  cpuUi.Click("Texture Processors");
  cpuUi.Click("Curves");
  EXPECT_TRUE(cpuUi.Shows("Remap Alpha"));
  DestroyNow(painter.GetObject());
}

// A stroke painted through the alpha buffer waits there while the preview shows it. Clearing
// another painter's texture discards none of it: it still lands on its own texture.
TEST_F(Painter, ClearingATextureLeavesAnotherTexturesPendingStroke) {
  PainterCamera& camera = *PainterCamera::Inst();
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  TintwrightPainter& painted = Quad(0, Filled(64, Color::White()));
  painted.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const std::shared_ptr<TextureMeta> stroked = painted.TexMeta();
  camera.Render(Color{1, 0, 0, 1}, PainterCamera::FrontBuffer());
  RenderTextureBuffersManager::UpdateBufferTwo();
  // What the stroke's segments leave: their coverage in the alpha buffer, the brush's globals.
  camera.Render(Color::White(), PainterCamera::AlphaBuffer());
  camera.AlphaBufferSetDirtyBeforeRender(stroked, cfg.multishadeBufferBlit);
  Brush& brush = PainterSystem::GlobalBrush();
  brush.Color = Color{0, 0, 1, 1};
  brush.mask = ColorMask::All;
  namespace Globals = PainterShaderVariables;
  Globals::BrushColorProperty.SetGlobal(brush.Color);
  Globals::BrushMaskProperty.SetGlobal(Vec4(1));
  Globals::DESTINATION_BUFFER.SetGlobal(PainterCamera::BackBuffer());

  TintwrightPainter& cleared = Quad(3, Filled(64, Color::White()));
  cfg.moreOptions = false;
  test::InspectorDriver ui(cleared);
  ui.Click("Clear channels which are not ignored");
  painted.UpdateOrSetTexTarget(TexTarget::Texture2D);
  EXPECT_THAT(stroked->texture2D->GetPixel(32, 32), test::IsColor(Color{0, 0, 1, 1}))
      << "the pending stroke was dropped";
  DestroyNow(cleared.GetObject());
  DestroyNow(painted.GetObject());
}

/// A terrain of 5 x 5 height samples whose painter has `texture` selected as its height map.
TintwrightPainter& TerrainPainter(const std::shared_ptr<TerrainData>& data,
                                  const std::shared_ptr<Texture2D>& texture) {
  data->SetHeightmapResolution(5);
  data->SetSize({4, 1, 4});
  SceneObject& object = SceneObject::Create("Terrain");
  // A terrain material that paints its height map.
  auto material = test::MaterialOf(
      "@shader Test/Terrain Height\n@property texture _bwTp_mergeTerrainHeight\n"
      "@fragment\nvoid main() { fragColor = texture(_bwTp_mergeTerrainHeight, vUv0.xy); }\n");
  object.Add<Terrain>(data).SetMaterialTemplate(material);
  object.Add<TerrainCollider>(data);
  TintwrightPainter& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  PainterShaderVariables::TerrainHeight.SetOn(material, std::static_pointer_cast<Texture>(texture));
  // The painter keeps its terrain's height texture, and the height module hands that one out.
  painter.terrainHeightTexture = texture;
  const auto& names = painter.GetAllTextureNames();
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (*names[i] == PainterShaderVariables::TerrainHeight) painter.SetSelectedTexture(i);
  return painter;
}

TEST_F(Painter, AHeightMapThatTheShaderAlsoDeclaresIsListedOnce) {
  TintwrightPainter& painter = TerrainPainter(std::make_shared<TerrainData>(), nullptr);
  EXPECT_EQ(std::ranges::count_if(painter.GetAllTextureNames(),
                                  [](const TextureProperty& name) {
                                    return *name == PainterShaderVariables::TerrainHeight;
                                  }),
            1);
}

TEST_F(Painter, TerrainHeightsTakeTheTextureEveryEdgeSampleIncluded) {
  // A 4 x 4 texture whose alpha rises along x and y: sample (x, y) takes pixel (x, y).
  auto texture = std::make_shared<Texture2D>(4, 4);
  std::vector<Color> pixels(16);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels[x + y * 4] = Color{0, 0, 0, (x + 4 * y) / 16.0f};
  texture->SetPixels(pixels);
  texture->Apply();
  auto data = std::make_shared<TerrainData>();
  TintwrightPainter& painter = TerrainPainter(data, texture);
  ASSERT_TRUE(painter.IsTerrainHeightTexture());

  painter.Preview_To_EngineTerrain();
  const float kSample = 1.0f / 16;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const int inner = std::min(i, 3);
    EXPECT_NEAR(data->GetHeightSample(4, i), data->GetHeightSample(3, i), 1e-3f);
    EXPECT_NEAR(data->GetHeightSample(i, 4), data->GetHeightSample(i, 3), 1e-3f);
    EXPECT_NEAR(data->GetHeightSample(inner, inner), (inner + 4 * inner) * kSample, 1e-2f);
  }
  EXPECT_NEAR(data->GetHeightSample(4, 4), 15 * kSample, 1e-2f) << "the far corner";
}

// A record whose size says 4 x 4 while its texture is another size gets a texture of the
// terrain's size before the terrain is written into it: the pixels always fill the texture.
TEST_F(Painter, TheTerrainGoesIntoAHeightTextureOfItsOwnSize) {
  auto data = std::make_shared<TerrainData>();
  TintwrightPainter& painter = TerrainPainter(data, std::make_shared<Texture2D>(6, 3));
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record, TEF::GetImgDataIfExists(painter.terrainHeightTexture));
  record->width = record->height = 4;

  ASSERT_NO_THROW(painter.Engine_To_Preview());
  ASSERT_NE(record->texture2D, nullptr);
  EXPECT_EQ(record->texture2D->Width(), 4);
  EXPECT_EQ(record->texture2D->Height(), 4);
  EXPECT_EQ(record->width, 4);
  EXPECT_EQ(record->height, 4);
  EXPECT_EQ(record->Pixels().size(), 16u);
  EXPECT_EQ(painter.terrainHeightTexture, record->texture2D);
  test::TakeLog(LogLevel::Info);
  EXPECT_EQ(test::TakeErrors(), std::vector<std::string>{});
}

// The record in the slot takes the new height texture and the name asked for; the texture it
// held before is left without a record.
TEST_F(Painter, ANewHeightTextureGoesToTheRecordInTheSlotUnderItsName) {
  auto data = std::make_shared<TerrainData>();
  auto old = Filled(4, Color{0, 0, 0, 1});
  old->SetName("Old heights");
  TintwrightPainter& painter = TerrainPainter(data, old);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);

  painter.CreateTerrainHeightTexture("Heights");
  EXPECT_EQ(painter.TexMeta(), record);
  EXPECT_EQ(record->saveName, "Heights");
  ASSERT_NE(record->texture2D, nullptr);
  EXPECT_NE(record->texture2D, old);
  EXPECT_EQ(record->texture2D->Name(), "Heights");
  EXPECT_EQ(painter.terrainHeightTexture, record->texture2D);
  EXPECT_EQ(TEF::GetImgDataIfExists(old), nullptr) << "a record was made for the old texture";
  test::TakeLog(LogLevel::Info);
}

TEST_F(Painter, OnATerrainOnlyBrushTypesThatCanPaintItPaintAndTellTheTexture) {
  const struct {
    BrushTypes::Base& type;
    bool paints;
  } cases[] = {{BrushTypes::Normal::Inst(), true}, {BrushTypes::Decal::Inst(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type.index);
    TintwrightPainter& painter =
        TerrainPainter(std::make_shared<TerrainData>(), Filled(16, Color{1, 0, 0, 1}));
    painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
    const std::shared_ptr<TextureMeta> record = painter.TexMeta();
    ASSERT_NE(record, nullptr);
    auto* recording = record->GetModule<ImageMetaPaintingRecording>();
    ASSERT_NE(recording, nullptr);
    recording->recording = true;
    Brush& brush = TintwrightPainter::GlobalBrush();
    brush.SetBrushType(false, c.type);
    brush.Color = Color{0, 0, 1, 1};
    painter.stroke = Stroke(Vec2{0.5f, 0.5f});
    brush.Paint(painter.PaintCommand());
    EXPECT_EQ(recording->recordedStrokes.empty(), !c.paints) << "the texture's modules hear of it";
    EXPECT_EQ(record->SampleAt({0.5f, 0.5f}).b > 0.1f, c.paints);
    brush.SetBrushType(false, BrushTypes::Normal::Inst());
    DestroyNow(painter.GetObject());
  }
}

// A blit mode that samples the colour under the first dab reads the record before it is painted,
// and reading a GPU target without a GPU image puts it on the CPU: the dab must still land where
// the record paints and the material shows it.
TEST_F(Painter, ARecordReadAsAGpuTargetBringsItsImageIntoTheBuffers) {
  auto& sampling = static_cast<BlitModes::SamplingOffset&>(*BlitModes::Base::AllModes()[8]);
  const auto method = sampling.method;
  sampling.method = BlitModes::SamplingOffset::ColorSetMethod::MDownColor;
  Brush& brush = TintwrightPainter::GlobalBrush();
  BlitModes::Base* const modes[] = {&brush.GetBlitMode(false), &sampling};
  for (BlitModes::Base* mode : modes) {
    SCOPED_TRACE(mode->NameForDisplayKRIN());
    TintwrightPainter& painter = Quad(0, Filled(64, Color{1, 0, 0, 1}));
    const std::shared_ptr<TextureMeta> record = painter.TexMeta();
    ASSERT_NE(record, nullptr);
    record->target = TexTarget::RenderTexture;  // as its stored text leaves it, never switched

    BlitModes::Base& before = brush.GetBlitMode(false);
    brush.SetBlitMode(false, *mode);
    brush.Color = Color{0, 0, 1, 1};
    brush.brush2DRadius = 4;
    painter.stroke.uvFrom = painter.stroke.uvTo = {0.5f, 0.5f};
    painter.stroke.SetMouseDownEvent(true);
    brush.Paint(painter.PaintCommand());
    brush.SetBlitMode(false, before);

    ASSERT_EQ(PainterCamera::Inst()->ImgMetaUsingRendTex(), record.get());
    EXPECT_EQ(record->target, TexTarget::RenderTexture) << "the buffers' owner paints on the GPU";
    EXPECT_EQ(painter.GetTextureOnMaterial(), PainterCamera::FrontBuffer());
    EXPECT_THAT(record->SampleAt({0.1f, 0.1f}), test::IsColor(Color{1, 0, 0, 1}))
        << "away from the dab the buffer holds the texture's own image";
    DestroyNow(painter.GetObject());
  }
  sampling.method = method;
}

// The configuration reads its records anew from its text, as its explorer does: the record that
// painted on the GPU must stay the one that the slot shows, in the configuration's list, with its
// painting. Left as the buffers' user outside the list, it was found again through the buffers,
// and a record made for its texture or for a texture given to it later had a twin.
TEST_F(Painter, RecordsReadAnewKeepTheGpuPaintingInTheListedRecord) {
  TintwrightPainter& painter = Quad(0, Filled(64, Color{1, 0, 0, 1}));
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush.Color = Color{0, 0, 1, 1};
  brush.brush2DRadius = 16;
  painter.stroke.uvFrom = painter.stroke.uvTo = {0.5f, 0.5f};
  painter.stroke.SetMouseDownEvent(true);
  brush.Paint(painter.PaintCommand());

  PainterDataAndConfig& cfg = *PainterCamera::Data();
  cfg.Decode(cfg.Encode().ToString());

  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  EXPECT_NE(std::ranges::find(cfg.imgMetas, record), cfg.imgMetas.end());
  const TextureMeta* user = PainterCamera::Inst()->ImgMetaUsingRendTex();
  EXPECT_TRUE(!user || std::ranges::find(cfg.imgMetas, user, &std::shared_ptr<TextureMeta>::get) !=
                           cfg.imgMetas.end());
  EXPECT_GT(record->SampleAt({0.5f, 0.5f}).b, 0.5f) << "the dab";
  EXPECT_THAT(record->SampleAt({0.1f, 0.1f}), test::IsColor(Color{1, 0, 0, 1}));
}

// Read anew, the configuration's recent textures name its new records: each old one kept a stale
// pixel copy of its own, for as long as the program ran.
TEST_F(Painter, RecentTexturesNameTheRecordsReadAnew) {
  TintwrightPainter& painter = Quad(0, Filled(64, Color::White()));
  painter.ChangeTexture(Filled(64, Color::Black()));
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const std::weak_ptr<TextureMeta> old = painter.TexMeta();
  cfg.Decode(cfg.Encode().ToString());

  const auto& recent = cfg.recentTextures.at(*painter.GetMaterialTextureProperty());
  ASSERT_FALSE(recent.empty());
  for (const std::shared_ptr<TextureMeta>& record : recent)
    EXPECT_NE(std::ranges::find(cfg.imgMetas, record), cfg.imgMetas.end());
  EXPECT_TRUE(old.expired());
}

// A scene left for another destroys its materials and textures, and the painter's records of them
// go when the painter closes: each visit of a scene added its textures to the texture chooser for
// good, with their pixel copies.
TEST_F(Painter, RecordsOfDestroyedTexturesGoWhenThePainterCloses) {
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const std::shared_ptr<Texture2D> kept = Filled(16, Color::White());
  ASSERT_NE(Quad(-3, kept).TexMeta(), nullptr);
  std::weak_ptr<Texture2D> gone;
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    std::shared_ptr<Texture2D> texture = Filled(16, Color::Black());
    TintwrightPainter& painter = Quad(3, texture);
    ASSERT_NE(painter.TexMeta(), nullptr);
    gone = texture;
    DestroyNow(*painter.Material());
    DestroyNow(painter.GetObject());
    DestroyNow(*texture);
    texture.reset();
    test::StepFrames(1);

    PainterCamera::Inst()->SetEnabled(false);
    PainterCamera::Inst()->SetEnabled(true);
    ASSERT_EQ(cfg.imgMetas.size(), 1u) << "only the record of the texture still shown";
    EXPECT_EQ(cfg.imgMetas.front()->texture2D, kept);
    EXPECT_TRUE(gone.expired()) << "the configuration keeps no reference to it";
  }
}

// A stroke recorded, saved and played back on the cleared texture paints where the stroke painted,
// with the brush it was painted with, whatever the brush became since. The recording keeps a
// point every ten texels or so where the stroke painted a segment a frame, and both the dabs of a
// segment and their strength follow its length and the frame's: the two are alike, not equal.
TEST_F(Painter, AReplayedStrokePaintsWhatTheStrokePainted) {
  Time::SetReal(100);  // the uploads of the painted pixels wait on this clock
  const auto frame = [] {
    Time::BeginFrame(1.0f / 60);
    Input::BeginFrame();
  };
  TintwrightPainter& painter = Quad(0, Filled(128, Color::Black()));
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush.brush2DRadius = 6;
  brush.hardness = 4;
  brush.Color = Color::White();
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  recording.StartRecording();
  const Vec2 from{0.2f, 0.3f}, to{0.8f, 0.6f};
  constexpr int kFrames = 60;
  for (int f = 0; f <= kFrames + 1; ++f) {
    const bool press = f == 0, release = f == kFrames + 1;
    if (press || release) Input::PostButton(MouseButton::Left, press);
    frame();
    painter.stroke.SetMouseDownEvent(press);
    if (!press) painter.stroke.SetMouseUpEvent(release);
    painter.stroke.uvTo = from + (to - from) * (static_cast<float>(std::min(f, kFrames)) / kFrames);
    painter.ProcessStrokeState();
    record->ManagedUpdate(&painter);
  }
  const std::vector<Color> painted = record->Pixels();
  record->saveName = "Replayed";
  ASSERT_TRUE(recording.SaveRecording());
  EXPECT_LT(recording.recordedStrokes.size(), kFrames / 2u) << "the recording is reduced";

  record->SetPixels(Color::Black());
  brush.brush2DRadius = 30;
  brush.hardness = 1;
  brush.Color = Color{1, 0, 0, 1};
  recording.PlayByFilename("Replayed");
  for (int f = 0; f < 1000 && !ImageMetaPaintingRecording::playbackMetas.empty(); ++f) {
    frame();
    record->ManagedUpdate(&painter);
  }
  ASSERT_TRUE(ImageMetaPaintingRecording::playbackMetas.empty()) << "the playback ended";
  EXPECT_FLOAT_EQ(brush.brush2DRadius, 6);
  EXPECT_FLOAT_EQ(brush.hardness, 4);
  EXPECT_EQ(brush.Color, Color::White());

  const std::vector<Color> replayed = record->Pixels();
  ASSERT_EQ(replayed.size(), painted.size());
  int both = 0, either = 0;
  for (std::size_t i = 0; i < painted.size(); ++i) {
    ASSERT_EQ(replayed[i].r, replayed[i].g) << "painted in the recorded colour";
    const bool was = painted[i].g > 0.25f, is = replayed[i].g > 0.25f;
    both += was && is;
    either += was || is;
  }
  EXPECT_GT(both, 300) << "the stroke painted";
  EXPECT_GT(static_cast<float>(both) / static_cast<float>(either), 0.9f)
      << both << " of " << either;
}

TEST_F(Painter, CfgWritesTheInvertedRayOnlyWhenSet) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  EXPECT_EQ(painter.Encode().ToString().find("invCast"), std::string::npos);
  painter.invertRayCast = true;
  const std::string text = painter.Encode().ToString();
  EXPECT_NE(text.find("invCast"), std::string::npos);

  painter.Decode(CfgEncoder().Add("invCast", "n").ToString());
  EXPECT_FALSE(painter.invertRayCast);
  painter.Decode(text);
  EXPECT_TRUE(painter.invertRayCast);
}

TEST_F(Painter, TheInspectorTurnsTheToolOnAndMakesATextureForAnEmptyProperty) {
  TintwrightPainter& painter = Quad(0, nullptr, "Painter/Sample UV2");
  PainterDataAndConfig::toolEnabled = false;
  test::InspectorDriver ui(painter);
  EXPECT_FALSE(ui.Shows("Click to Disable Tool")) << ui.Text();
  ui.Click("Click to Enable Tool");
  EXPECT_TRUE(PainterDataAndConfig::toolEnabled);
  EXPECT_EQ(TintwrightPainter::selectedInTintwright.Get(), nullptr) << "not before it is drawn";

  ui.Draw();
  EXPECT_EQ(TintwrightPainter::selectedInTintwright.Get(), &painter);
  EXPECT_TRUE(ui.Shows("No texture. Drag and drop or click on the plus icon to create New"));
  ui.Click("Create new texture2D for _MainTex");
  ASSERT_NE(painter.TexMeta(), nullptr);
  EXPECT_EQ(painter.TexMeta()->width, PainterCamera::Data()->SelectedWidthForNewTexture());
  EXPECT_EQ(painter.TexMeta()->saveName, "New Quad");
  // The texture settings hold the record's own sections: saving, processing, undo.
  ui.Click(">Fancy options [Show]");
  // One section at a time, the settings' own and the record's.
  ui.Click("Optional UI Elements");
  EXPECT_TRUE(ui.Shows("Exclusive Render Textures")) << ui.Text();
  EXPECT_FALSE(ui.Shows("Texture Processors"));
  ui.Click("Optional UI Elements");
  ui.Click("Texture Processors");
  EXPECT_TRUE(ui.Shows("Save Textures In Game ")) << ui.Text();
  ui.Click("Texture Processors");
  ui.Click("[Hide] Fancy options...");

  // In play there is no asset browser: the slot takes any texture that the game holds.
  const std::shared_ptr<Texture2D> other = Filled(8, Color::Black());
  other->SetName("Rust");
  Quad(4, other);
  ui.Click("New Quad");
  ui.Click("1: Rust");
  ASSERT_NE(painter.TexMeta(), nullptr);
  EXPECT_EQ(painter.TexMeta()->texture2D, other);
}

// The camera looks stalled only when no update came for 100 seconds of the update's own clock:
// a game clock that runs ahead of it, scaled up or stepped faster than real time, as in a long
// test, does not stop the inspector.
TEST_F(Painter, TheInspectorCallsTheCameraStalledByItsOwnClock) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  Time::SetReal(10);
  PainterCamera::Inst()->CombinedUpdate();
  Time::SetScale(100);
  for (int frame = 0; frame < 6; ++frame) Time::BeginFrame(1.0f / 3);
  ASSERT_GT(Time::Now() - Time::Real(), 100);
  test::InspectorDriver ui(painter);
  EXPECT_FALSE(ui.Mentions("since the last managed update")) << ui.Text();
  EXPECT_TRUE(ui.Shows("Tool Configuration")) << ui.Text();

  Time::SetReal(150);
  EXPECT_TRUE(ui.Shows("Resubscribe camera to updates")) << ui.Text();
  PainterCamera::Inst()->CombinedUpdate();
  EXPECT_FALSE(ui.Mentions("since the last managed update")) << ui.Text();
  DestroyNow(painter.GetObject());
}

TEST_F(Painter, ItsOwnTextSurvivesDamage) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  painter.invertRayCast = true;
  const std::string text = CfgEncoder(painter.Encode())
                               .Add("m", CfgEncoder().Add("vrts", 3).ToString())
                               .Add("prn", "Bevel")
                               .ToString();
  const auto tally = test::FeedMutations(text, 2000, 15, [&](std::string_view damaged) {
    painter.Decode(damaged);
    const std::string written = painter.Encode().ToString();
    ASSERT_NO_THROW(painter.Decode(written)) << written;
  });
  EXPECT_GT(tally.read, 200);
  try {
    painter.Decode(test::DeeplyNestedCfg("mdls"));
  } catch (const std::logic_error&) {
  }
  test::TakeErrors();
}

// A collider of another kind, which the paint ray would meet instead of the mesh.
class OtherCollider final : public Collider {
 public:
  std::optional<RaycastHit> Raycast(const Ray&, float) override { return std::nullopt; }
};

TEST_F(Painter, OtherCollidersRestOnlyWhileThePainterLives) {
  SceneObject& object = SceneObject::Create("Rock");
  object.Add<MeshFilter>(Mesh::Quad());
  object.Add<MeshRenderer>(Material::Create("Painter/Default"));
  auto& own = object.Add<OtherCollider>();
  auto& child = SceneObject::Create("Pebble").Add<OtherCollider>();
  child.GetTransform().SetParent(&object.GetTransform());
  TintwrightPainter& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  EXPECT_FALSE(own.IsEnabled());
  EXPECT_FALSE(child.IsEnabled());
  ASSERT_NE(painter.meshCollider.Get(), nullptr);
  EXPECT_TRUE(painter.meshCollider->IsEnabled());
  EXPECT_TRUE(painter.forcedMeshCollider);

  MeshCollider& added = *painter.meshCollider;
  DestroyNow(painter);
  EXPECT_TRUE(own.IsEnabled());
  EXPECT_TRUE(child.IsEnabled());
  EXPECT_FALSE(added.IsEnabled());
}

TEST_F(Painter, ASkinnedMeshGetsABakedColliderAndSavedMeshTextFollowsTheMesh) {
  SceneObject& object = SceneObject::Create("Arm");
  object.Add<SkinnedMeshRenderer>(Mesh::Quad(), Material::Create("Painter/Default"));
  TintwrightPainter& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  ASSERT_NE(painter.skinnedMeshRenderer.Get(), nullptr);
  ASSERT_NE(painter.colliderForSkinnedMesh, nullptr);
  EXPECT_EQ(painter.colliderForSkinnedMesh->Name(), "Generated Collider for Arm");
  ASSERT_NE(painter.meshCollider.Get(), nullptr);
  EXPECT_EQ(painter.meshCollider->SharedMesh(), painter.colliderForSkinnedMesh);
  EXPECT_TRUE(painter.forcedMeshCollider);

  painter.SetSavedEditableMesh("points");
  EXPECT_EQ(painter.SavedEditableMesh(), "points");
  // Another mesh on the object: the text was for the old one.
  painter.colliderForSkinnedMesh = std::make_shared<Mesh>();
  EXPECT_EQ(painter.SavedEditableMesh(), "");
  EXPECT_TRUE(painter.savedMeshData.empty());
}

TEST_F(Painter, OnlyOneMaterialWearsThePreview) {
  TintwrightPainter& a = Quad(-3, Filled(8, Color::White()));
  TintwrightPainter& b = Quad(3, Filled(8, Color::White()));
  const std::shared_ptr<Shader> ownA = a.Material()->GetShader();
  a.SetPreviewShader();
  ASSERT_FALSE(a.NotUsingPreview());
  EXPECT_EQ(a.Material()->GetShader(), PainterCamera::Data()->previewBrush);

  b.SetPreviewShader();
  EXPECT_TRUE(a.NotUsingPreview());
  EXPECT_EQ(a.Material()->GetShader(), ownA) << "the first got its own shader back";
  EXPECT_FALSE(b.NotUsingPreview());
  // The edited texture shows through the preview.
  EXPECT_EQ(PainterShaderVariables::PreviewTexture.Get(b.Material()),
            TEF::CurrentTexture(b.TexMeta().get()));

  TintwrightPainter::CheckSetOriginalShader();
  EXPECT_TRUE(b.NotUsingPreview());
  EXPECT_EQ(TintwrightPainter::previewHolderMaterial, nullptr);
}

// The brush's material shows the painting buffers, which are emptied whenever another texture
// takes them and go when the painter closes: a slot that took that material, or a buffer itself,
// would paint into them and lose the painting. Neither is offered; the GPU record's own CPU
// texture is.
TEST_F(Painter, ASlotIsOfferedNeitherTheBrushsMaterialNorThePaintingBuffers) {
  TintwrightPainter& gpu = Quad(-3, Filled(8, Color::White()));
  gpu.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  ASSERT_EQ(gpu.GetTextureOnMaterial(), PainterCamera::Inst()->FrontBuffer());
  gpu.Material()->SetName("Painted on the GPU");
  const std::shared_ptr<Material> brushes = PainterCamera::Inst()->CurrentMaterial();
  ASSERT_NE(brushes, nullptr);
  brushes->SetName("The brush's");
  gpu.TexMeta()->texture2D->SetName("Its CPU texture");

  TintwrightPainter& other = Quad(3, Filled(8, Color::White()));
  other.TexMeta()->texture2D->SetName("In the slot");
  test::InspectorDriver ui(other);
  EXPECT_THROW(ui.Choose("Material", "The brush's"), std::runtime_error);
  ui.Click("In the slot");  // the texture list
  EXPECT_TRUE(ui.Mentions("Its CPU texture")) << ui.Text();
  EXPECT_FALSE(ui.Mentions("Painter Buffer")) << ui.Text();
  EXPECT_TRUE(ui.Choose("Material", "Painted on the GPU"));
  EXPECT_EQ(other.Material(), gpu.Material());
}

TEST(PainterTags, ExcludedByAnyFragment) {
  EXPECT_TRUE(TintwrightPainter::CanEditWithTag("Player"));
  EXPECT_FALSE(TintwrightPainter::CanEditWithTag("Crowd"));  // holds "o"
  EXPECT_FALSE(TintwrightPainter::CanEditWithTag("VertexEd"));
}

TEST_F(Painter, CommandsKeepTheirSegmentValuesAndFollowTheComponent) {
  Stroke stroke;
  Brush& brush = TintwrightPainter::GlobalBrush();
  PaintCommand::UV uv(stroke, std::shared_ptr<TextureMeta>(), brush);
  EXPECT_EQ(uv.strokeAlphaPortion, 1);
  EXPECT_FALSE(uv.usedAlphaBuffer);
  uv.strokeAlphaPortion = 0.2f;
  uv.usedAlphaBuffer = true;
  PaintCommand::Reset(uv);
  EXPECT_EQ(uv.strokeAlphaPortion, 1);
  EXPECT_FALSE(uv.usedAlphaBuffer);
  EXPECT_EQ(PaintCommand::TryGetPainter(uv), nullptr);

  PaintCommand::WorldSpace world(stroke, std::shared_ptr<TextureMeta>(), brush,
                                 std::shared_ptr<Mesh>(), 3, nullptr);
  EXPECT_EQ(world.SubMeshIndexFirst(), 3);
  world.SetSelectedSubmeshes({});
  EXPECT_EQ(world.SubMeshIndexFirst(), 0);

  // The component's command reads the component live; it has no record until there is a texture.
  SceneObject& object = SceneObject::Create("Bare");
  object.Add<MeshFilter>(Mesh::Quad());
  object.Add<MeshRenderer>(Material::Create("Painter/Default"));
  TintwrightPainter& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  PaintCommand::ForPainterComponent& command = painter.PaintCommand();
  EXPECT_EQ(PaintCommand::TryGetPainter(command), &painter);
  EXPECT_EQ(command.TextureData(), nullptr);
  painter.selectedSubMesh = 2;
  EXPECT_EQ(command.SubMeshIndexFirst(), 2);
  EXPECT_EQ(command.SelectedSubmeshes(), std::vector<int>{2});
  command.SetSceneObject(nullptr);
  EXPECT_EQ(command.SceneObject(), &object);

  painter.ChangeTexture(Filled(8, Color::White()));
  EXPECT_NE(painter.PaintCommand().TextureData(), nullptr);
}

// The record's own options stay in reach with the texture settings closed; the rest waits for
// them to open, unless a flag is set that would otherwise be out of sight.
TEST_F(Painter, TheRecordsOptionsShowWithTheSettingsClosed) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  painter.TexMeta()->dontRedoMipMaps = true;
  PainterCamera::Data()->moreOptions = false;
  test::InspectorDriver ui(painter);
  EXPECT_TRUE(ui.Shows("Update Mipmaps now")) << ui.Text();
  EXPECT_FALSE(ui.Shows("Invert RayCast"));
  EXPECT_FALSE(ui.Shows("Auto Select Material"));
  painter.invertRayCast = true;
  EXPECT_TRUE(ui.Shows("Invert RayCast"));

  // While the replacement of the texture asks, the slot offers nothing else.
  PainterCamera::Data()->allowExclusiveRenderTextures = true;
  EXPECT_TRUE(ui.Shows("Add Render Tex"));
  const std::string side = std::to_string(PainterCamera::Data()->SelectedWidthForNewTexture());
  ui.Click("Replace _MainTex with new Texture2D " + side + "*" + side);
  EXPECT_FALSE(ui.Shows("Add Render Tex")) << ui.Text();
}

// With backups taken by hand a press takes none, and the button takes one.
TEST_F(Painter, ABackupTakenByHandIsTakenByTheButtonAlone) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  TextureMeta& record = *painter.TexMeta();
  record.enableUndoRedo = true;
  record.backupManually = true;
  record.OnStrokeMouseDown_CheckBackup();
  EXPECT_FALSE(record.cache && record.cache->undo.GotData());
  test::InspectorDriver ui(painter);
  ui.Click("Backup for UNDO");
  ASSERT_TRUE(record.cache);
  EXPECT_TRUE(record.cache->undo.GotData());
}

TEST_F(Painter, AConvexColliderIsWarnedOfUntilItIsSwitchedOff) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  ASSERT_TRUE(painter.meshCollider);
  test::InspectorDriver ui(painter);
  const std::string warning = "Convex mesh collider detected. Most brushes will not work";
  EXPECT_FALSE(ui.Shows(warning));
  painter.meshCollider->SetConvex(true);
  EXPECT_TRUE(ui.Shows(warning)) << ui.Text();
  ui.Click("Disable convex");
  EXPECT_FALSE(painter.meshCollider->Convex());
  EXPECT_FALSE(ui.Shows(warning));
}

TEST_F(Painter, TheAboutPageOpensFromTheComponent) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  test::InspectorDriver ui(painter);
  ui.Click("About Tintwright Painter Component");
  EXPECT_TRUE(ui.Shows("FAQ")) << ui.Text();
}

TEST_F(Painter, TheSelectedColourSchemeTakesTheBrushColour) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  cfg.showColorSchemes = true;
  auto palette = std::make_shared<ColorScheme>();
  palette->paletteName = "Reef";
  cfg.colorSchemes = {palette};
  cfg.selectedColorScheme = 3;  // a palette that is gone
  Brush& brush = TintwrightPainter::GlobalBrush();
  const Color coral(0.9f, 0.4f, 0.3f, 0.5f);
  brush.Color = coral;
  test::InspectorDriver ui(painter);
  EXPECT_TRUE(ui.Shows("Reef")) << ui.Text();
  EXPECT_EQ(cfg.selectedColorScheme, 0);
  ui.Click(icon::SaveAsNew);
  ASSERT_EQ(palette->_colors.size(), 1u);
  EXPECT_EQ(palette->_colors[0], coral);
}

// The edited mesh's profile is chosen, added and inspected from the component.
TEST_F(Painter, TheMeshProfileIsChosenAddedAndWarnedOfWhenMissing) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  auto& profiles = PainterCamera::Data()->meshPackagingSolutions;
  ASSERT_GE(profiles.size(), 2u);
  test::InspectorDriver ui([&] { return painter.InspectMeshProfiles(); });
  ui.Click(profiles[0]->name);
  ui.Click("1: " + profiles[1]->name);
  EXPECT_EQ(painter.selectedMeshProfile, profiles[1]->name);

  const std::size_t count = profiles.size();
  ui.Click("Add new Mesh Packaging profile");
  ASSERT_EQ(profiles.size(), count + 1);
  EXPECT_EQ(painter.selectedMeshProfile, profiles.back()->name);

  painter.selectedMeshProfile = "Gone";
  ui.Click("Profile");
  EXPECT_TRUE(ui.Shows("Mesh profile not found, using default one")) << ui.Text();
  ui.Click("Delete this profile");
  EXPECT_EQ(profiles.size(), count + 1) << "only the profile of that name goes";
}

// The channel buttons end their own row: the record's clear colour after them read as the colour
// of the alpha channel.
TEST_F(Painter, TheClearColourHasARowApartFromTheChannelButtons) {
  TintwrightPainter& painter = Quad(0, Filled(8, Color::White()));
  PainterCamera::Data()->moreOptions = false;
  TintwrightPainter::GlobalBrush().mask = ColorMask::Color;
  test::InspectorDriver ui(painter);
  const std::string text = ui.Text();
  const std::size_t clear = text.find("Clear channels which are not ignored");
  ASSERT_NE(clear, std::string::npos) << text;
  const std::size_t rowStart = text.rfind('\n', clear);
  EXPECT_EQ(text.substr(rowStart, clear - rowStart).find("channel ignored"), std::string::npos)
      << text;
}

// A UI image draws with a material that no renderer holds; the material field still names it.
TEST_F(Painter, TheMaterialFieldNamesTheMaterialOfAUiImage) {
  SceneObject& object = SceneObject::Create<RectTransform>("Raw");
  object.Add<RawImage>().SetTexture(Filled(8, Color::White()));
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  const std::shared_ptr<Material> material = painter.Material();
  ASSERT_TRUE(material);
  test::InspectorDriver ui(painter);
  EXPECT_TRUE(ui.Mentions("Material [>" + material->Name() + " [Show]]")) << ui.Text();
}

// A UI graphic without a material of its own draws with the material that every sprite shares,
// the inspector's window among them: the painter gives it its own before changing anything on it.
TEST_F(Painter, APreviewOnAUiImageLeavesTheSharedSpriteMaterialBe) {
  const std::shared_ptr<Shader> spriteShader = Material::DefaultSprite()->GetShader();
  SceneObject& object = SceneObject::Create<RectTransform>("Raw");
  RawImage& image = object.Add<RawImage>();
  image.SetTexture(Filled(8, Color::White()));
  SceneObject& other = SceneObject::Create<RectTransform>("Other");
  const RawImage& otherImage = other.Add<RawImage>();
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  const auto& names = painter.GetAllTextureNames();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    if (*names[i] == PainterComponentUiModule::textureName()) painter.SetSelectedTexture(i);
  }
  ASSERT_TRUE(painter.TexMeta());

  painter.SetPreviewShader();
  ASSERT_FALSE(painter.NotUsingPreview());
  EXPECT_NE(image.GetMaterial().get(), Material::DefaultSprite().get());
  EXPECT_EQ(Material::DefaultSprite()->GetShader().get(), spriteShader.get());
  EXPECT_EQ(otherImage.GetMaterial()->GetShader().get(), spriteShader.get());
  EXPECT_NE(painter.Material()->GetShader().get(), spriteShader.get());

  TintwrightPainter::CheckSetOriginalShader();
  EXPECT_EQ(painter.Material()->GetShader().get(), spriteShader.get()) << "drawn as before";
}

// Whatever changes in the panel, the painting still waiting in the alpha buffer lands first: the
// configuration shown in the component's place, or the tool turned off, would leave it waiting.
TEST_F(Painter, AChangeInThePanelCompositesThePendingAlphaBufferPainting) {
  TintwrightPainter& painter = Quad(0, Filled(16, Color::White()));
  PainterCamera& camera = *PainterCamera::Inst();
  test::InspectorDriver ui(painter);
  for (const char* control : {"Tool Configuration", "Click to Disable Tool"}) {
    PainterCamera::Data()->showConfig = false;
    PainterDataAndConfig::toolEnabled = true;
    painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
    camera.AlphaBufferSetDirtyBeforeRender(painter.TexMeta(),
                                           PainterCamera::Data()->multishadeBufferBlit);
    ui.Click(control);
    EXPECT_EQ(camera.alphaBufferDataTarget.lock(), nullptr) << control;
  }
}

}  // namespace
}  // namespace morvaine
