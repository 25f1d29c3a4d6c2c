/*
 * Draws small pictures into the test window or into render textures and reads pixels back to check
 * blits, copies, blending, hidden pixels, shader variants, colour encoding, depth and screen
 * capture. Most tests run on the PixelTest fixture and compare single pixels with colours worked
 * out by hand; a test of the window and one of shader parsing need no fixture. The target, the
 * view and the viewport stay set from one call to the next, so the order of calls within a test
 * matters: PixelAt, ReadColors and ReadPixels read whatever target was set last. FourColors gives
 * the usual source, with red, green, blue and white at the bottom left, bottom right, top left and
 * top right, which makes a flipped or shifted picture show.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using Drawing = PixelTest;

TEST(Window, SaysSoWhenThereIsNoDisplay) {
  // The last argument replaces a value that the variable already has, so a working driver named in
  // the environment cannot let the window open.
  setenv("SDL_VIDEODRIVER", "no such driver", 1);
  // The window is made inside the lambda because the matcher has to call the code itself to catch
  // the exception and look at its message.
  EXPECT_THAT([] { Window window; },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("display")));
}

TEST_F(Drawing, BlitsKeepRowZeroAtTheBottomAndLeaveTheTargetAlone) {
  const auto source = FourColors();
  const auto middle = std::make_shared<RenderTexture>(2, 2);
  // The blit writes into the middle texture, yet the target asked for on the next line is still
  // the screen, which is null.
  graphics::Blit(source.get(), middle.get());
  EXPECT_EQ(graphics::Target(), nullptr);
  // A texture cannot be read and written in the same blit, so giving it as both ends has to throw.
  EXPECT_ANY_THROW(graphics::Blit(middle.get(), middle.get()));

  // ReadPixels copies from the current target, so the middle texture has to be set before its
  // pixels can be compared with the source, byte for byte.
  graphics::SetTarget(middle);
  Texture2D copy(2, 2);
  copy.ReadPixels({0, 0, 2, 2});
  EXPECT_EQ(copy.GetPixels32(), source->GetPixels32());
  // The rectangle covers columns -1 and 0 and rows 1 and 2 of a 2 by 2 target. Read row by row
  // from the bottom, just the second colour, at (0, 1), lies inside, and the three outside come
  // back clear.
  EXPECT_THAT(graphics::ReadColors({-1, 1, 2, 2}),
              testing::ElementsAre(Color::Clear(), kBlue, Color::Clear(), Color::Clear()));

  // The middle texture is still the target here, and its corner was red, so blue shows both that
  // the changed pixels reached the blit and that blitting into the current target works.
  source->SetPixel(0, 0, kBlue);
  source->Apply();
  graphics::Blit(source.get(), middle.get());
  EXPECT_THAT(PixelAt(0, 0), IsColor(kBlue));
}

TEST_F(Drawing, CopiesTheTargetUprightAndStretchedIgnoringTheScissor) {
  const auto same = std::make_shared<RenderTexture>(64, 64);
  const auto small = std::make_shared<RenderTexture>(4, 4);
  // Both textures already hold a black copy when the coloured one is taken, so the second copy has
  // to replace what the first one left.
  for (const auto& copy : {same, small}) graphics::CopyTarget(*copy);  // of the black screen
  const auto colors = FourColors();
  graphics::Blit(colors.get(), nullptr);
  // A draw leaves its scissor on, and only the corner that it covers would be copied.
  graphics::DrawQuad(kScreen, {.texture = colors.get(), .scissor = Rect{0, 0, 1, 1}});
  for (const auto& copy : {same, small}) graphics::CopyTarget(*copy);
  EXPECT_EQ(graphics::Target(), nullptr);
  for (const auto& copy : {same, small}) {
    graphics::SetTarget(copy);
    // The last column and row are 63 for the copy of equal size and 3 for the small one, so the
    // same four corners are checked with and without shrinking.
    const float far = copy->Width() - 1.0f;
    EXPECT_THAT(PixelAt(0, 0), IsColor(kRed));
    EXPECT_THAT(PixelAt(far, 0), IsColor(kGreen));
    EXPECT_THAT(PixelAt(0, far), IsColor(kBlue));
    EXPECT_THAT(PixelAt(far, far), IsColor(Color::White()));
  }

  // The loop above ended with the small texture as the target, so this asks for a copy of a
  // texture into itself.
  EXPECT_ANY_THROW(graphics::CopyTarget(*small));
  // The target is still the small texture, so here it is the float format of the destination that
  // is refused.
  const auto floats = std::make_shared<RenderTexture>(4, 4, 0, RenderTextureFormat::RgbaFloat);
  EXPECT_ANY_THROW(graphics::CopyTarget(*floats));
}

TEST_F(Drawing, BlendsTrianglesInsideTheScissor) {
  TriangleList quad;
  // An alpha of 128 is about 0.5. Over blue, the default blend gives half red and half blue, and
  // an opaque draw stores the red with its alpha of 0.5 unblended. The additive material adds half
  // red to the full blue even though that draw is marked opaque.
  quad.AddQuad(kScreen, {0, 0, 1, 1}, {255, 0, 0, 128});
  const struct {
    const Material* material;
    bool opaque;
    Color result;
  } cases[] = {{nullptr, false, {0.5f, 0, 0.5f}},
               {nullptr, true, {1, 0, 0, 0.5f}},
               {Material::AdditiveSprite().get(), true, {0.5f, 0, 1}}};
  window.BeginFrame();
  for (const auto& c : cases) {
    graphics::Clear(kBlue);
    graphics::DrawTriangles(
        quad, {.material = c.material, .scissor = Rect{0, 0, 64, 10}, .opaque = c.opaque});
    // The scissor is 10 pixels high from row 0, so row 9 is the last one drawn and row 10 the
    // first left blue.
    EXPECT_THAT(PixelAt(5, 9), IsColor(c.result));
    EXPECT_THAT(PixelAt(5, 10), IsColor(kBlue));
  }
  // One draw for each case: the clears and the pixel reads between them do not count.
  EXPECT_EQ(graphics::Stats().drawCalls, 3);

  // The quad has four vertices, numbered 0 to 3, so 4 is the first index out of range.
  quad.indices.back() = 4;
  EXPECT_THROW(graphics::DrawTriangles(quad), std::out_of_range);
}

// Upright quads leave out the hidden pixels and draw the others as they would have. A turned quad
// leaves out those of the hidden rectangle that it reaches the most, in further draws.
TEST_F(Drawing, LeavesOutHiddenPixelsAndKeepsTheRestAsItWas) {
  const auto texture = FourColors();
  // With bilinear filtering the colour changes from pixel to pixel, so a quad that was cut without
  // adjusting its UVs to match would give other colours.
  texture->SetFilter(FilterMode::Bilinear);
  TriangleList quads;
  quads.AddQuad({3, 5, 50, 40}, {0.1f, 0.2f, 0.7f, 0.6f}, {255, 200, 100, 180});
  quads.AddQuad({20, 30, 40, 30}, {0, 0, 1, 1}, {255, 255, 255, 128});
  TriangleList turned;
  // The quad is 20 wide about its own centre, turned by 0.5 radians and moved to (32, 32). Its
  // corners lie about 14.1 from there, so a circle of radius 15 holds all of it.
  turned.AddQuad({-10, -10, 20, 20}, {0, 0, 1, 1}, ToColor32(kGreen),
                 Trs({32, 32, 0}, glm::angleAxis(0.5f, Vec3(0, 0, 1)), Vec3(1)));
  const auto draw = [&](std::span<const Rect> hidden) {
    // The clear comes before the hidden rectangles are set, so a pixel that the draws leave out
    // shows plain blue. They are reset before the read, so that the next picture starts without
    // them.
    graphics::Clear(kBlue);
    graphics::SetHiddenPixels(hidden);
    graphics::DrawTriangles(quads, {.texture = texture.get()});
    graphics::DrawTriangles(turned, {.texture = texture.get()});
    graphics::SetHiddenPixels({});
    return graphics::ReadPixels(kScreen);
  };
  // The picture with nothing hidden is the reference for the pixels that must not change.
  const Bitmap whole = draw({});
  const Rect hidden[] = {{8, 8, 16, 24}, {24, 40, 40, 8}, {0, 0, 64, 2}};
  const int drawsBefore = graphics::Stats().drawCalls;
  const Bitmap drawn = draw(hidden);
  EXPECT_GT(graphics::Stats().drawCalls - drawsBefore, 2) << "the turned quad in rectangles";
  int turnedLeftOut = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Pixels are tested at their centres, so one on the edge of a rectangle belongs clearly to
      // one side.
      const Vec2 pixel(x + 0.5f, y + 0.5f);
      const bool underTurned = glm::distance(pixel, Vec2(32, 32)) < 15;
      const bool isHidden =
          std::ranges::any_of(hidden, [&](const Rect& rect) { return rect.Contains(pixel); });
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      // Away from the turned quad a hidden pixel must be exactly the background, since upright
      // quads leave out all of them. Near it a hidden pixel may be drawn or not, so those are
      // counted instead.
      if (isHidden && !underTurned) {
        ASSERT_EQ(drawn.At(x, y), ToColor32(kBlue));
      } else if (!isHidden) {
        // Cutting a quad into parts may round its interpolated colours and UVs differently, so a
        // small difference is allowed.
        ASSERT_LE(StepsApart(drawn.At(x, y), whole.At(x, y)), kRoundingSteps);
      }
      turnedLeftOut += isHidden && underTurned && drawn.At(x, y) == ToColor32(kBlue);
    }
  }
  EXPECT_GT(turnedLeftOut, 20);
}

// A sprite whose texture is the plain white one draws without sampling it; any other texture,
// wherever it comes from, is still sampled.
TEST_F(Drawing, ASpriteSamplesEveryTextureButThePlainWhiteOne) {
  const auto red = std::make_shared<Texture2D>(1, 1);
  red->SetPixel(0, 0, kRed);
  red->Apply();
  const auto ownRed = Material::Create("Sprites/Default");
  ownRed->SetMainTexture(red);
  const auto additiveRed = Material::Create("Sprites/Additive");
  additiveRed->SetMainTexture(red);
  PropertyBlock redBlock;
  redBlock.SetTexture("_MainTex", red);

  // The cases draw over blue, where a skipped sample shows at once: a red texture that was not
  // sampled would give white. The additive sprite gives magenta from its red texture, red plus
  // blue, and white when it has no texture of its own.
  const struct {
    const Material* material;
    Texture* texture;
    const PropertyBlock* properties;
    Color result;
  } cases[] = {{nullptr, nullptr, nullptr, Color::White()},
               {nullptr, Texture2D::White().get(), nullptr, Color::White()},
               {nullptr, red.get(), nullptr, kRed},
               {ownRed.get(), nullptr, nullptr, kRed},
               {nullptr, nullptr, &redBlock, kRed},
               {additiveRed.get(), nullptr, nullptr, {1, 0, 1}},
               {Material::AdditiveSprite().get(), nullptr, nullptr, {1, 1, 1}}};
  for (const auto& c : cases) {
    graphics::Clear(kBlue);
    graphics::DrawQuad(kScreen,
                       {.material = c.material, .texture = c.texture, .properties = c.properties});
    // The distance from the start of the array is the number of the case, which names it when the
    // check fails.
    EXPECT_THAT(PixelAt(9, 9), IsColor(c.result)) << (&c - cases);
  }
}

TEST_F(Drawing, BlendsWithTheDeclaredOperationsFactorsAndChannels) {
  // A source of (0.25, 0.5, 0.75, 0.5) over a destination of (0.5, 0.5, 0.5, 0.8).
  const struct {
    // The state lines go in front of the shader. With alpha blending red is 0.25 * 0.5 + 0.5 * 0.5
    // = 0.375, and alpha is 0.5 + 0.8 * 0.5 = 0.9. Subtracting takes the destination from the
    // source, so red falls below zero and is clamped to 0, while the reverse gives 0.5 - 0.25 =
    // 0.25. Channels that a mask leaves out keep the destination's value.
    std::string_view state;
    Color result;
  } cases[] = {
      {"@blend one one", {0.75f, 1, 1, 1}},
      {"@blend one one\n@blendop sub", {0, 0, 0.25f, 0}},
      {"@blend one one\n@blendop revsub", {0.25f, 0, 0, 0.3f}},
      {"@blend one one\n@blendop min", {0.25f, 0.5f, 0.5f, 0.5f}},
      {"@blend one one\n@blendop max", {0.5f, 0.5f, 0.75f, 0.8f}},
      {"@blend one one\n@blendop add max", {0.75f, 1, 1, 0.8f}},
      // An additive pass that also gathers alpha, and the preset that keeps the destination's.
      {"@blend srcalpha one one one", {0.625f, 0.75f, 0.875f, 1}},
      {"@blend additive", {0.625f, 0.75f, 0.875f, 0.8f}},
      {"@blend alpha", {0.375f, 0.5f, 0.625f, 0.9f}},
      {"@colormask rgb", {0.25f, 0.5f, 0.75f, 0.8f}},
      {"@colormask g", {0.5f, 0.5f, 0.5f, 0.8f}},
      {"@colormask ra\n@blend one one", {0.75f, 0.5f, 0.5f, 1}},
      {"@colormask 0", {0.5f, 0.5f, 0.5f, 0.8f}},
  };
  for (const auto& c : cases) {
    // The first pair of braces takes the state, and the doubled ones come out as the single braces
    // of the shader.
    const auto material = MaterialOf(fmt::format(R"({}
      @shader Blended
      @fragment
      void main() {{ fragColor = vec4(0.25, 0.5, 0.75, 0.5); }})",
                                                 c.state));
    graphics::Clear(Color(0.5f, 0.5f, 0.5f, 0.8f));
    graphics::DrawQuad(kScreen, {.material = material.get()});
    EXPECT_THAT(PixelAt(9, 9), IsColor(c.result)) << c.state;
  }
  // A clear after a masked draw still fills every channel.
  graphics::Clear(kGreen);
  // The last case masked out all channels, so a mask still in force would leave the grey of that
  // case here.
  EXPECT_THAT(PixelAt(9, 9), IsColor(kGreen));
}

TEST(ShaderDeclaration, RejectsBlendStatesItCannotRead) {
  // In turn: a single word that is no preset, three factors where two or four are read, an unknown
  // factor, an unknown operation, a letter that is no channel, and a channel named twice.
  for (const std::string_view state : {"@blend one", "@blend one one one", "@blend one plus",
                                       "@blendop times", "@colormask rgbx", "@colormask rr"}) {
    const std::string source =
        fmt::format("{}\n@shader Broken\n@fragment\nvoid main() {{}}", state);
    EXPECT_THROW(ShaderDeclaration::Parse(source, "broken.shader"), std::runtime_error) << state;
  }
}

TEST_F(Drawing, WarmsTheVariantsItIsAskedForAndLeavesTheTargetUntouched) {
  // The broken line is compiled just when its keyword is set, so one shader gives both variants
  // that work and one that fails.
  const auto material = MaterialOf(R"(@keywords TINT BROKEN
    @shader Variants
    @fragment
    void main() {
    #ifdef BROKEN
      this does not compile;
    #endif
      fragColor = vec4(1);
    })");
  const auto sets = [](std::initializer_list<std::string_view> keywords) {
    KeywordSet set;
    for (const std::string_view keyword : keywords) set.Set(keyword, true);
    return set;
  };
  const std::vector<KeywordSet> wanted = {sets({}), sets({"TINT"}), sets({"TINT", "BROKEN"})};
  // Of the three sets asked for, the one with BROKEN fails. Its failure is logged and not thrown,
  // and the result counts the two that compiled.
  EXPECT_EQ(graphics::WarmVariants(material->GetShader(), wanted), 2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("does not compile")));
  // Warming makes one draw for each variant that compiled. The shader writes white, so the black
  // pixel below shows that those draws did not reach the screen.
  EXPECT_EQ(graphics::Stats().drawCalls, 2);
  EXPECT_THAT(PixelAt(0, 0), IsColor(Color::Black()));
}

TEST_F(Drawing, PassesEveryUvChannel) {
  // Each output channel takes a different component from a different UV channel, so mixing up two
  // of them changes the colour.
  const auto material = MaterialOf(R"(@shader Channels
    @fragment
    void main() { fragColor = vec4(vUv0.w, vUv1.x, vUv2.y, vUv3.z); })");
  TriangleList quad;
  quad.AddQuad(kScreen, {}, {});
  // All four corners get the same values, so interpolation leaves them as they are and the pixel
  // shows them directly.
  for (Vertex2D& vertex : quad.vertices) {
    vertex.uv = {Vec4(0, 0, 0, 0.2f), Vec4(0.4f, 0, 0, 0), Vec4(0, 0.6f, 0, 0),
                 Vec4(0, 0, 0.8f, 0)};
  }
  graphics::DrawTriangles(quad, {.material = material.get()});
  EXPECT_THAT(PixelAt(9, 9), IsColor(Color(0.2f, 0.4f, 0.6f, 0.8f)));
}

TEST_F(Drawing, AFloatTextureUpdatesItselfBeyondTheRangeOfColours) {
  ASSERT_TRUE(RenderTexture::Supports(RenderTextureFormat::RgbaFloat));
  const auto texture = std::make_shared<SelfUpdatingTexture>(4, 4, RenderTextureFormat::RgbaFloat);
  // Each pass adds 1, -1, a texel width of 0.25 and a width of 4 to what the texture held before.
  texture->SetMaterial(MaterialOf(R"(@shader Count
    @property texture _MainTex
    @fragment
    void main() { fragColor = texture(_MainTex, vUv0.xy) + vec4(1, -1, _MainTex_TexelSize.xz); })"));
  texture->Update();
  texture->SetContinuous(true);
  window.BeginFrame();
  texture->SetContinuous(false);
  window.BeginFrame();
  graphics::SetTarget(texture);
  // From zero, two passes give 2, -2, 0.5 and 8, so the value also tells how many updates the
  // calls above ran. A format limited to 0 to 1 would have clamped three of the four.
  EXPECT_EQ(PixelAt(1, 1), Color(2, -2, 0.5f, 8));
}

TEST_F(Drawing, TheBestColourFormatBlendsAndFiltersWhatItHolds) {
  const RenderTextureFormat format = RenderTexture::BestColorFormat();
  const bool floats = format == RenderTextureFormat::RgbaFloat;
  const auto target = std::make_shared<RenderTexture>(2, 1, 0, format);
  // Pixel centres lie at 0.5 and 1.5, so the left pixel gets a green of 0 and the right one 2.
  const auto add = MaterialOf(R"(@blend one one
    @shader Add
    @fragment
    void main() { fragColor = vec4(0.75, gl_FragCoord.x < 1.0 ? 0.0 : 2.0, 0, 1); })");
  graphics::SetTarget(target);
  graphics::SetViewProjection(graphics::Orthographic({0, 0, 2, 1}));
  for (int pass = 0; pass < 2; ++pass) graphics::DrawQuad({0, 0, 2, 1}, {.material = add.get()});
  // Two passes of 0.75 add up to 1.5, which a format without floats clamps to 1.
  EXPECT_EQ(PixelAt(0, 0).r, floats ? 1.5f : 1.0f) << "blended";

  // Sampled halfway between its two texels, a float target gives their mean.
  graphics::SetTarget(nullptr);
  graphics::SetViewProjection(graphics::Orthographic(kScreen));
  const auto sample = MaterialOf(R"(@property texture _MainTex
    @shader Sample
    @fragment
    void main() { fragColor = texture(_MainTex, vec2(0.5, 0.5)) / 4.0; })");
  sample->SetMainTexture(target);
  graphics::DrawQuad(kScreen, {.material = sample.get()});
  // The greens are 0 and 4 after two passes, with a mean of 2, and the division by 4 brings that
  // to 0.5, within the screen's range. Clamped, they are 0 and 1, which gives 0.125.
  EXPECT_THAT(PixelAt(0, 0).g, testing::FloatNear(floats ? 0.5f : 0.125f, 0.01f)) << "filtered";
}

TEST_F(Drawing, AnSrgbTextureStoresTheEncodingAndShadersSeeLinearLight) {
  // The sRGB curve takes linear 0.5 to 0.7354.
  constexpr float kEncodedHalf = 0.7354f;
  const auto half = MaterialOf(R"(@blend one one
    @shader Half
    @fragment
    void main() { fragColor = vec4(gl_FragCoord.x < 1.0 ? 0.5 : 0.25, 0, 0, 1); })");
  const auto target =
      std::make_shared<RenderTexture>(2, 1, 0, RenderTextureFormat::Rgba8, ColorConversion::Srgb);
  EXPECT_TRUE(target->IsSrgb());
  graphics::SetTarget(target);
  graphics::SetViewProjection(graphics::Orthographic({0, 0, 2, 1}));
  // This draw gives the left texel 0.5 and the right one 0.25, and the next adds 0.25 to the right
  // one alone. Had the encodings been added, the right would get about 0.537 twice and be clamped
  // to 1.
  graphics::DrawQuad({0, 0, 2, 1}, {.material = half.get()});
  graphics::DrawQuad({1, 0, 1, 1}, {.material = half.get()});
  // The right texel got 0.25 twice: blending adds in linear light, not the encodings.
  EXPECT_THAT(graphics::ReadColors({0, 0, 2, 1}),
              testing::Each(testing::Field(&Color::r, testing::FloatNear(kEncodedHalf, 0.006f))));

  // Sampling decodes, both the render texture and a CPU texture holding the same bytes; a linear
  // CPU texture gives its bytes as they are.
  const auto encoded =
      std::make_shared<Texture2D>(1, 1, TextureFormat::Rgba32, false, ColorConversion::Srgb);
  const auto plain =
      std::make_shared<Texture2D>(1, 1, TextureFormat::Rgba32, false, ColorConversion::Linear);
  for (const auto& texture : {encoded, plain}) {
    texture->SetPixel(0, 0, Color(kEncodedHalf, 0, 0, 1));
    texture->Apply();
  }
  // The float target stores what the shader writes with no encoding, even though sRGB is asked
  // for, so reading it back shows the values that sampling gave.
  const auto floats = std::make_shared<RenderTexture>(3, 1, 0, RenderTextureFormat::RgbaFloat,
                                                      ColorConversion::Srgb);
  EXPECT_FALSE(floats->IsSrgb()) << "floats keep what is drawn";
  const std::shared_ptr<Texture> sources[] = {target, encoded, plain};
  // A u of 0.25 is the centre of the left texel in the target two texels wide, so its neighbour
  // does not mix in.
  const auto sample = MaterialOf(R"(@property texture _MainTex
    @shader Sample
    @fragment
    void main() { fragColor = texture(_MainTex, vec2(0.25, 0.5)); })");
  graphics::SetTarget(floats);
  graphics::SetViewProjection(graphics::Orthographic({0, 0, 3, 1}));
  for (int i = 0; i < 3; ++i) {
    sample->SetMainTexture(sources[i]);
    // Source number i fills pixel i, which is the order in which the results are checked below.
    graphics::DrawQuad({static_cast<float>(i), 0, 1, 1}, {.material = sample.get()});
  }
  const std::vector<Color> seen = graphics::ReadColors({0, 0, 3, 1});
  EXPECT_NEAR(seen[0].r, 0.5f, 0.006f);
  EXPECT_NEAR(seen[1].r, 0.5f, 0.006f);
  EXPECT_NEAR(seen[2].r, kEncodedHalf, 0.006f);

  // Made again at another size, the render texture still encodes what is drawn.
  target->Resize(4, 1);
  graphics::SetTarget(target);
  graphics::SetViewProjection(graphics::Orthographic({0, 0, 4, 1}));
  // The material adds to what is there, so the expected value also needs the resized texture to
  // start without its old red.
  graphics::DrawQuad({0, 0, 1, 1}, {.material = half.get()});
  EXPECT_NEAR(graphics::ReadColors({0, 0, 1, 1})[0].r, kEncodedHalf, 0.006f) << "resized";
}

TEST_F(Drawing, ADepthTextureSamplesAsTheNearestDepth) {
  const auto depth = std::make_shared<RenderTexture>(4, 4, 32, RenderTextureFormat::Depth);
  const auto solid = Material::Create("Unlit/Texture");
  graphics::SetTarget(depth);
  // The nearer quad is drawn first, so the farther one has to fail the depth test for the nearer
  // depth to stay.
  for (const float z : {-500.0f, 500.0f}) {
    graphics::DrawQuad(kScreen, {.material = solid.get(), .model = Trs({0, 0, z}, {}, Vec3(1))});
  }
  graphics::SetTarget(nullptr);
  graphics::Blit(depth.get(), nullptr);
  // Blitted to the screen, the depth arrives in the red channel, and 0.25 is that of the quad at
  // -500.
  EXPECT_NEAR(PixelAt(9, 9).r, 0.25f, 0.01f);
}

TEST_F(Drawing, ADepthTestSeesEachDepthClearWhereItWasAsked) {
  // A depth clear waits for the first draw that tests depth, past draws into other targets.
  const auto solid = Material::Create("Unlit/Texture");
  const auto at = [](float z) { return Trs({0, 0, z}, {}, Vec3(1)); };
  graphics::DrawQuad(kScreen, {.material = solid.get(), .model = at(-500)});  // white, near
  const auto other = std::make_shared<RenderTexture>(8, 8, 24);
  // The other target has a depth buffer of its own, so a depth clear that ended up in the wrong
  // place has somewhere to go.
  graphics::SetTarget(other);
  graphics::Clear(kGreen);
  graphics::SetTarget(nullptr);
  graphics::SetViewProjection(graphics::Orthographic(kScreen));
  graphics::SetViewport({0, 0, 32, 64});
  // Without a colour the clear resets depth alone, and just in the left half, where the viewport
  // is now. The viewport is widened again before the next draw, so the clear has to remember the
  // area it was asked for.
  graphics::Clear(std::nullopt);
  graphics::SetViewport(kScreen);
  // The temporary texture lives until the end of this whole expression, which is long enough for
  // the draw.
  graphics::DrawQuad(kScreen,
                     {.material = solid.get(), .texture = FourColors().get(), .model = at(500)});
  EXPECT_THAT(PixelAt(5, 5), IsColor(kRed));  // cleared: the far quad shows
  EXPECT_THAT(PixelAt(5, 60), IsColor(kBlue));
  EXPECT_THAT(PixelAt(60, 5), IsColor(Color::White()));  // the near one hides it
  // The other target must still show its own clear, untouched by what was done to the screen
  // since.
  graphics::SetTarget(other);
  EXPECT_THAT(PixelAt(1, 1), IsColor(kGreen));
}

TEST_F(Drawing, TheScreenFollowsAResizeAndIsCapturedAtPresent) {
  window.Resize({200, 100});
  EXPECT_EQ(Screen::Size(), Vec2Int(200, 100));
  const Files::Path file = Files::PersistentFolder() / "shots/screen.png";
  // The capture is asked for before anything is drawn and taken when the frame is presented, so
  // the blit that follows is in it. The factor of 2 turns 200 by 100 into 400 by 200.
  graphics::CaptureScreen(file, 2);
  graphics::Blit(FourColors().get(), nullptr);
  window.Present();

  // If no file was written, value() throws and the test fails here.
  const Texture2D shot(Bitmap::FromPng(Files::Read(file).value()));
  EXPECT_EQ(shot.Size(), Vec2Int(400, 200));
  // The last column of row 0 is the bottom right corner, so green shows that the picture went
  // through the file without being flipped.
  EXPECT_THAT(shot.GetPixel(399, 0), IsColor(kGreen));
}

}  // namespace
}  // namespace morvaine::test
