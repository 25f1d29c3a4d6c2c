#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/gpu_handle.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"

namespace morvaine {

/// Triangles, clockwise seen from the front, in one or more submeshes. A vertex channel that is
/// shorter than the positions is not drawn: colours then read as white, the others as zero.
class Mesh final : public Object {
 public:
  static constexpr int kUvChannels = 4;

  /// One unit wide and centred on the origin. The quad faces -z, toward an unrotated camera.
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Cube();

  std::shared_ptr<Mesh> Clone() const;
  void Clear();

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

  int SubmeshCount() const { return static_cast<int>(data_.submeshes.size()); }
  void SetSubmeshCount(int count);
  const std::vector<std::uint32_t>& Triangles(int submesh) const {
    return data_.submeshes.at(submesh);
  }
  /// The indices of all submeshes, in order.
  std::vector<std::uint32_t> Triangles() const;
  /// Throws unless the indices come in threes and name existing vertices.
  void SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);

  void RecalculateNormals();
  Bounds GetBounds() const;
  /// Grows with every change, so that what is derived from the mesh can tell it is stale.
  std::uint32_t Version() const { return version_; }

  /// Issues the GL draw call, uploading first when needed. For the renderer.
  void Submit(int submesh);

 private:
  struct Data {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color> colors;
    std::array<std::vector<Vec4>, kUvChannels> uvs;
    std::vector<std::vector<std::uint32_t>> submeshes{1};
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
