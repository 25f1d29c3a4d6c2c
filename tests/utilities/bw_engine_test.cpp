/*
 * Exercises the scene, asset, UI, mesh, physics, input, audio and stream helpers against engine
 * objects that the tests build themselves. List helpers get lists with null or destroyed entries
 * mixed in, because skipping those is part of their contract. Two tests call test::StepFrames
 * between an action and its check: one after destroying an object, one after posting keys. Where
 * two setters touch the same colour, they run in an order that would expose one overwriting the
 * other's channels.
 */
#include "utilities/bw_engine.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/test_environment.h"

namespace morvaine::BwEngine {
namespace {

using testing::ElementsAre;

struct Lamp : Component {};
struct Chart : DataAsset {};
struct SeaChart : Chart {};

TEST(BwEngine, ADestroyedObjectIsPresentButNotAlive) {
  const Ref<Lamp> kept = Instantiate<Lamp>();
  const Ref<Lamp> doomed = Instantiate<Lamp>("Doomed");
  DestroyWhatever(doomed->GetObject());
  EXPECT_TRUE(doomed);
  test::StepFrames();

  // The list holds the three states a reference can be in: null, destroyed and live. The two calls
  // below must pass over the first two and still reach the last.
  std::vector<Ref<Lamp>> lamps{nullptr, doomed, kept};
  SetActive_List(lamps, false);
  TrySetEnabled(lamps, false);
  EXPECT_FALSE(kept->IsEnabled() || kept->IsObjectActiveInHierarchy());

  // RemoveEmpty_Obj drops just the null entry and keeps the destroyed lamp; RemoveEmpty then drops
  // that one as well. Swapping the two calls would hide the difference.
  RemoveEmpty_Obj(lamps);
  EXPECT_THAT(lamps, ElementsAre(doomed, kept));
  RemoveEmpty(lamps);
  EXPECT_THAT(lamps, ElementsAre(kept));
  // Instantiate was given no name for this lamp, so it took the name of its type.
  EXPECT_EQ(kept->Name(), "Lamp");
}

TEST(BwEngine, ASceneObjectStandsForItsComponent) {
  Lamp& lamp = Instantiate<Lamp>();
  EXPECT_EQ(TryGet_fromObj<Lamp>(&lamp.GetTransform()), &lamp);

  std::vector<Ref<Lamp>> lamps;
  // The lamp itself is refused even though the list is empty. Its scene object is accepted and
  // stands for the lamp, and a second attempt is refused as a duplicate.
  EXPECT_FALSE(TryAddEngineObjIfNew(lamps, lamp));
  EXPECT_TRUE(TryAddEngineObjIfNew(lamps, lamp.GetObject()));
  EXPECT_FALSE(TryAddEngineObjIfNew(lamps, lamp.GetObject()));
}

TEST(BwEngine, CreatesAssetsInMemory) {
  RegisterType<SeaChart, Chart>();
  AssetList<Chart> charts;
  CreateAndAddDataAsset(charts, "maps", "Plain");
  CreateDataAsset(&charts, "maps", "Sea", TypeOf<SeaChart>());
  // A Lamp is no Chart, so the result is null and the list keeps its two entries.
  EXPECT_EQ(CreateDataAsset(&charts, "maps", "Wrong", TypeOf<Lamp>()), nullptr);
  ASSERT_EQ(charts.size(), 2u);
  // The list is typed as Chart, so the cast shows that the copy keeps the runtime type of its
  // source.
  EXPECT_TRUE(As<SeaChart>(DuplicateDataAsset(*charts[1]).get()));

  Texture2D texture(1, 1);
  texture.SetPixel(0, 0, Color::White());
  EXPECT_EQ(Duplicate(texture)->GetPixel(0, 0), Color::White());
}

TEST(BwEngine, TintsAndFadesGraphics) {
  const std::vector<Ref<Graphic>> graphics{nullptr, CreateUiElement<Graphic>()};
  // Alpha goes first on purpose: the colour set next carries alpha 1, and the expected 0.3 shows
  // that its alpha is ignored.
  TrySetAlpha(graphics, 0.3f);
  TrySetColor_RGB(graphics, Color(1, 0, 0, 1));
  EXPECT_EQ(graphics[1]->GetColor(), Color(1, 0, 0, 0.3f));

  // An alpha of 0.01 already counts as zero and switches the object off, while 0.02 is enough to
  // switch it on again.
  TrySetAlpha_DisableSceneObjectIfZero(graphics, 0.01f);
  EXPECT_FALSE(graphics[1]->IsObjectActiveInHierarchy());
  EXPECT_TRUE(TrySetAlpha_DisableSceneObjectIfZero(graphics[1], 0.02f));
  EXPECT_TRUE(graphics[1]->IsObjectActiveInHierarchy());
}

TEST(BwEngine, MakesACanvasOnlyWhenTheSceneHasNone) {
  SceneObject* const loose[] = {&SceneObject::Create("Loose")};
  // The first call finds no canvas and makes one; the second must reuse it, which leaves a single
  // canvas in the scene.
  EXPECT_EQ(CreateUiElement<Graphic>(loose).size(), 1u);
  EXPECT_EQ(CreateUiElement<Graphic>(loose).size(), 1u);
  EXPECT_EQ(Scene::Get().FindAll<Canvas>().size(), 1u);
}

TEST(BwEngine, ARectangleStaysPutWhenPivotAndAnchorsChange) {
  SceneObject& parent = SceneObject::Create<RectTransform>("Parent");
  RectTransform& rect = RectTransform::Of(SceneObject::Create("Child", &parent));
  rect.SetSize({200, 100});
  const Rect before = rect.WorldBounds();
  SetPivotTryKeepPosition(rect, 0, 0);
  SetAnchorsKeepPosition(rect, {1, 1}, {1, 1});
  // The pivot moves from the centre to the lower left corner, half of 200 by 100 away, hence
  // (-100, -50). The position changes so that the bounds need not.
  EXPECT_EQ(rect.LocalPosition(), Vec3(-100, -50, 0));
  EXPECT_EQ(rect.WorldBounds(), before);
}

TEST(BwEngine, ResamplesByNearestNeighbour) {
  Texture2D texture(4, 4);
  // Red holds the pixel's own number, so a sampled value tells which source pixel it came from.
  for (int i = 0; i < 16; ++i) texture.SetPixel(i % 4, i / 4, Color(i / 255.0f, 0, 0));
  std::vector<int> taken;
  // Two columns out of four take x = 0 and 2. Three rows out of four take y = 0, 4/3 and 8/3
  // rounded down, so rows 0, 1 and 2, and the last row is never read.
  for (const Color& pixel : GetPixels(texture, 2, 3)) taken.push_back(ToColor32(pixel).r);
  EXPECT_THAT(taken, ElementsAre(0, 2, 4, 6, 8, 10));
}

TEST(BwEngine, PaintsOnlyTheFiltersOwnMesh) {
  const auto shared = Mesh::Quad();
  // The filter starts out on the shared quad. Painting has to move it to a mesh of its own, or
  // other users of the quad would change colour too.
  auto& filter = SceneObject::Create("Quad").Add<MeshFilter>(shared);
  SetAlpha(filter, 0.5f);
  SetColor_RGB(filter, Color(1, 0, 0, 1));
  EXPECT_EQ(filter.SharedMesh()->Colors(), std::vector(4, Color(1, 0, 0, 0.5f)));
  EXPECT_NE(shared->Colors(), filter.SharedMesh()->Colors());
}

TEST(BwEngine, FindsTheSubmeshOfATriangle) {
  Mesh mesh;
  mesh.SetVertices(std::vector<Vec3>(4));
  mesh.SetSubmeshCount(3);
  mesh.SetTriangles({0, 1, 2}, 0);
  mesh.SetTriangles({1, 2, 3, 2, 1, 0}, 1);
  mesh.SetTriangles({0, 2, 3}, 2);
  // Triangles are counted on through the submeshes: number 0 is in submesh 0, numbers 1 and 2 are
  // in submesh 1, and number 3 is in submesh 2. Number 4 is past the end and throws.
  EXPECT_EQ(GetSubMeshNumber(mesh, 2), 1);
  EXPECT_EQ(GetSubMeshNumber(mesh, 3), 2);
  EXPECT_THROW(GetSubMeshNumber(mesh, 4), std::out_of_range);
}

TEST(BwEngine, CastsRaysBetweenPoints) {
  AssignMeshAsCollider(SceneObject::Create("Wall").Add<MeshCollider>(), Mesh::Quad());
  const Vec3 front(0.1f, 0.2f, -2);
  const Vec3 behind(0.1f, 0.2f, 1);
  // The order of the points matters here, since swapping them turns the answer round.
  EXPECT_TRUE(CastRay(behind, front));
  EXPECT_FALSE(CastRay(front, behind));
  // The wall is 2 from the front point and the points are 3 apart. Shortened by 0.5 the ray is 2.5
  // long and meets the wall; shortened by 1.5 it stops before it.
  EXPECT_TRUE(CastRay(front, behind, 0.5f));
  EXPECT_FALSE(CastRay(front, behind, 1.5f));

  RaycastHit hit;
  // The second point gives a direction and no limit: it lies 1 away, yet the hit is at 2.
  EXPECT_TRUE(CastRay(front, front + kForward, hit));
  EXPECT_NEAR(hit.distance, 2, 1e-3);
}

TEST(BwEngine, TheLowestDigitKeyWins) {
  EXPECT_EQ(NumericKeyDown(), -1);
  // The higher digit is posted first, so that order of arrival cannot explain the answer 3.
  Input::PostKey(Key::Digit7, true);
  Input::PostKey(Key::Digit3, true);
  test::StepFrames();
  EXPECT_EQ(NumericKeyDown(), 3);
}

TEST(BwEngine, MeasuresStereoClipsInFrames) {
  // Four frames a second; the peak is in the right channel of the last frame.
  const float values[] = {0, 0, 0.5f, 0, 0.25f, 0.25f, 0, -0.75f};
  const auto clip = std::make_shared<AudioClip>("Ping", values, 2, 4);
  // The peak is negative, so loudness goes by magnitude. It sits in frame 3, and 3 / 4 s = 0.75 s;
  // that this equals the size of the peak is a coincidence.
  EXPECT_EQ(GetLoudestPointInSeconds(clip), 0.75f);
  // Frame 1 qualifies with 0.5, below the peak of 0.75.
  EXPECT_EQ(GetFirstLoudPointInSeconds(clip, 2), 0.25f);

  const auto near = [](std::vector<float> expected) {
    return testing::Pointwise(testing::FloatNear(1e-3f), expected);
  };
  EXPECT_THAT(Cut(clip, 0.5f)->Values(), near({0.25f, 0.25f, 0, -0.75f}));
  // A quarter of a second is one frame, which is two values, one for each channel.
  EXPECT_THAT(Cut(clip, 0.25f, 0.25f)->Values(), near({0.5f, 0}));
  // A range that sticks out at both ends is clamped to the whole clip, and a start past the end
  // gives an empty clip, not an error.
  EXPECT_EQ(Cut(clip, -1, 9)->FrameCount(), 4);
  EXPECT_EQ(Cut(clip, 9)->FrameCount(), 0);
}

TEST(BwEngine, WritesNumbersLowestByteFirst) {
  std::ostringstream stream;
  // The return value is the number of bytes written. -2 is 0xFFFFFFFE, so FE comes first.
  EXPECT_EQ(Write(stream, std::int32_t{-2}), 4);
  EXPECT_EQ(Write(stream, std::uint16_t{0x0102}), 2);
  EXPECT_EQ(stream.str(), "\xFE\xFF\xFF\xFF\2\1");
}

}  // namespace
}  // namespace morvaine::BwEngine
