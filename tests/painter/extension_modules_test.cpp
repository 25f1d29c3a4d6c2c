// The component modules that paint what a material does not list (UI sprites, terrain layers),
// and the lighting module that moves the scene's light toward a stored weather.

#include <gmock/gmock.h>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/gui/recorder.h"
#include "engine/scene/lighting.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/color_bleed_camera_module.h"
#include "painter/modules/merging_terrain_controller.h"
#include "painter/modules/terrain_modules.h"
#include "painter/modules/ui_image_module.h"
#include "painter/painting/tintwright_painter.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

namespace Shaders = PainterShaderVariables;

class ExtensionModules : public testing::Test {
 protected:
  void SetUp() override {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    // When SetUp fails fatally, gtest skips the test body, so the tests can rely on the camera
    // being there.
    ASSERT_NE(PainterCamera::Inst(), nullptr);
  }

  // No pixels are set, because the tests compare sizes, layouts and identity, not content.
  static std::shared_ptr<Texture2D> Picture(int side = 64) {
    auto texture = std::make_shared<Texture2D>(side, side);
    texture->Apply();
    return texture;
  }

  /// A UI image of a sprite that takes the upper middle quarter of its picture, and its painter.
  static TintwrightPainter& SpriteImage() {
    SceneObject& object = SceneObject::Create<RectTransform>("Image");
    Image* image = &object.Add<Image>();
    SpriteLayout layout;
    layout.size = {32, 32};
    layout.trim = {0, 0, 32, 32};
    // In the 64 by 64 picture this is an offset of 16 / 64 = 0.25 and 32 / 64 = 0.5, and a size of
    // 32 / 64 = 0.5 both ways. The tiling tests expect these numbers.
    layout.textureRect = {16, 32, 32, 32};
    image->SetSprite(std::make_shared<Sprite>(Picture(), layout));
    auto& painter = object.Add<TintwrightPainter>();
    painter.InitIfNotInitialized();
    return painter;
  }
};

// --- UI image

TEST_F(ExtensionModules, UiTilingIsThePaintedRectangleSoStrokesLandUnderThePointer) {
  TintwrightPainter& imagePainter = SpriteImage();

  SceneObject& rawObject = SceneObject::Create<RectTransform>("Raw");
  auto& raw = rawObject.Add<RawImage>();
  raw.SetTexture(Picture());
  // The raw image states its part directly: the first two numbers are expected back as the offset,
  // the last two as the tiling. Sizes above 1 show that the rectangle may repeat the texture.
  raw.SetUvRect({0.25f, 0.5f, 2, 3});
  auto& rawPainter = rawObject.Add<TintwrightPainter>();
  rawPainter.InitIfNotInitialized();

  const struct {
    TintwrightPainter* painter;
    Vec2 tiling, offset;
  } cases[] = {{&imagePainter, {0.5f, 0.5f}, {0.25f, 0.5f}}, {&rawPainter, {2, 3}, {0.25f, 0.5f}}};
  for (const auto& c : cases) {
    // The module is built by hand and needs its painter set before any call, since it reaches the
    // image through it.
    PainterComponentUiModule module;
    module.painter = c.painter;
    std::vector<ShaderProperty::TextureValue> names;
    module.GetNonMaterialTextureNames(names);
    ASSERT_EQ(names.size(), 1u);
    const auto& all = c.painter->GetAllTextureNames();
    // SetSelectedTexture takes an index into the painter's whole list, not into the module's
    // names, so the UI texture has to be looked up there first.
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
      if (*all[i] == PainterComponentUiModule::textureName()) c.painter->SetSelectedTexture(i);
    }
    ASSERT_NE(c.painter->TexMeta(), nullptr);
    // True means that the module has dealt with this name itself. The result lands in the record
    // of the painter's selected texture, which is why the selection above comes first.
    ASSERT_TRUE(module.UpdateTilingFromMaterial(names.front()));
    const TextureMeta& meta = *c.painter->TexMeta();
    EXPECT_EQ(meta.tiling, c.tiling) << c.painter->Name();
    EXPECT_EQ(meta.offset, c.offset) << c.painter->Name();
    // The stroke's uv x tiling + offset: the graphic's far corner is the rectangle's.
    EXPECT_EQ(Vec2(1, 1) * meta.tiling + meta.offset, c.offset + c.tiling);
  }

  // An image without a sprite offers nothing.
  imagePainter.GetObject().Get<Image>()->SetSprite(nullptr);
  PainterComponentUiModule module;
  module.painter = &imagePainter;
  std::vector<ShaderProperty::TextureValue> names;
  module.GetNonMaterialTextureNames(names);
  EXPECT_TRUE(names.empty());
  // Errors logged on the way are taken out of the log here without being checked.
  TakeErrors();
}

// The graphic's vertices carry the texture's own coordinates, the sprite's part of it: the
// preview takes them as they are, while strokes still map the rectangle onto that part.
TEST_F(ExtensionModules, TheUiPreviewShowsTheSpriteWhereTheImageDoes) {
  TintwrightPainter& painter = SpriteImage();
  const auto& names = painter.GetAllTextureNames();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    if (*names[i] == PainterComponentUiModule::textureName()) painter.SetSelectedTexture(i);
  }
  ASSERT_NE(painter.TexMeta(), nullptr);

  painter.SetPreviewShader();
  ASSERT_FALSE(painter.NotUsingPreview());
  const auto& preview = Shaders::PreviewTexture;
  // The preview material gets the neutral tiling. With the sprite's 0.5 and 0.25 applied on top of
  // vertices that already carry them, the part would be cut out twice.
  EXPECT_EQ(preview.GetTiling(painter.Material()), Vec2(1, 1));
  EXPECT_EQ(preview.GetOffset(painter.Material()), Vec2(0, 0));
  // Run while the preview is showing, this must still give the record the sprite's part and not
  // the neutral values on the preview material.
  painter.UpdateTilingFromMaterial();
  EXPECT_EQ(painter.TexMeta()->tiling, Vec2(0.5f, 0.5f));
  EXPECT_EQ(painter.TexMeta()->offset, Vec2(0.25f, 0.5f));
  TintwrightPainter::CheckSetOriginalShader();
}

// --- Terrain

TEST(TerrainPropertyIndex, ReadsTheWholeLeadingNumber) {
  // "10_" has to give 10 and not 1, a name without a leading digit gives nothing, and 99999999999
  // does not fit a 32-bit int, so it gives nothing instead of a wrapped number.
  const struct {
    std::string_view name;
    std::optional<int> index;
  } cases[] = {{"0_Control", 0},          {"10_bwTp_mergeSplat_", 10}, {"1_bwTp_mergeSplat_", 1},
               {"_bwTp_mergeSplat_", {}}, {"99999999999_x", {}},       {"", {}}};
  for (const auto& c : cases) EXPECT_EQ(TerrainPropertyIndex(c.name), c.index) << c.name;
}

// Adds a terrain of 1000 by 500 with a height of 600, twelve layers and two alpha maps, painted by
// a painter on the same object.
class TerrainModules : public ExtensionModules {
 protected:
  void SetUp() override {
    ExtensionModules::SetUp();
    data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(513);
    data->SetSize({1000, 600, 500});
    std::vector<std::shared_ptr<TerrainLayer>> layers;
    for (int i = 0; i < 12; ++i) {
      auto layer = std::make_shared<TerrainLayer>();
      // Each layer gets its own tile width, from 10 for layer 0 to 21 for layer 11, so a tiling
      // taken from the wrong layer shows in the numbers.
      layer->SetTileSize({10.f + i, 20});
      layer->SetTileOffset({1, 2});
      layer->SetDiffuseTexture(Picture(8));
      layers.push_back(layer);
    }
    // The gap sits in the middle, so a position in a list of offered names and a layer index
    // differ from here on.
    layers[5] = nullptr;
    data->SetLayers(layers);
    data->SetAlphaMaps({Picture(8), Picture(8)});
    SceneObject& object = SceneObject::Create("Ground");
    terrain = &object.Add<Terrain>(data);
    painter = &object.Add<TintwrightPainter>();
    // The modules reach the terrain through the painter, so this link has to be set before they
    // are used.
    painter->terrain = terrain;
  }

  template <class T>
  T Module() {
    T module;
    module.painter = painter;
    return module;
  }

  std::shared_ptr<TerrainData> data;
  Terrain* terrain = nullptr;
  TintwrightPainter* painter = nullptr;
};

TEST_F(TerrainModules, LayoutGlobalsComeFromTheFirstLayer) {
  Module<TerrainControlModule>().OnComponentDirty();
  // The terrain's 1000 by 500 over the first layer's tile of 10 by 20 gives 100 and 25 repeats;
  // the last two numbers are that layer's offset.
  EXPECT_EQ(Shaders::TerrainTiling.GetGlobal(), Vec4(100, 25, 1, 2));
  EXPECT_FLOAT_EQ(painter->tilingY, 60);
  // The first three numbers are the terrain's size. The last is half of one heightmap sample, 0.5
  // / 513.
  EXPECT_EQ(Shaders::TerrainScale.GetGlobal(), Vec4(1000, 600, 500, 0.5f / 513));
  EXPECT_EQ(Shaders::TerrainControlMain.GetGlobal(),
            TextureEditorExtensionFunctions::GetDestinationTexture(data->AlphaMaps().front()));
}

TEST_F(TerrainModules, EachTerrainKeepsItsOwnLayoutWhenAnotherPublishesLater) {
  // A second terrain elsewhere, published after the first: the globals are now its own, but the
  // first still draws its alpha map where it lies, or its strokes vanish from sight.
  auto otherData = std::make_shared<TerrainData>();
  // Size, position and alpha map all differ from the fixture's terrain, so values that leak from
  // one to the other cannot pass unnoticed.
  otherData->SetSize({3, 0.5f, 2.5f});
  otherData->SetAlphaMaps({Picture(8)});
  SceneObject& otherObject = SceneObject::Create("Other ground");
  otherObject.GetTransform().SetLocalPosition({7, 0, -3});
  auto& other = otherObject.Add<TintwrightPainter>();
  other.terrain = &otherObject.Add<Terrain>(otherData);

  Module<TerrainControlModule>().OnComponentDirty();
  TerrainControlModule otherModule;
  otherModule.painter = &other;
  otherModule.OnComponentDirty();
  // This proves the starting point: the second publish has replaced the globals, so the right
  // values below can only come from the first terrain's own property block.
  ASSERT_EQ(Shaders::TerrainPosition.GetGlobal(), Vec4(7, 0, -3, other.tilingY));

  const PropertyBlock& own = terrain->GetPropertyBlock(0);
  EXPECT_EQ(own.GetVector(Shaders::TerrainScale.Id()), Vec4(1000, 600, 500, 0.5f / 513));
  // The position goes out with the painter's tilingY as its fourth number, so the block has to
  // carry the first painter's value as well.
  EXPECT_EQ(own.GetVector(Shaders::TerrainPosition.Id()), Vec4(0, 0, 0, painter->tilingY));
  EXPECT_EQ(own.GetVector(Shaders::TerrainTiling.Id()), Vec4(100, 25, 1, 2));
  EXPECT_EQ(own.GetTexture(Shaders::TerrainControlMain.Id()),
            TextureEditorExtensionFunctions::GetDestinationTexture(data->AlphaMaps().front()));
}

TEST_F(TerrainModules, LayerIndexesPastNineAddressTheirOwnLayer) {
  auto splat = Module<TerrainSplatTextureModule>();
  std::vector<ShaderProperty::TextureValue> names;
  splat.GetNonMaterialTextureNames(names);
  ASSERT_EQ(names.size(), 11u) << "the null layer offers nothing";
  // Layer 5 is skipped, so the names run 0 to 4 and then 6 to 11, and place 9 holds layer 10.
  const ShaderProperty::TextureValue& ten = names[9];
  ASSERT_EQ(TerrainPropertyIndex(ten.Name()), 10);

  std::shared_ptr<Texture> texture;
  ASSERT_TRUE(splat.GetTexture(ten, texture));
  EXPECT_EQ(texture, data->Layers()[10]->DiffuseTexture());

  const auto record = TextureEditorExtensionFunctions::GetTextureMeta(Picture(16));
  // Layer 1 is remembered because it is the one that would be changed if just the first digit of
  // "10" were read.
  const auto layerOne = data->Layers()[1]->DiffuseTexture();
  EXPECT_TRUE(splat.SetTextureOnMaterial(ten, record.get()));
  EXPECT_EQ(data->Layers()[10]->DiffuseTexture(), record->texture2D);
  EXPECT_EQ(data->Layers()[1]->DiffuseTexture(), layerOne);

  // A null record, a null layer and an index past the layers are taken and change nothing.
  EXPECT_TRUE(splat.SetTextureOnMaterial(ten, nullptr));
  // Layer 5 is the null one, and 12 is the first index past the layers 0 to 11.
  const ShaderProperty::TextureValue nullLayer("5_bwTp_mergeSplat_", "_bwTp_mergeSplat_");
  const ShaderProperty::TextureValue past("12_bwTp_mergeSplat_", "_bwTp_mergeSplat_");
  for (const auto* field : {&nullLayer, &past}) {
    // The variable still holds layer 10's texture from before, so null afterwards shows that the
    // call cleared it. True with a null texture means that the name belongs to this module but has
    // nothing behind it.
    EXPECT_TRUE(splat.GetTexture(*field, texture));
    EXPECT_EQ(texture, nullptr);
    EXPECT_TRUE(splat.SetTextureOnMaterial(*field, record.get()));
    EXPECT_TRUE(splat.UpdateTilingFromMaterial(*field));
  }
  TakeErrors();
}

TEST_F(TerrainModules, OnlyTheFirstControlMapIsPublishedAndSplatTilingIsTheLayers) {
  auto control = Module<TerrainControlModule>();
  std::vector<ShaderProperty::TextureValue> names;
  control.GetNonMaterialTextureNames(names);
  ASSERT_EQ(names.size(), 2u);
  // The global is emptied first, so that any publish by the calls below can be seen.
  Shaders::TerrainControlMain.SetGlobal(nullptr);
  const auto record = TextureEditorExtensionFunctions::GetTextureMeta(Picture(8));
  // The second map is stored in the terrain data, but the global must stay empty, because the
  // shader variable stands for the first map alone.
  control.SetTextureOnMaterial(names[1], record.get());
  EXPECT_EQ(Shaders::TerrainControlMain.GetGlobal(), nullptr);
  EXPECT_EQ(data->AlphaMaps()[1], record->texture2D);
  control.SetTextureOnMaterial(names[0], record.get());
  EXPECT_NE(Shaders::TerrainControlMain.GetGlobal(), nullptr);

  // The splat of layer 2 tiles as that layer does (the painter's record is the one tiled).
  auto splat = Module<TerrainSplatTextureModule>();
  const ShaderProperty::TextureValue two("2_bwTp_mergeSplat_", "_bwTp_mergeSplat_");
  std::shared_ptr<Texture> texture;
  splat.GetTexture(two, texture);
  // The tiling is written to the record of the painter's current texture, so layer 2's texture has
  // to become that texture first.
  painter->SetTextureOnMaterial(texture);
  if (TextureMeta* meta = splat.ImgMeta()) {
    splat.UpdateTilingFromMaterial(two);
    // Layer 2 has a tile of 12 by 20, so the terrain repeats it 1000 / 12 = 83.3 times one way and
    // 500 / 20 = 25 times the other.
    EXPECT_EQ(meta->tiling, Vec2(1000.f / 12, 500.f / 20));
    EXPECT_EQ(meta->offset, Vec2(1, 2));
  }
  TakeErrors();
}

TEST_F(TerrainModules, ControllerKeepsItsUpdateButtonInTheFrameOfAChange) {
  auto& controller = terrain->GetObject().Add<MergingTerrainController>();
  // The controller found the painter by itself on the object it was added to; the test never
  // assigns it.
  ASSERT_EQ(controller.painter.Get(), painter);
  controller.mergeSubMasks.push_back(
      std::make_shared<MergingTerrainController::ChannelSetsForDefaultMaps>());
  const auto inspect = [&] { controller.Inspect(); };
  // Looks for the button by kind and text, so it does not matter where in the frame the button
  // stands.
  const auto hasUpdate = [](const std::vector<Gui::Item>& frame) {
    return std::ranges::any_of(frame, [](const Gui::Item& item) {
      return item.kind == Gui::ItemKind::Button && item.text == "Update";
    });
  };
  // This frame is recorded without input. It shows that the button is there to begin with and
  // supplies the id of the text field to edit.
  const std::vector<Gui::Item> quiet = Gui::Record(inspect);
  ASSERT_TRUE(hasUpdate(quiet));
  // Renaming the entry in its row is a change, which updates the textures at once; the button
  // beside it must not vanish for that frame and shift what follows.
  const auto name = std::ranges::find(quiet, Gui::ItemKind::TextField, &Gui::Item::kind);
  ASSERT_NE(name, quiet.end());
  const Gui::Action rename{name->Id(), Gui::Action::Type::Edit, "Grass"};
  // The edit is played into this very recording, so the returned frame is the one in which the
  // change happens. The id from the quiet frame has to mean the same field here.
  EXPECT_TRUE(hasUpdate(Gui::Record(inspect, &rename)));
  EXPECT_EQ(controller.mergeSubMasks.front()->productName, "Grass");
  TakeErrors();
}

// --- Lighting

class Lighting : public ExtensionModules {
 protected:
  // The active configuration is a static pointer, so it is cleared for the next test.
  void TearDown() override { ColorBleedCameraModule::WeatherConfig::activeConfiguration = nullptr; }
  using V = ColorBleedCameraModule::Values;
  // These values are static and shared by all modules. They keep what an earlier test set, so the
  // tests set or read the starting values they depend on.
  V& values = ColorBleedCameraModule::values();
};

TEST_F(Lighting, EveryValueArrivesAtTheSameStep) {
  ColorBleedCameraModule module;
  module.Enable();
  EXPECT_EQ(module._lightProperty.GetGlobal(),
            Vec4(values.colorBleed.CurrentValue(), 0, 0, values.brightness.CurrentValue()))
      << "seeded before any text";

  SceneLighting::fog = true;
  // Brings the module's values in line with the scene, so that the distances to the targets below
  // start from what the scene shows.
  module.ReadCurrentValues();
  // Far targets for the slow values; the sky moves a little, which alone it could do at once.
  values.shadowDistance.SetTargetValue(values.shadowDistance.CurrentValue() + 400);
  values.brightness.SetTargetValue(3);
  values.skyColor.targetValue = SceneLighting::ambientSkyColor + Color(0.01f, 0, 0, 0);
  auto weather = std::make_shared<ColorBleedCameraModule::WeatherConfig>();
  // The text stores the targets, not the present values, so they have to be set before this line.
  weather->data = ColorBleedCameraModule::EncodeWeather().ToString();
  module.weatherConfigurations.push_back(weather);
  const float skyStart = SceneLighting::ambientSkyColor.r;
  const float shadowStart = SceneLighting::shadowDistance;
  weather->SetAsCurrent();

  StepFrames(1);  // the step's portion is a share of the frame's time
  module.ManagedUpdate();
  // Both shares are progress divided by the whole way: after a quarter of the way the sky has
  // moved by 0.0025 and the shadow distance by 100.
  const float skyShare = (SceneLighting::ambientSkyColor.r - skyStart) / 0.01f;
  const float shadowShare = (SceneLighting::shadowDistance - shadowStart) / 400;
  EXPECT_GT(shadowShare, 0);
  // A share of 1 would mean that the step had already arrived, and equal shares would then prove
  // nothing about waiting.
  EXPECT_LT(shadowShare, 1);
  EXPECT_NEAR(skyShare, shadowShare, 1e-3f) << "the sky waits for the slowest value";
  {
    // The inspector names the value that held the step back (the brightness, the slowest), and
    // opens the shadow distance as an entry of its own.
    InspectorDriver ui(module);
    EXPECT_TRUE(ui.Mentions("Lerping Brightness")) << ui.Text();
    EXPECT_TRUE(ui.Shows("Fog")) << ui.Text();
    // Number 3 opens the shadow distance and -1 closes it again. The field is set directly,
    // without a click.
    module.inspectedProperty = 3;
    EXPECT_FALSE(ui.Shows("Fog")) << "no other entry while one is open";
    EXPECT_TRUE(ui.Mentions("Speed")) << ui.Text();
    module.inspectedProperty = -1;
  }
  // A single step covers just part of the way, so many frames are run before the final values are
  // compared.
  for (int i = 0; i < 200; ++i) {
    StepFrames(1);
    module.ManagedUpdate();
  }
  EXPECT_NEAR(SceneLighting::shadowDistance, shadowStart + 400, 1e-2f);
  EXPECT_NEAR(SceneLighting::ambientSkyColor.r, skyStart + 0.01f, 1e-4f);
  // The fourth number of the light property is the brightness, which has to reach the shader as
  // well as the module.
  EXPECT_NEAR(module._lightProperty.GetGlobal().w, 3, 1e-3f);
}

TEST_F(Lighting, WeatherWithoutFogLeavesTheFogTargetsAndSwitchesFogOff) {
  // With fog off, the text leaves the fog settings out, so a later reader finds nothing to set
  // them from.
  SceneLighting::fog = false;
  const std::string text = ColorBleedCameraModule::EncodeWeather().ToString();
  EXPECT_EQ(text.find("fogCol"), std::string::npos);
  SceneLighting::fog = true;
  // A target that differs from the stored scene shows whether decoding touches it. Fog itself goes
  // off, while the density target stays at 0.05.
  values.fogDensity.SetTargetValue(0.05f);
  ColorBleedCameraModule::DecodeWeather(text);
  EXPECT_FALSE(SceneLighting::fog);
  EXPECT_FLOAT_EQ(values.fogDensity.TargetValue(), 0.05f);

  // The module's own text keeps its configurations.
  ColorBleedCameraModule module;
  module.weatherConfigurations.push_back(std::make_shared<ColorBleedCameraModule::WeatherConfig>());
  module.weatherConfigurations.back()->data = text;
  ColorBleedCameraModule read;
  // The weather text is carried inside the module's text, so it has to come back unchanged from
  // being nested and read again.
  read.Decode(module.Encode().ToString());
  ASSERT_EQ(read.weatherConfigurations.size(), 1u);
  EXPECT_EQ(read.weatherConfigurations.front()->data, text);

  // Nothing moves while no configuration is active.
  SceneLighting::shadowDistance = 77;
  // A pending move to 500 is set up, so a scene value that stays at 77 means that the update held
  // still, not that it had nowhere to go.
  values.shadowDistance.SetTargetValue(500);
  read.ManagedUpdate();
  EXPECT_FLOAT_EQ(SceneLighting::shadowDistance, 77);
}

// A configuration removed from its list, or gone with the module that the camera's text replaced,
// leaves nothing active behind: the scene stops where it stands, and no later configuration that
// takes its place in memory shows as active.
TEST_F(Lighting, AConfigurationThatGoesIsNoLongerActive) {
  ColorBleedCameraModule module;
  values.shadowDistance.SetTargetAndCurrentValue(100);
  // Current 100 and target 600 leave a move under way, which the update further down would
  // continue if a configuration were still active.
  values.shadowDistance.SetTargetValue(600);
  module.weatherConfigurations.push_back(std::make_shared<ColorBleedCameraModule::WeatherConfig>());
  module.weatherConfigurations[0]->data = ColorBleedCameraModule::EncodeWeather().ToString();
  module.weatherConfigurations[0]->SetAsCurrent();
  ASSERT_EQ(ColorBleedCameraModule::WeatherConfig::activeConfiguration,
            module.weatherConfigurations[0].get());

  // The list holds the last owner, so clearing it destroys the configuration. The active pointer
  // does not own what it points at and has to be reset at that moment.
  module.weatherConfigurations.clear();
  EXPECT_EQ(ColorBleedCameraModule::WeatherConfig::activeConfiguration, nullptr);
  SceneLighting::shadowDistance = 77;
  // Time has to pass before the update, or the step would be zero and the value would stay at 77
  // in any case.
  StepFrames(1);
  module.ManagedUpdate();
  EXPECT_FLOAT_EQ(SceneLighting::shadowDistance, 77);

  // Another configuration going leaves the active one as it is.
  auto kept = std::make_shared<ColorBleedCameraModule::WeatherConfig>();
  kept->SetAsCurrent();
  { const ColorBleedCameraModule::WeatherConfig other; }
  EXPECT_EQ(ColorBleedCameraModule::WeatherConfig::activeConfiguration, kept.get());
}

TEST_F(Lighting, OnlyANewConfigurationTakesThePresentValuesAndBecomesActive) {
  ColorBleedCameraModule module;
  values.brightness.SetTargetValue(2);
  module.weatherConfigurations.push_back(std::make_shared<ColorBleedCameraModule::WeatherConfig>());
  const std::string bright = module.weatherConfigurations[0]->data =
      ColorBleedCameraModule::EncodeWeather().ToString();
  // The brightness target moves from 2 to 1 after the text was stored. A paste that took the
  // present values would therefore store a different text.
  values.brightness.SetTargetValue(1);

  InspectorDriver ui(module);
  // These clicks copy the one entry through the list's own tools, which add an element by another
  // path than the add button does.
  ui.Click("Organize collection elements");
  ui.Click("Select All");
  ui.Click("Copy selected elements");
  ui.Click(icon::Paste);
  ASSERT_EQ(module.weatherConfigurations.size(), 2u);
  EXPECT_EQ(module.weatherConfigurations[1]->data, bright) << "a copy keeps what it stored";
  // Pasting must not change the weather of the scene, so nothing becomes active.
  EXPECT_EQ(ColorBleedCameraModule::WeatherConfig::activeConfiguration, nullptr);
  ui.Click("Finish moving");

  ui.Click("Add New element to a list");
  ASSERT_EQ(module.weatherConfigurations.size(), 3u);
  EXPECT_EQ(ColorBleedCameraModule::WeatherConfig::activeConfiguration,
            module.weatherConfigurations[2].get());
  // The new entry holds the present targets, with brightness 1, so making it active at once leaves
  // the scene's targets as they are.
  EXPECT_EQ(module.weatherConfigurations[2]->data,
            ColorBleedCameraModule::EncodeWeather().ToString());
}

}  // namespace
}  // namespace morvaine::test
