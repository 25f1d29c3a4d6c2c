#include "engine/physics/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/graphics/mesh.h"

namespace morvaine {
namespace {

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Keeps the nearest front face.
class NearestTriangle final : public btTriangleRaycastCallback {
 public:
  NearestTriangle(const Vec3& from, const Vec3& to)
      : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

  btScalar reportHit(const btVector3& /*normal*/, btScalar fraction, int /*part*/,
                     int triangle) override {
    index = triangle;
    return fraction;
  }

  int index = -1;
};

/// The share of each corner in a point of the triangle.
Vec3 Barycentric(const Vec3& point, const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const float u = glm::dot(glm::cross(c - b, point - b), normal) / SqrLength(normal);
  const float v = glm::dot(glm::cross(a - c, point - c), normal) / SqrLength(normal);
  return {u, v, 1 - u - v};
}

/// An unquantised tree whose boxes can be brought up to date for some triangles only: a leaf
/// and then each node above it. Nodes lie in depth-first order, so a node's children follow it
/// and every node comes before its children.
class RefittableTree final : public btOptimizedBvh {
 public:
  void Index(int triangleCount) {
    // The array holds room for more nodes than the tree uses.
    const int nodes = m_curNodeIndex;
    parent_.assign(nodes, -1);
    leafOf_.assign(triangleCount, -1);
    for (int i = 0; i < nodes; ++i) {
      const btOptimizedBvhNode& node = m_contiguousNodes[i];
      if (node.m_escapeIndex == -1) {
        leafOf_[node.m_triangleIndex] = i;
        continue;
      }
      const int left = i + 1;
      const int right = left + Size(left);
      parent_[left] = i;
      if (right < nodes) parent_[right] = i;
    }
    dirty_.assign(nodes, 0);
  }

  /// Takes the box of every node anew, leaves from `vertices`.
  void RefitAll(const Vec3* vertices, const std::uint32_t* corners) {
    for (int node = m_curNodeIndex - 1; node >= 0; --node) {
      btOptimizedBvhNode& here = m_contiguousNodes[node];
      if (here.m_escapeIndex == -1) {
        const std::uint32_t* corner = corners + static_cast<std::size_t>(here.m_triangleIndex) * 3;
        Vec3 min = vertices[corner[0]], max = min;
        for (int k = 1; k < 3; ++k) {
          min = glm::min(min, vertices[corner[k]]);
          max = glm::max(max, vertices[corner[k]]);
        }
        here.m_aabbMinOrg = ToBullet(min);
        here.m_aabbMaxOrg = ToBullet(max);
        continue;
      }
      const btOptimizedBvhNode& left = m_contiguousNodes[node + 1];
      const btOptimizedBvhNode& right = m_contiguousNodes[node + 1 + Size(node + 1)];
      here.m_aabbMinOrg = left.m_aabbMinOrg;
      here.m_aabbMinOrg.setMin(right.m_aabbMinOrg);
      here.m_aabbMaxOrg = left.m_aabbMaxOrg;
      here.m_aabbMaxOrg.setMax(right.m_aabbMaxOrg);
    }
  }

  /// Takes the boxes of the triangles from `vertices`.
  void Refit(const std::vector<int>& triangles, const Vec3* vertices,
             const std::uint32_t* corners) {
    std::vector<int> above;
    for (const int triangle : triangles) {
      const int leaf = leafOf_[triangle];
      if (leaf < 0) continue;
      const std::uint32_t* corner = corners + static_cast<std::size_t>(triangle) * 3;
      Vec3 min = vertices[corner[0]], max = min;
      for (int k = 1; k < 3; ++k) {
        min = glm::min(min, vertices[corner[k]]);
        max = glm::max(max, vertices[corner[k]]);
      }
      m_contiguousNodes[leaf].m_aabbMinOrg = ToBullet(min);
      m_contiguousNodes[leaf].m_aabbMaxOrg = ToBullet(max);
      for (int node = parent_[leaf]; node >= 0 && !dirty_[node]; node = parent_[node]) {
        dirty_[node] = 1;
        above.push_back(node);
      }
    }
    // Children before parents, so that each union takes fresh boxes.
    std::ranges::sort(above, std::greater<>());
    for (const int node : above) {
      const btOptimizedBvhNode& left = m_contiguousNodes[node + 1];
      const btOptimizedBvhNode& right = m_contiguousNodes[node + 1 + Size(node + 1)];
      btOptimizedBvhNode& parent = m_contiguousNodes[node];
      parent.m_aabbMinOrg = left.m_aabbMinOrg;
      parent.m_aabbMinOrg.setMin(right.m_aabbMinOrg);
      parent.m_aabbMaxOrg = left.m_aabbMaxOrg;
      parent.m_aabbMaxOrg.setMax(right.m_aabbMaxOrg);
      dirty_[node] = 0;
    }
  }

  /// The box around every triangle.
  Bounds Box() const {
    if (m_curNodeIndex == 0) return {};
    return Bounds::FromMinMax(FromBullet(m_contiguousNodes[0].m_aabbMinOrg),
                              FromBullet(m_contiguousNodes[0].m_aabbMaxOrg));
  }

 private:
  int Size(int node) const {
    const int escape = m_contiguousNodes[node].m_escapeIndex;
    return escape == -1 ? 1 : escape;
  }

  std::vector<int> parent_;
  std::vector<int> leafOf_;
  std::vector<char> dirty_;
};

}  // namespace

/// The triangles of the mesh as last seen, and the tree over them.
struct TriangleTree::Shape {
  explicit Shape(const Mesh& source) {
    vertices = source.Vertices();
    indices = source.Triangles();
    Seen(source);
    // A mesh caught between new vertices and its new triangles may name corners that are not
    // there yet; until it is whole again nothing can be hit.
    if (std::ranges::any_of(indices,
                            [&](std::uint32_t corner) { return corner >= vertices.size(); })) {
      indices.clear();
    }
    const int triangleCount = static_cast<int>(indices.size() / 3);
    if (triangleCount == 0) return;

    ListTrianglesOfVertices();

    btIndexedMesh part;
    part.m_numTriangles = triangleCount;
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    triangles.addIndexedMesh(part, PHY_INTEGER);

    const Bounds box = source.GetBounds();
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, /*quantized=*/false,
                                                     /*buildBvh=*/false);
    tree = std::make_unique<RefittableTree>();
    tree->build(&triangles, false, ToBullet(box.Min()), ToBullet(box.Max()));
    tree->Index(triangleCount);
    shape->setOptimizedBvh(tree.get());
    bounds = tree->Box();
  }

  /// Which triangles each vertex has a corner of, as one list cut into runs.
  void ListTrianglesOfVertices() {
    firstTriangle.assign(vertices.size() + 1, 0);
    for (const std::uint32_t corner : indices) ++firstTriangle[corner + 1];
    for (std::size_t i = 1; i < firstTriangle.size(); ++i) firstTriangle[i] += firstTriangle[i - 1];
    trianglesOf.resize(indices.size());
    filled.assign(firstTriangle.begin(), firstTriangle.end() - 1);
    for (std::size_t i = 0; i < indices.size(); ++i) {
      trianglesOf[filled[indices[i]]++] = static_cast<int>(i / 3);
    }
  }

  void Seen(const Mesh& source) {
    mesh = source.LifeToken();
    version = source.Version();
  }

  bool IsUpToDate(const Mesh& source) const {
    return mesh.lock() == source.LifeToken() && version == source.Version();
  }

  /// Whether the mesh still has these triangles over as many vertices.
  bool SameTriangles(const Mesh& source) const {
    if (source.Vertices().size() != vertices.size()) return false;
    std::size_t offset = 0;
    for (int submesh = 0; submesh < source.SubmeshCount(); ++submesh) {
      const std::vector<std::uint32_t>& part = source.Triangles(submesh);
      if (offset + part.size() > indices.size() ||
          !std::equal(part.begin(), part.end(), indices.begin() + std::ptrdiff_t(offset))) {
        return false;
      }
      offset += part.size();
    }
    return offset == indices.size();
  }

  /// Takes a mesh that numbers its vertices anew but keeps the count of vertices and, in the
  /// same order, triangles of which most have the same corners where they were, as an editor
  /// does that numbers vertices in an order of its own. Refits the triangles whose corners
  /// moved; false, changing nothing, when the mesh is not such a mesh.
  bool Renumber(const Mesh& source) {
    const std::vector<Vec3>& now = source.Vertices();
    if (!tree || now.size() != vertices.size()) return false;
    std::size_t total = 0;
    for (int submesh = 0; submesh < source.SubmeshCount(); ++submesh)
      total += source.Triangles(submesh).size();
    if (total != indices.size()) return false;

    std::vector<int> moved;
    std::size_t offset = 0;
    for (int submesh = 0; submesh < source.SubmeshCount(); ++submesh) {
      const std::vector<std::uint32_t>& part = source.Triangles(submesh);
      for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
        const std::uint32_t* corner = &part[i];
        if (corner[0] >= now.size() || corner[1] >= now.size() || corner[2] >= now.size())
          return false;
        const std::uint32_t* was = &indices[offset + i];
        for (int k = 0; k < 3; ++k) {
          if (!SameBits(now[corner[k]], vertices[was[k]])) {
            moved.push_back(static_cast<int>((offset + i) / 3));
            break;
          }
        }
      }
      offset += part.size();
    }
    const std::size_t triangleCount = indices.size() / 3;
    // Another shape altogether deserves a tree of its own.
    if (moved.size() * 2 > triangleCount) return false;

    // In place, so that the tree's view of the arrays stays valid.
    std::ranges::copy(now, vertices.begin());
    offset = 0;
    for (int submesh = 0; submesh < source.SubmeshCount(); ++submesh) {
      const std::vector<std::uint32_t>& part = source.Triangles(submesh);
      std::ranges::copy(part, indices.begin() + std::ptrdiff_t(offset));
      offset += part.size();
    }
    ListTrianglesOfVertices();
    if (moved.size() * 8 > triangleCount) {
      tree->RefitAll(vertices.data(), indices.data());
    } else if (!moved.empty()) {
      tree->Refit(moved, vertices.data(), indices.data());
    }
    bounds = tree->Box();
    Seen(source);
    return true;
  }

  /// Takes the moved vertices and refits the triangles around them.
  void Refit(const Mesh& source) {
    const std::vector<Vec3>& now = source.Vertices();
    std::vector<int> moved;
    std::size_t movedVertices = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      if (SameBits(now[i], vertices[i])) continue;
      vertices[i] = now[i];
      ++movedVertices;
      for (int k = firstTriangle[i]; k < firstTriangle[i + 1]; ++k) moved.push_back(trianglesOf[k]);
    }
    if (tree && movedVertices * 8 > vertices.size()) {
      // A new pose or new heights move most vertices: one pass over the tree is cheaper.
      tree->RefitAll(vertices.data(), indices.data());
      bounds = tree->Box();
    } else if (tree && !moved.empty()) {
      std::ranges::sort(moved);
      moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
      tree->Refit(moved, vertices.data(), indices.data());
      bounds = tree->Box();
    }
    Seen(source);
  }

  std::weak_ptr<const bool> mesh;
  std::uint32_t version = 0;
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<int> firstTriangle;
  std::vector<int> trianglesOf;
  std::vector<int> filled;
  Bounds bounds;
  btTriangleIndexVertexArray triangles;
  std::unique_ptr<RefittableTree> tree;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

TriangleTree::TriangleTree() = default;
TriangleTree::~TriangleTree() = default;

void TriangleTree::Sync(const Mesh& mesh) {
  if (shape_ && shape_->IsUpToDate(mesh)) return;
  if (shape_ && shape_->SameTriangles(mesh)) {
    shape_->Refit(mesh);
  } else if (!shape_ || !shape_->Renumber(mesh)) {
    shape_ = std::make_unique<Shape>(mesh);
  }
}

std::optional<RaycastHit> TriangleTree::Raycast(const Mesh& mesh, const Mat4& toWorld,
                                                const Ray& ray, float maxDistance) const {
  if (!shape_ || glm::determinant(toWorld) == 0) return std::nullopt;

  // The tree takes a segment, so end the ray just beyond the mesh.
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 from = TransformPoint(toLocal, ray.origin);
  const Vec3 step = Vec3(toLocal * Vec4(Normalized(ray.direction), 0));
  if (!shape_->shape || step == Vec3(0)) return std::nullopt;
  const float beyond =
      glm::distance(from, shape_->bounds.center) + glm::length(shape_->bounds.Size());
  const float reach = std::min(maxDistance, beyond / glm::length(step));
  if (!(reach > 0)) return std::nullopt;
  const Vec3 to = from + step * reach;

  NearestTriangle nearest(from, to);
  shape_->shape->performRaycast(&nearest, ToBullet(from), ToBullet(to));
  if (nearest.index < 0) return std::nullopt;

  const std::vector<Vec3>& vertices = shape_->vertices;
  const uint32_t* corners = &shape_->indices[static_cast<size_t>(nearest.index) * 3];
  const Vec3& a = vertices[corners[0]];
  const Vec3& b = vertices[corners[1]];
  const Vec3& c = vertices[corners[2]];
  const Vec3 point = Lerp(from, to, nearest.m_hitFraction);
  const Vec3 shares = Barycentric(point, a, b, c);
  const auto coordinate = [&](int channel, Vec2 fallback) {
    const std::vector<Vec4>& uvs = mesh.Uvs(channel);
    if (uvs.size() < vertices.size()) return fallback;
    return Vec2(uvs[corners[0]] * shares.x + uvs[corners[1]] * shares.y +
                uvs[corners[2]] * shares.z);
  };

  RaycastHit hit;
  hit.distance = reach * nearest.m_hitFraction;
  hit.point = TransformPoint(toWorld, point);
  hit.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * glm::cross(b - a, c - a));
  hit.triangleIndex = nearest.index;
  hit.textureCoord = coordinate(0, {});
  hit.textureCoord2 = coordinate(1, hit.textureCoord);
  return hit;
}

}  // namespace morvaine
