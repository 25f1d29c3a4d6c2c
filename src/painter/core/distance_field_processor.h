#pragma once

// Turns a texture record's pixels into a signed distance field: dark areas lie on one side of
// the edge and light areas on the other, and each pixel gets a grey value that grows with its
// distance from the edge on the light side and falls on the dark side, 0.5 lying on the edge.
// Distances are Euclidean, to sub-pixel edge positions estimated from each cell's value and edge
// direction, and carried across the grid by sweeps that keep each cell's offset to its nearest
// edge cell. The grid wraps at its borders.
//
// The work is a stepped routine for the managed runner: the passes over the whole grid run on
// the thread pool, one at a time, and only the writes into the record happen on the main thread,
// a row per step. Every run keeps its own grid, so runs on different records do not meet. A run
// whose record changes size meanwhile stops with a warning and leaves the pixels as they are.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "utilities/async/enumerator.h"

namespace morvaine {

class TextureMeta;

namespace DistanceFieldProcessor {

/// One grid cell.
struct Pixel {
  Pixel() = default;
  /// 1 for a value above 0.5, else 0.
  explicit Pixel(float v) : originalValue(v > 0.5f ? 1.0f : 0.0f) {}

  void ResetTransform();
  void FlipOriginal() { originalValue = 1 - originalValue; }

  float originalValue = 0;
  float distance = 0;
  /// A unit edge direction for cells strictly between 0 and 1, else zero.
  Vec2 gradient{0, 0};
  /// The cell holding this cell's nearest edge is (x - dX, y - dY).
  int dX = 0;
  int dY = 0;
};

/// The state of one run.
struct Grid {
  Grid(int width, int height);

  /// Wraps any coordinates into the grid.
  Pixel& Pixels(int x, int y);

  int width;
  int height;
  std::vector<Pixel> cells;
};

/// What the record's inspector starts. A phase whose maximum is 0 or less is skipped; a post
/// process distance above 0 refines the distances near edges that have a direction.
BwAsync::Enumerator Generate(std::shared_ptr<TextureMeta> image, float maxInside, float maxOutside,
                             float postProcessDistance);

/// The distance from a cell's centre to the edge inside it, for a cell of value `a` whose edge
/// runs across (gx, gy).
float ApproximateEdgeDelta(float gx, float gy, float a);

// The passes, each over the whole grid; the routine runs them on the thread pool.
void InitializePixels(Grid& grid, const std::vector<Color>& source);
void ComputeEdgeGradientsInside(Grid& grid);
void ComputeEdgeGradientsBorder(Grid& grid);
void ResetTransform(Grid& grid);
void DistDown(Grid& grid);
void DistUp(Grid& grid);
void DistEdge(Grid& grid);
void PostProcess(Grid& grid, float maxDistance);
/// The whole transform, for callers that need no routine.
void GenerateDistanceTransform(Grid& grid);

}  // namespace DistanceFieldProcessor
}  // namespace morvaine
