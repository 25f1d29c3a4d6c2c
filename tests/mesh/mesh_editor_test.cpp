#include "mesh/editor/mesh_editor_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/window.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label_3d.h"
#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_tool_base.h"
#include "mesh/editor/tools/vertex_color_tool.h"
#include "mesh/editor/tools/vertex_position_tool.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"
#include "shader_properties/shader_property.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using namespace PainterMesh;

/// A painter camera with small buffers and a main camera looking along +z from (0, 0, -5).
class MeshEditor : public testing::Test {
 protected:
  void SetUp() override {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    auto& camera = SceneObject::Create("Main").Add<Camera>();
    camera.GetObject().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -5});
    ASSERT_NE(PainterCamera::Inst(), nullptr);
    PainterCamera::Inst()->SetMainCamera(&camera);
    ASSERT_NE(PainterCamera::Data(), nullptr);
  }

  void TearDown() override { Manager().StopEditingMesh(); }

  static MeshEditorManager& Manager() { return MeshEditorManager::Inst(); }

  TintwrightPainter& Cube(Vec3 at = Vec3(0)) {
    SceneObject& object = SceneObject::Create("Cube");
    object.GetTransform().SetPosition(at);
    object.Add<MeshFilter>(Mesh::Cube());
    object.Add<MeshRenderer>(Material::Create("Painter/Default"));
    auto& painter = object.Add<TintwrightPainter>();
    painter.InitIfNotInitialized();
    return painter;
  }

  /// A white texture of 16 by 16 on the painter's material, which the painter then records.
  static std::shared_ptr<Texture2D> GiveTexture(TintwrightPainter& painter) {
    auto texture = std::make_shared<Texture2D>(16, 16);
    texture->SetPixels(std::vector<Color>(16 * 16, Color::White()));
    texture->Apply();
    painter.Material()->SetMainTexture(texture);
    painter.OnChangedTexture_OnMaterial();
    return texture;
  }

  Window window{{.title = "Test", .size = {64, 64}}};
};

/// A fan of `count` triangles around a centre point, each with vertices of its own points.
std::shared_ptr<EditableMesh> Fan(int count, MeshPoint*& centre) {
  auto mesh = std::make_shared<EditableMesh>();
  centre = mesh->NewPoint(Vec3(0));
  Vertex* middle = Vertex::Make(centre);
  mesh->meshPoints.push_back(centre);
  std::vector<Vertex*> rim;
  for (int i = 0; i < count; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    MeshPoint* point = mesh->NewPoint(Vec3(std::cos(angle), std::sin(angle), 0));
    rim.push_back(Vertex::Make(point));
    mesh->meshPoints.push_back(point);
  }
  for (int i = 0; i < count; ++i) {
    const std::array<Vertex*, 3> corners{middle, rim[static_cast<std::size_t>(i)],
                                         rim[static_cast<std::size_t>((i + 1) % count)]};
    mesh->triangles.push_back(mesh->NewTriangle(corners));
  }
  return mesh;
}

TEST(MeshEditorPicking, TheNumberKeyNamesAVertexOfTheNearestPoint) {
  MeshEditorManager& manager = MeshEditorManager::Inst();
  auto mesh = std::make_shared<EditableMesh>();
  MeshEditorManager::editedMesh = mesh;
  MeshPoint* point = mesh->NewPoint(Vec3(0));
  Vertex* first = Vertex::Make(point);
  Vertex* second = Vertex::MakeCopy(first);
  ASSERT_EQ(point->vertices.size(), 2u);
  MeshPoint* bare = mesh->NewPoint(Vec3(1));

  const struct {
    int digit;  // -1: none held
    Vertex* selected;
    MeshPoint* nearest;
    Vertex* expected;
  } cases[] = {
      {-1, nullptr, point, first}, {-1, second, point, second},  {2, second, point, second},
      {3, nullptr, point, second}, {4, nullptr, point, nullptr}, {0, nullptr, point, nullptr},
      {1, second, point, first},   {-1, nullptr, bare, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "digit " << c.digit);
    manager.ReadNumberKey(c.digit);
    mesh->selectedUv = c.selected;
    EXPECT_EQ(manager.VertexToPoint(c.nearest), c.expected);
  }
  manager.ReadNumberKey(-1);
  MeshEditorManager::editedMesh.reset();
}

// A point whose two vertices each serve a triangle of their own: its neighbours are those of the
// vertex the pointer picks (the number keys choose it), not those of the other vertex.
TEST(MeshEditorPicking, ThePointedVertexsOwnTrianglesNameItsNeighbours) {
  MeshEditorManager& manager = MeshEditorManager::Inst();
  auto mesh = std::make_shared<EditableMesh>();
  MeshEditorManager::editedMesh = mesh;
  const auto point = [&](Vec3 at) {
    MeshPoint* made = mesh->NewPoint(at);
    mesh->meshPoints.push_back(made);
    return made;
  };
  MeshPoint* shared = point(Vec3(0));
  Vertex* first = Vertex::Make(shared);
  Vertex* second = Vertex::MakeCopy(first);
  MeshPoint* a = point({1, 0, 0});
  MeshPoint* b = point({0, 1, 0});
  MeshPoint* c = point({-1, 0, 0});
  MeshPoint* d = point({0, -1, 0});
  MeshPoint* alone = point({5, 5, 0});
  Vertex::Make(alone);
  const std::array<Vertex*, 3> one{first, Vertex::Make(a), Vertex::Make(b)};
  const std::array<Vertex*, 3> two{second, Vertex::Make(c), Vertex::Make(d)};
  mesh->triangles.push_back(mesh->NewTriangle(one));
  mesh->triangles.push_back(mesh->NewTriangle(two));

  const struct {
    Vertex* pointed;
    MeshPoint* point;
    bool neighbour;
  } cases[] = {
      {first, a, true},      {first, b, true},       {first, c, false},   {first, d, false},
      {first, shared, true}, {first, alone, false},  {second, a, false},  {second, c, true},
      {second, d, true},     {second, shared, true}, {nullptr, a, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pointed "
                 << (c.pointed == first    ? "first"
                     : c.pointed == second ? "second"
                                           : "none")
                 << ", point at " << c.point->localPos.x << "," << c.point->localPos.y);
    mesh->pointedUv = c.pointed;
    EXPECT_EQ(manager.SameTriangleAsPointed(c.point), c.neighbour);
  }
  MeshEditorManager::editedMesh.reset();
}

TEST(MeshEditorOperations, RoundUVsTiesToEven) {
  EXPECT_EQ(MeshEditorManager::RoundUVs(Vec2(0.25f, 0.75f), 2), Vec2(0, 1));
  EXPECT_EQ(MeshEditorManager::RoundUVs(Vec2(0.375f, 0.625f), 4), Vec2(0.5f, 0.5f));
}

TEST(MeshEditorOperations, DeleteVertexHealOnlyWhenThreeTrianglesMerge) {
  MeshEditorManager& manager = MeshEditorManager::Inst();
  for (const int count : {2, 4}) {
    SCOPED_TRACE(count);
    MeshPoint* centre = nullptr;
    MeshEditorManager::editedMesh = Fan(count, centre);
    EXPECT_FALSE(manager.DeleteVertexHeal(centre));
    EXPECT_EQ(MeshEditorManager::editedMesh->triangles.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(MeshEditorManager::editedMesh->meshPoints.size(),
              static_cast<std::size_t>(count + 1));
  }

  MeshPoint* centre = nullptr;
  MeshEditorManager::editedMesh = Fan(3, centre);
  EditableMesh& fan = *MeshEditorManager::editedMesh;
  EXPECT_TRUE(manager.DeleteVertexHeal(centre));
  ASSERT_EQ(fan.triangles.size(), 1u);
  EXPECT_FALSE(fan.triangles.front()->Includes(centre));
  EXPECT_EQ(fan.meshPoints.size(), 3u);

  // Three triangles of which the second adds no corner: nothing merges, so nothing is removed.
  auto stuck = std::make_shared<EditableMesh>();
  MeshPoint* p = stuck->NewPoint(Vec3(0));
  MeshPoint* a = stuck->NewPoint(Vec3(1, 0, 0));
  MeshPoint* b = stuck->NewPoint(Vec3(0, 1, 0));
  MeshPoint* c = stuck->NewPoint(Vec3(-1, 0, 0));
  for (MeshPoint* point : {p, a, b, c}) {
    Vertex::Make(point);
    stuck->meshPoints.push_back(point);
  }
  const auto v = [](MeshPoint* point) { return point->vertices.front(); };
  for (const std::array<Vertex*, 3> corners :
       {std::array{v(p), v(a), v(b)}, std::array{v(p), v(b), v(a)}, std::array{v(p), v(b), v(c)}}) {
    stuck->triangles.push_back(stuck->NewTriangle(corners));
  }
  MeshEditorManager::editedMesh = stuck;
  EXPECT_FALSE(manager.DeleteVertexHeal(p));
  EXPECT_EQ(stuck->triangles.size(), 3u);
  EXPECT_EQ(stuck->meshPoints.size(), 4u);
  EXPECT_TRUE(stuck->triangles.front()->Includes(p));
  MeshEditorManager::editedMesh.reset();
}

TEST(MeshEditorOperations, AutoCenterWithoutPointsStoresNoOffset) {
  MeshEditorManager& manager = MeshEditorManager::Inst();
  MeshEditorManager::editedMesh = std::make_shared<EditableMesh>();
  manager._offset = Vec3(1, 2, 3);
  manager.AutoCenter();
  EXPECT_EQ(manager._offset, Vec3(0));

  MeshPoint* centre = nullptr;
  MeshEditorManager::editedMesh = Fan(4, centre);
  for (MeshPoint* point : MeshEditorManager::editedMesh->meshPoints)
    point->localPos += Vec3(2, 0, 0);
  manager.AutoCenter();
  EXPECT_NEAR(manager._offset.x, -2, 1e-5f);
  // "Modify" twice leaves the points where they were, and the offset as it was.
  const Vec3 before = centre->localPos;
  const Vec3 offset = manager._offset;
  manager.ModifyCenter();
  EXPECT_NE(centre->localPos, before);
  manager.ModifyCenter();
  EXPECT_EQ(centre->localPos, before);
  EXPECT_EQ(manager._offset, offset);
  MeshEditorManager::editedMesh.reset();
}

TEST(MeshEditorCfg, OnlyTheNumberKeyFlagIsStored) {
  MeshEditorManager& manager = MeshEditorManager::Inst();
  manager._selectingUVbyNumber = false;
  EXPECT_EQ(manager.Encode().ToString(), "");
  manager._selectingUVbyNumber = true;
  const std::string text = manager.Encode().ToString();
  manager._selectingUVbyNumber = false;
  manager.Decode(std::string_view(text));
  EXPECT_TRUE(manager._selectingUVbyNumber);
  manager._selectingUVbyNumber = false;
}

TEST(MeshShaderModes, TheFirstModeIsSelectedWhenNoneIs) {
  MeshShaderMode::selected = nullptr;
  MeshShaderMode::ApplySelected();
  EXPECT_EQ(MeshShaderMode::selected, &MeshShaderMode::lit);
  const KeywordSet& keywords = Shader::GlobalKeywords();
  EXPECT_TRUE(keywords.Has("_bwTp_MESH_PREVIEW_LIT"));
  for (const char* off : {"_bwTp_MESH_PREVIEW_NORMAL", "_bwTp_MESH_PREVIEW_VERTCOLOR",
                          "_bwTp_MESH_PREVIEW_PROJECTION"}) {
    EXPECT_FALSE(keywords.Has(off)) << off;
  }
  MeshEditorManager::SetEditedUV(1);
  EXPECT_TRUE(keywords.Has("_bwTp_MESH_PREVIEW_UV2"));
  MeshEditorManager::SetEditedUV(0);
  EXPECT_FALSE(keywords.Has("_bwTp_MESH_PREVIEW_UV2"));
}

TEST_F(MeshEditor, ACopyIsEditedAndTheLastEditsReachTheMeshWhenEditingStops) {
  TintwrightPainter& painter = Cube();
  const std::shared_ptr<Mesh> original = painter.SharedMesh();
  const std::vector<Vec3> originalVertices = original->Vertices();

  Manager().EditMesh(painter, true);
  ASSERT_EQ(Manager().Target(), &painter);
  ASSERT_NE(painter.SharedMesh(), original);
  EXPECT_EQ(MeshEditorManager::UndoMoves.size(), 1u);

  // Moved within the rebuild delay, then editing stops at once.
  EditableMesh& edited = *MeshEditorManager::editedMesh;
  MeshPoint* corner = edited.meshPoints.front();
  const Vec3 moved = corner->localPos * 2.0f;
  corner->localPos = moved;
  edited.SetDirty(true);
  Manager()._delayUpdate = 1;
  Manager().StopEditingMesh();

  EXPECT_EQ(Manager().Target(), nullptr);
  EXPECT_EQ(original->Vertices(), originalVertices) << "the original mesh changed";
  const std::vector<Vec3>& built = painter.SharedMesh()->Vertices();
  EXPECT_NE(std::ranges::find(built, moved), built.end()) << "the last edit never reached the mesh";
  EXPECT_FALSE(painter.SavedEditableMesh().empty());

  // Editing again finds the same mesh.
  Manager().EditMesh(painter, false);
  bool found = false;
  for (const MeshPoint* point : MeshEditorManager::editedMesh->meshPoints)
    found |= point->localPos == moved;
  EXPECT_TRUE(found);
}

TEST_F(MeshEditor, ADraggedCornerMovesTheColliderAlsoWhenThePointsAreNumberedAnew) {
  TintwrightPainter& painter = Cube();
  Manager().EditMesh(painter, true);
  MeshCollider& collider = *painter.meshCollider.Get();
  // Rays from the camera over the cube's near face and past its edges, none along the face's
  // diagonals, where either of two triangles may take the hit.
  std::vector<Ray> rays;
  for (float x = -0.7f; x <= 0.7f; x += 0.1f) {
    for (float y = -0.67f; y <= 0.7f; y += 0.1f) rays.push_back({{0, 0, -5}, Vec3(x, y, 4.3f)});
  }
  for (const Ray& ray : rays) collider.Raycast(ray, 100);

  EditableMesh& edited = *MeshEditorManager::editedMesh;
  for (const float pull : {-1.0f, -0.8f}) {
    // Toward the camera, with the points in another order, as the proximity sort leaves them.
    for (MeshPoint* point : edited.meshPoints) {
      if (point->localPos == Vec3(0.5f, 0.5f, -0.5f) || point->localPos.z == -1.0f)
        point->localPos = Vec3(0.5f, 0.5f, pull);
    }
    std::ranges::reverse(edited.meshPoints);
    edited.dirtyPosition = true;
    Manager().RebuildStep();

    // A collider that has never seen the mesh before builds its tree afresh.
    SceneObject& fresh = SceneObject::Create("Fresh");
    fresh.GetTransform().SetPosition(painter.GetTransform().Position());
    MeshCollider& reference = fresh.Add<MeshCollider>(painter.SharedMesh()->Clone());
    for (const Ray& ray : rays) {
      const auto hit = collider.Raycast(ray, 100);
      const auto expected = reference.Raycast(ray, 100);
      ASSERT_EQ(hit.has_value(), expected.has_value())
          << pull << " " << ray.direction.x << " " << ray.direction.y;
      if (!hit) continue;
      EXPECT_EQ(hit->triangleIndex, expected->triangleIndex)
          << pull << " " << ray.direction.x << " " << ray.direction.y;
      EXPECT_NEAR(hit->distance, expected->distance, 1e-5f)
          << pull << " " << ray.direction.x << " " << ray.direction.y;
    }
    Destroy(fresh);
  }
}

// A confirmed "New Mesh" is the user's own choice of nothing: filter and collider share the one
// empty mesh, so a stroke hits nothing, and it is edited at once (its first build has no data).
TEST_F(MeshEditor, NewMeshGivesFilterAndColliderOneEmptyMeshToEdit) {
  TintwrightPainter& painter = Cube();
  const std::shared_ptr<Mesh> original = painter.SharedMesh();
  TintwrightPainter::SetIsCurrentTool(true);
  test::InspectorDriver ui(painter);
  ui.Click("Edit Mesh");
  ui.Click("New Mesh");
  ASSERT_TRUE(ui.Shows("YES")) << ui.Text();
  EXPECT_EQ(painter.SharedMesh(), original) << "replaced before the confirmation";
  ui.Click("YES");

  const std::shared_ptr<Mesh> made = painter.SharedMesh();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, original);
  EXPECT_EQ(made->VertexCount(), 0);
  EXPECT_EQ(painter.GetObject().Get<MeshCollider>()->SharedMesh(), made);
  EXPECT_EQ(Manager().Target(), &painter);
  EXPECT_FALSE(ui.Mentions("Mesh collider mesh is different")) << ui.Text();
  EXPECT_EQ(test::TakeErrors(), std::vector<std::string>{"Got no data for mesh regeneration. "});
}

TEST_F(MeshEditor, UndoKeepsTheTenNewestSnapshotsAndRedoComesBack) {
  TintwrightPainter& painter = Cube();
  PainterCamera::Data()->saveMeshUndos = true;
  Manager().EditMesh(painter, true);
  for (int i = 0; i < 12; ++i) {
    MeshEditorManager::editedMesh->meshPoints.front()->localPos.x += 1;
    MeshEditorManager::editedMesh->SetDirty(true);
    Manager().RebuildStep();
  }
  ASSERT_EQ(MeshEditorManager::UndoMoves.size(), MeshEditorManager::MaxUndoMoves);
  const std::string newest = MeshEditorManager::UndoMoves.back().mesh;
  const std::string before =
      MeshEditorManager::UndoMoves[MeshEditorManager::UndoMoves.size() - 2].mesh;

  EXPECT_TRUE(Manager().Undo());
  EXPECT_EQ(MeshEditorManager::editedMesh->Encode().ToString(), before);
  EXPECT_EQ(MeshEditorManager::RedoMoves.size(), 1u);
  EXPECT_TRUE(Manager().Redo());
  EXPECT_EQ(MeshEditorManager::editedMesh->Encode().ToString(), newest);
  EXPECT_EQ(MeshEditorManager::UndoMoves.size(), MeshEditorManager::MaxUndoMoves);
  EXPECT_TRUE(MeshEditorManager::RedoMoves.empty());

  // Without snapshots a rebuild still ends the redo history.
  PainterCamera::Data()->saveMeshUndos = false;
  Manager().Undo();
  MeshEditorManager::editedMesh->SetDirty(true);
  Manager().RebuildStep();
  EXPECT_TRUE(MeshEditorManager::RedoMoves.empty());
  EXPECT_EQ(MeshEditorManager::UndoMoves.size(), MeshEditorManager::MaxUndoMoves - 1);
}

// The snapshots hold no blend-shape names or weights: an undo or a redo that took the decoded
// mesh as it stands built the engine mesh without its shapes.
TEST_F(MeshEditor, UndoAndRedoKeepTheBlendShapes) {
  TintwrightPainter& painter = Cube();
  const std::shared_ptr<Mesh> engine = painter.SharedMesh();
  engine->AddBlendShapeFrame("swell", 100, engine->Vertices());
  PainterCamera::Data()->saveMeshUndos = true;
  Manager().EditMesh(painter, true);
  ASSERT_EQ(painter.SharedMesh()->BlendShapeCount(), 1);
  MeshEditorManager::editedMesh->meshPoints.front()->localPos.x += 1;
  MeshEditorManager::editedMesh->SetDirty(true);
  Manager().RebuildStep();

  for (const bool undo : {true, false}) {
    const char* step = undo ? "undo" : "redo";
    ASSERT_TRUE(undo ? Manager().Undo() : Manager().Redo()) << step;
    const std::shared_ptr<Mesh> built = painter.SharedMesh();
    ASSERT_EQ(built->BlendShapeCount(), 1) << step;
    EXPECT_EQ(built->GetBlendShapeName(0), "swell") << step;
    ASSERT_EQ(built->BlendShapes()[0].frames.size(), 1u) << step;
    EXPECT_EQ(built->BlendShapes()[0].frames[0].weight, 100) << step;
  }
  PainterCamera::Data()->saveMeshUndos = false;
}

// An edit made within the rebuild delay has no snapshot yet: an undo then stepped back past it
// to the state before the last rebuild, and a redo brought back that rebuild, never the edit.
TEST_F(MeshEditor, AnEditStillWaitingForItsRebuildComesBackWithRedo) {
  TintwrightPainter& painter = Cube();
  PainterCamera::Data()->saveMeshUndos = true;
  Manager().EditMesh(painter, true);
  const auto firstX = [] { return MeshEditorManager::editedMesh->meshPoints.front()->localPos.x; };
  const auto moveFirstPoint = [] {
    MeshEditorManager::editedMesh->meshPoints.front()->localPos.x += 1;
    MeshEditorManager::editedMesh->SetDirty(true);
  };
  const float start = firstX();
  moveFirstPoint();
  Manager().RebuildStep();
  moveFirstPoint();

  ASSERT_TRUE(Manager().Undo());
  EXPECT_EQ(firstX(), start + 1) << "the undo went past the last rebuild";
  ASSERT_TRUE(Manager().Redo());
  EXPECT_EQ(firstX(), start + 2) << "the edit waiting for its rebuild is lost";
  EXPECT_FALSE(MeshEditorManager::editedMesh->Dirty());

  // One waiting at a redo ends the redo history and stays.
  ASSERT_TRUE(Manager().Undo());
  moveFirstPoint();
  moveFirstPoint();
  EXPECT_FALSE(Manager().Redo());
  EXPECT_EQ(firstX(), start + 3);
  EXPECT_TRUE(MeshEditorManager::RedoMoves.empty());
  PainterCamera::Data()->saveMeshUndos = false;
}

TEST_F(MeshEditor, GridAndNewPointsConvertBetweenTargetAndWorldSpace) {
  TintwrightPainter& painter = Cube(Vec3(3, 2, 1));
  Transform& transform = painter.GetTransform();
  transform.SetRotation(FromEuler(Vec3(0, 0, 90)));
  transform.SetLocalScale(Vec3(2));
  Manager().EditMesh(painter, true);
  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  grid->gSide = Gridside::xz;
  GridNavigator::onGridPos = Vec3(0, 0.5f, 0);

  MeshPoint* point = MeshEditorManager::editedMesh->meshPoints.front();
  const Vec3 world = point->WorldPos();
  Manager().MoveVertexToGrid(point);
  const Vec3 after = point->WorldPos();
  EXPECT_NEAR(after.y, 0.5f, 1e-4f) << "not on the grid's plane";
  EXPECT_NEAR(after.x, world.x, 1e-4f);
  EXPECT_NEAR(after.z, world.z, 1e-4f);

  MeshPoint* made = Manager().CreatePointAndFocus(Vec3(0.25f, 0, 0));
  EXPECT_EQ(made->localPos, Vec3(0.25f, 0, 0));
  const Vec3 expected = transform.TransformPoint(Vec3(0.25f, 0, 0));
  EXPECT_NEAR(glm::length(GridNavigator::collisionPos - expected), 0, 1e-4f);
  EXPECT_NEAR(glm::length(Manager().collisionPosLocal - Vec3(0.25f, 0, 0)), 0, 1e-4f);
}

TEST_F(MeshEditor, MarkersStayWithinTheirArray) {
  TintwrightPainter& painter = Cube();
  Manager().EditMesh(painter, true);
  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->vertices.size(), 8u);
  // The count raised after the markers were made: placing and hiding use only those there are.
  Manager().verticesShowMax = 20;
  Manager().SortAndUpdate();
  grid->DeactivateVertices();
  EXPECT_EQ(test::TakeErrors(), std::vector<std::string>{"Got Null in vertices"});
  Manager().verticesShowMax = 8;
  for (const MarkerWithText& marker : grid->vertices) EXPECT_FALSE(marker.go->IsActiveSelf());
}

TEST_F(MeshEditor, MarkersWidenForTheNewTriangleAndLightUpThePointedPointsNeighbours) {
  TintwrightPainter& painter = Cube();
  Manager().EditMesh(painter, true);
  PainterCamera::Data()->meshTool = 0;
  // Two separate triangles in front of the cube, seen by the camera at (0, 0, -5).
  auto mesh = std::make_shared<EditableMesh>();
  std::array<std::array<Vertex*, 3>, 2> corners{};
  for (int t = 0; t < 2; ++t) {
    const float x = t == 0 ? -1.5f : 1.5f;
    const Vec3 at[] = {{x - 0.5f, 0, -1}, {x + 0.5f, 0, -1}, {x, 1, -1}};
    for (int i = 0; i < 3; ++i) {
      MeshPoint* point = mesh->NewPoint(at[i]);
      mesh->meshPoints.push_back(point);
      corners[t][i] = Vertex::Make(point);
    }
    mesh->triangles.push_back(mesh->NewTriangle(corners[t]));
  }
  MeshEditorManager::editedMesh = mesh;
  mesh->pointedUv = corners[0][0];
  mesh->AddToTrisSet(corners[1][1]);
  Manager().SortAndUpdate();

  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  int shown = 0;
  const auto find = [&](const MeshPoint* point) -> const MarkerWithText* {
    for (const MarkerWithText* marker : {&grid->pointedVertex, &grid->selectedVertex}) {
      if (marker->go && marker->go->IsActiveSelf() &&
          glm::length(marker->go->GetTransform().Position() - point->WorldPos()) < 1e-4f)
        return marker;
    }
    for (const MarkerWithText& marker : grid->vertices) {
      if (marker.go->IsActiveSelf() &&
          glm::length(marker.go->GetTransform().Position() - point->WorldPos()) < 1e-4f)
        return &marker;
    }
    return nullptr;
  };
  for (int t = 0; t < 2; ++t) {
    for (int i = 0; i < 3; ++i) {
      const MarkerWithText* marker = find(corners[t][i]->meshPoint);
      ASSERT_NE(marker, nullptr) << "triangle " << t << " corner " << i;
      ASSERT_NE(marker->textm.Get(), nullptr);
      ++shown;
      EXPECT_EQ(marker->textm->color, t == 0 ? Color::White() : Color::Grey())
          << "triangle " << t << " corner " << i;
      const Vec3 scale = marker->go->GetTransform().LocalScale();
      const float widening = t == 1 && i == 1 ? 1.5f : 1.0f;
      EXPECT_NEAR(scale.x, scale.y * widening, 1e-5f) << "triangle " << t << " corner " << i;
    }
  }
  EXPECT_EQ(shown, 6);
}

// The position tool in whole frames: quick clicks on three points make a triangle of them; a
// longer press on one drags it over the grid, and the release rebuilds the engine mesh.
TEST_F(MeshEditor, PositionToolClicksMakeATriangleAndADragMovesThePoint) {
  TintwrightPainter& painter = Cube();
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const int before = cfg.meshTool;
  cfg.meshTool = 0;
  cfg.snapToGrid = false;
  painter.meshEditing = true;
  Manager().EditMesh(painter, true);
  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  grid->gSide = Gridside::xy;
  // Three loose points in front of the cube, seen by the camera at (0, 0, -5).
  auto mesh = std::make_shared<EditableMesh>();
  const Vec3 at[] = {{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}};
  std::vector<MeshPoint*> points;
  for (const Vec3& position : at) {
    points.push_back(mesh->NewPoint(position));
    Vertex::Make(points.back());
    mesh->meshPoints.push_back(points.back());
  }
  MeshEditorManager::editedMesh = mesh;
  Time::SetReal(100);
  const auto aim = [](Vec3 world) {
    Input::PostPointer(Vec2(Camera::Main()->WorldToScreenPoint(world)));
    test::StepFrames(2);  // the first places the markers under the pointer
  };
  const auto button = [](bool down, float seconds = 1.0f / 60) {
    Input::PostButton(MouseButton::Left, down);
    test::StepFrames(1, seconds);
  };

  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "point " << i);
    aim(at[i]);
    ASSERT_EQ(mesh->PointedVertex(), points[i]);
    button(true, 0.05f);
    button(false);
    EXPECT_EQ(points[i]->localPos, at[i]) << "a click moved the point";
  }
  ASSERT_EQ(mesh->triangles.size(), 1u) << "three clicked points make no triangle";
  EXPECT_EQ(mesh->triVertices, 0);

  const Vec3 to{0.3f, 1.2f, -1};
  aim(at[2]);
  button(true);
  ASSERT_TRUE(Manager().Dragging());
  test::StepFrames(1, 0.3f);  // the click window closes
  Input::PostPointer(Vec2(Camera::Main()->WorldToScreenPoint(to)));
  test::StepFrames(3);
  EXPECT_NEAR(glm::length(points[2]->localPos - to), 0, 1e-3f);
  button(false);
  EXPECT_FALSE(Manager().Dragging());
  EXPECT_EQ(mesh->triVertices, 0) << "a drag collects nothing";
  test::StepFrames(1, 0.3f);
  EXPECT_FALSE(mesh->Dirty());
  const std::vector<Vec3>& built = painter.SharedMesh()->Vertices();
  EXPECT_NE(std::ranges::find_if(built, [&](Vec3 v) { return glm::length(v - to) < 1e-3f; }),
            built.end())
      << "the release did not rebuild the dragged point";
  cfg.meshTool = before;
}

// Quick clicks with insert mode on put one point where the pointer hits a face, or on the edge next
// to it; with it off the same clicks add nothing, and so does a longer press, which drags instead.
TEST_F(MeshEditor, PositionToolInsertsIntoFacesAndEdgesOnQuickClicks) {
  TintwrightPainter& painter = Cube();
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const int tool = cfg.meshTool;
  const bool unique = cfg.newVerticesUnique;
  cfg.meshTool = 0;
  cfg.newVerticesUnique = false;
  painter.meshEditing = true;
  Manager().EditMesh(painter, true);
  auto& position = static_cast<VertexPositionTool&>(*Manager().MeshTool());
  EditableMesh& mesh = *MeshEditorManager::editedMesh;
  const Triangle* front = nullptr;  // on the face towards the camera at (0, 0, -5)
  for (const Triangle* triangle : mesh.triangles) {
    if (std::all_of(triangle->vertexes.begin(), triangle->vertexes.end(),
                    [](const Vertex* v) { return v->meshPoint->localPos.z < -0.49f; }))
      front = triangle;
  }
  ASSERT_NE(front, nullptr);
  const auto at = [&](int corner) { return front->vertexes[corner]->meshPoint->localPos; };
  struct Click {
    Vec3 aim, lands;
    float within;
  };
  const Vec3 centre = (at(0) + at(1) + at(2)) / 3.0f, middle = (at(0) + at(1)) / 2.0f;
  const Click clicks[] = {{centre, centre, 2e-3f}, {glm::mix(middle, at(2), 0.03f), middle, 0.02f}};
  Time::SetReal(100);
  const auto aim = [](Vec3 world) {
    Input::PostPointer(Vec2(Camera::Main()->WorldToScreenPoint(world)));
    test::StepFrames(2);
  };
  const auto press = [](float seconds) {
    Input::PostButton(MouseButton::Left, true);
    test::StepFrames(1);
    test::StepFrames(1, seconds);  // held
    Input::PostButton(MouseButton::Left, false);
    test::StepFrames(1);
  };
  const auto pointsAt = [&](Vec3 local, float within) {
    return std::ranges::count_if(mesh.meshPoints, [&](const MeshPoint* point) {
      return glm::length(point->localPos - local) < within;
    });
  };

  for (const bool insert : {false, true}) {
    position._addToTrianglesAndLines = insert;
    for (const Click& click : clicks) {
      SCOPED_TRACE(testing::Message() << (insert ? "inserting" : "not inserting") << " at "
                                      << click.aim.x << ", " << click.aim.y);
      const std::size_t points = mesh.meshPoints.size();
      aim(click.aim);
      press(0.5f);
      EXPECT_EQ(mesh.meshPoints.size(), points) << "a longer press inserted";
      press(0.05f);
      EXPECT_EQ(mesh.meshPoints.size(), points + (insert ? 1 : 0));
      EXPECT_EQ(pointsAt(click.lands, click.within), insert ? 1 : 0);
    }
  }
  position._addToTrianglesAndLines = false;
  cfg.meshTool = tool;
  cfg.newVerticesUnique = unique;
  painter.meshEditing = false;
}

// A point behind another object of the scene shows no marker, unless that object is one of the
// editor's own (a marker or a tool's component).
TEST_F(MeshEditor, MarkersHideBehindSceneObjectsButNotBehindTheEditorsOwn) {
  TintwrightPainter& painter = Cube();
  Manager().EditMesh(painter, true);
  PainterCamera::Data()->meshTool = 0;
  // Two points in front of the cube, the camera at (0, 0, -5) looking along +z.
  auto mesh = std::make_shared<EditableMesh>();
  std::array<MeshPoint*, 2> points{};
  for (int i = 0; i < 2; ++i) {
    points[i] = mesh->NewPoint(Vec3(i == 0 ? -1.5f : 1.5f, 0, -1));
    Vertex::Make(points[i]);
    mesh->meshPoints.push_back(points[i]);
  }
  MeshEditorManager::editedMesh = mesh;
  // A wall between the camera and the left point only.
  SceneObject& wall = SceneObject::Create("Wall");
  wall.GetTransform().SetPosition({-0.75f, 0, -3});
  wall.Add<MeshCollider>(Mesh::Cube());

  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  const auto shown = [&](const MeshPoint* point) {
    for (const MarkerWithText* marker : {&grid->pointedVertex, &grid->selectedVertex}) {
      if (marker->go && marker->go->IsActiveSelf() &&
          glm::length(marker->go->GetTransform().Position() - point->WorldPos()) < 1e-4f)
        return true;
    }
    return std::ranges::any_of(grid->vertices, [&](const MarkerWithText& marker) {
      return marker.go->IsActiveSelf() &&
             glm::length(marker.go->GetTransform().Position() - point->WorldPos()) < 1e-4f;
    });
  };
  for (const std::string tag : {"Untagged", "VertexEd", "toolComponent"}) {
    SCOPED_TRACE(tag);
    wall.SetTag(tag);
    Manager().SortAndUpdate();
    EXPECT_EQ(shown(points[0]), tag != "Untagged");
    EXPECT_TRUE(shown(points[1]));
  }
  DestroyNow(wall);
}

// Inside a triangle of the cube's face the pointer points at the triangle, and only close to an
// edge at the edge: the band around an edge grew with its length and the view's distance until it
// covered whole faces, so a click meant for a triangle split one of its edges.
TEST_F(MeshEditor, AnEdgeIsPointedOnlyCloseToIt) {
  TintwrightPainter& painter = Cube();
  Manager().EditMesh(painter, true);
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const int before = cfg.meshTool;
  cfg.meshTool = 2;  // the colour tool, which picks edges and triangles alike
  ASSERT_TRUE(Manager().MeshTool()->ShowLines() && Manager().MeshTool()->ShowTriangles());
  EditableMesh& mesh = *MeshEditorManager::editedMesh;
  Triangle* front = nullptr;  // on the face towards the camera
  for (Triangle* triangle : mesh.triangles) {
    if (std::all_of(triangle->vertexes.begin(), triangle->vertexes.end(),
                    [](const Vertex* v) { return v->meshPoint->localPos.z < -0.49f; }))
      front = triangle;
  }
  ASSERT_NE(front, nullptr);
  const auto at = [&](int corner) { return front->vertexes[corner]->meshPoint->localPos; };
  const auto point = [&](Vec3 local) {
    Input::PostPointer(Vec2(Camera::Main()->WorldToScreenPoint(local)));
    test::StepFrames(1);
  };

  point((at(0) + at(1) + at(2)) / 3.0f);
  EXPECT_EQ(mesh.pointedTriangle, front);
  EXPECT_FALSE(mesh.pointedLine) << "the middle of a triangle is on no edge";

  for (int corner = 0; corner < 3; ++corner) {
    SCOPED_TRACE(testing::Message() << "the edge from corner " << corner);
    const int next = (corner + 1) % 3, other = (corner + 2) % 3;
    point(glm::mix((at(corner) + at(next)) / 2.0f, at(other), 0.03f));
    ASSERT_TRUE(mesh.pointedLine);
    EXPECT_TRUE(mesh.pointedLine->Includes(front->vertexes[corner]->meshPoint) &&
                mesh.pointedLine->Includes(front->vertexes[next]->meshPoint));
  }
  cfg.meshTool = before;
}

// Keys typed into a text field of the inspector are the field's: an X in a profile's name laid the
// grid flat, and a Backspace there took away the triangle under the pointer.
TEST_F(MeshEditor, KeysTypedIntoAFieldReachNeitherTheGridNorTheTools) {
  TintwrightPainter& painter = Cube();
  Manager().EditMesh(painter, true);
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const int before = cfg.meshTool;
  cfg.meshTool = 0;
  auto& tool = static_cast<VertexPositionTool&>(*Manager().MeshTool());
  tool._detectionMode = MeshToolBase::DetectionMode::Triangles;
  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  grid->gSide = Gridside::xy;
  EditableMesh& mesh = *MeshEditorManager::editedMesh;
  const size_t triangles = mesh.triangles.size();
  Input::PostPointer(Vec2(Camera::Main()->WorldToScreenPoint({0.1f, -0.2f, -0.5f})));
  test::StepFrames(1);
  ASSERT_NE(mesh.pointedTriangle, nullptr);

  const auto press = [](Key key) {
    Input::PostKey(key, true);
    test::StepFrames(1);
    Input::PostKey(key, false);
    test::StepFrames(1);
  };
  for (const bool typing : {true, false}) {
    SCOPED_TRACE(typing ? "typing" : "not typing");
    Input::SetKeyboardCapturedByGui(typing);
    press(Key::X);
    press(Key::Backspace);
    EXPECT_EQ(grid->gSide, typing ? Gridside::xy : Gridside::xz);
    EXPECT_EQ(mesh.triangles.size(), typing ? triangles : triangles - 1);
  }
  tool._detectionMode = MeshToolBase::DetectionMode::Points;
  cfg.meshTool = before;
}

// Merging the submeshes leaves one material, and with it the section that merged them goes: it
// stayed open unseen and hid "Save Undo", "Center" and "Combining meshes" with no way back.
TEST_F(MeshEditor, MergingTheSubmeshesLeavesTheOtherMeshOptionsInView) {
  TintwrightPainter& painter = Cube();
  painter.SetMaterials({painter.Material(), Material::Create("Painter/Default")});
  Manager().EditMesh(painter, true);
  TintwrightPainter::_inspectedMeshEditorItems = -1;
  test::InspectorDriver ui([] { return Manager().MeshOptionsInspect(); });
  ASSERT_TRUE(ui.Click("Mesh "));
  ASSERT_TRUE(ui.Click("Combining Sub Meshes"));
  ASSERT_TRUE(ui.Click("Merge All Submeshes"));
  EXPECT_EQ(painter.Materials().size(), 1u);
  ui.Draw();
  for (const char* shown : {"Save Undo", "Center", "Combining meshes"})
    EXPECT_TRUE(ui.Shows(shown)) << shown << ": " << ui.Text();
  TintwrightPainter::_inspectedMeshEditorItems = -1;
}

// While the mesh preview shows, the material's texture is out of sight but still there: the
// inspector said there was none and offered to create one in its place, which replaced it.
TEST_F(MeshEditor, TheMeshPreviewOffersNoTextureInPlaceOfTheOneItHides) {
  TintwrightPainter& painter = Cube();
  const std::shared_ptr<Texture2D> texture = GiveTexture(painter);
  PainterDataAndConfig::toolEnabled = true;
  painter.meshEditing = true;
  Manager().EditMesh(painter, true);
  painter.SetPreviewShader();
  ASSERT_FALSE(painter.NotUsingPreview());
  TintwrightPainter::selectedInTintwright = &painter;
  TintwrightPainter::inspected = &painter;
  test::InspectorDriver ui(painter);
  ui.Draw();
  EXPECT_FALSE(ui.Mentions("No texture")) << ui.Text();
  EXPECT_FALSE(ui.Shows(icon::NewTexture)) << ui.Text();
  painter.SetOriginalShaderOnThis();
  EXPECT_EQ(painter.Material()->MainTexture(), texture);
  painter.meshEditing = false;
  TintwrightPainter::selectedInTintwright = nullptr;
  TintwrightPainter::inspected = nullptr;
}

TEST_F(MeshEditor, MergingSkipsMembersThatAreGoneAndSharesMaterials) {
  TintwrightPainter& target = Cube();
  TintwrightPainter& member = Cube(Vec3(3, 0, 0));
  TintwrightPainter& gone = Cube(Vec3(-3, 0, 0));
  member.SetMaterials(target.Materials());
  Manager().EditMesh(target, true);
  const std::size_t trianglesBefore = MeshEditorManager::editedMesh->triangles.size();
  MeshEditorManager::SelectedForMergePainters = {Ref<TintwrightPainter>(&target),
                                                 Ref<TintwrightPainter>(&member),
                                                 Ref<TintwrightPainter>(&gone)};
  DestroyNow(gone.GetObject());
  Manager().MergeSelected();

  EXPECT_TRUE(MeshEditorManager::SelectedForMergePainters.empty());
  EXPECT_EQ(MeshEditorManager::editedMesh->triangles.size(), 2 * trianglesBefore);
  EXPECT_EQ(target.Materials().size(), 1u);
  EXPECT_EQ(MeshEditorManager::editedMesh->subMeshCount, 1);
  for (const Triangle* triangle : MeshEditorManager::editedMesh->triangles)
    EXPECT_EQ(triangle->subMeshIndex, 0);
  EXPECT_FALSE(member.GetObject().IsActiveSelf());
}

// A merge hides its members, their meshes now the target's: an undo brought back the target's old
// mesh and left them hidden, so their meshes were nowhere to be seen and could not be had back.
TEST_F(MeshEditor, UndoingAMergeShowsItsMembersAgainAndRedoingItHidesThem) {
  TintwrightPainter& target = Cube();
  TintwrightPainter& member = Cube(Vec3(3, 0, 0));
  TintwrightPainter& destroyed = Cube(Vec3(-3, 0, 0));
  PainterCamera::Data()->saveMeshUndos = true;
  Manager().EditMesh(target, true);
  const std::string before = MeshEditorManager::editedMesh->Encode().ToString();
  const std::size_t trianglesBefore = MeshEditorManager::editedMesh->triangles.size();
  MeshEditorManager::SelectedForMergePainters = {Ref<TintwrightPainter>(&target),
                                                 Ref<TintwrightPainter>(&member),
                                                 Ref<TintwrightPainter>(&destroyed)};
  Manager().MergeSelected();
  const std::string merged = MeshEditorManager::editedMesh->Encode().ToString();
  ASSERT_EQ(MeshEditorManager::editedMesh->triangles.size(), 3 * trianglesBefore);
  ASSERT_FALSE(member.GetObject().IsActiveSelf());
  DestroyNow(destroyed.GetObject());

  // Undone at once, while the merge still waits for its rebuild, and again after a redo.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Manager().Undo()) << round;
    EXPECT_EQ(MeshEditorManager::editedMesh->Encode().ToString(), before) << round;
    EXPECT_TRUE(member.GetObject().IsActiveSelf()) << round;
    ASSERT_TRUE(Manager().Redo()) << round;
    EXPECT_EQ(MeshEditorManager::editedMesh->Encode().ToString(), merged) << round;
    EXPECT_FALSE(member.GetObject().IsActiveSelf()) << round;
  }

  // A member hidden by a merge that made no snapshot of its own comes back all the same when an
  // undo steps back past it.
  Manager().Undo();
  PainterCamera::Data()->saveMeshUndos = false;
  MeshEditorManager::SelectedForMergePainters = {Ref<TintwrightPainter>(&target),
                                                 Ref<TintwrightPainter>(&member)};
  Manager().MergeSelected();
  Manager().RebuildStep();
  PainterCamera::Data()->saveMeshUndos = true;
  MeshEditorManager::editedMesh->meshPoints.front()->localPos.x += 1;
  MeshEditorManager::editedMesh->SetDirty(true);
  ASSERT_TRUE(Manager().Undo());
  EXPECT_EQ(MeshEditorManager::editedMesh->Encode().ToString(), before);
  EXPECT_TRUE(member.GetObject().IsActiveSelf());
  PainterCamera::Data()->saveMeshUndos = false;
}

// The distribution's toggle stands for the row while that is 0 or 1: switching it on sizes the
// grid by the group, and switching it off turns the row to 0 (it kept a row of 1, shown on).
TEST_F(MeshEditor, TheUv2DistributionToggleSwitchesTheRowBothWays) {
  TintwrightPainter& target = Cube();
  std::vector<Ref<TintwrightPainter>> group;
  for (int i = 0; i < 9; ++i)
    group.emplace_back(&Cube(Vec3(3.0f * static_cast<float>(i + 1), 0, 0)));
  Manager().EditMesh(target, true);
  TintwrightPainter::_inspectedMeshEditorItems = 2;
  Manager()._inspectedMeshItems = 3;
  test::InspectorDriver ui([] { return Manager().MeshOptionsInspect(); });
  const struct { int row, expected; } cases[] = {{0, 3}, {1, 0}};
  for (const auto& c : cases) {
    MeshEditorManager::SelectedForMergePainters = group;
    MeshEditorManager::editedMesh->uv2DistributeRow = c.row;
    ASSERT_TRUE(ui.Click("Enable EV2 Distribution")) << ui.Text();
    EXPECT_EQ(MeshEditorManager::editedMesh->uv2DistributeRow, c.expected) << "from " << c.row;
  }
  MeshEditorManager::SelectedForMergePainters.clear();
  TintwrightPainter::_inspectedMeshEditorItems = -1;
  Manager()._inspectedMeshItems = -1;
}

TEST_F(MeshEditor, MergingSubmeshesTurnsTheChosenMaterialsColourIntoVertexColour) {
  TintwrightPainter& painter = Cube();
  const std::shared_ptr<Material> red = Material::Create("Painter/Default");
  const std::shared_ptr<Material> blue = Material::Create("Painter/Default");
  ShaderProperty::ColorFloat4Value colour("_Color");
  colour.SetOn(red, Color(1, 0, 0, 1));
  colour.SetOn(blue, Color(0, 0, 1, 1));
  TextureEditorExtensionFunctions::GetMaterialPainterMeta(red)->colorToVertexColorOnMerge = true;
  painter.SetMaterials({blue, red});
  Manager().EditMesh(painter, true);
  // Two triangles of points of their own, in submeshes 0 and 1.
  auto separate = std::make_shared<EditableMesh>();
  for (int t = 0; t < 2; ++t) {
    std::array<Vertex*, 3> corners{};
    for (int c = 0; c < 3; ++c) {
      MeshPoint* point = separate->NewPoint(Vec3(static_cast<float>(t), static_cast<float>(c), 0));
      separate->meshPoints.push_back(point);
      corners[static_cast<std::size_t>(c)] = Vertex::Make(point);
    }
    separate->triangles.push_back(separate->NewTriangle(corners));
    separate->triangles.back()->subMeshIndex = t;
  }
  separate->subMeshCount = 2;
  MeshEditorManager::editedMesh = separate;
  EditableMesh& mesh = *separate;
  PainterCamera::Data()->saveMeshUndos = true;
  separate->SetDirty(true);
  Manager().RebuildStep();

  Manager().MergeSubMeshes();
  ASSERT_EQ(painter.Materials().size(), 1u);
  EXPECT_EQ(painter.Materials()[0], blue);
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    EXPECT_EQ(mesh.triangles[i]->subMeshIndex, 0);
    const Color expected = i % 2 ? Color(1, 0, 0, 1) : Color::White();
    for (const Vertex* corner : mesh.triangles[i]->vertexes)
      EXPECT_EQ(corner->color, expected) << i;
  }
  EXPECT_TRUE(mesh.Dirty());

  // The undo brings the second submesh back on its own material, or it is not drawn; the redo
  // merges again.
  ASSERT_TRUE(Manager().Undo());
  EXPECT_EQ(MeshEditorManager::editedMesh->triangles.at(1)->subMeshIndex, 1);
  EXPECT_EQ(painter.Materials(), (std::vector<std::shared_ptr<Material>>{blue, red}));
  ASSERT_TRUE(Manager().Redo());
  EXPECT_EQ(MeshEditorManager::editedMesh->triangles.at(1)->subMeshIndex, 0);
  EXPECT_EQ(painter.Materials(), std::vector<std::shared_ptr<Material>>{blue});
  PainterCamera::Data()->saveMeshUndos = false;
}

TEST_F(MeshEditor, ScrollingUpOnTheFlatGridTurnsItUpright) {
  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  grid->gSide = Gridside::xz;
  grid->ScrollsProcess(-1);
  EXPECT_EQ(grid->gSide, Gridside::xz);
  grid->ScrollsProcess(1);
  EXPECT_NE(grid->gSide, Gridside::xz);
  const Gridside upright = grid->gSide;
  grid->ScrollsProcess(1);
  EXPECT_NE(grid->gSide, upright);
  EXPECT_NE(grid->gSide, Gridside::xz);
  grid->ScrollsProcess(-1);
  EXPECT_EQ(grid->gSide, Gridside::xz);
}

// The grid takes the pointer's point on its plane, on whole cells while snapping, and tells its
// shader where its lines fall within a cell and how many cells the plane spans. The camera looks
// along +z from (0, 0, -5); the pointer is over (1.3, 0.6, -1) and the grid starts at
// (0.2, -0.3, -1).
TEST_F(MeshEditor, TheGridFollowsThePointerOnItsPlaneAndPlacesItsLines) {
  TintwrightPainter& painter = Cube();
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const int tool = cfg.meshTool;
  const bool snap = cfg.snapToGrid;
  const int cell = cfg.gridSize;
  cfg.meshTool = 0;  // the position tool, which shows the grid
  painter.meshEditing = true;
  Manager().EditMesh(painter, true);
  GridNavigator* grid = GridNavigator::Inst();
  ASSERT_NE(grid, nullptr);
  Input::PostPointer(Vec2(Camera::Main()->WorldToScreenPoint({1.3f, 0.6f, -1})));
  Input::BeginFrame();

  struct Case {
    Gridside side;
    bool snap;
    Vec3 onGrid;
    float dx, dy, cells;
  };
  const Case cases[] = {
      {Gridside::xy, false, {1.3f, 0.6f, -1}, 0.0364f, -0.0457f, 8.525f},
      {Gridside::xy, true, {1, 1, -1}, 0.0012f, 0.0012f, 8.514f},
      // Upright and facing x: the lines across are counted along the negated z.
      {Gridside::zy, false, {0.2f, 0.0923f, -4.3846f}, 0.2806f, 0.0766f, 1.335f},
      // The ray rises and never meets the flat plane below the camera: the grid stays.
      {Gridside::xz, false, {0.2f, -0.3f, -1}, 0.0261f, 0.0012f, 8.052f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "plane " << static_cast<int>(c.side) << ", snap " << c.snap);
    grid->gSide = c.side;
    cfg.snapToGrid = c.snap;
    cfg.gridSize = 0;
    GridNavigator::onGridPos = Vec3(0.2f, -0.3f, -1);
    grid->UpdatePositions();
    EXPECT_NEAR(glm::length(GridNavigator::onGridPos - c.onGrid), 0, 1e-3f);
    EXPECT_EQ(cfg.gridSize, 1) << "a cell of no size";
    EXPECT_EQ(grid->dot->IsEnabled(), c.snap) << "the dot shows only while snapping";
    const std::shared_ptr<Material> material = grid->rendy->SharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NEAR(material->GetFloat("_dx"), c.dx, 2e-4f);
    EXPECT_NEAR(material->GetFloat("_dy"), c.dy, 2e-4f);
    EXPECT_NEAR(material->GetFloat("_Size"), c.cells, 2e-3f);
  }
  // A point far beyond what an int counts, where a ray nearly along the plane met it: the cell
  // grows with the distance as far as an int holds, and the grid shows a few hundred at most.
  grid->gSide = Gridside::xz;
  cfg.snapToGrid = false;
  GridNavigator::onGridPos = Vec3(0.2f, -0.3f, 1e11f);
  grid->UpdatePositions();
  const float cells = grid->rendy->SharedMaterial()->GetFloat("_Size");
  EXPECT_TRUE(std::isfinite(cells));
  EXPECT_LT(cells, 1000);
  cfg.meshTool = tool;
  cfg.snapToGrid = snap;
  cfg.gridSize = cell;
  painter.meshEditing = false;
}

}  // namespace
}  // namespace morvaine

namespace morvaine {
namespace {

TEST(MeshToolList, SevenToolsInTheirStoredOrder) {
  std::vector<MeshToolBase*>& tools = MeshToolBase::AllTools();
  EXPECT_EQ(&tools, &MeshToolBase::AllTools());
  std::vector<std::string> tags;
  for (const MeshToolBase* tool : tools) tags.emplace_back(tool->StdTag());
  EXPECT_EQ(tags, (std::vector<std::string>{"t_pos", "t_shF", "t_vCol", "t_edgs", "t_noStd",
                                            "t_sbmsh", "t_uv"}));
  ASSERT_EQ(MeshToolBase::AllToolsWithPerMeshData().size(), 1u);
  EXPECT_EQ(MeshToolBase::AllToolsWithPerMeshData().front()->StdTag(), "t_uv");
  // The settings of every tool go out and come back under their tags.
  const std::string settings = MeshToolBase::EncodeAllSettings();
  MeshToolBase::DecodeAllSettings(settings);
  EXPECT_EQ(MeshToolBase::EncodeAllSettings(), settings);
}

}  // namespace
}  // namespace morvaine

namespace morvaine {
namespace {

/// Records the key events it gets; shows no vertices.
class KeyRecorder final : public MeshToolBase {
 public:
  bool ShowVertices() const override { return false; }
  void KeysEventPointedVertex() override { calls.push_back("vertex"); }
  void KeysEventDragging() override { calls.push_back("dragging"); }
  void KeysEventPointedLine() override { calls.push_back("line"); }
  void KeysEventPointedTriangle() override { calls.push_back("triangle"); }
  void KeysEventPointedWhatever() override { calls.push_back("whatever"); }
  std::vector<std::string> calls;
};

TEST_F(MeshEditor, KeyEventsGoToTheFirstShownElementThenToWhatever) {
  TintwrightPainter& painter = Cube();
  Manager().EditMesh(painter, true);
  KeyRecorder recorder;
  std::vector<MeshToolBase*>& tools = MeshToolBase::AllTools();
  tools.push_back(&recorder);
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  const int before = cfg.meshTool;
  cfg.meshTool = static_cast<int>(tools.size()) - 1;

  EditableMesh& mesh = *MeshEditorManager::editedMesh;
  Triangle* triangle = mesh.triangles.front();
  mesh.pointedUv = triangle->vertexes[0];
  mesh.pointedLine = LineData(triangle, triangle->vertexes[0], triangle->vertexes[1]);
  mesh.pointedTriangle = triangle;
  Manager().SetDragging(true);
  Manager().ProcessKeyInputs();
  Manager().SetDragging(false);
  Manager().ProcessKeyInputs();
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"dragging", "line", "whatever", "line", "whatever"}));

  cfg.meshTool = before;
  tools.pop_back();
  mesh.NullPointedSelected();
}

// While its mesh is edited, the grid under the pointer belongs to the mesh tools: a press there
// (on a point, to drag it) must not paint the texture where the last stroke ended.
TEST_F(MeshEditor, PressingWhileTheMeshIsEditedPaintsNothing) {
  TintwrightPainter& painter = Cube();
  GiveTexture(painter);
  ASSERT_NE(painter.TexMeta(), nullptr);
  PainterDataAndConfig::toolEnabled = true;
  PainterCamera::Data()->meshTool = 0;  // the position tool, which shows the grid
  PainterSystem::GlobalBrush().Color = Color{1, 0, 0, 1};
  painter.meshEditing = true;
  Manager().EditMesh(painter, true);
  ASSERT_TRUE(painter.NeedsGrid());

  const std::vector<Color> before = painter.TexMeta()->Pixels();
  painter.stroke.uvTo = {0.5f, 0.5f};
  Input::PostButton(MouseButton::Left, true);
  test::StepFrames(1);
  painter.ManagedUpdateOnFocused();
  Input::PostButton(MouseButton::Left, false);
  test::StepFrames(1);
  painter.ManagedUpdateOnFocused();
  EXPECT_TRUE(painter.TexMeta()->Pixels() == before) << "the press painted the texture";
  painter.meshEditing = false;
}

// While vertices are coloured, the channels' buttons carry what the shader says each one means.
TEST_F(MeshEditor, TheColourToolNamesTheChannelsByTheShadersRoles) {
  TintwrightPainter& painter = Cube();
  painter.SetMaterial(test::MaterialOf(R"(@shader Roles
    @tag R_VertexColorRole Wetness
    @fragment
    void main() { fragColor = vec4(1); })"));
  PainterDataAndConfig& cfg = *PainterCamera::Data();
  PainterDataAndConfig::toolEnabled = true;
  cfg.showColorSliders = true;
  const std::vector<MeshToolBase*>& tools = MeshToolBase::AllTools();
  const auto colour = std::ranges::find_if(
      tools, [](MeshToolBase* tool) { return typeid(*tool) == typeid(VertexColorTool); });
  ASSERT_NE(colour, tools.end());
  cfg.meshTool = static_cast<std::int32_t>(colour - tools.begin());
  painter.meshEditing = true;
  Manager().EditMesh(painter, true);
  TintwrightPainter::inspected = &painter;

  Brush& brush = PainterSystem::GlobalBrush();
  brush.mask = ColorMask::All;
  test::InspectorDriver ui([&] { return brush.ColorSliders(); });
  EXPECT_TRUE(ui.Shows("Wetness:")) << ui.Text();
  brush.mask = ColorMask::G;
  EXPECT_TRUE(ui.Shows("Wetness  channel ignored")) << ui.Text();
  EXPECT_TRUE(ui.Shows("Blue channel ignored")) << "a channel without a role keeps its name";

  cfg.meshTool = colour == tools.begin() ? 1 : 0;
  EXPECT_TRUE(ui.Shows("Red channel ignored")) << "only the colour tool names the roles";
  TintwrightPainter::inspected = nullptr;
}

}  // namespace
}  // namespace morvaine
