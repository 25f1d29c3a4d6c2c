#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "mesh/editor/grid_navigator.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/editor/tools/sharp_faces_tool.h"
#include "mesh/editor/tools/triangle_atlas_tool.h"
#include "mesh/editor/tools/triangle_sub_mesh_tool.h"
#include "mesh/editor/tools/unlisted_tools.h"
#include "mesh/editor/tools/vertex_color_tool.h"
#include "mesh/editor/tools/vertex_edge_tool.h"
#include "mesh/editor/tools/vertex_position_tool.h"
#include "mesh/editor/tools/vertex_uv_tool.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/painting/brush.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using namespace PainterMesh;

/// A unit quad of two triangles sharing the edge b-c:
///   c---d
///   | \ |
///   a---b
/// Point a has a second vertex of its own, in no triangle.
class MeshTools : public testing::Test {
 protected:
  void SetUp() override {
    RenderTextureBuffersManager::renderBuffersSize = 256;
    ASSERT_NE(PainterCamera::Inst(), nullptr);
    mesh = std::make_shared<EditableMesh>();
    for (Vec3 at : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0)}) {
      MeshPoint* p = mesh->NewPoint(at);
      Vertex::Make(p);
      mesh->meshPoints.push_back(p);
    }
    Vertex::Make(mesh->meshPoints[0]);
    const std::array<Vertex*, 3> first{V(0), V(1), V(2)};
    const std::array<Vertex*, 3> second{V(1), V(3), V(2)};
    mesh->triangles = {mesh->NewTriangle(first), mesh->NewTriangle(second)};
    mesh->RefreshVertexTriangleList();
    MeshEditContext::editedMesh = mesh;
    brush().Color = Color(0.25f, 0.5f, 0.75f, 0.125f);
    brush().mask = ColorMask::All;
  }
  void TearDown() override {
    MeshEditContext::editedMesh.reset();
    for (Key k : {Key::LeftControl, Key::LeftShift}) Input::PostKey(k, false);
    Input::PostButton(MouseButton::Left, false);
    Frame();
  }

  static Brush& brush() { return PainterSystem::GlobalBrush(); }
  Vertex* V(int point) const { return mesh->meshPoints[static_cast<size_t>(point)]->vertices[0]; }
  MeshPoint* P(int point) const { return mesh->meshPoints[static_cast<size_t>(point)]; }
  LineData Edge(int a, int b) const { return LineData(nullptr, V(a), V(b)); }
  static void Frame() { Input::BeginFrame(); }
  static void Press() {
    Input::PostButton(MouseButton::Left, true);
    Frame();
  }
  static void Release() {
    Input::PostButton(MouseButton::Left, false);
    Frame();
  }
  static void Down(morvaine::Key key, bool down = true) {
    Input::PostKey(key, down);
    Frame();
  }

  std::shared_ptr<EditableMesh> mesh;
};

TEST_F(MeshTools, ColorToolPaintsThroughTheBrushMask) {
  VertexColorTool tool;
  brush().mask = ColorMask::R;
  mesh->pointedUv = V(0);
  EXPECT_FALSE(tool.MouseEventPointedVertex());  // not pressed: nothing
  EXPECT_EQ(V(0)->color, Color::White());

  Press();
  EXPECT_FALSE(tool.MouseEventPointedVertex());
  EXPECT_TRUE(mesh->dirtyColor);
  for (Vertex* v : P(0)->vertices) EXPECT_EQ(v->color, Color(0.25f, 1, 1, 1));

  // With Control only the pointed vertex takes it.
  brush().mask = ColorMask::All;
  Input::PostButton(MouseButton::Left, false);
  Frame();
  Down(Key::LeftControl);
  Press();
  tool.MouseEventPointedVertex();
  EXPECT_EQ(V(0)->color, brush().Color);
  EXPECT_EQ(P(0)->vertices[1]->color, Color(0.25f, 1, 1, 1));
}

TEST_F(MeshTools, ColorToolColoursAnEdgeOncePerEntry) {
  VertexColorTool tool;
  Press();
  mesh->pointedLine = Edge(1, 2);
  EXPECT_TRUE(tool.MouseEventPointedLine());
  EXPECT_EQ(V(1)->color, brush().Color);
  EXPECT_EQ(V(2)->color, brush().Color);
  EXPECT_EQ(V(3)->color, Color::White());

  // Held over the same edge: no second colouring.
  V(1)->color = Color::White();
  mesh->SetLastPointed(*mesh->pointedLine);
  Frame();
  EXPECT_TRUE(tool.MouseEventPointedLine());
  EXPECT_EQ(V(1)->color, Color::White());

  mesh->pointedTriangle = mesh->triangles[1];
  EXPECT_TRUE(tool.MouseEventPointedTriangle());
  for (int p : {1, 2, 3}) EXPECT_EQ(V(p)->color, brush().Color) << p;
}

TEST_F(MeshTools, ColorToolBorderKeysAndGroups) {
  VertexColorTool tool;
  mesh->pointedLine = Edge(0, 1);
  Down(Key::Digit5);
  tool.KeysEventPointedLine();
  EXPECT_FALSE(mesh->Dirty());

  Down(Key::Digit1);
  tool.KeysEventPointedLine();
  EXPECT_TRUE(mesh->Dirty());
  EXPECT_NE(V(0)->color, Color::White());

  V(2)->groupIndex = 3;
  V(2)->color = Color(0, 1, 0, 1);
  EXPECT_EQ(tool.GetGroupColor(3), Color(0, 1, 0, 1));
  EXPECT_EQ(tool.GetGroupColor(7), Color::White());
  tool.SetGroupColor(3, Color(1, 0, 0, 1));
  EXPECT_EQ(V(2)->color, Color(1, 0, 0, 1));
}

TEST_F(MeshTools, EdgeToolMarksEdgesWithTheShiftInvertedValue) {
  VertexEdgeTool tool;
  VertexEdgeTool::_edgeValue = 0.8f;
  VertexEdgeTool::_editingFlexibleEdge = false;
  Down(Key::LeftShift);
  Press();

  // The inner edge has a weight in each triangle, opposite it.
  mesh->pointedLine = Edge(1, 2);
  EXPECT_TRUE(tool.MouseEventPointedLine());
  EXPECT_FLOAT_EQ(mesh->triangles[0]->edgeWeight[0], 0.2f);
  EXPECT_FLOAT_EQ(mesh->triangles[1]->edgeWeight[1], 0.2f);
  EXPECT_FLOAT_EQ(P(1)->edgeStrength, 0.2f);
  EXPECT_FLOAT_EQ(P(2)->edgeStrength, 0.2f);

  // A border edge sets one weight.
  mesh->SetDirty(false);
  mesh->pointedLine = Edge(0, 1);
  tool.MouseEventPointedLine();
  EXPECT_FLOAT_EQ(mesh->triangles[0]->edgeWeight[2], 0.2f);
  EXPECT_EQ(mesh->triangles[1]->edgeWeight[0], 0);
  EXPECT_EQ(mesh->triangles[1]->edgeWeight[2], 0);
  EXPECT_TRUE(mesh->Dirty());

  // Held on the same edge, it is not marked again.
  mesh->SetDirty(false);
  mesh->SetLastPointed(*mesh->pointedLine);
  EXPECT_TRUE(tool.MouseEventPointedLine());
  EXPECT_FALSE(mesh->Dirty());
}

TEST_F(MeshTools, EdgeToolSamplesAndKeepsFlexibleEnds) {
  VertexEdgeTool tool;
  P(0)->edgeStrength = 0;
  P(1)->edgeStrength = 1;
  Down(Key::LeftControl);
  Press();
  mesh->pointedLine = Edge(0, 1);
  EXPECT_FALSE(tool.MouseEventPointedLine());
  EXPECT_FLOAT_EQ(VertexEdgeTool::_edgeValue, 0.5f);
  EXPECT_FALSE(mesh->Dirty());

  // Flexible: marking b-c with 0 leaves b at the strongest other edge meeting it.
  Down(Key::LeftControl, false);
  VertexEdgeTool::_editingFlexibleEdge = true;
  VertexEdgeTool::_edgeValue = 0;
  mesh->triangles[0]->edgeWeight[2] = 0.7f;  // edge a-b
  mesh->pointedLine = Edge(1, 2);
  tool.MouseEventPointedLine();
  EXPECT_FLOAT_EQ(P(1)->edgeStrength, 0.7f);
  EXPECT_FLOAT_EQ(P(2)->edgeStrength, 0);
  VertexEdgeTool::_editingFlexibleEdge = false;
}

TEST_F(MeshTools, SubMeshToolPaintsSamplesAndGrowsTheCount) {
  TriangleSubMeshTool tool;
  tool._curSubMesh = 5;
  mesh->pointedTriangle = mesh->triangles[0];
  Press();
  EXPECT_TRUE(tool.MouseEventPointedTriangle());
  EXPECT_EQ(mesh->triangles[0]->subMeshIndex, 5);
  EXPECT_EQ(mesh->subMeshCount, 6);

  // Already carrying the index: not dirty again.
  mesh->SetDirty(false);
  EXPECT_FALSE(tool.MouseEventPointedTriangle());
  EXPECT_FALSE(mesh->Dirty());

  // Control samples and changes nothing, while the button stays held.
  Input::PostButton(MouseButton::Left, false);
  Frame();
  Down(Key::LeftControl);
  Press();
  mesh->pointedTriangle = mesh->triangles[1];
  EXPECT_FALSE(tool.MouseEventPointedTriangle());
  EXPECT_EQ(tool._curSubMesh, 0);
  Frame();
  EXPECT_FALSE(tool.MouseEventPointedTriangle());
  EXPECT_EQ(mesh->triangles[1]->subMeshIndex, 0);
  EXPECT_FALSE(mesh->Dirty());
}

TEST_F(MeshTools, InspectorsDrawAndTheirButtonsAct) {
  VertexPositionTool position;
  SharpFacesTool faces;
  VertexColorTool colour;
  VertexEdgeTool edges;
  TriangleAtlasTool atlas;
  TriangleSubMeshTool subMeshes;
  VertexUVTool uv;
  SmoothingTool smoothing;
  VertexShadowTool shadow;
  const struct {
    MeshToolBase* tool;
    const char* shows;
  } cases[] = {
      {&position, "Insert vertices"},
      {&faces, "Will Set True On Click"},
      {&colour, "Recolor group On Edit"},
      {&edges, "FILL ALL"},
      {&atlas, "Atlas Chanel: "},
      {&subMeshes, "Delete Sub Mesh"},
      {&uv, "Projection UV Start"},
      {&smoothing, "Smoothing (Shift: Unsmoothing)"},
      {&shadow, "Paint All"},
  };
  for (const auto& c : cases) {
    test::InspectorDriver ui(*c.tool);
    EXPECT_TRUE(ui.Shows(c.shows)) << c.tool->NameForDisplayKRIN() << "\n" << ui.Text();
  }

  // The position tool and the smoothing tool share their bulk buttons.
  PainterDataAndConfig& cfg = *PainterSystem::Cfg();
  const auto sharesAVertex = [this] {
    for (const Vertex* a : mesh->triangles[0]->vertexes) {
      if (std::ranges::find(mesh->triangles[1]->vertexes, a) != mesh->triangles[1]->vertexes.end())
        return true;
    }
    return false;
  };
  for (MeshToolBase* tool : std::initializer_list<MeshToolBase*>{&position, &smoothing}) {
    const std::string name = tool->NameForDisplayKRIN();
    for (const bool smooth : {false, true}) {
      for (MeshPoint* p : mesh->meshPoints) p->smoothNormal = !smooth;
      cfg.newVerticesSmooth = !smooth;
      mesh->SetDirty(false);
      test::InspectorDriver(*tool).Click(smooth ? "Smooth All" : "Sharp All");
      for (MeshPoint* p : mesh->meshPoints) EXPECT_EQ(p->smoothNormal, smooth) << name;
      EXPECT_EQ(cfg.newVerticesSmooth, smooth) << name;
      EXPECT_TRUE(mesh->Dirty()) << name;
    }
    const auto vertices = [this] {
      std::size_t count = 0;
      for (const MeshPoint* p : mesh->meshPoints) count += p->vertices.size();
      return count;
    };
    for (const bool unique : {true, false}) {
      cfg.newVerticesUnique = !unique;
      // The corners that b and c shared become their own, with no spare left in no triangle.
      const std::size_t expected = vertices() + 2;
      test::InspectorDriver(*tool).Click(unique ? "All unique" : "All shared");
      EXPECT_EQ(sharesAVertex(), !unique) << name;
      EXPECT_EQ(cfg.newVerticesUnique, unique) << name;
      if (unique) {
        EXPECT_EQ(vertices(), expected) << name;
      }
    }
  }

  mesh->triangles[1]->subMeshIndex = 2;
  test::InspectorDriver(subMeshes).Click("Make all 0");
  EXPECT_EQ(mesh->triangles[1]->subMeshIndex, 0);

  test::InspectorDriver ui(uv);
  ui.Click("Projection UV Start");
  EXPECT_TRUE(uv.projectionUv);
  EXPECT_TRUE(ui.Shows("Projection UV Stop"));
}

TEST(MeshToolSettings, TextsRoundTrip) {
  VertexColorTool colour;
  EXPECT_EQ(colour.Encode().ToString(), "");  // submesh 0 is not written
  colour.Decode(CfgEncoder().Add("sm", 2).ToString());
  EXPECT_EQ(colour.selectedSubMesh, 2);

  VertexEdgeTool edges;
  VertexEdgeTool::_edgeValue = 0.5f;
  const std::string text = edges.Encode().ToString();
  VertexEdgeTool::_edgeValue = 1;
  edges.Decode(text);
  EXPECT_FLOAT_EQ(VertexEdgeTool::_edgeValue, 0.5f);

  VertexPositionTool position;
  EXPECT_EQ(position.Encode().ToString(),
            CfgEncoder().Add("dm", 0).Add_Bool("inM", false).ToString());

  VertexUVTool uv;
  uv.Decode(CfgEncoder().Add_Bool("fr", false).Add("nrmWrap", 1.0f).ToString());
  EXPECT_TRUE(uv.projectFront);  // present means on, whatever it holds
  EXPECT_EQ(uv.projectorNormalThreshold01, 1);
  uv.offset = Vec2(0.5f, -0.25f);
  VertexUVTool other;
  other.Decode(*uv.EncodePerMeshData());
  EXPECT_EQ(other.offset, uv.offset);

  TriangleSubMeshTool subMeshes;
  EXPECT_FALSE(subMeshes.Decode("x", "1"));
  subMeshes.Decode(CfgEncoder().Add("sm", 2000000000).ToString());
  EXPECT_LT(subMeshes._curSubMesh, EditableMesh::kMaxSubMeshes);
}

TEST_F(MeshTools, AtlasToolWritesItsChannelOncePerEntry) {
  TriangleAtlasTool tool;
  EXPECT_EQ(tool.Encode().ToString(), CfgEncoder().Add("cat", 0).Add("cac", 0).ToString());
  tool.curAtlasChanel = 2;
  tool._curAtlasTexture = 3;
  Triangle* t = mesh->triangles[0];
  mesh->pointedTriangle = t;
  Press();
  EXPECT_TRUE(tool.MouseEventPointedTriangle());
  EXPECT_EQ(t->textureNo, Vec4(0, 0, 3, 0));
  mesh->SetDirty(false);
  EXPECT_FALSE(tool.MouseEventPointedTriangle());  // already holds the tile
  EXPECT_FALSE(mesh->Dirty());

  // A point's vertices reach every triangle of the point.
  tool._curAtlasTexture = 4;
  mesh->pointedUv = V(1);
  EXPECT_TRUE(tool.MouseEventPointedVertex());
  for (Triangle* each : mesh->triangles) EXPECT_EQ(each->textureNo.z, 4);

  // Control samples, truncating; a digit picks and writes.
  t->textureNo.z = 2.7f;
  Down(Key::LeftControl);
  EXPECT_FALSE(tool.MouseEventPointedTriangle());
  EXPECT_EQ(tool._curAtlasTexture, 2);
  EXPECT_FLOAT_EQ(t->textureNo.z, 2.7f);
  Down(Key::Digit7);
  tool.KeysEventPointedTriangle();
  EXPECT_EQ(tool._curAtlasTexture, 7);
  EXPECT_EQ(t->textureNo.z, 7);
}

TEST_F(MeshTools, AtlasToolRefusesAChannelOutsideTheVector) {
  TriangleAtlasTool tool;
  mesh->pointedTriangle = mesh->triangles[0];
  mesh->pointedUv = V(1);
  for (int channel : {-1, 4, 1000}) {
    tool.Decode(CfgEncoder().Add("cac", channel).ToString());
    Press();
    EXPECT_FALSE(tool.MouseEventPointedTriangle());
    EXPECT_FALSE(tool.MouseEventPointedVertex());
    Down(Key::Digit5);
    tool.KeysEventPointedTriangle();
    tool.SetAllTrianglesTextureTo(1, channel);
    Release();
    EXPECT_FALSE(test::TakeLog(LogLevel::Warning).empty()) << channel;
  }
  for (Triangle* t : mesh->triangles) EXPECT_EQ(t->textureNo, Vec4(0));
  EXPECT_FALSE(mesh->Dirty());
}

TEST_F(MeshTools, SharpFacesPaintsDominanceAndFlips) {
  SharpFacesTool tool;
  tool._detectionMode = MeshToolBase::DetectionMode::Triangles;
  Triangle* t = mesh->triangles[0];
  mesh->pointedTriangle = t;
  Press();
  tool.MouseEventPointedTriangle();
  EXPECT_EQ(t->dominantCorner, (std::array<bool, 3>{true, true, true}));
  EXPECT_TRUE(mesh->Dirty());
  mesh->SetDirty(false);
  tool.MouseEventPointedTriangle();  // already so: not dirty again
  EXPECT_FALSE(mesh->Dirty());

  // N toggles the corner nearest the hit; with Alt it flips the triangle.
  MeshEditorManager::Inst().collisionPosLocal = Vec3(0.9f, 0.05f, 0);
  Down(Key::N);
  tool.KeysEventPointedTriangle();
  EXPECT_EQ(t->dominantCorner, (std::array<bool, 3>{true, false, true}));
  Down(Key::N, false);
  Down(Key::LeftAlt);
  Down(Key::N);
  tool.KeysEventPointedTriangle();
  EXPECT_EQ(t->vertexes[0], V(2));
  Down(Key::LeftAlt, false);
}

TEST_F(MeshTools, AutoBevelClearsOnlyStrictlyThinStrips) {
  // Edges of 1, 6 and 6.08: with sensitivity 6 the short one is exactly a sixth of one other.
  mesh->meshPoints[0]->localPos = Vec3(0, 0, 0);
  mesh->meshPoints[1]->localPos = Vec3(1, 0, 0);
  mesh->meshPoints[2]->localPos = Vec3(0, 6, 0);
  mesh->meshPoints[3]->localPos = Vec3(3, 3, 0);  // keeps the other triangle broad
  SharpFacesTool::AutoAssignDominantNormalsForBeveling(*mesh, 6);
  for (Triangle* t : mesh->triangles)
    EXPECT_EQ(t->dominantCorner, (std::array<bool, 3>{true, true, true}));
  for (MeshPoint* p : mesh->meshPoints) EXPECT_TRUE(p->smoothNormal);

  // Thinner, the first triangle is a strip; no triangle lies across its short edge a-b, so the
  // other keeps its corners.
  mesh->meshPoints[2]->localPos = Vec3(0, 7, 0);
  SharpFacesTool::AutoAssignDominantNormalsForBeveling(*mesh, 6);
  EXPECT_EQ(mesh->triangles[0]->dominantCorner, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(mesh->triangles[1]->dominantCorner, (std::array<bool, 3>{true, true, true}));
}

TEST_F(MeshTools, PositionToolDeletingATriangleForgetsWhatGoes) {
  VertexPositionTool tool;
  Triangle* t = mesh->triangles[1];
  Vertex* lone = V(3);
  mesh->pointedTriangle = mesh->selectedTriangle = mesh->lastFramePointedTriangle = t;
  mesh->pointedUv = mesh->selectedUv = lone;
  Down(Key::Backspace);
  tool.KeysEventPointedTriangle();
  EXPECT_EQ(mesh->triangles, std::vector<Triangle*>{mesh->triangles[0]});
  EXPECT_EQ(mesh->meshPoints.size(), 3u);  // d had no other triangle
  EXPECT_EQ(mesh->pointedTriangle, nullptr);
  EXPECT_EQ(mesh->selectedTriangle, nullptr);
  EXPECT_EQ(mesh->lastFramePointedTriangle, nullptr);
  EXPECT_EQ(mesh->pointedUv, nullptr);
  EXPECT_EQ(mesh->selectedUv, nullptr);
  EXPECT_TRUE(mesh->Dirty());
}

TEST_F(MeshTools, PositionToolUnsharesTheCornerNearestThePointerAndFlips) {
  // The pointer never has a vertex and a triangle at once: U over a triangle takes the corner
  // nearest to it, where it used to wait for a pointed vertex and never acted.
  VertexPositionTool tool;
  Triangle* t = mesh->triangles[0];
  mesh->pointedTriangle = t;
  mesh->pointedUv = nullptr;
  MeshEditorManager::Inst().collisionPosLocal = Vec3(0.8f, 0.1f, 0);
  Down(Key::U);
  tool.KeysEventPointedTriangle();
  EXPECT_EQ(P(1)->vertices.size(), 2u);
  EXPECT_NE(t->vertexes[1], V(1));
  EXPECT_EQ(mesh->triangles[1]->vertexes[0], V(1));
  EXPECT_EQ(P(2)->vertices.size(), 1u) << "the other corners stay shared";

  // N flips the pointed triangle whatever the detection mode.
  tool._detectionMode = MeshToolBase::DetectionMode::Lines;
  Down(Key::N);
  tool.KeysEventPointedWhatever();
  EXPECT_EQ(t->vertexes[0], V(2));
}

TEST_F(MeshTools, MarkerLabelsCountVerticesAndNameTheSelectedOne) {
  Vertex::Make(P(0));
  P(0)->smoothNormal = true;
  Vertex* second = P(0)->vertices[1];
  const struct {
    MeshPoint* point;
    Vertex* selected;
    std::string label;
  } cases[] = {
      {P(1), nullptr, ""},     // one vertex
      {P(0), nullptr, "3s"},   // not the selected point
      {P(0), second, "2/3s"},  // the selected vertex is the second of three
      {P(1), V(1), ""},        // the selected point with one vertex
      {P(1), second, ""},      // another point is selected
  };
  for (const auto& c : cases) EXPECT_EQ(VertexCountLabel(*c.point, c.selected), c.label) << c.label;
}

TEST_F(MeshTools, PositionToolDeleteMergesAPointsVerticesAndStopsWhenRefused) {
  // A point with three vertices, each in a triangle of its own; in the second case one triangle
  // uses two of them, which no move can merge.
  for (bool refused : {false, true}) {
    auto local = std::make_shared<EditableMesh>();
    MeshPoint* hub = local->NewPoint(Vec3(0));
    local->meshPoints.push_back(hub);
    std::vector<Vertex*> rim;
    for (int i = 0; i < 4; ++i) {
      MeshPoint* p = local->NewPoint(Vec3(static_cast<float>(i), 1, 0));
      rim.push_back(Vertex::Make(p));
      local->meshPoints.push_back(p);
    }
    const std::array<Vertex*, 3> own{Vertex::Make(hub), Vertex::Make(hub), Vertex::Make(hub)};
    for (int i = 0; i < 3; ++i) {
      Vertex* other = refused && i == 1 ? own[0] : rim[static_cast<size_t>(i)];
      const std::array<Vertex*, 3> corners{own[static_cast<size_t>(i)], other,
                                           rim[static_cast<size_t>(i) + 1]};
      local->triangles.push_back(local->NewTriangle(corners));
    }
    local->RefreshVertexTriangleList();
    MeshEditContext::editedMesh = local;
    local->pointedUv = own[2];
    VertexPositionTool tool;
    Down(Key::Delete);
    tool.KeysEventPointedVertex();  // returns even when a move is refused
    Down(Key::Delete, false);
    EXPECT_EQ(hub->vertices.size(), refused ? 3u : 1u) << refused;
    EXPECT_EQ(local->triangles.size(), 3u);
    if (!refused) {
      for (Triangle* t : local->triangles) EXPECT_TRUE(t->Includes(hub->vertices[0]));
    }
  }
}

TEST_F(MeshTools, PositionToolCollectsOnlyVerticesThatWereClicked) {
  VertexPositionTool tool;
  MeshEditorManager& manager = MeshEditorManager::Inst();
  tool._addToTrianglesAndLines = true;
  mesh->selectedUv = V(3);
  mesh->pointedTriangle = mesh->triangles[0];

  // A quick click on a face inserts a point there and collects nothing.
  Press();
  tool.MouseEventPointedTriangle();
  Release();
  tool.ManageDragging();
  manager.collisionPosLocal = Vec3(0.25f, 0.25f, 0);
  tool.MouseEventPointedTriangle();
  EXPECT_EQ(mesh->meshPoints.size(), 5u);
  EXPECT_EQ(mesh->triVertices, 0);

  // A quick click on a vertex collects it.
  mesh->pointedUv = V(1);
  Press();
  tool.MouseEventPointedVertex();
  Release();
  tool.ManageDragging();
  EXPECT_EQ(mesh->triVertices, 1);
  EXPECT_FALSE(manager.Dragging());
}

TEST_F(MeshTools, PositionToolDragsAPointOnceTheClickWindowCloses) {
  VertexPositionTool tool;
  MeshEditorManager& manager = MeshEditorManager::Inst();
  mesh->pointedUv = V(3);
  Press();
  tool.MouseEventPointedVertex();
  ASSERT_TRUE(manager.Dragging());
  GridNavigator::onGridPos = Vec3(1, 1, 0.5f);

  Frame();
  tool.ManageDragging();  // within the window nothing moves
  EXPECT_EQ(P(3)->localPos, Vec3(1, 1, 0));

  manager.SetDragDelay(-1);
  tool.ManageDragging();
  EXPECT_EQ(P(3)->localPos, Vec3(1, 1, 0.5f));
  EXPECT_FALSE(mesh->dirtyPosition);
  Release();
  tool.ManageDragging();
  EXPECT_TRUE(mesh->dirtyPosition);
  EXPECT_EQ(mesh->triVertices, 0);  // a drag collects nothing
}

TEST_F(MeshTools, UvToolProjectsInTheGridPlaneAndAcrossTransforms) {
  VertexUVTool tool;
  MeshEditContext::gridSide = Gridside::zy;
  EXPECT_EQ(tool.PosToUv(Vec3(7, 3, 2)), Vec2(2, 3));

  // A face in the local x-y plane, on a target turned to lie flat: it faces the x-z grid, and
  // takes the same UVs as the same face untransformed and already flat.
  MeshEditContext::gridSide = Gridside::xz;
  tool.projectFront = true;
  Transform& turned = SceneObject::Create("Target").GetTransform();
  turned.SetRotation(glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0)));
  MeshEditContext::targetTransform = &turned;
  tool.AutoProjectUVs(*mesh);
  const Vec2 turnedUv = V(3)->EditedUv();
  const Vec2 expected = tool.PosToUv(P(3)->WorldPos());
  MeshEditContext::targetTransform = nullptr;
  EXPECT_NEAR(turnedUv.x, expected.x, 1e-5f);
  EXPECT_NEAR(turnedUv.y, expected.y, 1e-5f);
  EXPECT_NE(turnedUv, Vec2(0.5f, 0.5f));  // the pair a new vertex starts with
}

TEST_F(MeshTools, UvToolDragsTheVertexReallySelected) {
  // The preview copy's counterpart is the selected vertex, not its point's first.
  Vertex* second = P(0)->vertices[1];
  auto copy = std::make_shared<EditableMesh>();
  copy->Decode(mesh->Encode().ToString());
  Vertex* counterpart = CounterpartIn(*mesh, *copy, second);
  ASSERT_NE(counterpart, nullptr);
  EXPECT_EQ(counterpart, copy->meshPoints[0]->vertices[1]);
  EXPECT_EQ(CounterpartIn(*mesh, *copy, nullptr), nullptr);

  // The release writes the last computed UV into the selected vertex, once.
  VertexUVTool tool;
  mesh->selectedUv = second;
  tool._lastCalculatedUv = Vec2(0.3f, 0.6f);
  MeshEditorManager::Inst().SetDragging(true);
  Press();
  Release();
  tool.ManageDragging();
  EXPECT_EQ(second->EditedUv(), Vec2(0.3f, 0.6f));
  EXPECT_TRUE(mesh->dirtyUvs);
  EXPECT_FALSE(MeshEditorManager::Inst().Dragging());
}

}  // namespace
}  // namespace morvaine
