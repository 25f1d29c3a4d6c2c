/*
 * Checks how textures are packed into an atlas and how painting stays inside one tile of it. The
 * record tests work on builders and fields alone; the fixture adds a camera, a quad and a painter.
 * A hit turns the mesh's tile number into the module's _inAtlasIndex, which with atlasRows then
 * steers both the CPU dab and the shader's atlas section. Tests that skip the hit set that index
 * by hand. The edited mesh and the inspected atlas are static pointers, so the tests that set them
 * also clear them.
 */
#include "painter/modules/tileable_atlasing.h"

#include <gtest/gtest.h>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "mesh/model/painter_mesh.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "shader_properties/texture_value.h"
#include "support/cfg_mutation.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

TEST(AtlasRecords, ANewBuilderHasSixteenGreyTilesAndStoresItsSizes) {
  AtlasTextureCreator builder;
  // The row count is the atlas side over the tile side, 2048 / 512 = 4, and the list holds its
  // square, 16 fields.
  EXPECT_EQ(builder.Row(), 4);
  ASSERT_EQ(builder.textures.size(), 16u);
  EXPECT_EQ(builder.textures[5]->color.r, 0.5f);
  const std::string text = builder.Encode().ToString();
  // A stored entry is a tag, the length of its value and the value, so 2048 appears as
  // "as|4|2048|".
  for (const std::string_view part : {"rgb|1|y|", "s|3|512|", "as|4|2048|"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }

  // Sizes that make no tile are refused; the tile count then stays a whole number.
  AtlasTextureCreator copy;
  // Each refused size keeps its default and gives one warning, hence two.
  copy.Decode(CfgEncoder().Add("s", 0).Add("as", -4).ToString());
  EXPECT_EQ(copy._textureSize, 512);
  EXPECT_EQ(copy._atlasSize, 2048);
  EXPECT_EQ(test::TakeLog(LogLevel::Warning).size(), 2u);
  // 1024 / 512 leaves 2 tiles a row, so 4 fields would do. The other 12 are kept, and with them
  // whatever was set up in them.
  copy._atlasSize = 1024;
  copy.AdjustListSize();
  EXPECT_EQ(copy.textures.size(), 16u) << "surplus fields stay";
}

TEST(AtlasRecords, AnUnusedFieldStaysUnusedAndTheMappingRefusesANegativeBuilder) {
  AtlasTextureField field;
  field.used = false;
  AtlasTextureField copy;
  copy.Decode(field.Encode().ToString());
  EXPECT_FALSE(copy.used);
  AtlasTextureField old;
  old.Decode(CfgEncoder().Add("col", Color(1, 0, 0, 1)).ToString());
  EXPECT_TRUE(old.used) << "absent reads as used";

  // The stored id serves as an index into the builders, so a negative one is brought to 0. Even 0
  // finds nothing here, as no builder has been made, and the answer is null.
  FieldAtlas mapping;
  mapping.Decode(CfgEncoder().Add("acid", -3).ToString());
  EXPECT_EQ(mapping.atlasCreatorId, 0);
  EXPECT_EQ(mapping.AtlasCreator(), nullptr);
  test::TakeLog(LogLevel::Warning);
}

TEST(AtlasRecords, TheAtlasIsBuiltTileByTileFromTheBottomRow) {
  AtlasTextureCreator builder;
  builder._atlasSize = 4;
  builder._textureSize = 2;
  builder._sRgb = false;
  builder.textures.clear();  // as after a decode that held fewer fields
  builder.aTexture = std::make_shared<Texture2D>(8, 8);
  // Field 0: a 4 x 4 picture, sampled nearest to the 2 x 2 tile; field 1 a colour; field 2 unused.
  auto picture = std::make_shared<Texture2D>(4, 4, TextureFormat::Rgba32);
  // Red tells the column and green the row, both in quarters. The tile is half the picture's side,
  // so tile pixel (1, 1) samples picture pixel (2, 2), whose red and green are both 2 / 4 = 0.5.
  std::vector<Color> pixels;
  for (int i = 0; i < 16; ++i) pixels.emplace_back((i % 4) / 4.0f, (i / 4) / 4.0f, 1, 1);
  picture->SetPixels(pixels);
  builder.textures.push_back(std::make_shared<AtlasTextureField>(picture, Color(0, 0, 0, 1)));
  builder.textures.push_back(std::make_shared<AtlasTextureField>(nullptr, Color(1, 0, 0, 1)));
  // Green, so that a builder which ignored the cleared used flag would show it in tile 2.
  builder.textures.push_back(std::make_shared<AtlasTextureField>(nullptr, Color(0, 1, 0, 1)));
  builder.textures[2]->used = false;
  builder.ReconstructAtlas();

  ASSERT_NE(builder.aTexture, nullptr);
  const Texture2D& atlas = *builder.aTexture;
  EXPECT_EQ(atlas.Width(), 4) << "an atlas of another size is made anew";
  EXPECT_EQ(atlas.Conversion(), ColorConversion::Linear);
  EXPECT_EQ(builder.textures.size(), 4u) << "the missing field is added";
  // A tile's column is its number modulo the row count and its row the quotient: with 2 a row,
  // tile 3 lies in column 1, row 1 and covers pixels 2 to 3 on both axes. Tiles 2 and 3 come out
  // in the same grey, and alpha alone tells the unused one (0.5) from the added one (1).
  const struct {
    int x, y;
    Color expected;
  } cases[] = {
      {1, 1, Color(0.5f, 0.5f, 1, 1)},        // tile 0, from the picture's pixel (2, 2)
      {2, 0, Color(1, 0, 0, 1)},              // tile 1: column 1 of the bottom row
      {0, 3, Color(0.5f, 0.5f, 0.5f, 0.5f)},  // tile 2 is unused
      {3, 2, Color(0.5f, 0.5f, 0.5f, 1)},     // tile 3: the grey field that was added
  };
  for (const auto& c : cases) {
    const Color got = atlas.GetPixel(c.x, c.y);
    EXPECT_NEAR(got.r, c.expected.r, 0.01f) << c.x << "," << c.y;
    EXPECT_NEAR(got.g, c.expected.g, 0.01f) << c.x << "," << c.y;
    EXPECT_NEAR(got.b, c.expected.b, 0.01f) << c.x << "," << c.y;
    EXPECT_NEAR(got.a, c.expected.a, 0.01f) << c.x << "," << c.y;
  }
}

TEST(AtlasRecords, SmoothingMakesEachTilesOppositeBordersEqual) {
  Texture2D atlas(8, 8, TextureFormat::Rgba32, true);
  std::vector<Color> pixels;
  // Red rises by 1 / 8 a column, so before smoothing the left and right borders of a tile differ
  // by 3 / 8, far beyond the tolerance.
  for (int i = 0; i < 64; ++i) pixels.emplace_back((i % 8) / 8.0f, (i / 8) / 8.0f, 0, 1);
  atlas.SetPixels(pixels);
  AtlasTextureCreator::SmoothBorders(atlas, 0, 8, 4);
  for (int tile = 0; tile < 2; ++tile) {
    const int x0 = tile * 4, x1 = x0 + 3;
    for (int y = 0; y < 4; ++y) {
      const Color left = atlas.GetPixel(x0, y), right = atlas.GetPixel(x1, y);
      EXPECT_NEAR(left.r, right.r, 0.01f) << tile << "," << y;
      EXPECT_NEAR(left.g, right.g, 0.01f);
    }
  }
  // At mip level 1 the tiles are 2 pixels: only corners remain.
  AtlasTextureCreator::SmoothBorders(atlas, 1, 8, 4);
  // Level 1 of the 8 pixel atlas is 4 pixels wide, so the first tile covers (0, 0) to (1, 1) and
  // these are its opposite corners.
  EXPECT_NEAR(atlas.GetPixel(0, 0, 1).r, atlas.GetPixel(1, 1, 1).r, 0.01f);
}

TEST(AtlasRecords, ContainsIsTrueWhenNoFieldHoldsTheTexture) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  EXPECT_TRUE(AtlasingExtensions::Contains({}, texture.get()));
  // Neither a null entry nor a field without a texture may be taken for a match, and the null one
  // must not be dereferenced.
  std::vector<std::shared_ptr<AtlasTextureField>> fields = {nullptr,
                                                            std::make_shared<AtlasTextureField>()};
  EXPECT_TRUE(AtlasingExtensions::Contains(fields, texture.get()));
  fields.push_back(std::make_shared<AtlasTextureField>(texture, Color::Black()));
  EXPECT_FALSE(AtlasingExtensions::Contains(fields, texture.get()));
}

/// A quad with the atlased material, whose first corner carries the tile number.
class Atlasing : public testing::Test {
 protected:
  // The tagged camera comes first, since the painter camera has to exist before the painter
  // component is initialised. The material gets its keyword and texture before the painter is
  // added, so that the painter finds an atlased material with something to paint on.
  void SetUp() override {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    SceneObject::Create("Main").Add<Camera>().GetObject().SetTag("MainCamera");
    ASSERT_NE(PainterCamera::Inst(), nullptr);
    PainterDataAndConfig::toolEnabled = true;

    SceneObject& object = SceneObject::Create("Atlased");
    mesh = Mesh::Quad();
    std::vector<Vec4> uvs = mesh->Uvs(0);
    // The third component carries the tile number: with the 2 rows set below, 3 is column 1, row
    // 1, the upper right quarter of the texture.
    for (Vec4& uv : uvs) uv.z = 3;
    mesh->SetUvs(0, uvs);
    object.Add<MeshFilter>(mesh);
    object.Add<MeshCollider>().SetSharedMesh(mesh);
    material = Material::Create("Painter/Atlased");
    material->Keywords().Set("_bwTp_UV_ATLASED", true);
    texture = std::make_shared<Texture2D>(16, 16);
    // White all over, so that a red dab shows as a drop in green.
    texture->SetPixels(std::vector<Color>(256, Color::White()));
    texture->Apply();
    material->SetTexture(PropertyId("_MainTex_ATL"), texture);
    object.Add<MeshRenderer>(material);
    painter = &object.Add<TintwrightPainter>();
    painter->InitIfNotInitialized();
    module = painter->GetModule<TileableAtlasingComponentModule>();
    ASSERT_NE(module, nullptr);
    module->atlasRows = 2;
  }

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  std::shared_ptr<Texture2D> texture;
  TintwrightPainter* painter = nullptr;
  TileableAtlasingComponentModule* module = nullptr;
};

TEST_F(Atlasing, HitsMoveIntoTheTileOfTheTriangle) {
  ASSERT_TRUE(AtlasingExtensions::IsAtlased(painter));
  // The fraction of the coordinate is shifted by the tile's column and row, then divided by the
  // rows: (0.25 + 1) / 2 = 0.625 and (0.5 + 1) / 2 = 0.75. For -0.25 the fraction is 0.75, which
  // gives 1.75 / 2 = 0.875.
  const struct {
    Vec2 uv, expected;
  } cases[] = {
      {{0.25f, 0.5f}, {0.625f, 0.75f}},
      {{1.25f, 0.5f}, {0.625f, 0.75f}},   // reduced into 0..1 first
      {{-0.25f, 0.5f}, {0.875f, 0.75f}},  // a negative coordinate wraps, staying in the tile
  };
  RaycastHit hit;
  for (const auto& c : cases) {
    Vec2 uv = c.uv;
    EXPECT_TRUE(module->OffsetAndTileUv(hit, uv));
    EXPECT_NEAR(uv.x, c.expected.x, 1e-5f) << c.uv.x;
    EXPECT_NEAR(uv.y, c.expected.y, 1e-5f) << c.uv.x;
  }
  // The call also leaves the tile it found in the module, where the painting that follows reads
  // it.
  EXPECT_EQ(module->_inAtlasIndex, 3);

  // A row count of 0 would be a divisor, so it is raised to 1. With one row and tile 0 the
  // coordinate passes through unchanged.
  module->atlasRows = 0;
  Vec2 uv{0.25f, 0.5f};
  module->_inAtlasIndex = 0;
  mesh->SetUvs(0, std::vector<Vec4>(mesh->Uvs(0).size(), Vec4(0, 0, 0, 0)));
  module->OffsetAndTileUv(hit, uv);
  EXPECT_EQ(module->atlasRows, 1);
  EXPECT_NEAR(uv.x, 0.25f, 1e-5f);
}

TEST_F(Atlasing, ACpuDabWrapsAroundItsTileAndBadTilesAreRefused) {
  std::shared_ptr<TextureMeta> record = painter->TexMeta();
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->width, 16);
  Brush brush;
  brush.brush2DRadius = 4;  // a 3 x 3 square of pixels
  brush.SetBrushType(true, BrushTypes::Pixel::Inst());
  brush.Color = Color(1, 0, 0, 1);
  Stroke stroke;
  // Tile 3 of 2 rows spans pixels 8..15 on both axes; a dab at its right border (x 15).
  stroke.uvFrom = stroke.uvTo = Vec2(15.5f / 16, 11.5f / 16);
  PaintCommand::UV command(stroke, record, brush);
  module->_inAtlasIndex = 3;
  ASSERT_TRUE(module->PaintTexture2D(command));
  EXPECT_EQ(TileableAtlasingComponentModule::sectorSize, 8);
  EXPECT_LT(record->PixelUnSafe(8, 11).g, 0.5f) << "continued at the tile's left border";
  EXPECT_FLOAT_EQ(record->PixelUnSafe(0, 11).g, 1) << "the neighbouring tile is untouched";

  const std::vector<Color> before = record->_pixels;
  // Two rows hold tiles 0 to 3, so 4 and -1 name none. Zero rows give no tile size, and 17 rows on
  // 16 pixels give tiles of 0 pixels.
  for (const auto& [tile, rows] : {std::pair{4, 2}, {-1, 2}, {0, 0}, {0, 17}}) {
    module->_inAtlasIndex = tile;
    module->atlasRows = rows;
    EXPECT_FALSE(module->PaintTexture2D(command)) << tile << "/" << rows;
  }
  EXPECT_EQ(record->_pixels.size(), before.size());
  test::TakeLog(LogLevel::Warning);
}

TEST_F(Atlasing, TheSphereBrushKeepsTheModulesAtlasSection) {
  Brush brush;
  brush.SetBrushType(false, BrushTypes::Sphere::Inst());
  Stroke stroke;
  PaintCommand::ForPainterComponent command(stroke, brush, *painter);
  painter->TexMeta()->target = TexTarget::RenderTexture;  // the sphere paints on the GPU
  ASSERT_TRUE(painter->Is3DBrush(brush));
  module->_inAtlasIndex = 3;
  // The order is the point here: the module sets the section first, and preparing the sphere brush
  // afterwards must not overwrite it.
  module->BeforeGpuStroke(command);
  BrushTypes::Sphere::PrepareSphereBrush(command);
  // Tile 3 of 2 rows gives column 1, row 1 and the row count 2; the last component is 1 during the
  // stroke. Afterwards the value goes back to one row with that component at 0, so that later
  // strokes on other objects do not inherit the tile.
  EXPECT_EQ(PainterShaderVariables::BRUSH_ATLAS_SECTION_AND_ROWS.GlobalValue(), Vec4(1, 1, 2, 1));
  module->AfterGpuStroke(command);
  EXPECT_EQ(PainterShaderVariables::BRUSH_ATLAS_SECTION_AND_ROWS.GlobalValue(), Vec4(0, 0, 1, 0));
}

TEST_F(Atlasing, AutoEdgeMarksOnlyTheLinesBetweenTiles) {
  auto edited = std::make_shared<PainterMesh::EditableMesh>(*painter);
  PainterMesh::EditableMesh& mesh = *edited;
  MeshEditorManager::editedMesh = edited;  // the edge tool edits the mesh being edited
  ASSERT_EQ(mesh.triangles.size(), 2u);
  // Gathers the edge weights of all triangles in list order, so that two calls can be compared as
  // a whole.
  const auto weights = [&] {
    std::vector<float> all;
    for (const auto* t : mesh.triangles)
      all.insert(all.end(), t->edgeWeight.begin(), t->edgeWeight.end());
    return all;
  };
  const std::vector<float> before = weights();
  TileableAtlasingCameraModule::AutoEdge(mesh, 0);
  EXPECT_EQ(weights(), before) << "one tile: no edge";
  EXPECT_TRUE(mesh.Dirty());

  // The two triangles of the quad now carry different tiles, which makes their shared diagonal a
  // border.
  mesh.triangles[0]->textureNo.x = 1;
  TileableAtlasingCameraModule::AutoEdge(mesh, 0);
  EXPECT_NE(weights(), before);
  // The index selects a component of textureNo, which has four, so 7 is turned down with a
  // warning.
  TileableAtlasingCameraModule::AutoEdge(mesh, 7);
  EXPECT_EQ(test::TakeLog(LogLevel::Warning).size(), 1u);
  MeshEditorManager::editedMesh = nullptr;
}

TEST_F(Atlasing, BothAtlasProfilesPutTheTileInTheFirstUvsThirdComponent) {
  for (const std::string_view name : {"Standard_Atlased", "AtlasedProjected"}) {
    std::shared_ptr<PainterMesh::MeshPackagingProfile> profile;
    for (const auto& p : PainterCamera::Data()->meshPackagingSolutions) {
      if (p && p->name == name) profile = p;
    }
    ASSERT_NE(profile, nullptr) << name;
    auto edited = std::make_shared<PainterMesh::EditableMesh>(*painter);
    // A 5 instead of the 3 that the fixture's mesh carries: the old coordinates copied over
    // unchanged would not pass.
    for (auto* t : edited->triangles) t->textureNo = Vec4(5, 0, 0, 0);
    PainterMesh::MeshConstructor constructor(edited, profile, nullptr);
    const std::shared_ptr<Mesh> built = constructor.Construct();
    ASSERT_NE(built, nullptr) << name;
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(built->Uvs(0).empty()) << name;
    for (const Vec4& uv : built->Uvs(0)) EXPECT_FLOAT_EQ(uv.z, 5) << name;
  }
}

TEST_F(Atlasing, UndoRestoresOnlyWhatWasRecorded) {
  painter->SetSavedEditableMesh("kept");
  const std::string saved = painter->SavedEditableMesh();
  module->UndoAtlasing();
  EXPECT_EQ(painter->SavedEditableMesh(), saved) << "nothing recorded, nothing replaced";
  // The keyword is switched off even though no earlier mesh was there to restore.
  EXPECT_FALSE(material->Keywords().Has("_bwTp_UV_ATLASED"));
}

TEST_F(Atlasing, AFieldMappingSaysWhetherItUsesTheMaterialsTextureOrItsColour) {
  TileableAtlasingCameraModule camera;
  camera.Enable();
  camera.atlases.push_back(std::make_shared<AtlasTextureCreator>("Walls"));
  MaterialAtlases record;
  record.name = "Stone";
  record.originalMaterial = material;
  // originField is an index into this list. The fixture's material has a texture for entry 0 and
  // none for entry 1, which is why choosing 1 below falls back to the colour.
  record.originalTextures = {std::make_shared<ShaderProperty::TextureValue>("_MainTex_ATL"),
                             std::make_shared<ShaderProperty::TextureValue>("_BumpMap")};
  MaterialAtlases::inspectedAtlas = &record;
  FieldAtlas mapping;
  mapping.atlasedField = "_MainTex_ATL";
  mapping.enabled = true;

  test::InspectorDriver ui([&] { return mapping.Inspect(); });
  EXPECT_TRUE(ui.Shows("Atlas")) << ui.Text();
  EXPECT_FALSE(ui.Mentions("Will use Color")) << "the material has this texture";
  mapping.originField = 1;
  EXPECT_TRUE(ui.Shows("Will use Color")) << ui.Text();
  // The camera module holds a single builder, so id 5 finds none.
  mapping.atlasCreatorId = 5;
  EXPECT_FALSE(ui.Mentions("Will use Color")) << "no builder: the plain colour field instead";
  // The pointer is static and the record is local, so it must be cleared before the record goes
  // out of scope.
  MaterialAtlases::inspectedAtlas = nullptr;
}

TEST_F(Atlasing, ModuleTextsSurviveDamage) {
  // The saved mesh is itself text with separators in it. It has to come back whole and must not be
  // split into entries of the module's own text.
  module->preAtlasingSavedMesh = "pts|1|x|";
  module->_inAtlasIndex = 2;
  const std::string text = module->Encode().ToString();
  TileableAtlasingComponentModule copy;
  copy.Decode(text);
  EXPECT_EQ(copy._inAtlasIndex, 2);
  EXPECT_EQ(copy.atlasRows, 2);
  EXPECT_EQ(copy.preAtlasingSavedMesh, "pts|1|x|");

  TileableAtlasingCameraModule camera;
  camera.atlases.push_back(std::make_shared<AtlasTextureCreator>("Rocks"));
  camera.atlasedMaterials.push_back(std::make_shared<MaterialAtlases>());
  const auto tally =
      test::FeedMutations(camera.Encode().ToString(), 200, 21, [](std::string_view mutated) {
        // A new module for each damaged text, so that nothing read from one carries over to the
        // next.
        TileableAtlasingCameraModule fresh;
        fresh.Decode(mutated);
        for (const auto& atlas : fresh.atlases) {
          if (atlas) {
            // The tile size divides the atlas size, so whatever the damage, a builder must not be
            // left with 0 or less.
            EXPECT_GT(atlas->_textureSize, 0);
          }
        }
      });
  EXPECT_GT(tally.read, 0);
  test::TakeErrors();
  test::TakeLog(LogLevel::Warning);
}

}  // namespace
}  // namespace morvaine
