#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "mesh/model/painter_mesh.h"
#include "mesh/model/stable_pool.h"
#include "painter/core/painter_system.h"

namespace morvaine {

class Mesh;
class TintwrightPainter;

namespace PainterMesh {

/// The editable model of one mesh: points, their vertices, triangles, submeshes, blend-shape
/// data, bone weights and bind poses, and what the mesh editor points at and has selected.
///
/// Its Cfg text is the stored form of an edited mesh and of the editor's undo steps. Vertices
/// and triangles refer to each other there by the vertices' final indexes, so `Encode` numbers
/// the vertices first. The mesh owns every element it ever made; they are freed with it.
class EditableMesh final : public PainterSystemCfg, public virtual IKRIN {
 public:
  std::string meshName = "unnamed";
  bool dirtyPosition = false;
  bool dirtyColor = false;
  bool dirtyVertexIndexes = false;
  bool dirtyUvs = false;
  int vertexCount = 0;
  int maxGroupIndex = 0;
  bool firstBuildRun = false;
  bool gotBoneWeights = false;
  int subMeshCount = 1;
  int uv2DistributeRow = 0;
  int uv2DistributeCurrent = 0;
  std::vector<std::uint32_t> baseVertex;
  /// Colour per vertex group, in ascending group order.
  std::map<int, Color> groupColors;
  std::vector<std::string> shapes;
  /// The weight of frame f of shape s at [s][f].
  std::vector<std::vector<float>> blendWeights;
  std::optional<std::vector<Mat4>> bindPoses;
  std::vector<MeshPoint*> meshPoints;
  std::vector<Triangle*> triangles;
  float averageSize = 0;

  Vec3 _previousPointed{0};
  float _recalculateDelay = 0;
  int _nearestVertexCount = 50;
  float _distanceLimit = 1;
  std::vector<MeshPoint*> _draggedVertices;
  std::vector<MeshPoint*> _sortVerticesClose;
  std::vector<MeshPoint*> _sortVerticesFar;

  /// Vertex by final index: filled by the numbering and while vertices are read.
  std::vector<Vertex*> uvsByFinalIndex;

  Vertex* selectedUv = nullptr;
  std::optional<LineData> selectedLine;
  Triangle* selectedTriangle = nullptr;
  Vertex* pointedUv = nullptr;
  std::optional<LineData> pointedLine;
  Triangle* pointedTriangle = nullptr;
  Vertex* lastFramePointedUv = nullptr;
  std::optional<LineData> lastFramePointedLine;
  Triangle* lastFramePointedTriangle = nullptr;
  std::array<Vertex*, 3> triangleSet{};
  int triVertices = 0;

  /// Files a vertex under its final index while the text is read; an index that no sound text
  /// could hold is left out, and corners naming it stay empty.
  void RegisterDecoded(Vertex* vertex);
  /// The vertex filed under a final index, or null.
  Vertex* DecodedVertex(int finalIndex) const;

  /// Bring back the blend-shape names and frame weights that the text does not hold, from the
  /// engine mesh it was made of or from the model it replaces; nothing when it has names.
  void CarryBlendShapesFrom(const Mesh& mesh);
  void CarryBlendShapesFrom(const EditableMesh& replaced);

  /// What a text may give at most; more is clamped when it is read.
  static constexpr int kMaxSubMeshes = 256;
  static constexpr int kMaxGroupIndex = 1 << 24;

  /// The mesh whose text is being read.
  static inline EditableMesh* decodedEditableMesh = nullptr;

  EditableMesh() = default;
  /// The defaults, then `Edit` of the painter.
  explicit EditableMesh(TintwrightPainter& painter);
  EditableMesh(const EditableMesh&) = delete;
  EditableMesh& operator=(const EditableMesh&) = delete;

  bool Dirty() const { return dirtyPosition || dirtyColor || dirtyVertexIndexes || dirtyUvs; }
  void SetDirty(bool value) { dirtyPosition = dirtyColor = dirtyVertexIndexes = dirtyUvs = value; }
  MeshPoint* PointedVertex() const { return pointedUv ? pointedUv->meshPoint : nullptr; }

  // Making elements. Each lives in this mesh's pools; none joins a list by being made.

  MeshPoint* NewPoint(Vec3 position = Vec3(0), bool editing = false);
  MeshPoint* NewPoint(const MeshPoint& copyFrom, Vec3 position);
  Triangle* NewTriangle();
  Triangle* NewTriangle(std::span<Vertex* const> corners);
  StablePool<Vertex>& VertexPool() { return vertexPool_; }

  // Filling the model.

  /// From the painter component's stored text when that has triangles, else from its engine
  /// mesh; then the packaging profile named by the material's shader tag.
  void Edit(TintwrightPainter& painter);
  /// The part of `Edit` that needs no painter: decodes `storedText` and, unless that gives a
  /// triangle, converts `mesh`. True when the stored text was used.
  bool EditFrom(const std::shared_ptr<Mesh>& mesh, std::string_view storedText);

  CfgEncoder Encode() override;
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  // From an engine mesh.

  void BreakMesh(const std::shared_ptr<Mesh>& mesh);
  void Merge(int indexA, int indexB);
  void Merge(MeshPoint* pointA, int indexB);
  void Merge(MeshPoint* pointA, MeshPoint* pointB);
  void DeleteStagedMeshPoints();

  // Topology.

  bool MoveTriangle(Vertex* from, Vertex* to);
  bool SetAllUVsShared(MeshPoint* point);
  bool SetAllVerticesShared(Triangle* triangle);
  bool AllVerticesShared(const LineData& line);
  void AllVerticesShared();
  void AllVerticesSharedIfSameUV();
  void MakeTriangleVertUnique(Triangle* triangle, Vertex* vertex);
  bool GiveTriangleUniqueVertices(Triangle* triangle);
  void GiveLineUniqueVerticesRefreshTriangleListing(const LineData& line);
  void DeleteUv(Vertex* vertex);
  void DeleteLine(const LineData& line);
  void RemoveLine(const LineData& line);
  void RemoveEmptyDots();
  MeshPoint* InsertIntoLine(MeshPoint* a, MeshPoint* b, Vec3 pos);
  MeshPoint* InsertIntoTriangle(Triangle* triangle, Vec3 pos);
  MeshPoint* InsertIntoTriangleUniqueVertices(Triangle* triangle, Vec3 pos);
  void AddToTrisSet(Vertex* vertex);
  void SwapLine(MeshPoint* a, MeshPoint* b);
  int AssignIndexes();
  void RefreshVertexTriangleList();
  void TagTrianglesUnprocessed();
  void RunDebug();
  Vertex* GetUvPointAFromLine(const MeshPoint* a, const MeshPoint* b) const;
  bool IsInTriangleSet(const Vertex* vertex) const;
  bool IsInTriangleSet(const MeshPoint* point) const;

  // Proximity order and pointed state.

  void SortAround(Vec3 localPos, bool force);
  /// Sorts with a frame time given by the caller.
  void SortAround(Vec3 localPos, bool force, float dt);
  MeshPoint* GetClosestToPos(Vec3 localPos) const;
  void NullPointedSelected();
  void ClearLastPointed();
  void SetLastPointed(Vertex* vertex);
  void SetLastPointed(const LineData& line);
  void SetLastPointed(Triangle* triangle);

  // Bulk edits and merging.

  void PaintAll(const Color& colour);
  /// `PaintAll` through a channel mask rather than the global brush's.
  void PaintAll(const Color& colour, ColorMask mask);
  void SetColor(const Color& colour) { PaintAll(colour); }
  void SetShadowAll(const Color& colour);
  void SetShadowAll(const Color& colour, ColorMask mask);
  bool ColorSubMesh(int index, const Color& colour);
  void SetSubMeshIndex(int value);
  bool ChangeSubMeshIndex(int current, int target);
  void AfterRemappingTriangleSubMeshIndexes();
  void Rescale(float factor, Vec3 centre);
  void Displace(Vec3 offset);
  void TileAndOffsetUVs(Vec2 offset, Vec2 tile, int uvSet);
  void MergeWith(TintwrightPainter& painter);
  void MergeWith(EditableMesh& other, TintwrightPainter& painter);
  /// `MergeWith` given the two transforms; either may be null for no transform.
  void MergeWith(EditableMesh& other, const Transform* otherTransform);

  // Keeping the references of the model sound.

  /// Clears every reference of the editing state to the vertex (selection, pointed, last
  /// pointed, the triangle set, the dragged points).
  void Forget(const Vertex* vertex);
  void Forget(const MeshPoint* point);
  void Forget(const Triangle* triangle);
  /// Removes the point from the list and forgets it.
  void RemovePoint(MeshPoint* point);
  /// Removes the triangle from the list and forgets it.
  void RemoveTriangle(Triangle* triangle);
  /// Removes a vertex from its point; the point goes too when it has no vertices left.
  void RemoveVertex(Vertex* vertex);
  /// Whether the triangle is still one of the mesh's. A removed one stays in its corners'
  /// triangle lists until they are refreshed, and no edit may act on it.
  bool HasTriangle(const Triangle* triangle) const;

 private:
  /// Back to the state of a new mesh; the pools stay.
  void Reset();
  /// After a whole text: drops triangles with a missing corner and clamps the numbers that
  /// would index, loop or allocate.
  void ValidateDecoded();
  /// Takes the other mesh's blend shapes, before its points move here.
  void AdoptShapesOf(EditableMesh& other);

  std::size_t decodeLimit_ = 0;

  /// The mesh's own index from vertices to the triangles that use them, in list order. It is
  /// built for one bulk operation and kept exact by it; `Vertex::triangles` may be stale.
  struct TriangleIndex;
  bool MoveTriangle(Vertex* from, Vertex* to, TriangleIndex* index);

  StablePool<MeshPoint> pointPool_;
  StablePool<Vertex> vertexPool_;
  StablePool<Triangle> trianglePool_;
};

/// Queries on lists of elements.
namespace MeshAnatomyExtensions {
/// The sum of the triangles' cached normals, normalised; zero when shorter than 0.00001.
Vec3 SmoothVector(std::span<Triangle* const> triangles);
bool Contains(std::span<MeshPoint* const> points, const LineData& line);
bool Contains(std::span<MeshPoint* const> points, const Triangle& triangle);
}  // namespace MeshAnatomyExtensions

}  // namespace PainterMesh
}  // namespace morvaine
