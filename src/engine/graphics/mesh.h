#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/gpu_handle.h"
#include "engine/math/bone_weight.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"

namespace morvaine {

/// One step of a blend shape: what it adds to each vertex at its full weight. Normal and tangent
/// offsets are either empty (none) or one a vertex, like the positions.
struct BlendShapeFrame {
  float weight = 0;
  std::vector<Vec3> deltaVertices;
  std::vector<Vec3> deltaNormals;
  std::vector<Vec3> deltaTangents;
};

/// A named target shape, reached through frames of rising weight.
struct BlendShape {
  std::string name;
  std::vector<BlendShapeFrame> frames;
};

/// The directions in which u and v rise across a face, from its corners' positions and UVs, as
/// `Mesh::RecalculateTangents` adds them at each corner; false for a face whose UVs give none.
inline bool TangentDirectionsOfFace(const Vec3& p0, const Vec3& p1, const Vec3& p2, Vec2 w0,
                                    Vec2 w1, Vec2 w2, Vec3& alongU, Vec3& alongV) {
  const Vec3 e1 = p1 - p0;
  const Vec3 e2 = p2 - p0;
  const float s1 = w1.x - w0.x, s2 = w2.x - w0.x;
  const float t1 = w1.y - w0.y, t2 = w2.y - w0.y;
  const float determinant = s1 * t2 - s2 * t1;
  // UVs that collapse the face onto a line or a point say nothing about its directions.
  if (!std::isnormal(determinant)) return false;
  const float r = 1 / determinant;
  alongU = (e1 * t2 - e2 * t1) * r;
  alongV = (e2 * s1 - e1 * s2) * r;
  return std::isfinite(SqrLength(alongU)) && std::isfinite(SqrLength(alongV));
}

/// Triangles, clockwise seen from the front, in one or more submeshes. A vertex channel that is
/// shorter than the positions is not drawn: colours then read as white, the others as zero.
///
/// A skinned mesh also carries bone weights (one per vertex), a bind pose per bone (the matrix
/// from the mesh's space into that bone's space at rest) and blend shapes. Only a
/// `SkinnedMeshRenderer` reads them; a `MeshRenderer` draws the mesh at rest.
class Mesh final : public Object {
 public:
  static constexpr int kUvChannels = 4;

  /// One unit wide and centred on the origin. The quad faces -z, toward an unrotated camera.
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Cube();

  std::shared_ptr<Mesh> Clone() const;
  void Clear();
  /// The arrays of the channels and the submeshes' indices, handed over by `ClearKeepingRoom`.
  struct Storage {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color> colors;
    std::array<std::vector<Vec4>, kUvChannels> uvs;
    std::vector<std::vector<std::uint32_t>> submeshes;
  };
  /// `Clear`, handing over the arrays that it would free, emptied but with their room: a writer
  /// that rebuilds the mesh at about its size lays the new channels in them and maps no memory.
  Storage ClearKeepingRoom();

  int VertexCount() const { return static_cast<int>(data_.vertices.size()); }
  const std::vector<Vec3>& Vertices() const { return data_.vertices; }
  const std::vector<Vec3>& Normals() const { return data_.normals; }
  const std::vector<Vec4>& Tangents() const { return data_.tangents; }
  const std::vector<Color>& Colors() const { return data_.colors; }
  const std::vector<Vec4>& Uvs(int channel = 0) const { return data_.uvs.at(channel); }
  void SetVertices(std::vector<Vec3> vertices);
  void SetNormals(std::vector<Vec3> normals);
  void SetTangents(std::vector<Vec4> tangents);
  void SetColors(std::vector<Color> colors);
  void SetUvs(int channel, std::vector<Vec4> uvs);
  void SetUvs(int channel, const std::vector<Vec2>& uvs);
  /// The positions, normals and tangents to rewrite in place, for a writer that replaces all three
  /// at once and keeps their storage (a pose baked every frame). Counts as a change of each.
  struct VertexChannels {
    std::vector<Vec3>& vertices;
    std::vector<Vec3>& normals;
    std::vector<Vec4>& tangents;
  };
  VertexChannels EditVertexChannels();

  int SubmeshCount() const { return static_cast<int>(data_.submeshes.size()); }
  void SetSubmeshCount(int count);
  const std::vector<std::uint32_t>& Triangles(int submesh) const {
    return data_.submeshes.at(submesh);
  }
  /// The indices of all submeshes, in order.
  std::vector<std::uint32_t> Triangles() const;
  /// Throws unless the indices come in threes and name existing vertices.
  void SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);

  /// One a vertex to be used, else ignored; empty when the mesh is not skinned.
  const std::vector<BoneWeight>& BoneWeights() const { return data_.boneWeights; }
  void SetBoneWeights(std::vector<BoneWeight> weights);
  /// Empty when the mesh is not skinned.
  const std::vector<Mat4>& BindPoses() const { return data_.bindPoses; }
  void SetBindPoses(std::vector<Mat4> bindPoses);

  int BlendShapeCount() const { return static_cast<int>(data_.blendShapes.size()); }
  const std::vector<BlendShape>& BlendShapes() const { return data_.blendShapes; }
  /// Throws for an index out of range.
  const std::string& GetBlendShapeName(int shape) const;
  /// -1 when no shape has that name.
  int GetBlendShapeIndex(std::string_view name) const;
  int GetBlendShapeFrameCount(int shape) const;
  float GetBlendShapeFrameWeight(int shape, int frame) const;
  const BlendShapeFrame& GetBlendShapeFrame(int shape, int frame) const;
  /// Appends a frame to the shape of that name, which is added at the end when new. Throws unless
  /// `deltaVertices` has one offset a vertex, the other two that many or none, and the weight is
  /// above the shape's last frame's.
  void AddBlendShapeFrame(std::string_view name, float weight, std::vector<Vec3> deltaVertices,
                          std::vector<Vec3> deltaNormals = {},
                          std::vector<Vec3> deltaTangents = {});
  void ClearBlendShapes();

  void RecalculateNormals();
  /// From the normals and UV channel 0: x y z along the rise of u, w the sign that gives the
  /// bitangent (the rise of v) as w * cross(normal, tangent). Where the UVs give no direction
  /// (degenerate or missing), any unit vector across the normal. Never NaN. Without normals of
  /// every vertex the faces' normals are used.
  void RecalculateTangents();
  /// The same from the sums of `TangentDirectionsOfFace` at each vertex over the faces of every
  /// submesh in order, for a caller that made them in a walk of its own over the faces.
  void RecalculateTangents(const std::vector<Vec3>& alongU, const std::vector<Vec3>& alongV);

  /// Of the vertices, unless `SetBounds` set other bounds since the vertices last changed.
  Bounds GetBounds() const;
  void SetBounds(const Bounds& bounds);
  void RecalculateBounds();
  /// Every index is absolute, so the first vertex of each submesh is always 0.
  int BaseVertex(int submesh) const;
  /// Grows with every change, so that what is derived from the mesh can tell it is stale.
  std::uint32_t Version() const { return version_; }

  /// Issues the GL draw call, uploading first when needed. For the renderer.
  void Submit(int submesh);

 private:
  struct Data : Storage {
    Data() { submeshes.resize(1); }
    std::vector<BoneWeight> boneWeights;
    std::vector<Mat4> bindPoses;
    std::vector<BlendShape> blendShapes;
    std::optional<Bounds> bounds;  ///< Set by hand; dropped when the vertices change.
  };

  Data& Edit();
  void Upload();
  void Dispose() override;

  Data data_;
  std::uint32_t version_ = 1;
  std::uint32_t uploadedVersion_ = 0;
  GpuHandle vertexArray_{GpuHandle::Kind::VertexArray};
  GpuHandle vertexBuffer_{GpuHandle::Kind::Buffer};
  GpuHandle indexBuffer_{GpuHandle::Kind::Buffer};
};

}  // namespace morvaine
