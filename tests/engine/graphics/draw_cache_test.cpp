#include <functional>

#include "engine/graphics/draw_cache.h"
#include "engine/graphics/property_block.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "support/pixel_fixture.h"

namespace morvaine::test {
namespace {

/// A list of draws over the whole screen: a picture, then a tint that a material value, a shader
/// global and a property block decide. Optionally an opaque picture comes first.
struct Draws {
  Draws() {
    picture->SetPixels(std::vector{kRed, kGreen, kBlue, Color::White()});
    picture->Apply();
    other->SetPixels(std::vector<Color>(4, Color(1, 1, 0)));
    other->Apply();
    tint->SetColor("_Tint", Color(0, 0, 1, 0.5f));
    Shader::Globals().SetVector("_CacheTestGlow", Vec4(0));
    half.AddQuad({0, 0, 64, 64}, {0, 0, 1, 1}, ToColor32(Color(1, 1, 1, 0.5f)));
    whole.AddQuad({0, 0, 64, 64}, {0, 0, 1, 1}, ToColor32(Color::White()));
  }
  ~Draws() { Shader::Globals().SetVector("_CacheTestGlow", Vec4(0)); }

  std::vector<graphics::DrawCache::Item> Items(bool opaqueFirst) const {
    std::vector<graphics::DrawCache::Item> items;
    if (opaqueFirst) items.push_back({&whole, {.texture = other.get(), .opaque = true}});
    items.push_back({&half, {.texture = picture.get()}});
    items.push_back({&whole, {.material = tint.get(), .properties = &properties}});
    return items;
  }

  /// One frame, drawn through the cache or not, over a background.
  Bitmap Frame(graphics::DrawCache* cache, bool opaqueFirst, Color background = Color::Black()) {
    graphics::Clear(background);
    const auto items = Items(opaqueFirst);
    if (cache) {
      cache->Draw(items);
    } else {
      for (const auto& item : items) graphics::DrawTriangles(*item.triangles, item.options);
    }
    return graphics::ReadPixels({0, 0, 64, 64});
  }

  const std::shared_ptr<Texture2D> picture = std::make_shared<Texture2D>(2, 2);
  const std::shared_ptr<Texture2D> other = std::make_shared<Texture2D>(2, 2);
  const std::shared_ptr<Material> tint = MaterialOf(R"(@shader Tint
    @blend alpha
    @property color _Tint
    @fragment
    uniform vec4 _CacheTestGlow;
    void main() { fragColor = _Tint + _CacheTestGlow; })");
  PropertyBlock properties;
  TriangleList half, whole;
};

using DrawCacheTest = PixelTest;

// Whatever a draw depends on changes, the next frame shows it, and a frame later the cache keeps
// the new picture.
TEST_F(DrawCacheTest, ShowsEveryChangeAtOnce) {
  const struct {
    const char* change;
    std::function<void(Draws&)> make;
  } cases[] = {
      {"a vertex", [](Draws& t) { t.half.vertices[0].color = ToColor32(kGreen); }},
      {"a material value",
       [](Draws& t) {
         t.tint->SetColor("_Tint", {1, 0, 0, 0.5f});
       }},
      {"a shader global",
       [](Draws&) {
         Shader::Globals().SetVector("_CacheTestGlow", {0, 0.5f, 0, 0});
       }},
      {"a property block", [](Draws& t) { t.properties.SetColor("_Tint", kGreen); }},
      {"a texture's pixels",
       [](Draws& t) {
         t.picture->SetPixel(0, 0, Color::White());
         t.picture->Apply();
       }},
      {"a texture's filter", [](Draws& t) { t.picture->SetFilter(FilterMode::Point); }},
      {"the view",
       [](Draws&) {
         graphics::SetViewProjection(graphics::Orthographic({16, 0, 64, 64}));
       }},
  };
  for (const bool opaqueFirst : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.change << (opaqueFirst ? " after an opaque cover" : ""));
      graphics::SetViewProjection(graphics::Orthographic(kScreen));
      Draws draws;
      graphics::DrawCache cache;
      for (int frame = 0; frame < 3; ++frame) draws.Frame(&cache, opaqueFirst);
      ASSERT_TRUE(cache.LastDrawUsedCache());
      const Bitmap before = draws.Frame(nullptr, opaqueFirst);
      c.make(draws);
      const Bitmap drawn = draws.Frame(&cache, opaqueFirst);
      const Bitmap expected = draws.Frame(nullptr, opaqueFirst);
      ASSERT_GT(LargestStep(expected, before), 8) << "the change shows";
      EXPECT_LE(LargestStep(drawn, expected), kRoundingSteps);
      for (int frame = 0; frame < 2; ++frame) draws.Frame(&cache, opaqueFirst);
      EXPECT_TRUE(cache.LastDrawUsedCache());
      EXPECT_LE(LargestStep(draws.Frame(&cache, opaqueFirst), expected), kRoundingSteps);
    }
  }
}

// A kept layer is blended over whatever lies below it this frame, and gives the picture within
// one step; from an opaque cover on it is the picture itself.
TEST_F(DrawCacheTest, KeepsTheListOverAChangingBackground) {
  Draws draws;
  graphics::DrawCache cache;
  const Color backgrounds[] = {kRed, kGreen, kBlue, Color(0.3f, 0.6f, 0.9f), Color::White()};
  for (const bool opaqueFirst : {false, true}) {
    for (int frame = 0; frame < 8; ++frame) {
      const Color background = backgrounds[frame % 5];
      const Bitmap drawn = draws.Frame(&cache, opaqueFirst, background);
      EXPECT_EQ(cache.LastDrawUsedCache(), frame >= 1) << frame;
      const Bitmap expected = draws.Frame(nullptr, opaqueFirst, background);
      EXPECT_LE(LargestStep(drawn, expected), opaqueFirst ? 0 : 1) << frame;
    }
  }
}

// A backdrop that waits under a kept layer of the same pixels is laid with it, in one draw, and the
// screen shows what laying the backdrop and then the layer over it shows; one under other pixels
// is laid first, and so is one that a read comes to.
TEST_F(DrawCacheTest, LaysAWaitingBackdropOfItsPixelsWithTheKeptLayer) {
  Draws draws;
  graphics::DrawCache cache;
  const auto backdrop = std::make_shared<RenderTexture>(16, 16);
  {
    const graphics::StateScope scope;
    graphics::SetTarget(backdrop);
    graphics::SetViewProjection(graphics::Orthographic({0, 0, 1, 1}));
    graphics::DrawQuad({0, 0, 1, 1}, {.texture = draws.picture.get(), .opaque = true});
  }
  const auto frame = [&](graphics::DrawCache* through, const Rect& under) {
    graphics::Clear(Color::Black());
    graphics::SetBackdrop(backdrop, under);
    const auto items = draws.Items(false);
    if (through) {
      through->Draw(items);
    } else {
      for (const auto& item : items) graphics::DrawTriangles(*item.triangles, item.options);
    }
    return graphics::ReadPixels(kScreen);
  };
  for (int kept = 0; kept < 2; ++kept) frame(&cache, kScreen);
  const int before = graphics::Stats().drawCalls;
  const Bitmap together = frame(&cache, kScreen);
  EXPECT_EQ(graphics::Stats().drawCalls - before, 1);
  EXPECT_TRUE(cache.LastDrawUsedCache());
  const Bitmap apart = frame(nullptr, kScreen);
  EXPECT_LE(LargestStep(together, apart), 1);
  EXPECT_GT(LargestStep(apart, frame(nullptr, {0, 0, 1, 1})), 8) << "the backdrop shows";

  const Rect corner{0, 0, 32, 32};
  EXPECT_LE(LargestStep(frame(&cache, corner), frame(nullptr, corner)), 1);

  graphics::Clear(Color::Black());
  const Bitmap black = graphics::ReadPixels(kScreen);
  graphics::SetBackdrop(backdrop, kScreen);
  EXPECT_GT(LargestStep(graphics::ReadPixels(kScreen), black), 8) << "a read lays it first";
}

// Of a draw made of pieces, those before the first that moved are kept with the opaque cover
// below them, and the rest is drawn anew over them.
TEST_F(DrawCacheTest, KeepsThePiecesBeforeOneThatMoves) {
  const Draws draws;
  TriangleList pieces;
  const std::vector<std::uint32_t> pieceEnds{6, 12, 18};
  int drawnTriangles = 0;
  const auto frame = [&](graphics::DrawCache* cache, int moved) {
    pieces.Clear();
    pieces.AddQuad({0, 0, 64, 64}, {0, 0, 1, 1}, ToColor32(Color(1, 1, 1, 0.5f)));
    pieces.AddQuad({8, 8, 40, 40}, {0, 0, 1, 1}, ToColor32(Color(1, 1, 1, 0.5f)));
    pieces.AddQuad({moved * 4.0f, 0, 16, 16}, {}, ToColor32(kGreen));
    const std::vector<graphics::DrawCache::Item> items{
        {&draws.whole, {.texture = draws.other.get(), .opaque = true}},
        {&pieces, {.texture = draws.picture.get()}, pieceEnds}};
    graphics::Clear(kRed);
    const int before = graphics::Stats().triangles;
    if (cache) {
      cache->Draw(items);
    } else {
      for (const auto& item : items) graphics::DrawTriangles(*item.triangles, item.options);
    }
    drawnTriangles = graphics::Stats().triangles - before;
    return graphics::ReadPixels(kScreen);
  };
  graphics::DrawCache cache;
  for (int moved = 0; moved < 6; ++moved) {
    const Bitmap drawn = frame(&cache, moved);
    EXPECT_EQ(cache.LastDrawUsedCache(), moved >= 1) << moved;
    // Once kept, only the piece that moved is drawn.
    if (moved >= 2) {
      EXPECT_EQ(drawnTriangles, 2) << moved;
    }
    EXPECT_EQ(LargestStep(drawn, frame(nullptr, moved)), 0) << moved;
  }
  draws.picture->SetPixel(0, 0, Color::Black());
  draws.picture->Apply();
  EXPECT_EQ(LargestStep(frame(&cache, 6), frame(nullptr, 6)), 0);
}

// A render texture changes with no new version, and a multiplying blend depends on what lies
// below: neither is kept, and each frame shows what they give now.
TEST_F(DrawCacheTest, DrawsAnewWhatItCannotKeep) {
  const Draws draws;
  const auto target = std::make_shared<RenderTexture>(4, 4);
  const auto multiply = MaterialOf(R"(@shader Multiply
    @blend multiply
    @fragment
    void main() { fragColor = vec4(0.5); })");
  for (const auto& options : {graphics::DrawOptions{.texture = target.get()},
                              graphics::DrawOptions{.material = multiply.get()}}) {
    graphics::DrawCache cache;
    const std::vector<graphics::DrawCache::Item> items{{&draws.whole, options},
                                                       {&draws.whole, options}};
    for (const Color color : {kRed, kGreen, kBlue, kRed, kGreen}) {
      {
        const graphics::StateScope scope;
        graphics::SetTarget(target);
        graphics::Clear(color);
      }
      graphics::Clear(color);
      cache.Draw(items);
      EXPECT_FALSE(cache.LastDrawUsedCache());
      const Color quarter(color.r / 4, color.g / 4, color.b / 4);
      EXPECT_THAT(PixelAt(10, 10), IsColor(options.material ? quarter : color));
    }
  }
}

// Prepared ahead, a kept part tells what it covers with opaque colour once it has been shown,
// and tells too when the items changed before it was drawn.
TEST_F(DrawCacheTest, PreparesThePixelsThatItsKeptPictureCovers) {
  TriangleList dim, card;
  dim.AddQuad(kScreen, {0, 0, 1, 1}, ToColor32(Color(0, 0, 0, 0.5f)));
  // Its own edges are not opaque squares of eight pixels: it covers 16 to 40 across, 8 to 32 up.
  card.AddQuad({13, 8, 29, 27}, {0, 0, 1, 1}, ToColor32(kGreen));
  // Two dims, so that keeping them spares enough.
  const std::vector<graphics::DrawCache::Item> items{{&dim, {}}, {&dim, {}}, {&card, {}}};
  graphics::DrawCache cache;
  std::vector<std::vector<Rect>> prepared;
  for (int frame = 0; frame < 4; ++frame) {
    graphics::Clear(kRed);
    const std::span<const Rect> opaque = cache.Prepare(items);
    prepared.emplace_back(opaque.begin(), opaque.end());
    cache.Draw(items);
    EXPECT_TRUE(cache.CoveredPrepared());
  }
  EXPECT_TRUE(prepared[0].empty() && prepared[1].empty()) << "kept at the second frame";
  for (const std::vector<Rect>& covered : {prepared[2], prepared[3]}) {
    float area = 0;
    for (const Rect& rect : covered) {
      area += rect.width * rect.height;
      EXPECT_TRUE(rect.x >= 16 && rect.y >= 8 && rect.Max().x <= 40 && rect.Max().y <= 32);
    }
    EXPECT_EQ(area, 24 * 24);
  }
  // What changes after it was prepared leaves what it returned uncovered.
  cache.Prepare(items);
  card.vertices[0].color = ToColor32(kBlue);
  cache.Draw(items);
  EXPECT_FALSE(cache.CoveredPrepared());
}

// Once its opaque squares are found, a kept layer copies the largest of them and lays the rest in
// bands around them: the screen shows what drawing the list anew shows, over any background, and
// over a backdrop that waits under all of it or under a corner.
TEST_F(DrawCacheTest, CopiesItsLargestOpaqueSquaresAndLaysTheRestAroundThem) {
  Draws draws;
  const auto backdrop = std::make_shared<RenderTexture>(16, 16);
  {
    const graphics::StateScope scope;
    graphics::SetTarget(backdrop);
    graphics::SetViewProjection(graphics::Orthographic({0, 0, 1, 1}));
    graphics::DrawQuad({0, 0, 1, 1}, {.texture = draws.picture.get(), .opaque = true});
  }
  TriangleList dim, card;
  dim.AddQuad(kScreen, {0, 0, 1, 1}, ToColor32(Color(0, 0, 0, 0.5f)));
  card.AddQuad({13, 8, 29, 27}, {0, 0, 1, 1}, ToColor32(kGreen));
  const std::vector<graphics::DrawCache::Item> items{{&dim, {}}, {&dim, {}}, {&card, {}}};
  graphics::DrawCache cache;
  const auto frame = [&](bool through, Color background, std::optional<Rect> under) {
    graphics::Clear(background);
    if (under) graphics::SetBackdrop(backdrop, *under);
    if (through) {
      cache.Prepare(items);
      cache.Draw(items);
    } else {
      for (const auto& item : items) graphics::DrawTriangles(*item.triangles, item.options);
    }
    return graphics::ReadPixels(kScreen);
  };
  // Kept at the second frame, its opaque squares found at the third.
  for (int kept = 0; kept < 3; ++kept) frame(true, kRed, std::nullopt);
  const std::optional<Rect> unders[] = {std::nullopt, kScreen, Rect{0, 0, 32, 32}};
  for (const std::optional<Rect>& under : unders) {
    for (const Color background : {kRed, kBlue, Color::White()}) {
      SCOPED_TRACE(testing::Message() << "backdrop " << under.has_value() << " over "
                                      << background.r << background.g << background.b);
      const int before = graphics::Stats().drawCalls;
      const Bitmap drawn = frame(true, background, under);
      EXPECT_GT(graphics::Stats().drawCalls - before, 1) << "in bands";
      EXPECT_TRUE(cache.LastDrawUsedCache());
      EXPECT_LE(LargestStep(drawn, frame(false, background, under)), 1);
    }
  }
}

}  // namespace
}  // namespace morvaine::test
