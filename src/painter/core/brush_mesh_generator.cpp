/*
 * Builds three meshes and keeps each in a shared pointer, so that only a missing or destroyed one
 * is made anew. The quad never changes, the long mesh gets fresh vertices on each request, and the
 * streak is refilled in full. GetStreak lays out four sections, marks the ends, averages the
 * centres and flattens the result through static arrays into its mesh. It also stores its two end
 * corners, and the next call without a tail starts from them, so the order of calls shapes a
 * stroke.
 */
#include "painter/core/brush_mesh_generator.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/mesh.h"

namespace morvaine {

namespace {

template <class T, std::size_t N>
std::vector<T> ToVector(const std::array<T, N>& values) {
  return {values.begin(), values.end()};
}

template <std::size_t N>
std::vector<std::uint32_t> ToIndices(const std::array<int, N>& values) {
  return {values.begin(), values.end()};
}

// A cached pointer can still be set after the mesh behind it was destroyed, so both are tested
// before reuse.
bool Usable(const std::shared_ptr<Mesh>& mesh) { return mesh && !mesh->IsDestroyed(); }

}  // namespace

BrushMeshGenerator::QuadSegment::QuadSegment() : _uv{Vec2{0, 0.5f}, Vec2{1, 0.5f}, Vec2{1, 1}} {}

void BrushMeshGenerator::QuadSegment::SetSection(SectionType type) {
  const float v = type == SectionType::Head ? 0 : type == SectionType::Tail ? 1 : 0.5f;
  _uv[0].y = v;
  _uv[1].y = v;
}

void BrushMeshGenerator::QuadSegment::SetCenter(const QuadSegment& next) {
  vertices[2] = (vertices[0] + vertices[1] + next.vertices[0] + next.vertices[1]) * 0.25f;
  _uv[2] = (_uv[0] + _uv[1] + next._uv[0] + next._uv[1]) * 0.25f;
}

const std::array<Vec3, 11>& BrushMeshGenerator::QuadSegment::VertexArrayFrom(
    const std::array<QuadSegment, 4>& segments) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    VertArr[3 * i] = segments[i].vertices[0];
    VertArr[3 * i + 1] = segments[i].vertices[1];
    // The last section has no next one and so no centre; its slot would be 3 * 3 + 2 = 11, one
    // past the end of the array.
    if (i + 1 < segments.size()) VertArr[3 * i + 2] = segments[i].vertices[2];
  }
  // The array is static and the next call overwrites it, so the result has to be copied first, as
  // GetStreak does through ToVector.
  return VertArr;
}

const std::array<Vec2, 11>& BrushMeshGenerator::QuadSegment::UvArrayFrom(
    const std::array<QuadSegment, 4>& segments) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    UvArr[3 * i] = segments[i]._uv[0];
    UvArr[3 * i + 1] = segments[i]._uv[1];
    if (i + 1 < segments.size()) UvArr[3 * i + 2] = segments[i]._uv[2];
  }
  return UvArr;
}

BrushMeshGenerator::BrushMeshGenerator() = default;
BrushMeshGenerator::~BrushMeshGenerator() = default;

std::shared_ptr<Mesh> BrushMeshGenerator::GetQuad() {
  if (Usable(_quad)) return _quad;
  _quad = std::make_shared<Mesh>();
  _quad->SetName("Quad");
  _quad->SetVertices({{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}});
  _quad->SetUvs(0, std::vector<Vec2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}});
  _quad->SetTriangles({0, 1, 2, 2, 1, 3});
  return _quad;
}

std::shared_ptr<Mesh> BrushMeshGenerator::GetLongMesh(float length, float width) {
  // The floor keeps some area when a size is zero. Length 2 and width 1 give a = 1 and b = 0.5, so
  // the rows lie at y = 1.5, 1, -1 and -1.5.
  const float a = std::max(0.0001f, length) / 2;
  const float b = std::max(0.0001f, width) / 2;
  _vertices = {Vec3{-b, a + b, 0}, Vec3{b, a + b, 0}, Vec3{-b, a, 0},        Vec3{b, a, 0},
               Vec3{-b, -a, 0},    Vec3{b, -a, 0},    Vec3{-b, -(a + b), 0}, Vec3{b, -(a + b), 0}};
  // Texture coordinates and triangles don't depend on the size, so only a new mesh gets them. Both
  // inner rows have v = 0.5, so a longer body leaves the mapping of the caps alone.
  if (!Usable(_mesh)) {
    _mesh = std::make_shared<Mesh>();
    _uv = {Vec2{0, 1},    Vec2{1, 1},    Vec2{0, 0.5f}, Vec2{1, 0.5f},
           Vec2{0, 0.5f}, Vec2{1, 0.5f}, Vec2{0, 0},    Vec2{1, 0}};
    _tris = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 4, 5, 6, 6, 5, 7};
    _mesh->SetVertices(ToVector(_vertices));
    _mesh->SetUvs(0, ToVector(_uv));
    _mesh->SetTriangles(ToIndices(_tris));
    _mesh->SetName("Long Mesh");
  }
  _mesh->SetVertices(ToVector(_vertices));
  return _mesh;
}

std::shared_ptr<Mesh> BrushMeshGenerator::GetStreak(const Vec3& from, const Vec3& to, float width,
                                                    bool head, bool tail) {
  _segments = {};
  // Four triangles fan round the centre c between section k and the next. Three gaps of 12 indices
  // fill all 36, and the highest index is 3 * 2 + 4 = 10.
  for (int k = 0; k < 3; ++k) {
    const int c = 3 * k + 2;
    const std::array<int, 12> quad = {3 * k, 3 * k + 1, c,         3 * k,     c, 3 * k + 3,
                                      c,     3 * k + 1, 3 * k + 4, 3 * k + 3, c, 3 * k + 4};
    std::copy(quad.begin(), quad.end(), _segmentTris.begin() + 12 * k);
  }

  const float halfWidth = width / 2;
  // For a move along +y the cross product gives +x, so edge A lies on the right of the travel and
  // edge B on the left.
  const Vec3 side = Normalized(glm::cross(to - from, Vec3{0, 0, 1})) * halfWidth;

  const Vec3 a0 = tail ? from + side : Vec3{_prevA, 0};
  const Vec3 b0 = tail ? from - side : Vec3{_prevB, 0};
  const Vec3 a1 = to + side;
  const Vec3 b1 = to - side;
  const Vec3 dirA = Normalized(a1 - a0);
  const Vec3 dirB = Normalized(b1 - b0);

  if (head) {
    _segments[3].vertices[0] = a1 + dirA * halfWidth;
    _segments[3].vertices[1] = b1 + dirB * halfWidth;
  }
  if (tail) {
    _segments[0].vertices[0] = a0 - dirA * halfWidth;
    _segments[0].vertices[1] = b0 - dirB * halfWidth;
  }

  // A cap takes the outer section at its end, and the rest divide the straight part evenly. No cap
  // gives portions 0, 1/3, 2/3 and 1; one cap gives 0, 0.5 and 1; two give 0 and 1.
  const int first = tail ? 1 : 0;
  const int last = head ? 2 : 3;
  const int intervals = 3 - (head ? 1 : 0) - (tail ? 1 : 0);
  for (int i = first; i <= last; ++i) {
    const float portion = static_cast<float>(i - first) / static_cast<float>(intervals);
    _segments[i].vertices[0] = a0 + (a1 - a0) * portion;
    _segments[i].vertices[1] = b0 + (b1 - b0) * portion;
  }

  _segments[3].SetSection(head ? SectionType::Head : SectionType::Center);
  _segments[0].SetSection(tail ? SectionType::Tail : SectionType::Center);
  // Reads the edges and v of both neighbours, so it has to follow the loop and SetSection. Between
  // a tail at v = 1 and a section at 0.5 the centre gets (0.5, 0.75).
  for (int k = 0; k < 3; ++k) _segments[k].SetCenter(_segments[k + 1]);

  if (!Usable(_segmentMesh)) _segmentMesh = std::make_shared<Mesh>();
  // The indices name all eleven vertices, so the vertices go in before the triangles.
  _segmentMesh->SetVertices(ToVector(QuadSegment::VertexArrayFrom(_segments)));
  _segmentMesh->SetUvs(0, ToVector(QuadSegment::UvArrayFrom(_segments)));
  _segmentMesh->SetTriangles(ToIndices(_segmentTris));

  // These are the corners at `to`, without the head cap, and only x and y are kept; a continued
  // streak starts at z = 0.
  _prevA = Vec2{a1};
  _prevB = Vec2{b1};
  _segmentMesh->SetName("Segment Mesh");
  return _segmentMesh;
}

}  // namespace morvaine
