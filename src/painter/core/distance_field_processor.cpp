/*
 * Measures how far the empty cells of a wrapped grid lie from the nearest edge and writes the
 * result as grey into a texture record. Generate turns a copy of the record's pixels into cells of
 * 0 or 1, then runs the passes in the order of PassNames, each working on what the earlier ones
 * left in the shared grid. ResetTransform seeds the distances, the three sweeps hand edge offsets
 * from neighbour to neighbour, and PostProcess refines the result from offsets and gradients. A
 * second phase flips the same cells and repeats the passes, so light and dark areas are measured
 * in turn.
 */
#include "painter/core/distance_field_processor.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "painter/core/texture_meta.h"
#include "utilities/format.h"

namespace morvaine::DistanceFieldProcessor {

namespace {

constexpr float Sqrt2 = 1.4142135f;
// Starting distance of an empty cell. A grid without a full cell keeps it everywhere, and with a
// maximum of 10 the clamp in Generate then turns it into 1.
constexpr float Unreached = 1000000;

// The sweeps call these for every neighbour of every cell, so they are kept inline.
[[gnu::always_inline]] inline int Wrap(int v, int size) {
  if (v >= 0 && v < size) [[likely]]
    return v;
  // The remainder keeps the sign of v, so a negative one is moved up by size: with size 8, both -1
  // and -9 give 7. The size must not be 0, which Generate ensures.
  v %= size;
  return v < 0 ? v + size : v;
}

[[gnu::always_inline]] inline Pixel& At(Grid& grid, int x, int y) {
  return grid
      .cells[static_cast<std::size_t>(Wrap(y, grid.height)) * grid.width + Wrap(x, grid.width)];
}

// Signed distance from the cell's centre to a straight edge that covers the share a of the cell;
// it is negative once the centre is covered. The three cases are a cut corner, an edge crossing
// two opposite sides, and the mirrored corner. For (3, 4) the normalised parts are 0.6 and 0.8, so
// a1 is 0.375; a = 0.25 falls in the first case and gives 0.7 - sqrt(0.24), about 0.21. A
// direction along an axis, or none, needs only 0.5 - a.
[[gnu::always_inline]] inline float EdgeDelta(float gx, float gy, float a) {
  if (gx == 0 || gy == 0) return 0.5f - a;
  const float length = std::sqrt(gx * gx + gy * gy);
  gx = std::fabs(gx / length);
  gy = std::fabs(gy / length);
  const float g1 = std::max(gx, gy);
  const float g2 = std::min(gx, gy);
  const float a1 = 0.5f * g2 / g1;
  if (a < a1) return 0.5f * (g1 + g2) - std::sqrt(2 * g1 * g2 * a);
  if (a < 1 - a1) return (0.5f - a) * g1;
  return std::sqrt(2 * g1 * g2 * (1 - a)) - 0.5f * (g1 + g2);
}

float Greyscale(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

void EdgeGradient(Grid& grid, int x, int y) {
  Pixel& p = At(grid, x, y);
  const float v = p.originalValue;
  // Full and empty cells keep their zero gradient, which PostProcess takes as having no direction.
  if (v <= 0 || v >= 1) return;
  const auto at = [&](int dx, int dy) { return At(grid, x + dx, y + dy).originalValue; };
  const float g = -at(-1, -1) - at(-1, 1) + at(1, -1) + at(1, 1);
  const Vec2 gradient(g + (at(1, 0) - at(-1, 0)) * Sqrt2, g + (at(0, 1) - at(0, -1)) * Sqrt2);
  const float length = std::sqrt(gradient.x * gradient.x + gradient.y * gradient.y);
  p.gradient = length > 0.00001f ? gradient / length : Vec2(0, 0);
}

// Tries the edge cell of the neighbour at (oX, oY) for p. Offsets point from edge cell to cell, so
// stepping to the neighbour subtracts the step: a left neighbour (-1, 0) that is itself full has
// dX 0, which gives p a dX of 1. The distance is then 1 + (0.5 - 1) = 0.5, the border between the
// two cells.
[[gnu::always_inline]] inline void UpdateDistanceSafe(Grid& grid, Pixel& p, int x, int y, int oX,
                                                      int oY) {
  const Pixel& n = At(grid, x + oX, y + oY);
  const int dX = n.dX - oX;
  const int dY = n.dY - oY;
  // Most neighbours lead to the edge cell that the cell already has, whose distance it holds.
  if (dX == p.dX && dY == p.dY) return;
  const Pixel& c = At(grid, x - dX, y - dY);
  // An unreached neighbour has a zero offset and so leads to itself, an empty cell, which is
  // refused here. Wrapping can also lead back to p.
  if (&c == &p || c.originalValue == 0) return;
  const float d = std::sqrt(static_cast<float>(dX * dX + dY * dY)) +
                  EdgeDelta(static_cast<float>(dX), static_cast<float>(dY), c.originalValue);
  if (d < p.distance) {
    p.distance = d;
    p.dX = dX;
    p.dY = dY;
  }
}

[[gnu::always_inline]] inline void UpdateDistanceSafe(Grid& grid, int x, int y, int sign) {
  Pixel& p = At(grid, x, y);
  // Cells at or past the edge are final, so the sweeps never give them an offset.
  if (p.distance <= 0) return;
  UpdateDistanceSafe(grid, p, x, y, sign, 0);
  UpdateDistanceSafe(grid, p, x, y, sign, sign);
  UpdateDistanceSafe(grid, p, x, y, 0, sign);
  UpdateDistanceSafe(grid, p, x, y, -sign, sign);
}

/// Whether the record still has the size that the run started with.
bool SameSize(const TextureMeta& image, const Grid& grid) {
  return image.width == grid.width && image.height == grid.height &&
         image._pixels.size() ==
             static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height);
}

void WarnResized(const TextureMeta& image) {
  Log::Warning(
      BwUtils::F("{0} changed size while its distance field was made; stopped", image.saveName));
}

// Writes grey and keeps the pixel's alpha. The index is not wrapped or checked, so callers confirm
// the size first.
void SetDestination(TextureMeta& image, int x, int y, float value) {
  image.ForgetStampedBox();
  Color& pixel = image._pixels[static_cast<std::size_t>(y) * image.width + x];
  pixel = Color(value, value, value, pixel.a);
}

float DistanceAt(const Grid& grid, int x, int y) {
  return grid.cells[static_cast<std::size_t>(y) * grid.width + x].distance;
}

/// The gradient, transform and post-process passes of one phase, in order.
constexpr const char* PassNames[] = {"Edge grad A", "Edge grad B", "Reseting Dist Tf", "Dist down",
                                     "Dist up",     "Dist edge",   "Postprocess"};
// Must match the length of PassNames and the cases of RunPass; Generate treats the last pass as
// the optional post-process.
constexpr int PassCount = 7;

void RunPass(Grid& grid, int pass, float postProcessDistance) {
  switch (pass) {
    case 0:
      ComputeEdgeGradientsInside(grid);
      break;
    case 1:
      ComputeEdgeGradientsBorder(grid);
      break;
    case 2:
      ResetTransform(grid);
      break;
    case 3:
      DistDown(grid);
      break;
    case 4:
      DistUp(grid);
      break;
    case 5:
      DistEdge(grid);
      break;
    default:
      PostProcess(grid, postProcessDistance);
      break;
  }
}

// The thread-pool requests are made here, outside the routine: g++ 12 destroys a lambda with
// owning captures twice when it is a temporary of a `co_yield`.
BwAsync::CallAgainRequest PassOnPool(std::shared_ptr<Grid> grid, int pass,
                                     float postProcessDistance) {
  // The captured pointer shares ownership, so the grid outlives the routine if that ends while the
  // pass is still running.
  return BwAsync::CallAfter_Thread(
      [grid, pass, postProcessDistance] { RunPass(*grid, pass, postProcessDistance); },
      PassNames[pass]);
}

BwAsync::CallAgainRequest InitializeOnPool(std::shared_ptr<Grid> grid,
                                           std::shared_ptr<const std::vector<Color>> source) {
  return BwAsync::CallAfter_Thread(
      [grid, source] { InitializePixels(*grid, *source); },
      BwUtils::F("Creating {0}x{1} pixels", grid->width, grid->height));
}

BwAsync::CallAgainRequest FlipOnPool(std::shared_ptr<Grid> grid) {
  return BwAsync::CallAfter_Thread(
      [grid] {
        for (Pixel& p : grid->cells) p.FlipOriginal();
      },
      "Flipping pixels");
}

}  // namespace

// Has to run before the sweeps in each phase, because flipping changes only originalValue and
// leaves the old distances and offsets in place.
void Pixel::ResetTransform() {
  dX = 0;
  dY = 0;
  if (originalValue <= 0) {
    distance = Unreached;
  } else if (originalValue < 1) {
    distance = EdgeDelta(gradient.x, gradient.y, originalValue);
  } else {
    distance = 0;
  }
}

Grid::Grid(int width, int height)
    : width(width),
      height(height),
      cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Pixel& Grid::Pixels(int x, int y) { return At(*this, x, y); }

float ApproximateEdgeDelta(float gx, float gy, float a) { return EdgeDelta(gx, gy, a); }

void InitializePixels(Grid& grid, const std::vector<Color>& source) {
  // A grey of exactly 0.5 becomes 0, as the threshold is strict.
  for (std::size_t i = 0; i < grid.cells.size() && i < source.size(); ++i) {
    // A pixel darker than mid grey becomes a cell of value 1.
    grid.cells[i] = Pixel(1 - Greyscale(source[i]));
  }
}

void ComputeEdgeGradientsInside(Grid& grid) {
  for (int y = 1; y < grid.height - 1; ++y) {
    for (int x = 1; x < grid.width - 1; ++x) EdgeGradient(grid, x, y);
  }
}

// The rows include the corners, so the columns leave them out. The size checks keep a single row
// or column from being computed twice.
void ComputeEdgeGradientsBorder(Grid& grid) {
  for (int x = 0; x < grid.width; ++x) {
    EdgeGradient(grid, x, 0);
    if (grid.height > 1) EdgeGradient(grid, x, grid.height - 1);
  }
  for (int y = 1; y < grid.height - 1; ++y) {
    EdgeGradient(grid, 0, y);
    if (grid.width > 1) EdgeGradient(grid, grid.width - 1, y);
  }
}

void ResetTransform(Grid& grid) {
  for (Pixel& p : grid.cells) p.ResetTransform();
}

// Each row takes distances from the left and from the row above, then a walk back carries them
// leftwards. It works in place, so a distance can cross the whole row in one walk.
void DistDown(Grid& grid) {
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) UpdateDistanceSafe(grid, x, y, -1);
    for (int x = grid.width - 1; x >= 0; --x) {
      Pixel& p = At(grid, x, y);
      if (p.distance > 0) UpdateDistanceSafe(grid, p, x, y, 1, 0);
    }
  }
}

// Mirrors DistDown from the bottom up. Row -1 is the bottom row again, this time reading row 0 as
// the row below it.
void DistUp(Grid& grid) {
  // The extra rows carry distances across the wrapped top and bottom edges.
  for (int y = grid.height - 1; y >= -8; --y) {
    for (int x = grid.width - 1; x >= 0; --x) UpdateDistanceSafe(grid, x, y, 1);
    for (int x = 0; x < grid.width; ++x) {
      Pixel& p = At(grid, x, y);
      if (p.distance > 0) UpdateDistanceSafe(grid, p, x, y, -1, 0);
    }
  }
}

// Goes down and back up over the rows around the top seam once more, so that distances found late
// by DistUp also spread there.
void DistEdge(Grid& grid) {
  for (int y = -2; y <= 6; ++y) {
    for (int x = 0; x < grid.width; ++x) UpdateDistanceSafe(grid, x, y, -1);
  }
  for (int y = 6; y >= -2; --y) {
    for (int x = grid.width - 1; x >= 0; --x) UpdateDistanceSafe(grid, x, y, 1);
  }
}

void GenerateDistanceTransform(Grid& grid) {
  ResetTransform(grid);
  DistDown(grid);
  DistUp(grid);
  DistEdge(grid);
}

// Replaces the swept distance with the one to the foot of the perpendicular on the edge line. With
// an edge cell of value 0.25, gradient (1, 0) and offset (-3, 0), df is 0.25 and u is -0.25, so
// the distance is 3.25.
void PostProcess(Grid& grid, float maxDistance) {
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      Pixel& p = At(grid, x, y);
      if ((p.dX == 0 && p.dY == 0) || p.distance >= maxDistance) continue;
      const Pixel& c = At(grid, x - p.dX, y - p.dY);
      const Vec2 g = c.gradient;
      if (g.x == 0 && g.y == 0) continue;
      const float df = EdgeDelta(g.x, g.y, c.originalValue);
      const float t = static_cast<float>(p.dY) * g.x - static_cast<float>(p.dX) * g.y;
      const float u = t * g.y - df * g.x;
      const float v = -df * g.y - t * g.x;
      // The line stands for the edge only within its own cell; when the foot falls outside, the
      // swept distance stays.
      if (std::fabs(u) <= 0.5f && std::fabs(v) <= 0.5f) {
        const float ox = static_cast<float>(p.dX) + u;
        const float oy = static_cast<float>(p.dY) + v;
        p.distance = std::sqrt(ox * ox + oy * oy);
      }
    }
  }
}

BwAsync::Enumerator Generate(std::shared_ptr<TextureMeta> image, float maxInside, float maxOutside,
                             float postProcessDistance) {
  if (!image) co_return;
  const int width = image->width;
  const int height = image->height;
  if (width < 1 || height < 1 ||
      image->Pixels().size() !=
          static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Log::Error("Pixels are null");
    co_return;
  }
  auto grid = std::make_shared<Grid>(width, height);
  // Every variable of the routine is declared once, here: g++ 12 gives locals of the same name
  // in different scopes of a coroutine one place in its frame.
  int pass = 0;
  int x = 0;
  int y = 0;
  float scale = 1;
  co_yield BwAsync::CallAgain("Creating pixels");

  // The pass reads a copy: the record's own array may be replaced while the pass runs.
  co_yield InitializeOnPool(grid, std::make_shared<const std::vector<Color>>(image->_pixels));
  co_yield BwAsync::CallAgain("Filling max Inside");

  if (maxInside > 0) {
    for (pass = 0; pass < PassCount; ++pass) {
      if (pass == PassCount - 1 && postProcessDistance <= 0) break;
      co_yield PassOnPool(grid, pass, postProcessDistance);
    }
    // Other code can change the record whenever the routine yields, so the size is checked again
    // before writing through the old width and height.
    if (!SameSize(*image, *grid)) {
      WarnResized(*image);
      co_return;
    }
    co_yield BwAsync::CallAgain("Setting Inside Pixels");
    scale = 1 / maxInside;
    for (y = 0; y < height; ++y) {
      if (!SameSize(*image, *grid)) {
        WarnResized(*image);
        co_return;
      }
      for (x = 0; x < width; ++x) {
        SetDestination(*image, x, y, Clamp01(DistanceAt(*grid, x, y) * scale));
      }
      co_yield BwAsync::CallAgain(BwUtils::F("Inside Pixels {0}", y));
    }
  }
  co_yield BwAsync::CallAgain("Filling max Outside");
  if (maxOutside <= 0) co_return;

  // Light cells are now the full ones, so the next passes measure the dark area.
  co_yield FlipOnPool(grid);
  for (pass = 0; pass < PassCount; ++pass) {
    if (pass == PassCount - 1 && postProcessDistance <= 0) break;
    co_yield PassOnPool(grid, pass, postProcessDistance);
  }
  scale = 1 / maxOutside;
  if (maxInside > 0) {
    if (!SameSize(*image, *grid)) {
      WarnResized(*image);
      co_return;
    }
    // Joins both phases, reading the first one's result back from the red channel. With both
    // maxima 10, a light pixel at distance 3 gives 0.5 + 0.3 * 0.5 = 0.65 and a dark one 0.35.
    // There is no yield inside the loop, so one size check covers it.
    for (y = 0; y < height; ++y) {
      for (x = 0; x < width; ++x) {
        SetDestination(*image, x, y,
                       0.5f + (image->_pixels[static_cast<std::size_t>(y) * width + x].r -
                               Clamp01(DistanceAt(*grid, x, y) * scale)) *
                                  0.5f);
      }
    }
    co_yield BwAsync::CallAgain(BwUtils::F("Setting Outside Pixels {0}/{1}", height, height));
    co_return;
  }
  for (y = 0; y < height; ++y) {
    if (!SameSize(*image, *grid)) {
      WarnResized(*image);
      co_return;
    }
    for (x = 0; x < width; ++x) {
      // Without an inside phase, light pixels are 1 and dark ones fall to 0 at maxOutside.
      SetDestination(*image, x, y, Clamp01(1 - DistanceAt(*grid, x, y) * scale));
    }
    co_yield BwAsync::CallAgain(BwUtils::F("Setting Outside Pixels {0}/{1}", y, height));
  }
}

}  // namespace morvaine::DistanceFieldProcessor
