/*
 * Treats an edge as two vertices plus the triangle it was taken from, and answers questions about
 * its length, identity and neighbours. Direct use of the stored ends compares or measures single
 * vertices, while the index operator gives their mesh points, so edges on different vertices of
 * the same points still match. The neighbour queries share one walk over both ends, and the
 * splitting of shared vertices builds on its result.
 */
#include <algorithm>
#include <unordered_set>

#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "mesh/model/painter_mesh.h"

namespace morvaine::PainterMesh {

// Each point stands in by its first vertex, so a point without vertices makes at() throw.
LineData::LineData(MeshPoint* a, MeshPoint* b)
    : triangle(a->GetTriangleFromLine(b)), points{a->vertices.at(0), b->vertices.at(0)} {}

LineData::LineData(Triangle* tri, std::span<Vertex* const> nPoints)
    : triangle(tri), points{nPoints[0], nPoints[1]} {}

LineData::LineData(Triangle* tri, Vertex* a, Vertex* b) : triangle(tri), points{a, b} {}

float LineData::LocalLength() const {
  return glm::length(points[1]->LocalPos() - points[0]->LocalPos());
}

float LineData::WorldSpaceLength() const {
  return glm::length((*this)[1]->WorldPos() - (*this)[0]->WorldPos());
}

Vec3 LineData::Vector() const { return points[1]->LocalPos() - points[0]->LocalPos(); }

bool LineData::Includes(const Vertex* uv) const { return points[0] == uv || points[1] == uv; }

bool LineData::Includes(const MeshPoint* vp) const { return (*this)[0] == vp || (*this)[1] == vp; }

bool LineData::SameVertices(const LineData& other) const {
  return ((*this)[0] == other[0] && (*this)[1] == other[1]) ||
         ((*this)[0] == other[1] && (*this)[1] == other[0]);
}

std::int32_t LineData::GetHashCode() const {
  const auto index = [](const Vertex* v) {
    return static_cast<std::uint32_t>(v ? v->finalIndex : 0);
  };
  // Unsigned arithmetic lets large indexes wrap: ends 3 and 5 give 3000000005, which becomes
  // -1294967291.
  return static_cast<std::int32_t>(index(points[1]) + 1000000000u * index(points[0]));
}

bool LineData::SameAsLastFrame() const {
  const EditableMesh* mesh = MeshEditContext::editedMesh.get();
  return mesh && mesh->lastFramePointedLine && mesh->lastFramePointedLine->SameVertices(*this);
}

namespace {
/// Walks the ends in order, every vertex of each end's point and each vertex's triangles.
template <class Visit>
void ForTrianglesOnBothEnds(const LineData& line, Visit&& visit) {
  for (int end = 0; end < 2; ++end) {
    const MeshPoint* point = line[end];
    if (!point) continue;
    for (const Vertex* vertex : point->vertices) {
      for (Triangle* t : vertex->triangles) {
        // A triangle on the edge can be reached from either end, so visitors must expect repeats;
        // returning true stops the whole walk.
        if (t->Includes(line[0]) && t->Includes(line[1]) && visit(t)) return;
      }
    }
  }
}
}  // namespace

Triangle* LineData::GetOtherTriangle() const {
  Triangle* found = nullptr;
  ForTrianglesOnBothEnds(*this, [&](Triangle* t) {
    if (t == triangle) return false;
    found = t;
    return true;
  });
  return found;
}

std::vector<Triangle*> LineData::GetAllTriangles() const {
  std::vector<Triangle*> all;
  std::unordered_set<const Triangle*> seen;
  ForTrianglesOnBothEnds(*this, [&](Triangle* t) {
    if (seen.insert(t).second) all.push_back(t);
    return false;
  });
  return all;
}

bool LineData::GiveUniqueVerticesToTriangles() {
  std::vector<Triangle*> all = GetAllTriangles();
  // When the first end has an owner, triangles outside that mesh are left untouched.
  if (const MeshPoint* end = (*this)[0]; end && end->owner) {
    std::erase_if(all, [end](const Triangle* t) { return !end->owner->HasTriangle(t); });
  }
  bool replaced = false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Each pair is handled once, and |= does not short-circuit, so later pairs are still split
    // after one reports a change.
    for (std::size_t j = i + 1; j < all.size(); ++j)
      replaced |= all[i]->GiveUniqueVerticesAgainst(all[j]);
  }
  return replaced;
}

Vec3 LineData::HalfVectorToB(const LineData& other) const {
  Vec3 u;
  Vec3 v;
  // Both branches make u point back along the incoming edge and v forward along the outgoing one.
  if (other.points[1] == points[0]) {
    u = other.points[0]->LocalPos() - other.points[1]->LocalPos();
    v = points[1]->LocalPos() - points[0]->LocalPos();
  } else {
    u = points[0]->LocalPos() - points[1]->LocalPos();
    v = other.points[1]->LocalPos() - other.points[0]->LocalPos();
  }
  const Vec2 a = MeshEditContext::InPlaneVector(u);
  const Vec2 b = MeshEditContext::InPlaneVector(v);
  Vec2 h = Normalized(Normalized(a) + Normalized(b));
  // Keeps the result on the left of travel. In plane coordinates, going (1,0) then (0,-1) gives
  // a=(-1,0), b=(0,-1) and a cross product of 1, so (-0.7,-0.7) flips to (0.7,0.7).
  if (a.x * b.y - a.y * b.x > 0) h = -h;
  return Normalized(MeshEditContext::PlaneToWorldVector(h));
}

}  // namespace morvaine::PainterMesh
