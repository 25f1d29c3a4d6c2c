#include "engine/graphics/mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/context.h"

namespace morvaine {
namespace {

/// Unit squares that face each of `normals`, `distance` from the origin.
std::shared_ptr<Mesh> Squares(const char* name, std::initializer_list<Vec3> normals,
                              float distance) {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;
  for (const Vec3& normal : normals) {
    const Vec3 up = normal.y == 0 ? kUp : kForward * normal.y;
    const Vec3 right = glm::cross(normal, up);
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) {
      indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
    }
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      vertices.push_back(normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
      uvs.push_back(uv);
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName(name);
  mesh->SetVertices(std::move(vertices));
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles(std::move(indices));
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Quad() { return Squares("Quad", {-kForward}, 0); }

std::shared_ptr<Mesh> Mesh::Cube() {
  return Squares("Cube", {-kForward, kForward, -kRight, kRight, -kUp, kUp}, 0.5f);
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>();
  copy->SetName(Name());
  copy->data_ = data_;
  return copy;
}

void Mesh::Clear() { Edit() = {}; }
void Mesh::SetVertices(std::vector<Vec3> vertices) { Edit().vertices = std::move(vertices); }
void Mesh::SetNormals(std::vector<Vec3> normals) { Edit().normals = std::move(normals); }
void Mesh::SetTangents(std::vector<Vec4> tangents) { Edit().tangents = std::move(tangents); }
void Mesh::SetColors(std::vector<Color> colors) { Edit().colors = std::move(colors); }
void Mesh::SetUvs(int channel, std::vector<Vec4> uvs) { Edit().uvs.at(channel) = std::move(uvs); }

void Mesh::SetUvs(int channel, const std::vector<Vec2>& uvs) {
  std::vector<Vec4> wide(uvs.size());
  std::ranges::transform(uvs, wide.begin(), [](Vec2 uv) { return Vec4(uv, 0, 0); });
  SetUvs(channel, std::move(wide));
}

void Mesh::SetSubmeshCount(int count) { Edit().submeshes.resize(count); }

std::vector<std::uint32_t> Mesh::Triangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& indices : data_.submeshes) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
  graphics::CheckTriangles(indices, data_.vertices.size());
  Edit().submeshes.at(submesh) = std::move(indices);
}

void Mesh::RecalculateNormals() {
  const std::vector<Vec3>& vertices = data_.vertices;
  const std::vector<std::uint32_t> indices = Triangles();
  graphics::CheckTriangles(indices, vertices.size());
  std::vector<Vec3> normals(vertices.size());
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3& first = vertices[indices[i]];
    const Vec3 face =
        glm::cross(vertices[indices[i + 1]] - first, vertices[indices[i + 2]] - first);
    for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
  }
  for (Vec3& normal : normals) {
    // The sums are areas, which may be far below the length that `Normalized` takes for zero.
    if (SqrLength(normal) > 0) normal = glm::normalize(normal);
  }
  SetNormals(std::move(normals));
}

Bounds Mesh::GetBounds() const {
  if (data_.vertices.empty()) return {};
  Vec3 min = data_.vertices.front();
  Vec3 max = min;
  for (const Vec3& vertex : data_.vertices) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  return Bounds::FromMinMax(min, max);
}

void Mesh::Submit(int submesh) {
  const std::size_t count = Triangles(submesh).size();
  if (!vertexArray_ || uploadedVersion_ != version_) Upload();
  std::size_t first = 0;
  for (int i = 0; i < submesh; ++i) first += Triangles(i).size();
  glBindVertexArray(vertexArray_.Id());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 graphics::BufferOffset(first * sizeof(std::uint32_t)));
}

Mesh::Data& Mesh::Edit() {
  ++version_;
  return data_;
}

void Mesh::Upload() {
  const std::size_t count = data_.vertices.size();
  const std::vector<std::uint32_t> indices = Triangles();
  graphics::CheckTriangles(indices, count);  // Vertices may have gone since they were set.

  glBindVertexArray(vertexArray_.Create());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Create());
  std::vector<std::byte> bytes;
  const auto addChannel = [&]<class T>(GLuint attribute, const std::vector<T>& values) {
    if (values.size() < count) return;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0,
                          graphics::BufferOffset(bytes.size()));
    const auto channel = std::as_bytes(std::span(values).first(count));
    bytes.insert(bytes.end(), channel.begin(), channel.end());
  };
  addChannel(graphics::kPosition, data_.vertices);
  addChannel(graphics::kColor, data_.colors);
  addChannel(graphics::kNormal, data_.normals);
  addChannel(graphics::kTangent, data_.tangents);
  for (int i = 0; i < kUvChannels; ++i) addChannel(graphics::kUv0 + i, data_.uvs[i]);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);

  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Create());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
               GL_STATIC_DRAW);
  uploadedVersion_ = version_;
}

void Mesh::Dispose() {
  vertexArray_.Reset();
  vertexBuffer_.Reset();
  indexBuffer_.Reset();
  Object::Dispose();
}

}  // namespace morvaine
