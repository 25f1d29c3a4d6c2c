#pragma once

// The meshes that the painter camera draws as the brush in texture space, in its plane where
// texture space 0..1 spans -128..128: a unit quad for single dabs, a long mesh stretched along a
// straight segment, and a streak of four sections that goes on from the previous streak, so that
// a curved stroke stays joined. A returned mesh holds until the next request of its kind.

#include <array>
#include <memory>

#include "engine/math/vector.h"

namespace morvaine {

class Mesh;

class BrushMeshGenerator {
 public:
  enum class SectionType : int { Head = 0, Tail = 1, Center = 2 };

  /// One cross section of a streak: its two edge points and the centre between it and the next.
  struct QuadSegment {
    QuadSegment();

    /// Sets v of both edge points: 0 for a head, 1 for a tail, 0.5 in between.
    void SetSection(SectionType type);
    /// The centre is the mean of this section's edges and the next one's.
    void SetCenter(const QuadSegment& next);

    /// The sections flattened: A and B of each, and the centre of all but the last.
    static const std::array<Vec3, 11>& VertexArrayFrom(const std::array<QuadSegment, 4>& segments);
    static const std::array<Vec2, 11>& UvArrayFrom(const std::array<QuadSegment, 4>& segments);

    std::array<Vec3, 3> vertices{};
    std::array<Vec2, 3> _uv;

    static inline std::array<Vec3, 11> VertArr{};
    static inline std::array<Vec2, 11> UvArr{};
  };

  static constexpr int SegmentsCount = 4;

  BrushMeshGenerator();
  ~BrushMeshGenerator();

  /// Corners at +-0.5, texture coordinates 0 to 1.
  std::shared_ptr<Mesh> GetQuad();
  /// A rectangle with two half-width caps, for a segment of that length and width.
  std::shared_ptr<Mesh> GetLongMesh(float length, float width);
  /// `tail` caps the start and starts anew at `from`; otherwise the streak goes on from the end of
  /// the previous one. `head` caps the end beyond `to`.
  std::shared_ptr<Mesh> GetStreak(const Vec3& from, const Vec3& to, float width, bool head,
                                  bool tail);

 private:
  std::array<QuadSegment, SegmentsCount> _segments;
  std::array<int, 36> _segmentTris{};
  std::shared_ptr<Mesh> _segmentMesh;
  Vec2 _prevA{};
  Vec2 _prevB{};
  std::array<Vec3, 8> _vertices{};
  std::array<Vec2, 8> _uv{};
  std::array<int, 18> _tris{};
  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Mesh> _quad;
};

}  // namespace morvaine
