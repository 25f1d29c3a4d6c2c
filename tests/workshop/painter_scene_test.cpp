#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/mesh.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/system.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/ui/rect_transform.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/painter_mesh.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/tintwright_painter.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"
#include "workshop/scenes/scenes.h"

namespace morvaine {
namespace {

/// Where the object's origin shows on the screen.
Vec2 OnScreen(const SceneObject& object) {
  return Vec2(Camera::Main()->WorldToScreenPoint(object.GetTransform().Position()));
}

/// Where the object shows on the screen, as a box of pixels with y pointing down, as the painter's
/// window has it: its mesh's, terrain's or rectangle's corners.
Rect ScreenBox(SceneObject& object) {
  std::vector<Vec3> corners;
  const auto box = [&](Vec3 min, Vec3 max) {
    for (int i = 0; i < 8; ++i)
      corners.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
  };
  if (auto* mesh = object.Get<MeshRenderer>()) {
    box(mesh->GetBounds().Min(), mesh->GetBounds().Max());
  } else if (auto* skinned = object.Get<SkinnedMeshRenderer>()) {
    box(skinned->GetBounds().Min(), skinned->GetBounds().Max());
  } else if (auto* terrain = object.Get<Terrain>()) {
    const Vec3 origin = object.GetTransform().Position();
    box(origin, origin + terrain->GetTerrainData()->Size());
  } else {
    const RectTransform& rect = RectTransform::Of(object);
    const Rect area = rect.GetRect();
    for (const Vec2& corner :
         {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)})
      corners.push_back(rect.TransformPoint({corner, 0}));
  }
  Vec2 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
  for (const Vec3& corner : corners) {
    Vec2 screen(Camera::Main()->WorldToScreenPoint(corner));
    screen.y = static_cast<float>(Screen::Height()) - screen.y;
    min = glm::min(min, screen);
    max = glm::max(max, screen);
  }
  return Rect::FromMinMax(min, max);
}

// At both window sizes every thing to paint shows whole, apart from the others and from the
// painter's window, and has a texture for its first stroke.
TEST(PainterScene, EveryThingToPaintShowsApartFromTheOthersAndTheWindow) {
  const char* const names[] = {"Quad",          "Box",           "Skinned strip", "Editable Cube",
                               "Atlased Strip", "_Volume",       "UI Image",      "Raw Image",
                               "Terrain",       "Merged terrain"};
  for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Driver driver({.size = size}, workshop::BuildPainterScene);
    const Rect window = PainterCamera::GuiWindow().WindowRect();
    const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    ASSERT_GT(window.width, 0);
    std::vector<Rect> boxes;
    for (const char* name : names) {
      SceneObject* object = Scene::Get().Find(name);
      ASSERT_NE(object, nullptr) << name;
      auto* painter = object->Get<TintwrightPainter>();
      ASSERT_NE(painter, nullptr) << name;
      EXPECT_NE(painter->TexMeta(), nullptr) << name << " has a texture to paint";
      const std::shared_ptr<Texture> texture = painter->GetTextureOnMaterial();
      EXPECT_TRUE(texture && !texture->Name().empty()) << name << "'s texture shows by its name";
      const std::string_view shown(name);
      if (shown == "Quad" || shown == "Skinned strip" || shown == "Editable Cube") {
        EXPECT_TRUE(painter->MatDta()->usePreviewShader) << name << " shows the brush";
      }
      Rect box = ScreenBox(*object);
      // The post stands in the volume block.
      if (std::string_view(name) == "_Volume") {
        const Rect post = ScreenBox(*Scene::Get().Find("Volume post"));
        box = Rect::FromMinMax(glm::min(box.Min(), post.Min()), glm::max(box.Max(), post.Max()));
      }
      EXPECT_TRUE(box.Intersection(screen) == box) << name << " shows whole";
      EXPECT_FALSE(box.Overlaps(window)) << name << " is clear of the painter's window";
      for (size_t other = 0; other < boxes.size(); ++other)
        EXPECT_FALSE(box.Overlaps(boxes[other])) << name << " is apart from " << names[other];
      boxes.push_back(box);
    }
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// Every painted object's collider is the mesh it shows, so none warns of a different one.
TEST(PainterScene, NoPaintedMeshWarnsOfADifferentCollider) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  for (const char* name : {"Quad", "Box", "Editable Cube", "Atlased Strip", "_Volume"}) {
    auto* painter = Scene::Get().Find(name)->Get<TintwrightPainter>();
    ASSERT_NE(painter, nullptr) << name;
    TintwrightPainter::selectedInTintwright = painter;
    TintwrightPainter::inspected = painter;
    test::InspectorDriver ui(*painter);
    EXPECT_TRUE(ui.Shows("Click to Disable Tool")) << name << ": " << ui.Text();
    EXPECT_FALSE(ui.Shows("Mesh collider mesh is different")) << name << ": " << ui.Text();
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST(PainterScene, ADragPaintsUnderThePointerOnEitherTarget) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  SceneObject& quad = *Scene::Get().Find("Quad");
  TintwrightPainter& painter = *quad.Get<TintwrightPainter>();
  Brush& brush = TintwrightPainter::GlobalBrush();
  // Across the middle of the quad, whose texture coordinates run 0..1 over it.
  const Vec2 middle = OnScreen(quad);

  // The sphere paints around the world point under the pointer, within its radius.
  const struct {
    const char* name;
    bool cpu;
    Color color;
    int gpuType;
  } cases[] = {{"CPU", true, {1, 0, 1, 1}, 0},
               {"GPU", false, {0, 1, 1, 1}, 0},
               {"sphere", false, {1, 1, 0, 1}, BrushTypes::Sphere::Inst().index}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // As the brush's CPU and GPU buttons do.
    brush.targetIsTex2D = c.cpu;
    brush._inGpuBrushType = c.gpuType;
    painter.UpdateOrSetTexTarget(c.cpu ? TexTarget::Texture2D : TexTarget::RenderTexture);
    brush.Color = c.color;
    const std::shared_ptr<TextureMeta> record = painter.TexMeta();
    ASSERT_NE(record, nullptr);
    const auto distance = [&](Vec2 uv) {
      return glm::length(record->SampleAt(uv).ToVec4() - c.color.ToVec4());
    };
    const float before = distance({0.5f, 0.5f}), aside = distance({0.5f, 0.9f});

    driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
    driver.Step(2);

    EXPECT_EQ(record->target, c.cpu ? TexTarget::Texture2D : TexTarget::RenderTexture);
    EXPECT_LT(distance({0.5f, 0.5f}), before - 0.3f) << "the paint lands under the pointer";
    EXPECT_NEAR(distance({0.5f, 0.9f}), aside, 1e-3f) << "and nowhere else";
    EXPECT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), nullptr);
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// "Edit Mesh" and "Copy & Edit" on the editable cube: a corner dragged with the position tool goes
// where the pointer goes (the camera looks too flat at a level grid to drag along it), and the
// press on it paints nothing into the cube's texture.
TEST(PainterScene, ACornerOfTheEditableCubeFollowsThePointerAndPaintsNothing) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  TintwrightPainter& painter = *Scene::Get().Find("Editable Cube")->Get<TintwrightPainter>();
  painter.FocusOnThisObject();
  painter.meshEditing = true;
  MeshEditorManager::Inst().EditMesh(painter, true);
  driver.Step(2);
  ASSERT_NE(painter.TexMeta(), nullptr);
  const std::vector<Color> before = painter.TexMeta()->Pixels();

  const Vec3 eye = Camera::Main()->GetTransform().Position();
  PainterMesh::MeshPoint* corner = nullptr;
  for (PainterMesh::MeshPoint* point : MeshEditorManager::editedMesh->meshPoints) {
    if (!corner || glm::distance(point->WorldPos(), eye) < glm::distance(corner->WorldPos(), eye))
      corner = point;
  }
  ASSERT_NE(corner, nullptr);
  const auto screen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); };
  const Vec2 from = screen(corner->WorldPos()), to = from + Vec2(60, 25);
  driver.MoveTo(from);
  driver.DragAt(from, to);
  driver.Step(2);

  EXPECT_LT(glm::distance(screen(corner->WorldPos()), to), 3.0f) << "the corner stays behind";
  EXPECT_TRUE(painter.TexMeta()->Pixels() == before) << "the press painted the texture";
  MeshEditorManager::Inst().StopEditingMesh();
  painter.meshEditing = false;
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The atlased strip shows tiles 0 and 3 of its atlas; editing a copy of its mesh keeps them, where
// the copy made of the engine mesh had every triangle on tile 0.
TEST(PainterScene, EditingTheAtlasedStripKeepsItsTiles) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  TintwrightPainter& painter = *Scene::Get().Find("Atlased Strip")->Get<TintwrightPainter>();
  const auto tiles = [&] {
    std::vector<std::pair<float, float>> found;  // x of a corner, its tile
    const std::shared_ptr<Mesh> mesh = painter.SharedMesh();
    for (std::size_t i = 0; i < mesh->Vertices().size(); ++i)
      found.emplace_back(mesh->Vertices()[i].x, mesh->Uvs(0)[i].z);
    std::ranges::sort(found);
    return found;
  };
  const auto before = tiles();
  ASSERT_EQ(before.back().second, 3.0f);
  painter.FocusOnThisObject();
  painter.meshEditing = true;
  MeshEditorManager::Inst().EditMesh(painter, true);
  driver.Step(2);
  EXPECT_EQ(tiles(), before);
  MeshEditorManager::Inst().StopEditingMesh();
  painter.meshEditing = false;
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

/// The texture's colours at the centres of a grid of `kGrid` squared points, row by row.
constexpr int kGrid = 64;
std::vector<Vec4> Grid(TextureMeta& record) {
  std::vector<Vec4> samples;
  for (int y = 0; y < kGrid; ++y)
    for (int x = 0; x < kGrid; ++x)
      samples.push_back(record.SampleAt({(x + 0.5f) / kGrid, (y + 0.5f) / kGrid}).ToVec4());
  return samples;
}

// The UI image shows one cell of its sprite sheet, and the raw image the middle of its texture; a
// stroke across either paints the texels that show under the pointer, and afterwards a stroke on
// a mesh still paints: a press on a graphic that was not focused used to keep the pointer for good.
TEST(PainterScene, AStrokeOnEitherUiImageLandsUnderThePointer) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush.targetIsTex2D = true;
  brush.Color = Color{1, 0, 1, 1};
  const Camera& camera = *Camera::Main();

  const struct {
    const char* name;
    Rect shown;  // of the texture
  } cases[] = {{"UI Image", {0.5f, 0.5f, 0.5f, 0.5f}}, {"Raw Image", {0.25f, 0.25f, 0.5f, 0.5f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& object = *Scene::Get().Find(c.name);
    TintwrightPainter& painter = *object.Get<TintwrightPainter>();
    painter.UpdateOrSetTexTarget(TexTarget::Texture2D);
    const std::shared_ptr<TextureMeta> record = painter.TexMeta();
    ASSERT_NE(record, nullptr);
    const RectTransform& rect = RectTransform::Of(object);
    // A point 0..1 over the graphic's rectangle, on the screen.
    const auto screen = [&](Vec2 at) {
      const Vec2 local = (at - rect.Pivot()) * rect.Size();
      return Vec2(camera.WorldToScreenPoint(rect.TransformPoint({local, 0})));
    };
    const Vec2 aim{0.35f, 0.6f};
    const Vec2 aimed = c.shown.Min() + aim * c.shown.Size();
    const std::vector<Vec4> before = Grid(*record);

    driver.DragAt(screen(aim) - Vec2(15, 0), screen(aim) + Vec2(15, 0));
    driver.Step(2);

    const std::vector<Vec4> after = Grid(*record);
    Vec2 sum(0);
    int changed = 0, outside = 0;
    for (int i = 0; i < kGrid * kGrid; ++i) {
      if (glm::length(after[i] - before[i]) < 0.05f) continue;
      const Vec2 uv((i % kGrid + 0.5f) / kGrid, (i / kGrid + 0.5f) / kGrid);
      sum += uv;
      ++changed;
      if (!c.shown.Contains(uv)) ++outside;
    }
    ASSERT_GT(changed, 0) << "the stroke painted";
    EXPECT_LT(glm::distance(sum / static_cast<float>(changed), aimed), 0.03f)
        << "the paint lands under the pointer";
    EXPECT_EQ(outside, 0) << "and nothing where the graphic does not show its texture";
  }

  SceneObject& quad = *Scene::Get().Find("Quad");
  const std::shared_ptr<TextureMeta> quadRecord = quad.Get<TintwrightPainter>()->TexMeta();
  ASSERT_NE(quadRecord, nullptr);
  const std::vector<Vec4> before = Grid(*quadRecord);
  const Vec2 middle = OnScreen(quad);
  driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
  driver.Step(2);
  EXPECT_NE(Grid(*quadRecord), before) << "the quad takes paint again";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The post in the volume block shows the volume's colour where it stands: a stroke across it on
// the block's face colours its own face too. It used to stand out of the brush's reach behind the
// face, so that no stroke on the block ever showed on it.
TEST(PainterScene, AStrokeOnTheVolumeBlockColoursThePostWhereItStands) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  SceneObject& block = *Scene::Get().Find("_Volume");
  SceneObject& post = *Scene::Get().Find("Volume post");
  TintwrightPainter& painter = *block.Get<TintwrightPainter>();
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush.targetIsTex2D = true;
  painter.UpdateOrSetTexTarget(TexTarget::Texture2D);
  brush.Color = Color{1, 0, 1, 1};

  // The middle of the post's face toward the camera, at two thirds of the block's height.
  const Bounds shown = block.Get<MeshRenderer>()->GetBounds();
  const Bounds bounds = post.Get<MeshRenderer>()->GetBounds();
  const Vec3 face(bounds.center.x, shown.Min().y + shown.Size().y * 2 / 3, bounds.Min().z);
  const Vec2 aim(Camera::Main()->WorldToScreenPoint(face));
  // The post's colour there, with the block out of the way.
  const auto postColor = [&] {
    const Files::Path file = Files::PersistentFolder() / "shots/post.png";
    block.Get<MeshRenderer>()->SetEnabled(false);
    driver.Screenshot(file);
    block.Get<MeshRenderer>()->SetEnabled(true);
    const Texture2D shot(Bitmap::FromPng(Files::Read(file).value()));
    return shot.GetPixel(RoundToInt(aim.x), RoundToInt(aim.y));
  };
  const Color before = postColor();

  driver.DragAt(aim - Vec2(40, 0), aim + Vec2(40, 0));
  driver.Step(2);

  const Color after = postColor();
  EXPECT_GT(after.r - after.g, before.r - before.g + 0.2f)
      << "from #" << ToHexRgba(before) << " to #" << ToHexRgba(after);

  // On the GPU the volume lies in a painting buffer larger than its texture: the post still
  // shows the stroke.
  brush.targetIsTex2D = false;
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  driver.Step(2);
  const Color onGpu = postColor();
  EXPECT_GT(onGpu.r - onGpu.g, before.r - before.g + 0.2f) << "#" << ToHexRgba(onGpu);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The painter's texture chooser lists every texture by its name: the box's detail and overlay
// textures had none, and showed as bare numbers among the others.
TEST(PainterScene, EveryTextureOfAPaintedMaterialHasAName) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  for (TintwrightPainter* painter : Scene::Get().FindAll<TintwrightPainter>()) {
    for (const std::shared_ptr<Material>& material : painter->Materials()) {
      if (!material || !material->GetShader()) continue;
      for (const auto& property : material->GetShader()->Declaration().properties) {
        if (property.kind != PropertyKind::Texture || !material->Find(property.id)) continue;
        const std::shared_ptr<Texture> texture = material->GetTexture(property.id);
        if (!texture) continue;
        EXPECT_FALSE(texture->Name().empty()) << material->Name() << " " << property.id.Name();
      }
    }
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The scene list opens a scene anew by destroying what the old one shows. Each visit added its
// textures to the painter's texture chooser for good, with their pixel copies, and every other
// visit had no painter camera at all: the camera that went stopped the making of a new one.
TEST(PainterScene, AVisitLeavesNoRecordsOfTheVisitsBefore) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  const auto quad = [] { return Scene::Get().Find("Quad")->Get<TintwrightPainter>()->TexMeta(); };
  const std::weak_ptr<Texture> first = quad()->texture2D;
  std::size_t records = 0;
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    std::vector<SceneObject*> old;
    for (Transform* root : Scene::Get().Roots()) old.push_back(&root->GetObject());
    for (SceneObject* object : old) DestroyNow(*object);
    workshop::BuildPainterScene();
    driver.Step(3);
    ASSERT_NE(quad(), nullptr) << "the scene has a painter camera";
    const auto& listed = PainterCamera::Data()->imgMetas;
    EXPECT_EQ(std::ranges::count_if(listed,
                                    [](const std::shared_ptr<TextureMeta>& record) {
                                      return record && IsAlive(record->texture2D.get()) &&
                                             record->texture2D->Name() == "Quad";
                                    }),
              1);
    if (visit == 0) records = listed.size();
    EXPECT_EQ(listed.size(), records);
  }
  EXPECT_TRUE(first.expired()) << "the first visit's texture is freed";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST(PainterScene, TheMergedTerrainsLayersAreListedByNameAndRepeatAcrossIt) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  SceneObject& merged = *Scene::Get().Find("Merged terrain");
  TintwrightPainter& painter = *merged.Get<TintwrightPainter>();
  std::vector<std::string> names;
  for (const auto& property : painter.GetAllTextureNames()) names.push_back(property->Name());
  EXPECT_THAT(names, testing::IsSupersetOf({"0_bwTp_mergeSplat_Grass", "1_bwTp_mergeSplat_Dirt"}));
  // A clamped layer would show whole once in a corner and streak over the rest.
  for (const auto& layer : merged.Get<Terrain>()->GetTerrainData()->Layers())
    EXPECT_EQ(layer->DiffuseTexture()->Wrap(), WrapMode::Repeat) << layer->DiffuseTexture()->Name();
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST(PainterScene, PaintingTheTerrainsHeightRaisesTheGroundOnRelease) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  SceneObject& hills = *Scene::Get().Find("Terrain");
  TintwrightPainter& painter = *hills.Get<TintwrightPainter>();
  const TerrainData& data = *hills.Get<Terrain>()->GetTerrainData();
  const auto total = [&] {
    float sum = 0;
    for (int y = 0; y < data.HeightmapResolution(); ++y)
      for (int x = 0; x < data.HeightmapResolution(); ++x) sum += data.GetHeightSample(x, y);
    return sum;
  };

  // Choose the height map, make its texture and show it, as the inspector's buttons do.
  const auto& properties = painter.GetAllTextureNames();
  for (int i = 0; i < static_cast<int>(properties.size()); ++i)
    if (properties[i]->Name() == "_bwTp_mergeTerrainHeight") painter.SetSelectedTexture(i);
  ASSERT_TRUE(painter.IsTerrainHeightTexture());
  painter.CreateTerrainHeightTexture("Heights");
  painter.SetPreviewShader();
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush.Color = Color{1, 1, 1, 1};
  brush.MaskSet(ColorMask::A, true);

  const float before = total();
  const Vec2 middle = Vec2(
      Camera::Main()->WorldToScreenPoint(hills.GetTransform().Position() + data.Size() * 0.5f));
  driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
  driver.Step(2);
  EXPECT_GT(total(), before + 1) << "the stroke's heights reached the terrain";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The scene list asks before it closes a scene whose painting or mesh edits are not saved: they
// went with the scene's objects, and nothing said so. Saved, or with nothing done, it asks nothing.
TEST(PainterScene, TheSceneListAsksBeforeClosingUnsavedWork) {
  const auto stillThere = [] { return Scene::Get().Find("Quad") != nullptr; };
  const auto pickLabels = [](Driver& driver) {
    driver.Tap("Pick a scene");
    driver.Step(2);
    driver.Tap("labels");
    driver.Step(2);
  };
  const struct {
    const char* name;
    std::function<void(Driver&)> work;
  } cases[] = {
      {"painted",
       [](Driver& driver) {
         const Vec2 middle = OnScreen(*Scene::Get().Find("Quad"));
         driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
       }},
      {"mesh edited",
       [](Driver& driver) {
         TintwrightPainter& painter = *Scene::Get().Find("Editable Cube")->Get<TintwrightPainter>();
         painter.FocusOnThisObject();
         painter.meshEditing = true;
         MeshEditorManager::Inst().EditMesh(painter, true);
         driver.Step(1);
         MeshEditorManager::editedMesh->meshPoints.front()->localPos += Vec3(0.2f, 0, 0);
         MeshEditorManager::Inst().SetEditedMeshDirty();
         driver.Wait(0.5f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Driver driver({.size = {1280, 720}}, [] {
      workshop::BuildPainterScene();
      workshop::AddSceneList("painter");
    });
    driver.Step(2);
    c.work(driver);
    driver.Step(2);
    pickLabels(driver);
    ASSERT_TRUE(stillThere()) << "the scene closed without asking";
    ASSERT_TRUE(driver.Sees("Stay"));
    driver.Tap("Stay");
    driver.Step(2);
    EXPECT_TRUE(stillThere());
    EXPECT_FALSE(driver.Sees("Stay")) << "the list shows the scenes again";
    driver.Tap("labels");
    driver.Step(2);
    driver.Tap("Leave for labels");
    driver.Step(2);
    EXPECT_FALSE(stillThere()) << "the person chose to leave";
    // An editing still in progress let go of its object with it; the next painter camera's frame
    // step read the destroyed one.
    EXPECT_EQ(MeshEditorManager::Inst().Target(), nullptr);
    Scene::Get().Clear();
  }

  // Closing the window asks the same, in the list.
  {
    Driver driver({.size = {1280, 720}}, [] {
      workshop::BuildPainterScene();
      workshop::AddSceneList("painter");
    });
    driver.Step(2);
    const Vec2 middle = OnScreen(*Scene::Get().Find("Quad"));
    driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
    driver.Step(2);
    for (const char* answer : {"Stay", "Quit"}) {
      System::RequestClose();
      driver.Step(2);
      EXPECT_FALSE(System::QuitRequested()) << "the window closed without asking";
      driver.Tap(answer);
      driver.Step(2);
    }
    EXPECT_TRUE(System::QuitRequested()) << "the person chose to quit";
    Scene::Get().Clear();
  }

  // Nothing done, or the painting saved: the list opens the scene at once.
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "untouched");
    Driver driver({.size = {1280, 720}}, [] {
      workshop::BuildPainterScene();
      workshop::AddSceneList("painter");
    });
    driver.Step(2);
    if (save) {
      const Vec2 middle = OnScreen(*Scene::Get().Find("Quad"));
      driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
      driver.Step(2);
      TextureMeta& record = *Scene::Get().Find("Quad")->Get<TintwrightPainter>()->TexMeta();
      ASSERT_TRUE(record.unsavedChanges);
      ASSERT_NE(record.SaveInPlayer(), "Save Failed");
    }
    pickLabels(driver);
    EXPECT_FALSE(stillThere());
    Scene::Get().Clear();
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvaine
