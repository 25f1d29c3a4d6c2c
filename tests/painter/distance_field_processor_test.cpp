/*
 * Runs the distance field routine on small pictures whose distances can be worked out by hand, and
 * compares the red values it writes back into the same record. With both ranges given, 0.5 marks
 * the edge, light pixels rise toward 1 and dark ones fall toward 0. Generation is a managed
 * routine that yields, so the helper Generate starts it and then runs the queue to its end before
 * a test reads any pixel.
 */
#include "painter/core/distance_field_processor.h"

#include <gtest/gtest.h>

#include "painter/core/texture_meta.h"
#include "support/test_environment.h"
#include "utilities/bw_async.h"

namespace morvaine {
namespace {

namespace Sdf = DistanceFieldProcessor;

/// A white record with black pixels at the given places.
std::shared_ptr<TextureMeta> Picture(int width, int height, std::vector<Vec2Int> black) {
  auto record = std::make_shared<TextureMeta>();
  record->width = width;
  record->height = height;
  // An alpha of 0.25 lets a test tell a kept alpha from one rewritten as 0 or 1.
  std::vector<Color> pixels(static_cast<std::size_t>(width * height), Color(1, 1, 1, 0.25f));
  for (const Vec2Int& p : black)
    pixels[static_cast<std::size_t>(p.x + p.y * width)] = Color(0, 0, 0, 0.25f);
  record->SetPixels(std::move(pixels));
  return record;
}

void Generate(const std::shared_ptr<TextureMeta>& record, float inside, float outside,
              float post = 1) {
  BwAsync::StartManagedRoutine(Sdf::Generate(record, inside, outside, post));
  // A failed ASSERT leaves only this helper; the calling test still goes on to its own checks.
  ASSERT_TRUE(test::RunManagedRoutines());
}

float At(TextureMeta& record, int x, int y) { return record.PixelUnSafe(x, y).r; }

TEST(DistanceField, ASinglePixelGivesHalfACellOnEitherSideOfItsEdge) {
  auto record = Picture(9, 9, {{4, 4}});
  Generate(record, 4, 4);
  // The dark centre lies half a cell from the edge: 0.5 - 0.5 / 4 * 0.5 = 0.4375. Its light
  // neighbour mirrors that with 0.5625, and the pixel four columns away is 3.5 cells from the
  // edge, which gives 0.9375.
  EXPECT_NEAR(At(*record, 4, 4), 0.4375f, 1e-4f);
  EXPECT_NEAR(At(*record, 3, 4), 0.5625f, 1e-4f);
  EXPECT_NEAR(At(*record, 5, 4), 0.5625f, 1e-4f);
  EXPECT_NEAR(At(*record, 5, 5), 0.5f + 0.70710678f / 4 * 0.5f, 1e-4f);
  EXPECT_NEAR(At(*record, 0, 4), 0.5f + 3.5f / 4 * 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(record->PixelUnSafe(3, 4).a, 0.25f) << "alpha is kept";
}

TEST(DistanceField, FlatPicturesAndSinglePhases) {
  // Without an edge there is no distance to measure, and the result stays at the end of the scale.
  // The record is made anew for each run because Generate overwrites its pixels.
  auto white = Picture(6, 5, {});
  Generate(white, 2, 0);
  EXPECT_FLOAT_EQ(At(*white, 1, 1), 1) << "inside only";
  white = Picture(6, 5, {});
  Generate(white, 0, 2);
  EXPECT_FLOAT_EQ(At(*white, 1, 1), 1) << "outside only";
  white = Picture(6, 5, {});
  Generate(white, 2, 2);
  auto black = Picture(6, 5, {});
  for (Color& c : black->_pixels) c = Color(0, 0, 0, 1);
  Generate(black, 2, 2);
  for (int x = 0; x < 6; ++x) {
    EXPECT_FLOAT_EQ(At(*white, x, 2), 1);
    EXPECT_FLOAT_EQ(At(*black, x, 2), 0);
  }

  // Inside alone: 0 on the dark pixel, distance / maxInside on light ones.
  auto inside = Picture(9, 9, {{4, 4}});
  Generate(inside, 4, 0);
  EXPECT_FLOAT_EQ(At(*inside, 4, 4), 0);
  EXPECT_NEAR(At(*inside, 3, 4), 0.5f / 4, 1e-5f);
  // Outside alone: 1 - distance / maxOutside, 1 on light pixels.
  auto outside = Picture(9, 9, {{4, 4}});
  Generate(outside, 0, 4);
  EXPECT_NEAR(At(*outside, 4, 4), 1 - 0.5f / 4, 1e-5f);
  EXPECT_FLOAT_EQ(At(*outside, 3, 4), 1);
}

TEST(DistanceField, TheGridWrapsAtItsBorders) {
  auto record = Picture(8, 8, {{0, 3}});
  Generate(record, 4, 4);
  // Column 7 touches column 0 across the border, so it is half a cell from the edge, as column 1
  // is. Measured without wrapping it would be 6.5 cells away.
  EXPECT_FLOAT_EQ(At(*record, 7, 3), At(*record, 1, 3));
  auto bottom = Picture(8, 8, {{3, 0}});
  Generate(bottom, 4, 4);
  EXPECT_FLOAT_EQ(At(*bottom, 3, 7), At(*bottom, 3, 1));
}

TEST(DistanceField, RunsKeepTheirOwnStateAndStopWhenTheirRecordIsResized) {
  auto first = Picture(9, 9, {{4, 4}});
  auto second = Picture(5, 5, {{0, 0}});
  auto resized = Picture(9, 9, {{4, 4}});
  // The last run takes its record's size before the record shrinks. A frame's budget can see a
  // small run through, so the run is stepped by hand to its first yield.
  BwAsync::Enumerator shrinking = Sdf::Generate(resized, 4, 4, 1);
  ASSERT_TRUE(shrinking.MoveNext());
  // Size and pixels change together, so the record is a valid 3 by 3 picture. A run that still
  // wrote its 9 by 9 result would go past these 9 pixels.
  resized->width = resized->height = 3;
  resized->SetPixels(std::vector<Color>(9, Color(0.2f, 0.2f, 0.2f, 1)));
  BwAsync::StartManagedRoutine(Sdf::Generate(first, 4, 4, 1));
  BwAsync::StartManagedRoutine(Sdf::Generate(second, 4, 4, 1));
  BwAsync::StartManagedRoutine(std::move(shrinking));
  BwAsync::UpdateManagedRoutines();
  ASSERT_TRUE(test::RunManagedRoutines());

  EXPECT_NEAR(At(*first, 3, 4), 0.5625f, 1e-4f);
  EXPECT_NEAR(At(*second, 1, 0), 0.5625f, 1e-4f);
  // Column 4 is next to column 0 only when the wrap uses this run's own width of 5, not the 9 of
  // the run beside it.
  EXPECT_NEAR(At(*second, 4, 0), 0.5625f, 1e-4f);
  for (const Color& c : resized->_pixels) EXPECT_FLOAT_EQ(c.r, 0.2f);
  EXPECT_EQ(test::TakeLog(LogLevel::Warning).size(), 1u);
}

TEST(DistanceField, ARecordWithoutPixelsIsReported) {
  auto record = std::make_shared<TextureMeta>();
  record->width = record->height = 4;
  // The size is set but the pixels are not. The routine has to end as well as report, since the
  // helper asserts that the queue finishes.
  Generate(record, 1, 1);
  EXPECT_EQ(test::TakeErrors(), std::vector<std::string>{"Pixels are null"});
}

TEST(DistanceField, EdgeDeltaOfPartCoveredCells) {
  // Here a is the covered share: a full cell gives a negative delta, an empty one a positive
  // delta, and one half gives 0. Along the diagonal, half a cell is sqrt(2) / 2 = 0.7071.
  const struct {
    float gx, gy, a, delta;
  } cases[] = {
      {0, 1, 1, -0.5f},         // a straight edge: half a cell
      {1, 1, 1, -0.70710678f},  // a corner
      {1, 1, 0, 0.70710678f},
      {1, 0.5f, 0.5f, 0},  // the edge through the centre
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Sdf::ApproximateEdgeDelta(c.gx, c.gy, c.a), c.delta, 1e-5f)
        << c.gx << "," << c.gy << "," << c.a;
  }
}

}  // namespace
}  // namespace morvaine
