/*
 * Edits the connectivity of a mesh: it shares and splits vertices, deletes and inserts elements,
 * flips diagonals and numbers the result. A triangle holds three corner vertices, each vertex
 * names its point, and a point lists its vertices, so an edit has to keep these links in step with
 * the lists `triangles` and `meshPoints`. Sharing over the whole mesh goes through one
 * `TriangleIndex`, which spares a scan of all triangles for each move. Several operations judge a
 * vertex by its own triangle list, which `RefreshVertexTriangleList` rebuilds from the corners.
 */
#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "inspector_gui/editor_input_manager.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_settings.h"

namespace morvaine::PainterMesh {
namespace {

/// The corner on the point, without the complaint of `GetByVertex`.
Vertex* CornerOn(const Triangle* t, const MeshPoint* point) {
  // The first match in corner order wins, and empty corners are passed over.
  for (Vertex* v : t->vertexes) {
    if (v && v->meshPoint == point) return v;
  }
  return nullptr;
}

/// Every corner that is `from`: a triangle may hold a vertex twice (a flip of two faces over the
/// same points leaves that), and must not keep the one that is then removed.
void ReplaceEvery(Triangle* t, Vertex* from, Vertex* to) {
  while (t->Includes(from)) t->Replace(from, to);
}

}  // namespace

/// For every vertex, the triangles that have it as a corner, in the order of the triangle list.
struct EditableMesh::TriangleIndex {
  // Places as they were when the index was built. They are the sort key of `users`, and `Add`
  // throws for a triangle that was not in the list then.
  std::unordered_map<const Triangle*, std::size_t> position;
  std::unordered_map<const Vertex*, std::vector<Triangle*>> users;

  explicit TriangleIndex(const std::vector<Triangle*>& list) {
    position.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      position.emplace(list[i], i);
      for (Vertex* corner : list[i]->vertexes) {
        if (!corner) continue;
        std::vector<Triangle*>& of = users[corner];
        // A triangle's corners are visited together, so a repeat of it can only be the last entry.
        if (of.empty() || of.back() != list[i]) of.push_back(list[i]);
      }
    }
  }

  void Add(const Vertex* vertex, Triangle* t) {
    std::vector<Triangle*>& of = users[vertex];
    const std::size_t at = position.at(t);
    // Keeps the users sorted by list place: with users at places 2 and 7, a triangle at place 5
    // goes between them. If `t` is already there, the search lands on it and nothing is inserted.
    const auto place = std::ranges::lower_bound(
        of, at, {}, [this](const Triangle* other) { return position.at(other); });
    if (place == of.end() || *place != t) of.insert(place, t);
  }
};

// Sharing vertices.

bool EditableMesh::MoveTriangle(Vertex* from, Vertex* to) {
  return MoveTriangle(from, to, nullptr);
}

// Puts `to` in place of `from` in every triangle, then removes `from`. It refuses with false when
// a triangle holds both, since that triangle would end with two corners on one vertex; `from` then
// stays. An index, when given, must describe the current corners and is kept up to date here.
bool EditableMesh::MoveTriangle(Vertex* from, Vertex* to, TriangleIndex* index) {
  if (from == to) return false;
  if (index) {
    std::vector<Triangle*> users = std::move(index->users[from]);
    for (std::size_t k = 0; k < users.size(); ++k) {
      Triangle* t = users[k];
      if (t->Includes(to)) {
        // The triangles already moved stay moved.
        index->users[from].assign(users.begin() + static_cast<std::ptrdiff_t>(k), users.end());
        return false;
      }
      ReplaceEvery(t, from, to);
      index->Add(to, t);
    }
    index->users.erase(from);
  } else {
    for (Triangle* t : triangles) {
      if (!t->Includes(from)) continue;
      if (t->Includes(to)) return false;
      ReplaceEvery(t, from, to);
    }
  }
  // Only reached once no listed triangle holds `from` any more.
  RemoveVertex(from);
  return true;
}

// Folds the later vertices into the first, one at a time; a refused move ends the loop, which
// would otherwise retry the same pair for ever. The result tells that the point did not hold
// exactly one vertex, not that a move succeeded.
bool EditableMesh::SetAllUVsShared(MeshPoint* point) {
  if (point->vertices.size() == 1) return false;
  while (point->vertices.size() > 1) {
    if (!MoveTriangle(point->vertices[1], point->vertices[0])) break;
  }
  SetDirty(true);
  return true;
}

bool EditableMesh::SetAllVerticesShared(Triangle* triangle) {
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    if ((*triangle)[i]) any |= SetAllUVsShared((*triangle)[i]);
  }
  if (any) SetDirty(true);
  return any;
}

bool EditableMesh::AllVerticesShared(const LineData& line) {
  bool any = SetAllUVsShared(line[0]);
  // `|=` has no short circuit, so the second end is handled even when the first gave true.
  any |= SetAllUVsShared(line[1]);
  return any;
}

void EditableMesh::AllVerticesShared() {
  // One index serves all the moves, as each of them updates it. The loop walks a copy of the
  // points, so its iterators do not depend on `meshPoints` staying unchanged.
  TriangleIndex index(triangles);
  for (MeshPoint* point : std::vector<MeshPoint*>(meshPoints)) {
    while (point->vertices.size() > 1) {
      if (!MoveTriangle(point->vertices[1], point->vertices[0], &index)) break;
    }
  }
}

void EditableMesh::AllVerticesSharedIfSameUV() {
  TriangleIndex index(triangles);
  for (MeshPoint* point : std::vector<MeshPoint*>(meshPoints)) {
    auto& vertices = point->vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // A successful move takes `vertices[j]` out and the next one slides into its place, so `j`
      // advances only when nothing moved. With UV indices 4, 7, 4, 4 and i = 0, j goes to 2 and
      // stays there for two moves, leaving 4, 7.
      for (std::size_t j = i + 1; j < vertices.size();) {
        const bool moved = vertices[i]->uvIndex == vertices[j]->uvIndex &&
                           MoveTriangle(vertices[j], vertices[i], &index);
        if (!moved) ++j;
      }
    }
  }
}

// Splitting vertices.

void EditableMesh::MakeTriangleVertUnique(Triangle* triangle, Vertex* vertex) {
  const int corner = triangle->NumberOf(vertex);
  // A vertex with a single user is already unique. This relies on `vertex->triangles` being
  // current.
  if (corner < 0 || vertex->triangles.size() == 1) return;
  triangle->Replace(corner, Vertex::Make(vertex->meshPoint, vertex));
  SetDirty(true);
}

bool EditableMesh::GiveTriangleUniqueVertices(Triangle* triangle) {
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    Vertex* corner = triangle->vertexes[i];
    if (!corner || corner->triangles.size() <= 1) continue;
    // Through the lists: the vertex left behind no longer counts this triangle, so the last
    // triangle that holds it keeps it instead of taking a copy and leaving it unused.
    triangle->Replace(i, Vertex::MakeCopy(corner));
    changed = true;
  }
  if (changed) SetDirty(true);
  return changed;
}

void EditableMesh::GiveLineUniqueVerticesRefreshTriangleListing(const LineData& line) {
  std::vector<Triangle*> both = line.GetAllTriangles();
  // Triangles that are no longer in the mesh must not count towards the two sides of the line.
  std::erase_if(both, [this](const Triangle* t) { return !HasTriangle(t); });
  if (both.size() != 2) return;
  line[0]->smoothNormal = true;
  line[1]->smoothNormal = true;
  both[0]->GiveUniqueVerticesAgainst(both[1]);
  RefreshVertexTriangleList();
}

// Deleting.

void EditableMesh::DeleteUv(Vertex* vertex) {
  NullPointedSelected();
  std::erase_if(triangles, [&](Triangle* t) {
    if (!t->Includes(vertex)) return false;
    Forget(t);
    return true;
  });
  // The picks are dropped as a whole: a set still holding this vertex would later build a triangle
  // on a removed one.
  if (IsInTriangleSet(vertex)) triVertices = 0;
  RemoveVertex(vertex);
  SetDirty(true);
}

void EditableMesh::DeleteLine(const LineData& line) {
  NullPointedSelected();
  RemoveLine(line);
}

// Removes the triangles that have both ends as corners. The points and vertices stay, even if
// nothing uses them now; `RemoveEmptyDots` clears those.
void EditableMesh::RemoveLine(const LineData& line) {
  const MeshPoint* a = line[0];
  const MeshPoint* b = line[1];
  std::erase_if(triangles, [&](Triangle* t) {
    if (!t->Includes(a, b)) return false;
    Forget(t);
    return true;
  });
}

void EditableMesh::RemoveEmptyDots() {
  // Mark and sweep: every mark is cleared, the corners in use are marked, and unmarked vertices
  // go. Points are swept last, because only then is it known which have become empty.
  for (MeshPoint* point : meshPoints) {
    for (Vertex* vertex : point->vertices) vertex->hasVertex = false;
  }
  for (Triangle* t : triangles) {
    for (Vertex* corner : t->vertexes) {
      if (corner) corner->hasVertex = true;
    }
  }
  for (MeshPoint* point : meshPoints) {
    erase_if(point->vertices, [this, point](Vertex* vertex) {
      if (vertex->hasVertex || vertex->meshPoint != point) return false;
      Forget(vertex);
      return true;
    });
  }
  std::erase_if(meshPoints, [this](MeshPoint* point) {
    if (!point->vertices.empty()) return false;
    Forget(point);
    return true;
  });
}

// Inserting and reshaping.

MeshPoint* EditableMesh::InsertIntoLine(MeshPoint* a, MeshPoint* b, Vec3 pos) {
  // Each end is weighted by the distance to the other one, so the result lies on the segment even
  // if `pos` does not. With dA = 1 and dB = 3 it is (3a + b) / 4, a quarter of the way from a.
  const float dA = glm::length(pos - a->localPos);
  const float dB = glm::length(pos - b->localPos);
  // With the pointer on both ends at once the ends coincide; the new point takes a's place.
  const Vec3 p = dA + dB > 0 ? (dB * a->localPos + dA * b->localPos) / (dA + dB) : a->localPos;
  MeshPoint* added = NewPoint(*a, p);
  meshPoints.push_back(added);
  const MeshSettings::Values settings = MeshSettings::Read();

  for (Triangle* t : a->Triangles()) {
    if (!t->Includes(b)) continue;
    // Splitting a deleted triangle would bring half of it back, perhaps on a vertex gone with it.
    if (!HasTriangle(t)) continue;
    Vertex* va = CornerOn(t, a);
    Vertex* vb = CornerOn(t, b);
    if (!va || !vb) {
      Log::Error("Didn't found a uv");
      continue;
    }
    Vertex* vo = t->GetNotOneOf(a, b);
    Vertex* w = Vertex::Make(added);
    // The weights must be taken while `t` still has its original corners.
    t->AssignWeightedData(w, t->DistanceToWeight(p));
    // Both halves start from the same corners. From (a, b, o), `t` becomes (w, b, o) and `second`
    // becomes (a, w, o); replacing in place keeps the winding.
    Triangle* second = NewTriangle(t->vertexes);
    second->CopySettingsFrom(*t);
    triangles.push_back(second);
    t->Replace(va, w);
    // Unique vertices give `second` its own copies at the new point and at the opposite corner;
    // otherwise the halves share both.
    if (settings.newVerticesUnique) {
      second->Replace(vo, Vertex::MakeCopy(vo));
      second->Replace(vb, Vertex::MakeCopy(w));
    } else {
      second->Replace(vb, w);
    }
  }
  SetDirty(true);
  if (settings.pixelPerfectMeshEditing) added->PixPerfect();
  return added;
}

MeshPoint* EditableMesh::InsertIntoTriangle(Triangle* triangle, Vec3 pos) {
  MeshPoint* added = NewPoint(*(*triangle)[0], pos);
  const Vec3 w = triangle->DistanceToWeight(pos);
  Vec2 uv0(0);
  Vec2 uv1(0);
  for (int i = 0; i < 3; ++i) {
    uv0 += triangle->vertexes[i]->GetUv(0) * w[i];
    uv1 += triangle->vertexes[i]->GetUv(1) * w[i];
  }
  Vertex* vertex = Vertex::Make(added, uv0, uv1);
  triangle->AssignWeightedData(vertex, w);
  meshPoints.push_back(added);
  // Both copies are made before any corner is replaced. With v the new vertex, (0, 1, 2) becomes
  // the fan (v, 1, 2), (0, v, 2), (0, 1, v), and all three share v.
  Triangle* first = NewTriangle(triangle->vertexes);
  first->CopySettingsFrom(*triangle);
  Triangle* second = NewTriangle(triangle->vertexes);
  second->CopySettingsFrom(*triangle);
  triangle->Replace(0, vertex);
  first->Replace(1, vertex);
  second->Replace(2, vertex);
  triangles.push_back(first);
  triangles.push_back(second);
  if (MeshSettings::Read().pixelPerfectMeshEditing) added->PixPerfect();
  SetDirty(true);
  return added;
}

MeshPoint* EditableMesh::InsertIntoTriangleUniqueVertices(Triangle* triangle, Vec3 pos) {
  MeshPoint* added = NewPoint(*(*triangle)[0], pos);
  meshPoints.push_back(added);
  const Vec3 w = triangle->DistanceToWeight(pos);
  // One vertex for each of the three triangles, all on the same new point.
  std::array<Vertex*, 3> made{};
  for (Vertex*& vertex : made) {
    vertex = Vertex::Make(added);
    triangle->AssignWeightedData(vertex, w);
  }
  Triangle* first = NewTriangle(triangle->vertexes);
  first->CopySettingsFrom(*triangle);
  Triangle* second = NewTriangle(triangle->vertexes);
  second->CopySettingsFrom(*triangle);
  triangle->vertexes[0] = made[0];
  first->vertexes[1] = made[1];
  second->vertexes[2] = made[2];
  triangles.push_back(first);
  triangles.push_back(second);
  // Each old corner is now held by two of the three triangles, and one of the two is given its
  // own: corner 1 in `triangle`, corner 2 in `first`, corner 0 in `second`.
  triangle->MakeTriangleVertexUnique(triangle->vertexes[1]);
  first->MakeTriangleVertexUnique(first->vertexes[2]);
  second->MakeTriangleVertexUnique(second->vertexes[0]);
  if (MeshSettings::Read().pixelPerfectMeshEditing) added->PixPerfect();
  SetDirty(true);
  return added;
}

void EditableMesh::AddToTrisSet(Vertex* vertex) {
  // A count outside 0 to 2 starts a new set, which keeps the write below within the array.
  if (triVertices < 0 || triVertices >= 3) triVertices = 0;
  triangleSet[triVertices] = vertex;
  ++triVertices;
  if (triVertices < 3) return;

  for (Triangle* t : triangles) {
    // A face over the same three points takes the picked vertices instead of getting a second face
    // on top of it.
    if (t->IsSamePoints(triangleSet)) {
      t->Set(triangleSet);
      triVertices = 0;
      SetDirty(true);
      return;
    }
  }
  Triangle* made = NewTriangle(triangleSet);
  triangles.push_back(made);
  if (!EditorInputManager::Control()) {
    // Walks the picks, not the corners of `made`, which change as they are made unique. With
    // Control held, the new triangle shares the picked vertices.
    for (Vertex* picked : triangleSet) MakeTriangleVertUnique(made, picked);
  }
  SetDirty(true);
  triVertices = 0;
}

void EditableMesh::SwapLine(MeshPoint* a, MeshPoint* b) {
  NullPointedSelected();
  std::vector<Triangle*> both;
  for (Triangle* t : triangles) {
    if (!t->Includes(a, b)) continue;
    // With more than two faces on the edge there is no single pair to flip, so nothing is changed.
    if (both.size() == 2) return;
    both.push_back(t);
  }
  if (both.size() < 2) return;
  Vertex* c0 = both[0]->GetNotOneOf(a, b);
  Vertex* c1 = both[1]->GetNotOneOf(a, b);
  // Two faces over the same three points (the sides of a two-sided face) have no other diagonal:
  // the flip would fold each onto a point it already has.
  if (c0 && c1 && c0->meshPoint == c1->meshPoint) return;
  // (a, b, c0) and (b, a, c1) become (c1, b, c0) and (c0, a, c1): the shared edge is now c0 to c1.
  // Both opposite corners were read beforehand, as the first replacement already alters a
  // triangle.
  both[0]->Replace(CornerOn(both[0], a), c1);
  both[1]->Replace(CornerOn(both[1], b), c0);
}

// Numbering and marks.

int EditableMesh::AssignIndexes() {
  // Numbers run point by point: two points with 2 and 1 vertices give 0, 1 and 2.
  // `uvsByFinalIndex[i]` is the vertex numbered i until vertices are added or removed.
  uvsByFinalIndex.clear();
  int count = 0;
  for (MeshPoint* point : meshPoints) {
    for (Vertex* vertex : point->vertices) {
      vertex->finalIndex = count++;
      uvsByFinalIndex.push_back(vertex);
    }
  }
  vertexCount = count;
  return count;
}

void EditableMesh::RefreshVertexTriangleList() {
  for (MeshPoint* point : meshPoints) {
    for (Vertex* vertex : point->vertices) vertex->triangles.clear();
  }
  for (Triangle* t : triangles) {
    for (Vertex* corner : t->vertexes) {
      // One entry for each corner, so a triangle holding a vertex twice is listed twice.
      if (corner) corner->triangles.push_back(t);
    }
  }
}

void EditableMesh::TagTrianglesUnprocessed() {
  for (Triangle* t : triangles) t->wasProcessed = false;
}

void EditableMesh::RunDebug() {
  // The vertices' lists must be exact before a vertex is judged unused by them.
  RefreshVertexTriangleList();
  for (Triangle* t : triangles) t->RunDebug();
  for (MeshPoint* point : meshPoints) point->RunDebug();
  // Comes after both passes, so that points they leave without vertices go as well.
  std::erase_if(meshPoints, [this](MeshPoint* point) {
    if (!point->vertices.empty()) return false;
    Forget(point);
    return true;
  });
  SetDirty(true);
}

Vertex* EditableMesh::GetUvPointAFromLine(const MeshPoint* a, const MeshPoint* b) const {
  // The first triangle in list order with both points decides which of a's vertices is returned;
  // null if none has them.
  for (const Triangle* t : triangles) {
    if (t->Includes(a) && t->Includes(b)) return CornerOn(t, a);
  }
  return nullptr;
}

bool EditableMesh::IsInTriangleSet(const Vertex* vertex) const {
  // Only the picks made so far count: with `triVertices` at 2, slot 2 may still hold a vertex of
  // an earlier set.
  for (int i = 0; i < std::min(triVertices, 3); ++i) {
    if (triangleSet[i] == vertex) return true;
  }
  return false;
}

bool EditableMesh::IsInTriangleSet(const MeshPoint* point) const {
  for (int i = 0; i < std::min(triVertices, 3); ++i) {
    if (triangleSet[i] && triangleSet[i]->meshPoint == point) return true;
  }
  return false;
}

namespace MeshAnatomyExtensions {

Vec3 SmoothVector(std::span<Triangle* const> triangles) {
  Vec3 sum(0);
  for (const Triangle* t : triangles) sum += t->sharpNormal;
  // Normals that cancel out, such as (0, 0, 1) and (0, 0, -1), or an empty span give zero, where
  // normalizing would divide by zero.
  return glm::length(sum) < 0.00001f ? Vec3(0) : glm::normalize(sum);
}

bool Contains(std::span<MeshPoint* const> points, const LineData& line) {
  return std::ranges::find(points, line[0]) != points.end() &&
         std::ranges::find(points, line[1]) != points.end();
}

bool Contains(std::span<MeshPoint* const> points, const Triangle& triangle) {
  for (int i = 0; i < 3; ++i) {
    if (std::ranges::find(points, triangle[i]) == points.end()) return false;
  }
  return true;
}

}  // namespace MeshAnatomyExtensions
}  // namespace morvaine::PainterMesh
