#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/triangle_list.h"

namespace morvaine {

class Material;
class Texture;

/// The triangles of one graphic, in its local space, as runs that each have one texture.
class UiMesh {
 public:
  struct Part {
    std::shared_ptr<Texture> texture;    ///< Null leaves the material's own.
    std::shared_ptr<Material> material;  ///< Null is the graphic's.
    TriangleList triangles;
  };

  /// The list to add to for this texture and material; it draws over all that was added before.
  /// The reference holds until the next call.
  TriangleList& Use(const std::shared_ptr<Texture>& texture = nullptr,
                    const std::shared_ptr<Material>& material = nullptr);

  /// Keeps the memory.
  void Clear();
  std::span<const Part> Parts() const { return {parts_.data(), usedCount_}; }

 private:
  std::vector<Part> parts_;
  std::size_t usedCount_ = 0;
};

}  // namespace morvaine
