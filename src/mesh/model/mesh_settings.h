#pragma once

// The painter's settings that the mesh model follows, read through the painter's wiring.

#include <functional>
#include <optional>

#include "engine/math/vector.h"
#include "utilities/color_mask.h"

namespace morvaine::PainterMesh::MeshSettings {

struct Values {
  /// New points are smooth.
  bool newVerticesSmooth = false;
  /// A point inserted into an edge gives the second triangle vertices of its own.
  bool newVerticesUnique = false;
  /// Inserted points snap their UVs to half texels of the target's texture.
  bool pixelPerfectMeshEditing = false;
  bool makeVerticesUniqueOnEdgeColoring = false;
  /// The global brush's channel mask.
  ColorMask brushMask = ColorMask::All;
  /// The size of the target's current texture, when it has one.
  std::optional<Vec2Int> targetTextureSize;
};

/// The painter configuration's values and the global brush's mask; all off without one.
Values FromPainter();

/// The painter camera installs `FromPainter` when it is enabled; before that every setting is
/// off and there is no target texture.
inline std::function<Values()> reader;

inline Values Read() { return reader ? reader() : Values{}; }

}  // namespace morvaine::PainterMesh::MeshSettings
