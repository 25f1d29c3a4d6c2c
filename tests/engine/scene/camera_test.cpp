/*
 * Renders small scenes through one camera and reads single pixels back to check what was drawn.
 * The fixture places the camera and offers helpers that add coloured quads and sprites; a test
 * changes the scene or the camera, renders, and compares pixels with colours worked out by hand.
 * The later tests cover skipped clears, a coarse picture for part of the scene, render targets,
 * custom projections and replacement shaders. Pixels are read from the current target, so a test
 * that looks into a texture has to bind it first.
 */
#include "engine/scene/camera.h"

#include <fmt/format.h>

#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/debug_lines.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sprite_renderer.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

/// An orthographic camera, 10 units before the origin, that shows one unit a pixel.
class Cameras : public PixelTest {
 protected:
  // The size is half the height of the view: 32 shows 64 units on 64 pixels, so world x = 0 falls
  // on pixel 32. The camera looks along +z, so a larger z is farther away.
  Cameras() {
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 32;
  }

  // Hands the component back so that calls can be chained. It resets the position to the middle of
  // the view, so a test that wants another place sets it afterwards.
  template <class T>
  static T& Place(T& component, float z, float scale) {
    component.GetTransform().SetPosition({0, 0, z});
    component.GetTransform().SetLocalScale(Vec3(scale));
    return component;
  }

  // With a scale of 8 the quad covers pixels 28 to 36 on both axes. Each quad gets a material of
  // its own, so that colouring one leaves the others alone.
  static MeshRenderer& AddQuad(Color color, float z) {
    SceneObject& object = SceneObject::Create("Quad");
    object.Add<MeshFilter>(Mesh::Quad());
    auto& renderer = object.Add<MeshRenderer>(Material::Create("Unlit/Texture"));
    renderer.SharedMaterial()->SetColor("_Color", color);
    return Place(renderer, z, 8);
  }

  // The texture is white, so the pixel shows the tint itself.
  static SpriteRenderer& AddSprite(Color color, float z) {
    auto& renderer = SceneObject::Create("Sprite").Add<SpriteRenderer>(
        std::make_shared<Sprite>(Texture2D::White()));
    renderer.SetColor(color);
    return Place(renderer, z, 100);
  }

  static Color Centre() {
    Camera::RenderAll();
    return PixelAt(32, 32);
  }

  // Made before the constructor's body runs, which then sets it up.
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(Cameras, ShowTheNearestFrontFaceOfTheirLayers) {
  MeshRenderer& near = AddQuad(kRed, 0);
  // The later sorting order must not bring the farther quad to the front: depth decides between
  // these meshes.
  AddQuad(kGreen, 1).SetSortingOrder(1);
  EXPECT_THAT(Centre(), IsColor(kRed));
  // A negative scale reverses the winding of the triangles, yet the side that faces the camera has
  // to stay the front.
  near.GetTransform().SetLocalScale({-8, 8, 8});
  EXPECT_THAT(Centre(), IsColor(kRed)) << "mirrored";
  // Half a turn shows the back face, which is left out, so the green quad behind becomes visible.
  near.GetTransform().SetLocalRotation(FromEuler({0, 180, 0}));
  EXPECT_THAT(Centre(), IsColor(kGreen)) << "turned away";

  AddQuad(kBlue, -1).GetObject().SetLayer(31);
  EXPECT_THAT(Centre(), IsColor(kBlue));
  // Bit 0 alone is set, which keeps layer 0 and drops the blue quad on layer 31. The red one is
  // still turned away, so green is next.
  camera.cullingMask = 1;
  EXPECT_THAT(Centre(), IsColor(kGreen));
}

TEST_F(Cameras, DrawSpritesBySortingOrderThenFromFarToNear) {
  AddSprite(kRed, 0);
  SpriteRenderer& far = AddSprite(kGreen, 5);
  EXPECT_THAT(Centre(), IsColor(kRed));
  // At equal orders the nearer red sprite is drawn last and covers the green one. A higher order
  // draws green last although it is farther away.
  far.SetSortingOrder(1);
  EXPECT_THAT(Centre(), IsColor(kGreen));
  far.SetEnabled(false);
  EXPECT_THAT(Centre(), IsColor(kRed));
}

TEST_F(Cameras, SubmeshesFollowTheirOwnMaterialsBlocksAndEdits) {
  MeshRenderer& renderer = AddQuad(kRed, 0);
  const auto shared = renderer.SharedMaterial();
  // More materials than submeshes: the quad has to look as it did.
  renderer.SetSharedMaterials({shared, shared});
  EXPECT_THAT(Centre(), IsColor(kRed));

  Mesh& mesh = *renderer.GetObject().Get<MeshFilter>()->OwnMesh();
  // Gives each of the quad's two triangles a submesh of its own, so that each can take its own
  // colour.
  mesh.SetSubmeshCount(2);
  mesh.SetTriangles({0, 1, 2}, 0);
  mesh.SetTriangles({2, 3, 0}, 1);
  // The vertex colour multiplies the material's, which is why the full green and blue below are
  // seen at 0.5.
  mesh.SetColors(std::vector(4, Color::Grey()));
  renderer.OwnMaterial()->SetColor("_Color", kGreen);
  PropertyBlock block;
  block.SetColor("_Color", kBlue);
  // The block applies to the second submesh alone and overrides its colour without touching a
  // material.
  renderer.SetPropertyBlock(block, 1);
  camera.Render();
  // The diagonal runs from the lower left to the upper right: this pixel lies above it, in the
  // first triangle, and the next one below it, in the second.
  EXPECT_THAT(PixelAt(29, 34), IsColor(Color(0, 0.5f, 0)));
  EXPECT_THAT(PixelAt(34, 29), IsColor(Color(0, 0, 0.5f)));
  // The edit through the renderer's own material must not reach the shared one.
  EXPECT_EQ(shared->GetColor("_Color"), kRed);

  // The triangles still refer to vertices up to 3 when one is left, which has to end in a single
  // logged error.
  mesh.SetVertices({Vec3()});
  camera.Render();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("vertex")));
}

TEST_F(Cameras, KeepAFixedAspectBetweenBars) {
  AddSprite(kRed, 0);
  camera.barColor = kBlue;
  for (const float aspect : {0.5f, 2.0f}) {
    camera.fixedAspect = aspect;
    camera.Render();
    // On the square screen an aspect of 0.5 leaves a view 32 pixels wide, from 16 to 48, and 2
    // leaves one 32 high with the same limits. The bars therefore lie beside the view or above and
    // below it, and the fixed coordinate 3 is inside the view's full extent.
    const auto across = [&](float at) { return aspect < 1 ? PixelAt(at, 3) : PixelAt(3, at); };
    EXPECT_THAT((std::array{across(15), across(16), across(47), across(48)}),
                testing::ElementsAre(kBlue, kRed, kRed, kBlue));
  }
}

TEST_F(Cameras, LeaveTheViewsColourUnclearedOnlyUnderAFirstRendererThatCoversItAll) {
  // Draws nothing, so that what the screen held before shows wherever the camera did not clear.
  struct Promise final : Renderer {
    void Draw(const Camera& /*camera*/) override { ++draws; }
    // The promise made before drawing: these pixels will be covered with opaque colour.
    std::vector<Rect> OpaquePixels(const Camera& /*camera*/) override {
      ++asked;
      return pixels;
    }
    // Tells whether that promise was kept. If not, the camera has to clear after all and draw once
    // more.
    bool CoveredOpaquePixels() const override { return kept; }
    std::vector<Rect> pixels;
    bool kept = true;
    int draws = 0;
    int asked = 0;  ///< A canvas chooses what it keeps when it is asked: once a frame.
  };
  const Rect left{0, 0, 32, 64};
  const struct {
    std::vector<Rect> first, last;
    bool firstKept;
    Color seen;  ///< Right of `left`.
    // Two when a broken promise forces the second pass, otherwise one.
    int firstDraws;
  } cases[] = {{{kScreen}, {}, true, kRed, 1},
               {{left}, {}, true, Color::Black(), 1},
               {{kScreen}, {}, false, Color::Black(), 2},
               {{kScreen}, {left}, true, kRed, 1},
               {{kScreen}, {left}, false, Color::Black(), 2},
               {{left}, {kScreen}, true, Color::Black(), 1},
               {{}, {}, true, Color::Black(), 1}};
  camera.backgroundColor = Color::Black();
  for (const auto& c : cases) {
    SceneObject& object = SceneObject::Create("Promises");
    auto& first = object.Add<Promise>();
    first.pixels = c.first;
    first.kept = c.firstKept;
    auto& last = SceneObject::Create("Last", &object).Add<Promise>();
    last.pixels = c.last;
    // A higher order than the first one's 0 makes this the later of the two.
    last.SetSortingOrder(1);
    // Stands for the previous content of the screen. It differs from the camera's black
    // background, so one pixel tells whether the view was cleared.
    graphics::Clear(kRed);
    camera.Render();
    const std::string name = fmt::format("case {}", &c - cases);
    EXPECT_THAT(PixelAt(48, 32), IsColor(c.seen)) << name;
    EXPECT_EQ(first.draws, c.firstDraws) << name;
    EXPECT_EQ(first.asked, 1) << name;
    EXPECT_EQ(last.asked, 1) << name;
    // Takes the child along, so the next case starts without these renderers.
    DestroyNow(object);
  }
}

TEST_F(Cameras, DrawTheRenderersBelowAnOrderIntoACoarsePicture) {
  // Red left of the world's x = 0, at half resolution; a green square above the order, sharp.
  MeshRenderer& red = AddQuad(kRed, 1);
  // 64 units wide around x = -32, so its right edge is exactly x = 0.
  Place(red, 1, 64).GetTransform().SetPosition({-32, 0, 1});
  MeshRenderer& green = AddQuad(kGreen, 0);
  // Covers x from 8 to 16, which is pixels 40 to 48 and just fits into the narrow view of the
  // second case.
  green.GetTransform().SetPosition({12, 0, 0});
  green.SetSortingOrder(5);
  camera.barColor = kBlue;
  const auto seen = [](float share) { return Color(share, 0, 0); };
  const struct {
    float aspect;
    float bar;  ///< An x left of the view; none when negative.
  } cases[] = {{0, -1}, {0.5f, 8}};
  for (const auto& c : cases) {
    camera.fixedAspect = c.aspect;
    // Orders less than 5 go into the coarse picture. The green square has order 5 itself and is
    // drawn at full resolution.
    camera.scaledPart = {.below = 5, .scale = 0.5f};
    camera.Render();
    // Pixel 32 in both cases, as the narrow view is centred. A texel spans two pixels, so the
    // centre of pixel 31, at 31.5, lies between the texel centres 31 and 33 and takes 0.75 of the
    // red one; pixel 32 takes 0.25.
    const Vec2 edge(camera.WorldToScreenPoint({}));
    const std::string name = fmt::format("edge at {}", edge.x);
    // The pixels on either side of the edge sample its two texels, each three to one.
    EXPECT_THAT((std::array{PixelAt(edge.x - 2, 32), PixelAt(edge.x - 1, 32), PixelAt(edge.x, 32),
                            PixelAt(edge.x + 1, 32)}),
                testing::ElementsAre(IsColor(seen(1)), IsColor(seen(0.75f)), IsColor(seen(0.25f)),
                                     IsColor(seen(0))))
        << name;
    const Vec2 square(camera.WorldToScreenPoint({8, 0, 0}));
    // No blend at this edge: the square was not part of the coarse picture.
    EXPECT_THAT(PixelAt(square.x - 1, 32), IsColor(seen(0))) << name;
    EXPECT_THAT(PixelAt(square.x, 32), IsColor(kGreen)) << name;
    if (c.bar >= 0) {
      EXPECT_THAT(PixelAt(c.bar, 32), IsColor(kBlue)) << name;
    }

    // At full scale the edge has to be hard again, without the blended pixels.
    camera.scaledPart.scale = 1;
    camera.Render();
    EXPECT_THAT(PixelAt(edge.x - 1, 32), IsColor(kRed)) << name;
    EXPECT_THAT(PixelAt(edge.x, 32), IsColor(Color::Black())) << name;
  }
}

// Into the coarse picture, the renderers below the order leave out the texels that only pixels
// under the large parts of the cover would show; when the cover fails, the picture is drawn again
// in full before the view is.
TEST_F(Cameras, SpareTheCoarsePictureWhatTheCoverHides) {
  struct Below final : Renderer {
    void Draw(const Camera& /*camera*/) override {
      const std::span<const Rect> now = graphics::HiddenPixels();
      // Copied, because a span does not own what it refers to and the next pass may have other
      // pixels.
      hidden.emplace_back(now.begin(), now.end());
    }
    // One entry for each time this renderer is drawn, so the size also counts the passes.
    std::vector<std::vector<Rect>> hidden;
  };
  struct Cover final : Renderer {
    void Draw(const Camera& /*camera*/) override {}
    std::vector<Rect> OpaquePixels(const Camera& /*camera*/) override {
      // A large part, 32 by 40 pixels, and one of 2 by 2 that is too small to matter.
      return {{16, 8, 32, 40}, {60, 60, 2, 2}};
    }
    bool CoveredOpaquePixels() const override { return kept; }
    bool kept = true;
  };
  SceneObject& object = SceneObject::Create("Layers");
  auto& below = object.Add<Below>();
  auto& cover = SceneObject::Create("Cover", &object).Add<Cover>();
  cover.SetSortingOrder(5);
  camera.scaledPart = {.below = 5, .scale = 0.5f};
  camera.Render();
  // Pixels 16 to 48 across and 8 to 48 up are texels 8 to 24 and 4 to 24, less what the pixels
  // beside them sample; the small square is not worth it.
  ASSERT_EQ(below.hidden.size(), 1u);
  // Halving gives texels 8 to 24 and 4 to 24; one texel less on each side leaves 9 to 23 and 5 to
  // 23.
  EXPECT_THAT(below.hidden[0], testing::ElementsAre(Rect::FromMinMax({9, 5}, {23, 23})));

  cover.kept = false;
  // Forgets the first render, so that only the two passes of the next one are counted.
  below.hidden.clear();
  camera.Render();
  ASSERT_EQ(below.hidden.size(), 2u);
  EXPECT_FALSE(below.hidden[0].empty());
  EXPECT_TRUE(below.hidden[1].empty()) << "drawn again in full";
  DestroyNow(object);
}

TEST_F(Cameras, ADisabledOneRendersOnRequestAndCallsBackOnItsTarget) {
  struct Grabber : Component {
    // Reads whatever target is bound during the callback, which has to be the camera's texture.
    void OnAfterRender() override { seen.push_back(PixelAt(0, 0)); }
    std::vector<Color> seen;
  };
  const Grabber& grabber = camera.GetObject().Add<Grabber>();
  camera.target = std::make_shared<RenderTexture>(4, 4, 16);
  camera.backgroundColor = kGreen;
  camera.SetEnabled(false);
  Camera::RenderAll();
  camera.Render();
  // A single entry: rendering all cameras passed over the disabled one, and only the direct
  // request drew.
  EXPECT_THAT(grabber.seen, testing::ElementsAre(kGreen));
  // The screen is the target again after the render, and the green went into the texture alone.
  EXPECT_THAT(PixelAt(0, 0), IsColor(Color::Black()));
}

TEST_F(Cameras, ScreenPointsAndRaysAgreeWithWhatIsDrawn) {
  camera.GetTransform().SetRotation(FromEuler({5, 10, 20}));
  camera.viewport = {0.25f, 0, 0.75f, 0.5f};
  camera.orthographicSize = 8;
  const Vec3 world(3, -2, 4);
  Transform& quad = Place(AddQuad(kRed, 0), 0, 2).GetTransform();
  quad.SetPosition(world);
  // 0 is the orthographic lens, 1 the perspective one and 2 a projection matrix set from outside.
  for (const int lens : {0, 1, 2}) {
    camera.orthographic = lens == 0;
    // Squeezed: wider than the viewport's own aspect would make it.
    if (lens == 2) camera.SetProjectionMatrix(Camera::OrthographicProjection({12, 5}, 0.5f, 50));
    camera.Render();
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // A screen point is continuous; rounding down gives the pixel that contains it.
    EXPECT_THAT(PixelAt(std::floor(screen.x), std::floor(screen.y)), IsColor(kRed));
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f);
    const Ray ray = camera.ScreenPointToRay(screen);
    // The distance is measured from the ray's own origin, so the check does not depend on where
    // along the line the ray begins.
    EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, world)), world), 1e-3f);
  }
}

TEST_F(Cameras, AnOutsideProjectionMapsTheSameSquareOntoTargetsOfAnyAspect) {
  // What a painter does: texture space 0..1 is -128..128 on both axes. The quad covers u from 0.5
  // to 1 and v from 0.25 to 0.75.
  Place(AddQuad(kRed, 0), 0, 128).GetTransform().SetPosition({64, 0, 0});
  // The arguments are half extents, so the view spans 256 units on each axis whatever the shape of
  // the target.
  camera.SetProjectionMatrix(Camera::OrthographicProjection(Vec2(128), 0.1f, 1000));
  camera.backgroundColor = kBlue;
  for (const Vec2Int& size : {Vec2Int(64, 32), Vec2Int(30, 50), Vec2Int(17, 17)}) {
    camera.target = std::make_shared<RenderTexture>(size.x, size.y, 16);
    camera.Render();
    // Binds the texture again, since after the render pixels would be read from the screen.
    graphics::SetTarget(camera.target);
    const Vec2 at(size);
    const auto pixel = [&](float u, float v) { return PixelAt(u * at.x, v * at.y); };
    EXPECT_THAT(pixel(0.75f, 0.5f), IsColor(kRed)) << size.x << "x" << size.y;
    EXPECT_THAT(pixel(0.55f, 0.3f), IsColor(kRed));
    EXPECT_THAT(pixel(0.4f, 0.5f), IsColor(kBlue));
    EXPECT_THAT(pixel(0.75f, 0.15f), IsColor(kBlue));
    EXPECT_THAT(pixel(0.75f, 0.85f), IsColor(kBlue));
    // The lower right corner of the square maps to the full width and height 0.
    EXPECT_TRUE(Approximately(Vec2(camera.WorldToScreenPoint({128, -128, 5})), Vec2(at.x, 0)));
    graphics::SetTarget(nullptr);
  }
  camera.ResetProjectionMatrix();
  EXPECT_FALSE(camera.HasCustomProjection());
  // The fixture's size of 32 gives this vertical scale of 1/32.
  EXPECT_FLOAT_EQ(camera.ProjectionMatrix()[1][1], 1 / 32.0f) << "back to the lens";
}

TEST_F(Cameras, AReplacementShaderDrawsTheMaterialsItsTagPicks) {
  // The replacement swaps red and blue of each material's own colour.
  const auto replacement = MaterialOf(R"(@shader Swap
    @tag RenderType Opaque
    @property color _Color
    @fragment
    void main() { fragColor = vec4(_Color.b, _Color.g, _Color.r, 1); })")
                               ->GetShader();
  const auto tagged = [](std::string_view type) {
    // The doubled braces are format escapes for the braces of the shader's body.
    return MaterialOf(fmt::format(R"(@shader Tagged
      @tag RenderType {}
      @property color _Color
      @fragment
      void main() {{ fragColor = _Color; }})",
                                  type));
  };
  MeshRenderer& opaque = AddQuad(kRed, 0);
  opaque.SetSharedMaterial(tagged("Opaque"));
  opaque.SharedMaterial()->SetColor("_Color", kRed);
  opaque.GetTransform().SetPosition({-16, 0, 0});
  MeshRenderer& cutout = AddQuad(kRed, 0);
  cutout.SetSharedMaterial(tagged("Cutout"));
  cutout.SharedMaterial()->SetColor("_Color", kRed);
  cutout.GetTransform().SetPosition({16, 0, 0});
  MeshRenderer& untagged = AddQuad(kRed, 1);  // behind both
  untagged.GetTransform().SetLocalScale(Vec3(64));
  untagged.SetSharedMaterial(MaterialOf(R"(@shader Untagged
    @property color _Color
    @fragment
    void main() { fragColor = _Color; })"));
  untagged.SharedMaterial()->SetColor("_Color", kRed);

  const auto seen = [&] {
    // Reads the opaque quad, the cutout quad, and a spot above both where only the large untagged
    // one is seen.
    camera.Render();
    return std::array{PixelAt(16, 32), PixelAt(48, 32), PixelAt(32, 60)};
  };
  const Color black = Color::Black();
  const struct {
    std::string tag;
    std::array<Color, 3> seen;
  } cases[] = {
      {"", {kBlue, kBlue, kBlue}},
      {"RenderType", {kBlue, black, black}},  // only the same value as the replacement's own
      {"LightMode", {black, black, black}},   // no material's shader has that tag
  };
  for (const auto& c : cases) {
    camera.SetReplacementShader(replacement, c.tag);
    EXPECT_THAT(seen(),
                testing::ElementsAre(IsColor(c.seen[0]), IsColor(c.seen[1]), IsColor(c.seen[2])))
        << "tag \"" << c.tag << "\"";
  }
  camera.ResetReplacementShader();
  EXPECT_THAT(seen(), testing::ElementsAre(IsColor(kRed), IsColor(kRed), IsColor(kRed)));

  // A shader without the tag's value takes every material that has the tag.
  const auto anyType = MaterialOf(R"(@shader Any
    @fragment
    void main() { fragColor = vec4(0, 1, 0, 1); })")
                           ->GetShader();
  camera.SetReplacementShader(anyType, "RenderType");
  // The untagged material is left out, so its spot shows the background.
  EXPECT_THAT(seen(), testing::ElementsAre(IsColor(kGreen), IsColor(kGreen), IsColor(black)));
}

TEST_F(Cameras, ADebugLineLastsAsLongAsAsked) {
  // At y = 0.5 the line runs through the centres of pixel row 32. It is asked to last 0.15 s, so
  // it is there after one step of 0.1 s and gone after the second.
  DebugLines::Add({-20, 0.5f, 0}, {20, 0.5f, 0}, kGreen, 0.15f);
  StepFrames(1, 0.1f);
  EXPECT_THAT(Centre(), IsColor(kGreen));
  StepFrames(1, 0.1f);
  EXPECT_THAT(Centre(), IsColor(Color::Black()));
}

}  // namespace
}  // namespace morvaine::test
