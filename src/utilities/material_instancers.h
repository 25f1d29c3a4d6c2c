#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace morvaine {
class Graphic;
class Material;
class MeshRenderer;
}  // namespace morvaine

namespace morvaine::BwUtils {

/// Gives a group of graphics one copy of the first one's material, to change without touching the
/// original.
class MaterialTintwrightInstancer {
 public:
  /// Made on first use, and again once destroyed. Null while there is no first user.
  std::shared_ptr<Material> MaterialInstance();

  std::vector<Ref<Graphic>> materialUsers;

 private:
  std::shared_ptr<Material> labelMaterialInstance;
};

/// The same for mesh renderers.
class MeshMaterialTintwrightInstancer {
 public:
  /// The flag allows the copy outside play; this program is always playing.
  explicit MeshMaterialTintwrightInstancer(bool instantiateInEditor = false)
      : instantiateInEditor(instantiateInEditor) {}

  std::shared_ptr<Material> MaterialInstance();

  /// The copy if there is one; else `renderer` becomes the only user.
  std::shared_ptr<Material> GetMaterialInstance(Ref<MeshRenderer> renderer);

  bool instantiateInEditor;
  std::vector<Ref<MeshRenderer>> materialUsers;

 private:
  std::shared_ptr<Material> materialInstance;
};

}  // namespace morvaine::BwUtils
