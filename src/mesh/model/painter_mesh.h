#pragma once

// The elements of an editable mesh. A point is a position; its vertices hold what may differ
// between the triangles that meet there (UV pair, colour, bone weight, group). Triangles have
// vertices as corners, so triangles that share a vertex are smooth across it in every channel.
// Every element lives in its mesh's pools and keeps its address until the mesh is gone.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/bone_weight.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "mesh/model/inline_list.h"
#include "mesh/model/out_of_line_list.h"
#include "painter/core/painter_system.h"
#include "utilities/color_mask.h"

namespace morvaine {

class TintwrightPainter;

namespace PainterMesh {

class EditableMesh;
class MeshPoint;
class Vertex;
class Triangle;
class LineData;

/// UV channel 0 and UV channel 1 of a vertex.
using UvPair = std::array<Vec2, 2>;

/// The three equalities of the model, kept apart on purpose.
namespace Same {
/// Two UVs of a point's store: squared distance below 9.9999994e-11.
bool Uv(Vec2 a, Vec2 b);
/// Both UVs of the pair match.
bool Pair(const UvPair& pair, Vec2 uv0, Vec2 uv1);
/// A vertex's UVs against given ones: distance, not squared, within 1e-7.
bool Near(Vec2 a, Vec2 b);
}  // namespace Same

/// One frame of a blend shape at one point: offsets that the mesh constructor hands on.
class BlendFrame final : public PainterSystemCfg {
 public:
  Vec3 deltaPosition{0};
  Vec3 deltaTangent{0};
  Vec3 deltaNormal{0};

  BlendFrame() = default;
  BlendFrame(Vec3 pos, Vec3 norm, Vec3 tang)
      : deltaPosition(pos), deltaTangent(tang), deltaNormal(norm) {}

  /// "p", "t" and "n", each only when it is longer than the float epsilon.
  CfgEncoder Encode() override;
  using PainterSystemCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
};

/// A vertex of a point: its UV pair in the point's store, colour, bone weight and group.
class Vertex final : public PainterSystemKeepUnrecognizedCfg {
 public:
  // In a pool's element, the colour and the point fill the first cache line with the bases and
  // the members of the editing, and the triangle list and the indexes the second, which is all
  // that the build's walk over the triangles reads; the numbering reads those two lines.

  Color color = Color::White();
  MeshPoint* meshPoint = nullptr;
  Vertex* myLastCopy = nullptr;
  int groupIndex = 0;
  /// Scratch mark of the clean-up: some triangle uses this vertex.
  bool hasVertex = false;
  /// The triangles that use it; exact after the mesh refreshes them, stale in between. Most
  /// vertices of a closed surface serve six or fewer.
  InlineList<Triangle*, 6> triangles;
  /// Its index in the built engine mesh; 0 for a vertex made since the last numbering.
  int finalIndex = 0;
  int uvIndex = 0;
  BoneWeight boneWeight;

  // The ways to make a vertex. Each is made in the pool of its point's mesh.

  /// For the reader of a point's vertex list: on `MeshPoint::currentlyDecoded`, not listed there.
  static Vertex* MakeDecoded();
  /// On the point, with pair 0, or a new pair of (0.5, 0.5) when the point has none.
  static Vertex* Make(MeshPoint* point);
  /// On the point, copying `other`'s weight, colour and group, and its UVs (found or added).
  static Vertex* Make(MeshPoint* point, Vertex* other);
  /// A copy on the same point, using the same pair.
  static Vertex* MakeCopy(Vertex* other);
  static Vertex* Make(MeshPoint* point, Vec2 uv0);
  static Vertex* Make(MeshPoint* point, Vec2 uv0, Vec2 uv1);
  /// On the point, then reads the text.
  static Vertex* Make(MeshPoint* point, std::string_view data);

  /// Sets the point; copies weight, colour and group from `toCopyFrom`, or the point's first
  /// vertex; without either the colour is white. Last, joins the point's list.
  void AssignToPoint(MeshPoint* point, Vertex* toCopyFrom);
  /// Moves to another point, keeping its UVs.
  void AssignToNewVertex(MeshPoint* point);

  /// The mesh editor's target.
  static TintwrightPainter* Painter();
  Vec3 LocalPos() const;
  bool SameAsLastFrame() const;

  /// UV of channel 0 or 1. A stored pair index outside the store reads as (0, 0).
  Vec2 GetUv(int channel) const;
  UvPair Pair() const;
  void SetUvIndexBy(const UvPair& pair);
  void SetUvIndexBy(Vec2 uv0, Vec2 uv1);
  /// The edited channel takes `uvEdited`; true when the pair index changed.
  bool SetUvIndexBy(Vec2 uvEdited);
  Vec2 EditedUv() const;
  void SetEditedUv(Vec2 value) { SetUvIndexBy(value); }
  Vec2 SharedEditedUv() const { return EditedUv(); }
  /// Moves the pair itself, and with it every vertex of the point that uses it.
  void SetSharedEditedUv(Vec2 value);
  bool SameUv(Vec2 uv0, Vec2 uv1) const;
  void UVto01Space();
  bool SameTileAs(const Vertex& other) const;

  bool ConnectedTo(const MeshPoint* point) const;
  bool ConnectedTo(const Vertex* vertex) const;
  Vertex* GetConnectedUVinVertex(const MeshPoint* point) const;
  std::vector<Triangle*> GetTrianglesFromLine(const Vertex* vertex) const;

  bool SetColor(const Color& col);
  void SetColor_OppositeTo(ColorChanel chan);
  void FlipChanel(ColorChanel chan);
  /// `count` is how many of R, G and B are above 0.9; the last of them that is not, else 3.
  int GetZeroChanelIfOne(int& count) const;
  int GetZeroChanel_AifNotOne() const;

  explicit operator int() const { return finalIndex; }
  void RunDebug() {}

  /// "i", "cg", "uvi", "col", "bw".
  CfgEncoder Encode() override;
  using PainterSystemKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// Only through the `Make` family, so that every vertex lives in a pool.
  Vertex() = default;

  /// Destroying it would release nothing, so its pool may free it with the rest of its memory.
  bool HoldsNothing() const { return BasesHoldNothing() && triangles.capacity() == 6; }
};

/// A position of the mesh and the vertices there.
class MeshPoint final : public PainterSystemKeepUnrecognizedCfg {
 public:
  // In a pool's element, the normal and its flags share the first cache line with the bases,
  // which is what the normals' walk reads, and the vertices, UV pairs and position fill the
  // second, which is what the numbering reads.

  Vec3 normal{0};
  bool smoothNormal = false;
  bool normalIsSet = false;
  bool stagedForDeletion = false;
  /// Nothing numbers the points; the vertex-index channel therefore carries 0.
  int index = 0;
  float edgeStrength = 0;
  /// The mesh whose pools hold it.
  EditableMesh* owner = nullptr;
  /// Per blend shape of the mesh, this point's frames in order; most meshes have no shapes.
  OutOfLineList<std::vector<BlendFrame>> shapes;
  /// Most points have one vertex or two; a seam's have a few.
  InlineList<Vertex*, 2> vertices;
  /// The UV pairs that its vertices use, by index; most points need one.
  InlineList<UvPair, 1> sharedV2S;
  Vec3 localPos{0};
  float distanceToPointed = 0;
  Vec3 distanceToPointedV3{0};
  Vec4 shadowBake{0};

  /// The point whose vertex list is being read.
  static inline MeshPoint* currentlyDecoded = nullptr;

  explicit MeshPoint(EditableMesh* mesh) : owner(mesh) {}
  /// With `editing`, the smooth flag follows the configuration's setting for new vertices.
  MeshPoint(EditableMesh* mesh, Vec3 position, bool editing);
  /// Takes the other's smooth flag and edge strength.
  MeshPoint(EditableMesh* mesh, const MeshPoint& other, Vec3 position);

  void CopyFrom(const MeshPoint& other);
  void Reboot(Vec3 position);

  Vec3 WorldPos() const;
  void SetWorldPos(Vec3 world);
  Vec3 GetNormal();
  Vec3 GetWorldNormal();
  bool SameAsLastFrame() const;
  bool SetSmoothNormal(bool to);
  float DistanceTo(const MeshPoint& other) const;

  /// The first pair that matches, else a new one at the end.
  int GetIndexFor(Vec2 uv0, Vec2 uv1);
  /// Drops the pairs that no vertex uses and renumbers the users of the rest.
  void CleanEmptyIndexes();
  void UVto01Space();
  void PixPerfect();

  /// The triangles of all its vertices, vertex by vertex, repeats kept.
  std::vector<Triangle*> Triangles() const;
  bool AllPointsUnique() const;
  Triangle* GetTriangleFromLine(const MeshPoint* other) const;
  std::vector<Triangle*> GetTrianglesFromLine(const MeshPoint* other) const;
  /// Each edge around the point once; its count is how many further triangles share it.
  std::vector<LineData> GetAllLines_USES_Tris_Listing() const;

  void ClearColor(ColorMask bm);
  void SetChanel(ColorChanel chan, const MeshPoint* other, float value);
  void SetColorOnLine(const Color& col, ColorMask bm, const MeshPoint* other);
  bool FlipChanelOnLine(ColorChanel chan, MeshPoint* other);
  void RemoveBorderFromLine(const MeshPoint* other);
  void MergeWithNearest(EditableMesh& mesh);
  /// Takes over every vertex of `pointB` and marks it for deletion.
  void StripPointData_StageForDeleteFrom(MeshPoint* pointB);
  /// Drops the vertices that serve no triangle, then the pairs that no vertex uses.
  void RunDebug();

  CfgEncoder Encode() override;
  using PainterSystemKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// Destroying it would release nothing, so its pool may free it with the rest of its memory.
  bool HoldsNothing() const {
    return BasesHoldNothing() && vertices.capacity() == 2 && sharedV2S.capacity() == 1 &&
           !shapes.OnHeap();
  }
};

/// A face of three vertices in winding order, with its per-face data.
class Triangle final : public PainterSystemKeepUnrecognizedCfg {
 public:
  // What the build reads and writes of every triangle comes first, in the first cache line of a
  // pool's element. The triangle keeps no pointer to its mesh: its corners' points have one, and
  // a record of two lines is a third less memory for the walks over all of them to bring in.

  std::array<Vertex*, 3> vertexes{};
  Vec3 sharpNormal{0};
  int subMeshIndex = 0;
  std::array<bool, 3> dominantCorner{};
  bool wasProcessed : 1 = false;
  bool subMeshIndexRemapped : 1 = false;
  /// Element i weighs the edge opposite corner i.
  std::array<float, 3> edgeWeight{};
  Vec4 textureNo{0};

  explicit Triangle(EditableMesh* /*mesh*/) {}
  /// Joins the triangle lists of its corners.
  Triangle(EditableMesh* mesh, std::span<Vertex* const> corners);

  /// The point of corner i; null for an empty corner.
  MeshPoint* operator[](int i) const;
  int NumberOf(const Vertex* vertex) const;
  bool Includes(const MeshPoint* point) const;
  bool IsVertexIn(const MeshPoint* point) const { return Includes(point); }
  bool Includes(const Vertex* vertex) const;
  /// Counting each corner once, two of them are on `a` or `b`.
  bool Includes(const MeshPoint* a, const MeshPoint* b) const;
  bool Includes(const LineData& line) const;
  Vertex* GetByVertex(const MeshPoint* point) const;
  Vertex* GetClosestTo(Vec3 localPos) const;
  int GetIndexOfNoOneIn(const LineData& line) const;
  Vertex* GetNotOneOf(const MeshPoint* a, const MeshPoint* b) const;
  Vertex* GetNotOneIn(const LineData& line) const;
  Vertex* NotOneOf(std::span<Vertex* const> others) const;
  bool IsSamePoints(std::span<Vertex* const> vertices) const;
  bool IsSameUv(std::span<Vertex* const> vertices) const;
  bool IsSameAs(std::span<MeshPoint* const> points) const;
  bool IsNeighbourOf(const Triangle* td) const;
  bool SameAsLastFrame() const;

  void Set(std::span<Vertex* const> vertices);
  /// By identity; leaves the triangle lists alone.
  void Replace(Vertex* point, Vertex* with);
  /// By position; moves this triangle between the corners' lists.
  void Replace(int i, Vertex* with);
  /// Reverses the winding; the dominant flags and edge weights go with their corners.
  void InvertNormal();
  void MergeAround(Triangle* other, const MeshPoint* vrt);
  void MakeTriangleVertexUnique(Vertex* pnt);
  /// Corners shared with `td` get vertices of their own, copying the corners they replace.
  bool GiveUniqueVerticesAgainst(const Triangle* td);
  Triangle* NewForCopiedVertices();

  /// Dominant flags, atlas value and submesh; not the edge weights.
  Triangle* CopySettingsFrom(const Triangle& td);
  bool SetSmoothVertices(bool to);
  bool SetSharpCorners(bool to);
  bool SetColor(const Color& col);
  void RunDebug() {}

  Vec3 GetSharpNormal();
  Vec3 GetNormalByArea();
  float Area() const;
  bool PointOnTriangle() const;
  /// Barycentric weights of a position, as ratios of unsigned areas. A triangle of no area
  /// gives all weight to its nearest corner.
  Vec3 DistanceToWeight(Vec3 localPos) const;
  Vec2 LocalPosToEditedUv(Vec3 localPos) const;
  void AssignWeightedData(Vertex* to, Vec3 weight) const;

  std::array<LineData, 2> GetLinesFor(const Vertex* pnt);
  std::vector<Triangle*> GetNeighboringTriangles();
  std::vector<Triangle*> GetNeighboringTrianglesUnprocessed();
  std::optional<LineData> LineWith(const Triangle* other) const;
  LineData ShortestLine();

  CfgEncoder Encode() override;
  using PainterSystemKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// Destroying it would release nothing, so its pool may free it with the rest of its memory.
  bool HoldsNothing() const { return BasesHoldNothing(); }
};

/// An edge between two vertices, built for picking, drawing and editing; never stored.
class LineData : public PainterSystem {
 public:
  Triangle* triangle = nullptr;
  std::array<Vertex*, 2> points{};
  int trianglesCount = 0;

  LineData() = default;
  /// Between the first vertices of two points, which must have one each.
  LineData(MeshPoint* a, MeshPoint* b);
  LineData(Triangle* tri, std::span<Vertex* const> nPoints);
  LineData(Triangle* tri, Vertex* a, Vertex* b);

  MeshPoint* operator[](int i) const { return points[i] ? points[i]->meshPoint : nullptr; }
  float LocalLength() const;
  float WorldSpaceLength() const;
  Vec3 Vector() const;
  bool Includes(const Vertex* uv) const;
  bool Includes(const MeshPoint* vp) const;
  /// The same two points, in either order.
  bool SameVertices(const LineData& other) const;
  bool operator==(const LineData& other) const { return SameVertices(other); }
  std::int32_t GetHashCode() const;
  bool SameAsLastFrame() const;
  Triangle* GetOtherTriangle() const;
  std::vector<Triangle*> GetAllTriangles() const;
  bool GiveUniqueVerticesToTriangles();
  /// The bisector of two lines meeting at a vertex, in the grid's plane, as a world direction.
  Vec3 HalfVectorToB(const LineData& other) const;
};

}  // namespace PainterMesh
}  // namespace morvaine
