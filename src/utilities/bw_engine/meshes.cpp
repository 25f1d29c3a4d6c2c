/*
 * Paints vertex colours, finds the submesh of a triangle and casts rays between points. The three
 * painting functions differ only in the start colour and the change that they give to `Repaint`,
 * and the ray functions all go through `Cast`.
 */
#include "utilities/bw_engine/meshes.h"

#include <algorithm>
#include <stdexcept>

#include "utilities/bw_engine/colors.h"

namespace morvaine::BwEngine {
namespace {

/// Changes each vertex colour. A mesh that lacks some gets `start` for all of them first.
template <class Change>
void Repaint(IfAlive<MeshFilter> filter, const Color& start, const Change& change) {
  if (!filter) return;
  Mesh& mesh = *filter->OwnMesh();
  std::vector<Color> colors = mesh.Colors();
  // `assign` replaces the whole list, so colours that covered only some of the vertices are lost.
  if (colors.size() < mesh.Vertices().size()) colors.assign(mesh.Vertices().size(), start);
  std::ranges::transform(colors, colors.begin(), change);
  mesh.SetColors(std::move(colors));
}

std::optional<RaycastHit> Cast(Vec3 from, Vec3 toward, float distance) {
  const Vec3 direction = Normalized(toward - from);
  // Coinciding points give no direction, and a gap as long as the way leaves no distance; both
  // count as no hit.
  if (distance <= 0 || direction == Vec3(0)) return std::nullopt;
  return Physics::Raycast({from, direction}, distance);
}

}  // namespace

void SetColor(IfAlive<MeshFilter> filter, const Color& color) {
  Repaint(filter, color, [&](const Color&) { return color; });
}

void SetColor_RGB(IfAlive<MeshFilter> filter, const Color& color) {
  Repaint(filter, color, [&](const Color& old) { return Alpha(color, old.a); });
}

void SetAlpha(IfAlive<MeshFilter> filter, float alpha) {
  Repaint(filter, Color::White(), [&](const Color& old) { return Alpha(old, alpha); });
}

int GetSubMeshNumber(IfAlive<const Mesh> mesh, int triangleIndex) {
  if (!mesh || mesh->SubmeshCount() <= 1) return 0;

  const std::vector<std::uint32_t> all = mesh->Triangles();
  if (triangleIndex < 0 || triangleIndex >= std::ssize(all) / 3) {
    throw std::out_of_range("The mesh has no such triangle");
  }
  // Three indices make a triangle, so triangle 2 starts at index 6.
  const auto wanted = all.begin() + triangleIndex * 3;

  const int last = mesh->SubmeshCount() - 1;
  for (int submesh = 0; submesh < last; ++submesh) {
    const auto& indices = mesh->Triangles(submesh);
    for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
      // Matches the three vertex indices in the same order, not the triangle's position in the
      // list.
      if (std::equal(triangle, triangle + 3, wanted)) return submesh;
    }
  }
  // The last submesh is not searched: a triangle that none of the others has must be in it.
  return last;
}

void AssignMeshAsCollider(MeshCollider& collider, std::shared_ptr<Mesh> mesh) {
  // Going through null makes the second call a change even for the same mesh.
  collider.SetSharedMesh(nullptr);
  collider.SetSharedMesh(std::move(mesh));
}

// The ends are swapped, so the ray starts at `target` and meets what faces it.
bool CastRay(Vec3 origin, Vec3 target) { return CastRay(target, origin, 0); }

bool CastRay(Vec3 origin, Vec3 target, float safeGap) {
  return Cast(origin, target, glm::distance(origin, target) - safeGap).has_value();
}

bool CastRay(Vec3 origin, Vec3 target, RaycastHit& hit) {
  const auto found = Cast(origin, target, std::numeric_limits<float>::infinity());
  // A miss also overwrites `hit`, so no earlier result lingers in it.
  hit = found.value_or(RaycastHit{});
  return found.has_value();
}

}  // namespace morvaine::BwEngine
