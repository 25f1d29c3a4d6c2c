#pragma once

// What the mesh model reads of the mesh editor's state. The editor writes it; the model sits
// below the editor and never includes it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace morvaine {

class TintwrightPainter;
class Transform;

namespace PainterMesh {

class EditableMesh;

/// The plane that the editing grid lies in.
enum class Gridside : int { xz = 0, xy = 1, zy = 2 };

/// A mesh tool that keeps data of its own in each mesh's text, under its tag.
class IPerMeshToolData {
 public:
  virtual ~IPerMeshToolData() = default;
  virtual std::string_view StdTag() const = 0;
  /// Nothing to write gives no record.
  virtual std::optional<std::string> EncodePerMeshData() = 0;
  virtual void DecodePerMeshData(std::string_view data) = 0;
};

namespace MeshEditContext {

/// The tools with data per mesh, in their stored order; the editor installs it, and it creates
/// the tool list when that does not exist yet.
inline std::function<std::vector<IPerMeshToolData*>()> perMeshTools;

/// The mesh being edited, or null.
inline std::shared_ptr<EditableMesh> editedMesh;
/// The painter component whose mesh is edited, and its transform; null when none is.
inline TintwrightPainter* target = nullptr;
inline Transform* targetTransform = nullptr;
/// The UV set that the UV tools edit and the preview shows: 0 or 1.
inline int editedUV = 0;
inline Gridside gridSide = Gridside::xz;

/// In-plane coordinates of a vector, and back.
Vec2 InPlaneVector(Vec3 v, Gridside side = gridSide);
Vec3 PlaneToWorldVector(Vec2 w, Gridside side = gridSide);
/// Through the target's transform; unchanged without a target.
Vec3 ToWorldPoint(Vec3 local);
Vec3 ToLocalPoint(Vec3 world);
Vec3 ToWorldDirection(Vec3 local);

}  // namespace MeshEditContext
}  // namespace PainterMesh
}  // namespace morvaine
