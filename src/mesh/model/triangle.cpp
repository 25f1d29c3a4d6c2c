/*
 * Finds, swaps and copies a mesh face's corners, derives its normal, area and barycentric blends
 * from them, walks to adjacent faces, and reads and writes the face as tagged text. Tests by point
 * see across a seam, where one point has several vertices, while tests by vertex tell those
 * vertices apart. The walks to neighbours follow the triangle lists kept by the vertices. Some
 * corner edits update those lists and others leave them stale, so the lists have to be refreshed
 * before neighbours are sought after such an edit.
 */
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/log.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "mesh/model/painter_mesh.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_math.h"

namespace morvaine::PainterMesh {
namespace {

// Encode and Decode share these tags, indexed by corner, so changing one makes text saved with the
// old tag unreadable here.
constexpr std::string_view kCornerTags[3] = {"0", "1", "2"};
constexpr std::string_view kDominantTags[3] = {"f0", "f1", "f2"};
constexpr std::string_view kWeightTags[3] = {"ew0", "ew1", "ew2"};

// An empty corner counts as the origin, so the geometry below gets a number for an incomplete
// triangle instead of failing.
Vec3 PosOf(const Vertex* v) { return v ? v->LocalPos() : Vec3(0); }

/// In degrees; 0 when either vector is next to nothing.
float AngleBetween(Vec3 a, Vec3 b) {
  // One root gives the product of both lengths. Doubles keep that product of squares from
  // underflowing for very short vectors.
  const double denominator = std::sqrt(double(glm::dot(a, a)) * double(glm::dot(b, b)));
  if (denominator < 1e-15) return 0;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  const double cosine = std::clamp(double(glm::dot(a, b)) / denominator, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

EditableMesh* ContextMesh() { return MeshEditContext::editedMesh.get(); }

}  // namespace

Triangle::Triangle(EditableMesh* /*mesh*/, std::span<Vertex* const> corners) {
  // Fewer than three corners leave the rest null, and extra ones are ignored. A vertex given for
  // two corners lists this triangle twice.
  for (int i = 0; i < 3 && i < std::ssize(corners); ++i) {
    vertexes[i] = corners[i];
    if (corners[i]) corners[i]->triangles.push_back(this);
  }
}

MeshPoint* Triangle::operator[](int i) const {
  return vertexes[i] ? vertexes[i]->meshPoint : nullptr;
}

// A null argument finds the first empty corner, and a vertex held twice gives its lower index.
int Triangle::NumberOf(const Vertex* vertex) const {
  for (int i = 0; i < 3; ++i) {
    if (vertexes[i] == vertex) return i;
  }
  return -1;
}

bool Triangle::Includes(const MeshPoint* point) const {
  for (int i = 0; i < 3; ++i) {
    if (vertexes[i] && vertexes[i]->meshPoint == point) return true;
  }
  return false;
}

bool Triangle::Includes(const Vertex* vertex) const { return NumberOf(vertex) >= 0; }

// Corners are counted, not arguments: passing one point as both `a` and `b` fails unless two
// corners sit on it.
bool Triangle::Includes(const MeshPoint* a, const MeshPoint* b) const {
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const MeshPoint* p = (*this)[i];
    if (p && (p == a || p == b)) ++count;
  }
  return count >= 2;
}

bool Triangle::Includes(const LineData& line) const {
  return Includes(line[0]) && Includes(line[1]);
}

Vertex* Triangle::GetByVertex(const MeshPoint* point) const {
  for (Vertex* v : vertexes) {
    if (v && v->meshPoint == point) return v;
  }
  Log::Error("Error using Get By Vertex");
  return nullptr;
}

// The strict comparison gives a tie to the lower corner. An empty corner is measured from the
// origin, so the result can be null.
Vertex* Triangle::GetClosestTo(Vec3 localPos) const {
  Vertex* best = vertexes[0];
  float bestDistance = glm::length(localPos - PosOf(best));
  for (int i = 1; i < 3; ++i) {
    const float d = glm::length(localPos - PosOf(vertexes[i]));
    if (d < bestDistance) {
      best = vertexes[i];
      bestDistance = d;
    }
  }
  return best;
}

// Points are compared, so a corner still counts as on the line when the line uses another vertex
// of the same point. The fallback 0 cannot be told from a real match at corner 0.
int Triangle::GetIndexOfNoOneIn(const LineData& line) const {
  for (int i = 0; i < 3; ++i) {
    if ((*this)[i] != line[0] && (*this)[i] != line[1]) return i;
  }
  return 0;
}

Vertex* Triangle::GetNotOneOf(const MeshPoint* a, const MeshPoint* b) const {
  for (int i = 0; i < 3; ++i) {
    if ((*this)[i] != a && (*this)[i] != b) return vertexes[i];
  }
  return vertexes[0];
}

Vertex* Triangle::GetNotOneIn(const LineData& line) const { return GetNotOneOf(line[0], line[1]); }

Vertex* Triangle::NotOneOf(std::span<Vertex* const> others) const {
  for (int i = 0; i < 3; ++i) {
    const bool listed = std::ranges::any_of(
        others, [&](const Vertex* o) { return o && o->meshPoint == (*this)[i]; });
    if (!listed) return vertexes[i];
  }
  return nullptr;
}

// The test runs one way: two vertices on two of the corners' points pass, and so does an empty
// list. A null entry fails it.
bool Triangle::IsSamePoints(std::span<Vertex* const> vertices) const {
  return std::ranges::all_of(vertices,
                             [&](const Vertex* v) { return v && Includes(v->meshPoint); });
}

bool Triangle::IsSameUv(std::span<Vertex* const> vertices) const {
  return std::ranges::all_of(vertices, [&](const Vertex* v) { return Includes(v); });
}

bool Triangle::IsSameAs(std::span<MeshPoint* const> points) const {
  return std::ranges::all_of(points, [&](const MeshPoint* p) { return Includes(p); });
}

// Exactly two: a triangle on the same three points, such as a back face, is not a neighbour.
bool Triangle::IsNeighbourOf(const Triangle* td) const {
  if (!td || td == this) return false;
  int shared = 0;
  for (int i = 0; i < 3; ++i) {
    if ((*td)[i] && Includes((*td)[i])) ++shared;
  }
  return shared == 2;
}

bool Triangle::SameAsLastFrame() const {
  const EditableMesh* mesh = ContextMesh();
  return mesh && mesh->lastFramePointedTriangle == this;
}

// The triangle lists of the old and new vertices stay as they were, and corners beyond the given
// ones keep their vertices.
void Triangle::Set(std::span<Vertex* const> vertices) {
  for (int i = 0; i < 3 && i < std::ssize(vertices); ++i) vertexes[i] = vertices[i];
}

void Triangle::Replace(Vertex* point, Vertex* with) {
  const int i = NumberOf(point);
  if (i >= 0) vertexes[i] = with;
}

void Triangle::Replace(int i, Vertex* with) {
  if (vertexes[i]) {
    // One entry: a corner that the vertex holds twice still lists this triangle once after.
    InlineList<Triangle*, 6>& listed = vertexes[i]->triangles;
    // The list may be stale, so this triangle can be missing from it.
    if (const auto found = std::ranges::find(listed, this); found != listed.end())
      listed.erase(found);
  }
  vertexes[i] = with;
  if (with) with->triangles.push_back(this);
}

void Triangle::InvertNormal() {
  // Corners (a, b, c) become (c, b, a). The weight of edge b-c moves from index 0 to 2 along with
  // a, so it is still opposite a.
  std::swap(vertexes[0], vertexes[2]);
  // A corner's flag, and the weight of the edge opposite it, stay with the corner.
  std::swap(dominantCorner[0], dominantCorner[2]);
  std::swap(edgeWeight[0], edgeWeight[2]);
}

// Stretches this triangle over `other` by moving its corner at `vrt` to the point it lacks: (a, b,
// v) with (b, c, v) around v becomes (a, b, c). Nothing changes when all of the other's points are
// already here. The swap is by identity, so the triangle lists are left stale.
void Triangle::MergeAround(Triangle* other, const MeshPoint* vrt) {
  for (Vertex* corner : other->vertexes) {
    if (corner && !Includes(corner->meshPoint)) {
      if (Vertex* own = GetByVertex(vrt)) Replace(own, corner);
      return;
    }
  }
}

void Triangle::MakeTriangleVertexUnique(Vertex* pnt) {
  // The user count comes from the vertex's own list, so it is as exact as that list is.
  if (!pnt || pnt->triangles.size() <= 1) return;
  const int corner = NumberOf(pnt);
  if (corner < 0) return;
  // Through the lists, so that the vertex left behind counts only the triangles still on it.
  Replace(corner, Vertex::MakeCopy(pnt));
  // The copy was made in the pools of the point's mesh, which is this triangle's.
  pnt->meshPoint->owner->SetDirty(true);
}

bool Triangle::GiveUniqueVerticesAgainst(const Triangle* td) {
  bool replaced = false;
  // The reference writes each copy straight into the corner. Unlike MakeTriangleVertexUnique, this
  // neither moves list entries nor marks the mesh dirty; the result tells the caller whether
  // anything changed.
  for (Vertex*& corner : vertexes) {
    if (corner && td->Includes(corner)) {
      corner = Vertex::MakeCopy(corner);
      replaced = true;
    }
  }
  return replaced;
}

// The corners must have been copied beforehand, leaving each copy in `myLastCopy`. All three are
// checked before a triangle is requested, so a failure creates nothing.
Triangle* Triangle::NewForCopiedVertices() {
  std::array<Vertex*, 3> copies{};
  for (int i = 0; i < 3; ++i) {
    if (!vertexes[i] || !vertexes[i]->myLastCopy) {
      Log::Error("Error: UV has not been copied!");
      return nullptr;
    }
    copies[i] = vertexes[i]->myLastCopy;
  }
  // The mesh of the copies' point, which is this triangle's.
  EditableMesh* mesh = copies[0]->meshPoint ? copies[0]->meshPoint->owner : nullptr;
  if (!mesh) {
    Log::Error("Error: UV has not been copied!");
    return nullptr;
  }
  return mesh->NewTriangle(copies);
}

Triangle* Triangle::CopySettingsFrom(const Triangle& td) {
  dominantCorner = td.dominantCorner;
  textureNo = td.textureNo;
  subMeshIndex = td.subMeshIndex;
  return this;
}

bool Triangle::SetSmoothVertices(bool to) {
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    // `|=` does not short-circuit, so the remaining corners are still set after the first change.
    if ((*this)[i]) changed |= (*this)[i]->SetSmoothNormal(to);
  }
  return changed;
}

bool Triangle::SetSharpCorners(bool to) {
  bool changed = false;
  for (bool& flag : dominantCorner) {
    changed |= flag != to;
    flag = to;
  }
  return changed;
}

bool Triangle::SetColor(const Color& col) {
  bool changed = false;
  for (Vertex* v : vertexes) {
    if (v) changed |= v->SetColor(col);
  }
  return changed;
}

Vec3 Triangle::GetSharpNormal() {
  sharpNormal =
      BwMath::GetNormalOfTheTriangle(PosOf(vertexes[0]), PosOf(vertexes[1]), PosOf(vertexes[2]));
  return sharpNormal;
}

Vec3 Triangle::GetNormalByArea() {
  // Scaling by 1000 makes the cross product a million times longer, so edges of 0.001 are
  // normalised from a length near 1. The result's length is thus relative: a right triangle with
  // legs of 1 gives 1,000,000, where Area gives 0.5. Summing such normals weighs faces by area.
  const Vec3 a = PosOf(vertexes[0]) * 1000.0f;
  const Vec3 b = PosOf(vertexes[1]) * 1000.0f;
  const Vec3 c = PosOf(vertexes[2]) * 1000.0f;
  sharpNormal = Normalized(glm::cross(b - a, c - a));
  return sharpNormal * glm::length(glm::cross(a - b, a - c));
}

float Triangle::Area() const {
  const Vec3 p0 = PosOf(vertexes[0]);
  return glm::length(glm::cross(p0 - PosOf(vertexes[1]), p0 - PosOf(vertexes[2]))) * 0.5f;
}

// Reads the offsets stored at the points, which must be current for the pointed position. Seen
// from inside or on an edge, the corners span angles that add up to 360 degrees; from outside or
// off the plane they add up to less. Exactly on a corner one offset is zero, its two angles count
// as 0, and the test fails.
bool Triangle::PointOnTriangle() const {
  const Vec3 d0 = (*this)[0] ? (*this)[0]->distanceToPointedV3 : Vec3(0);
  const Vec3 d1 = (*this)[1] ? (*this)[1]->distanceToPointedV3 : Vec3(0);
  const Vec3 d2 = (*this)[2] ? (*this)[2]->distanceToPointedV3 : Vec3(0);
  const float sum = AngleBetween(d0, d1) + AngleBetween(d0, d2) + AngleBetween(d1, d2);
  return std::abs(sum - 360.0f) < 0.01f;
}

Vec3 Triangle::DistanceToWeight(Vec3 pos) const {
  const Vec3 p0 = PosOf(vertexes[0]);
  const Vec3 p1 = PosOf(vertexes[1]);
  const Vec3 p2 = PosOf(vertexes[2]);
  const float area = glm::length(glm::cross(p1 - p0, p2 - p0));
  // The negated comparison also catches NaN, and the second test catches an overflow to infinity.
  if (!(area > 0) || !std::isfinite(area)) {
    // No area to divide by: the nearest corner takes it all.
    Vec3 weights(0);
    const float d[3] = {glm::length(pos - p0), glm::length(pos - p1), glm::length(pos - p2)};
    int nearest = 0;
    for (int i = 1; i < 3; ++i) {
      if (d[i] < d[nearest]) nearest = i;
    }
    weights[nearest] = 1;
    return weights;
  }
  // Each weight is the area facing its corner. With corners (0,0), (1,0), (0,1), the position
  // (0.25, 0.25) gives 0.5, 0.25, 0.25. Outside the triangle the unsigned areas sum to more than
  // 1: (1, 1) gives 1, 1, 1.
  return {glm::length(glm::cross(p1 - pos, p2 - pos)) / area,
          glm::length(glm::cross(p2 - pos, p0 - pos)) / area,
          glm::length(glm::cross(p0 - pos, p1 - pos)) / area};
}

Vec2 Triangle::LocalPosToEditedUv(Vec3 localPos) const {
  const Vec3 w = DistanceToWeight(localPos);
  Vec2 uv(0);
  for (int i = 0; i < 3; ++i) {
    if (vertexes[i]) uv += vertexes[i]->EditedUv() * w[i];
  }
  return uv;
}

void Triangle::AssignWeightedData(Vertex* to, Vec3 weight) const {
  Vec4 colour(0);
  Vec4 shadow(0);
  Vec2 uv0(0);
  Vec2 uv1(0);
  for (int i = 0; i < 3; ++i) {
    const Vertex* v = vertexes[i];
    if (!v) continue;
    colour += v->color.ToVec4() * weight[i];
    if (v->meshPoint) shadow += v->meshPoint->shadowBake * weight[i];
    uv0 += v->GetUv(0) * weight[i];
    uv1 += v->GetUv(1) * weight[i];
  }
  to->color = Color(colour);
  // The shadow belongs to the point, so it changes for every vertex there. `to` must already be on
  // a point, whose store also receives the UV pair.
  to->meshPoint->shadowBake = shadow;
  to->SetUvIndexBy(uv0, uv1);
  // Bone weights are not blended but taken whole from the heaviest corner. Ties go to the later
  // corner: (0.4, 0.4, 0.2) picks corner 1.
  const int heaviest = weight.z >= std::max(weight.x, weight.y) ? 2 : (weight.x > weight.y ? 0 : 1);
  if (vertexes[heaviest]) to->boneWeight = vertexes[heaviest]->boneWeight;
}

std::array<LineData, 2> Triangle::GetLinesFor(const Vertex* pnt) {
  // Both lines follow the winding, one leaving the corner and one arriving: corner 1 gives 1-2 and
  // 0-1. A vertex not found here is treated as corner 0.
  const int i = std::max(0, NumberOf(pnt));
  return {LineData(this, vertexes[i], vertexes[(i + 1) % 3]),
          LineData(this, vertexes[(i + 2) % 3], vertexes[i])};
}

// Searches through the corners' own vertices, so a neighbour across a seam that shares no vertex
// is missed. `seen` is needed because both ends of a shared edge list the same neighbour.
std::vector<Triangle*> Triangle::GetNeighboringTriangles() {
  std::vector<Triangle*> found;
  std::unordered_set<const Triangle*> seen;
  for (Vertex* corner : vertexes) {
    if (!corner) continue;
    for (Triangle* t : corner->triangles) {
      if (IsNeighbourOf(t) && seen.insert(t).second) found.push_back(t);
    }
  }
  return found;
}

std::vector<Triangle*> Triangle::GetNeighboringTrianglesUnprocessed() {
  std::vector<Triangle*> found;
  std::unordered_set<const Triangle*> seen;
  for (int i = 0; i < 3; ++i) {
    if (!(*this)[i]) continue;
    // Going through every vertex of the point also reaches neighbours across a seam.
    for (const Vertex* vertex : (*this)[i]->vertices) {
      for (Triangle* t : vertex->triangles) {
        if (!t->wasProcessed && IsNeighbourOf(t) && seen.insert(t).second) found.push_back(t);
      }
    }
  }
  return found;
}

std::optional<LineData> Triangle::LineWith(const Triangle* other) const {
  std::vector<MeshPoint*> shared;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if ((*this)[i] && (*this)[i] == (*other)[j]) shared.push_back((*this)[i]);
    }
  }
  if (shared.size() != 2) return std::nullopt;
  // The line is built from points, so at a seam its vertices may differ from this triangle's
  // corners.
  return LineData(shared[0], shared[1]);
}

LineData Triangle::ShortestLine() {
  int best = 0;
  float bestLength = glm::length(PosOf(vertexes[0]) - PosOf(vertexes[1]));
  for (int i = 1; i < 3; ++i) {
    const float length = glm::length(PosOf(vertexes[i]) - PosOf(vertexes[(i + 1) % 3]));
    if (length < bestLength) {
      best = i;
      bestLength = length;
    }
  }
  // Side i runs from corner i to the next, and a tie keeps the lower i. Both end points must exist
  // and have a vertex.
  return LineData((*this)[best], (*this)[(best + 1) % 3]);
}

CfgEncoder Triangle::Encode() {
  CfgEncoder cody;
  for (int i = 0; i < 3; ++i) {
    // False flags are left out, and Decode can set a flag but not clear it, so the text should be
    // read into a fresh triangle.
    if (dominantCorner[i]) cody.Add_String(kDominantTags[i], CfgEncoder::IsTrueTag);
  }
  for (int i = 0; i < 3; ++i) cody.Add_IfNotEpsilon(kWeightTags[i], edgeWeight[i]);
  for (int i = 0; i < 3; ++i) {
    // Corners are saved by number, so the vertices must be numbered before this runs.
    if (vertexes[i]) cody.Add(kCornerTags[i], static_cast<std::int32_t>(vertexes[i]->finalIndex));
  }
  cody.Add_IfNotZero("tex", textureNo).Add_IfNotZero("sub", subMeshIndex);
  return cody;
}

bool Triangle::Decode(std::string_view tag, std::string_view data) {
  for (int i = 0; i < 3; ++i) {
    if (tag == kDominantTags[i]) {
      dominantCorner[i] = true;
      return true;
    }
    if (tag == kWeightTags[i]) {
      edgeWeight[i] = DecodeExtensions::ToFloat(data);
      return true;
    }
    if (tag == kCornerTags[i]) {
      const EditableMesh* mesh = EditableMesh::decodedEditableMesh;
      // The mesh being decoded must be set first, or the corner becomes null. The vertex's
      // triangle list is not joined here.
      vertexes[i] = mesh ? mesh->DecodedVertex(DecodeExtensions::ToInt(data)) : nullptr;
      return true;
    }
  }
  if (tag == "tex") {
    textureNo = DecodeExtensions::ToVector4(data);
  } else if (tag == "sub") {
    subMeshIndex = DecodeExtensions::ToInt(data);
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine::PainterMesh
