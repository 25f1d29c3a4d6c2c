#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/property_block.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace morvaine {

class Camera;
class Material;

/// A component that cameras draw while it runs. They draw by rising sorting order, then by the
/// first material's render queue, then from far to near, then from old to new.
class Renderer : public Component {
 public:
  ~Renderer() override;

  /// Every renderer that exists, running or not, oldest first.
  static const std::vector<Renderer*>& All();

  /// Issues `graphics` draws in world space; the camera has set the target and view-projection.
  virtual void Draw(const Camera& camera) = 0;
  /// Before the camera draws any renderer: the pixels of its target that the next `Draw` will
  /// cover with opaque colour, whatever lies below, which the renderers before it may skip.
  virtual std::vector<Rect> OpaquePixels(const Camera& /*camera*/) { return {}; }
  /// After `Draw`: whether it covered all that `OpaquePixels` returned.
  virtual bool CoveredOpaquePixels() const { return true; }

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// That of the first material; transparent without one.
  int RenderQueue() const;

  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// The first material, or null.
  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// The first material, replaced at the first call by a copy that only this renderer uses.
  std::shared_ptr<Material> OwnMaterial();

  /// Values that beat those of the material in `slot`, for this renderer alone.
  const PropertyBlock& GetPropertyBlock(int slot = 0) const;
  void SetPropertyBlock(PropertyBlock block, int slot = 0);

 protected:
  Renderer();

 private:
  int sortingOrder_ = 0;
  std::vector<std::shared_ptr<Material>> materials_;
  std::weak_ptr<Material> ownMaterial_;
  std::vector<PropertyBlock> blocks_;
};

}  // namespace morvaine
