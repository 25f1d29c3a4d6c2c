#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <glm/matrix.hpp>

#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"

namespace morvaine {
namespace {

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }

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

}  // namespace

struct MeshCollider::Shape {
  explicit Shape(const Mesh& source)
      : mesh(source.Clone()), indices(source.Triangles()), bounds(source.GetBounds()) {
    const std::vector<Vec3>& vertices = mesh->Vertices();
    for (size_t i = 0; i < indices.size(); i += 3) {
      triangles.addTriangle(ToBullet(vertices.at(indices[i])),
                            ToBullet(vertices.at(indices[i + 1])),
                            ToBullet(vertices.at(indices[i + 2])));
    }
    if (indices.empty()) return;
    tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, /*quantized=*/false);
  }

  std::shared_ptr<Mesh> mesh;
  std::vector<uint32_t> indices;
  Bounds bounds;
  btTriangleMesh triangles;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
};

MeshCollider::MeshCollider(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::Refresh() { shape_.reset(); }

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  shape_.reset();
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) {
  const Mat4& toWorld = GetTransform().LocalToWorld();
  if (!IsAlive(mesh_) || glm::determinant(toWorld) == 0) return std::nullopt;
  if (!shape_) shape_ = std::make_unique<Shape>(*mesh_);

  // The tree takes a segment, so end the ray just beyond the mesh.
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 from = TransformPoint(toLocal, ray.origin);
  const Vec3 step = Vec3(toLocal * Vec4(Normalized(ray.direction), 0));
  if (!shape_->tree || step == Vec3(0)) return std::nullopt;
  const float beyond =
      glm::distance(from, shape_->bounds.center) + glm::length(shape_->bounds.Size());
  const float reach = std::min(maxDistance, beyond / glm::length(step));
  if (!(reach > 0)) return std::nullopt;
  const Vec3 to = from + step * reach;

  NearestTriangle nearest(from, to);
  shape_->tree->performRaycast(&nearest, ToBullet(from), ToBullet(to));
  if (nearest.index < 0) return std::nullopt;

  const Mesh& mesh = *shape_->mesh;
  const uint32_t* corners = &shape_->indices[static_cast<size_t>(nearest.index) * 3];
  const Vec3& a = mesh.Vertices()[corners[0]];
  const Vec3& b = mesh.Vertices()[corners[1]];
  const Vec3& c = mesh.Vertices()[corners[2]];
  const Vec3 point = Lerp(from, to, nearest.m_hitFraction);
  const Vec3 shares = Barycentric(point, a, b, c);
  const auto coordinate = [&](int channel, Vec2 fallback) {
    const std::vector<Vec4>& uvs = mesh.Uvs(channel);
    if (uvs.size() < mesh.Vertices().size()) return fallback;
    return Vec2(uvs[corners[0]] * shares.x + uvs[corners[1]] * shares.y +
                uvs[corners[2]] * shares.z);
  };

  RaycastHit hit;
  hit.collider = this;
  hit.distance = reach * nearest.m_hitFraction;
  hit.point = TransformPoint(toWorld, point);
  hit.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * glm::cross(b - a, c - a));
  hit.triangleIndex = nearest.index;
  hit.textureCoord = coordinate(0, {});
  hit.textureCoord2 = coordinate(1, hit.textureCoord);
  return hit;
}

}  // namespace morvaine
