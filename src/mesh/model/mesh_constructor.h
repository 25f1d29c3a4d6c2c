#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bone_weight.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "mesh/model/mesh_packaging_profile.h"

namespace morvaine {

class Mesh;
class MeshCollider;
class MeshFilter;
class TintwrightPainter;

namespace PainterMesh {

class EditableMesh;

/// Builds an engine mesh from an editable mesh through a packaging profile. Made for one build:
/// each channel is computed on its first request and kept for the rest of the build.
class MeshConstructor {
 public:
  /// One list a submesh: the final indexes of the corners, three a triangle.
  std::optional<std::vector<std::vector<std::uint32_t>>> triangles;
  std::shared_ptr<MeshPackagingProfile> profile;
  std::shared_ptr<EditableMesh> edMesh;
  std::shared_ptr<Mesh> mesh;
  int vertexCount = 0;

  /// The painter's profile, a new editable mesh of the painter, and its shared mesh.
  explicit MeshConstructor(TintwrightPainter& painter);
  /// A null `freshMesh` gives a new empty engine mesh.
  MeshConstructor(std::shared_ptr<EditableMesh> edMesh,
                  std::shared_ptr<MeshPackagingProfile> solution, std::shared_ptr<Mesh> freshMesh);
  /// Its scratch arrays go back to the thread's shelf for the next build.
  ~MeshConstructor();

  std::shared_ptr<Mesh> Construct();
  /// `Construct`, and the result becomes the painter's shared mesh and collider mesh.
  std::shared_ptr<Mesh> Construct(TintwrightPainter& painter);
  /// Repacks only the links that use a source of class `T`, once the mesh has been built.
  template <class T>
  std::shared_ptr<Mesh> UpdateMesh();

  bool Valid() const;
  /// Gives the filter the built mesh, and the collider the filter's; nothing before a build made
  /// triangle lists.
  void AssignMesh(MeshFilter* meshFilter, MeshCollider* meshCollider);

  // The channels, by final index.

  const std::vector<Vec3>& Position();
  const std::vector<Vec2>& Uv();
  const std::vector<Vec2>& Uv1();
  const std::vector<Color>& Colors();
  const std::vector<Vec4>& ShadowBake();
  const std::vector<int>& VertexIndex();
  const std::vector<Vec4>& TriangleTextures();
  const std::vector<Vec4>& EdgeData();
  const std::vector<Vec3>& EdgeDataByWeight();
  const std::vector<Vec3>& Normals();
  const std::vector<Vec3>& SharpNormals();
  const std::vector<Vec3>& EdgeNormal0OrSharp() { return EdgeNormalOrSharp(0); }
  const std::vector<Vec3>& EdgeNormal1OrSharp() { return EdgeNormalOrSharp(1); }
  const std::vector<Vec3>& EdgeNormal2OrSharp() { return EdgeNormalOrSharp(2); }
  const std::vector<Vec3>& EdgeNormalOrSharp(int j);
  const std::vector<Vec4>& Tangents();

  void GenerateTriangles();
  void GenerateNormals();
  /// Has the engine mesh recalculate its tangents, from the directions that the normals summed
  /// when the mesh's channels are the ones that they were summed over.
  void RecalculateMeshTangents();

 private:
  /// True when the editable mesh was built once; then takes its vertex count.
  bool PrepareUpdate();
  /// Plain arrays of what the channels read, made once a build: the corners' final indexes three
  /// a triangle, and by final index the position, both UVs, the colour and the point's ordinal.
  void EnsureFlat();
  /// Numbers the vertices in list order, notes the lengths of their triangle lists and lays the
  /// arrays.
  void NumberVertices();
  /// After a build's repack: the triangles whose normals the build gave ahead get their old
  /// normals back when nothing generated the normals.
  void SettleTriangleNormals();

  /// The corners' final indexes as the channels read them, three a triangle.
  const std::uint32_t* Corners() const;

  bool flat_ = false;
  /// The corners are the one submesh list itself, which names no vertex outside the numbering.
  bool cornersInList_ = false;
  std::vector<std::uint32_t> corners_;
  std::vector<Vec3> vertexPos_;
  std::vector<Vec2> vertexUv0_;
  std::vector<Vec2> vertexUv1_;
  std::vector<Color> vertexColour_;
  std::vector<std::uint32_t> pointOf_;
  /// By final index, how many triangles the vertex's list held when it was numbered.
  std::vector<std::uint32_t> listed_;
  /// A triangle's dominant corners as bits, in list order, when the build laid them.
  std::vector<std::uint8_t> dominant_;
  bool dominantLaid_ = false;
  /// Set by the full build: the walk over the triangles gives each its area-weighted normal, as
  /// the normals would, and keeps the one it had.
  bool aheadOfNormals_ = false;
  bool normalsAhead_ = false;
  bool normalsTaken_ = false;
  /// The normals that the walk changed, as they were, and the triangles' places in the list.
  std::vector<Vec3> formerNormal_;
  std::vector<std::uint32_t> formerAt_;
  /// The area-weighted normals that the walk gave the triangles, in list order.
  std::vector<Vec3> faceNormal_;
  /// The directions of the engine's tangents, summed at each vertex by the normals' walk over the
  /// corners, positions and first UVs as this build laid them; the engine takes them when its
  /// channels are those.
  bool tangentsSummed_ = false;
  std::vector<Vec3> alongU_;
  std::vector<Vec3> alongV_;
  /// The points' distances from the origin, added in list order.
  double sizeSum_ = 0;

  /// The positions, UVs and colours are the laid arrays themselves; the first request of the
  /// positions also gives the mesh its average size.
  bool positionGiven_ = false;

  std::optional<std::vector<Vec4>> _perVertexTriangleTexture;
  std::optional<std::vector<Vec3>> _normals;
  std::optional<std::vector<Vec3>> _sharpNormals;
  std::optional<std::vector<BoneWeight>> _boneWeights;
  std::optional<std::vector<Vec4>> tangents;
  std::array<std::optional<std::vector<Vec3>>, 3> _edgeNormal;
  std::optional<std::vector<Vec4>> _edgeData;
  std::optional<std::vector<Vec3>> _edgeWeightedOnly;
  std::optional<std::vector<Vec4>> _shadowBake;
  std::optional<std::vector<int>> _originalIndex;
};

template <class T>
std::shared_ptr<Mesh> MeshConstructor::UpdateMesh() {
  if (PrepareUpdate()) {
    profile->template UpdatePackage<T>(*this);
    return mesh;
  }
  return Construct();
}

}  // namespace PainterMesh
}  // namespace morvaine
