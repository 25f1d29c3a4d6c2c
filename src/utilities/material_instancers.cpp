/*
 * Clones the first user's material on demand and hands that one clone to the whole group. Later
 * calls return the stored clone while it is alive, without looking at the users again.
 */
#include "utilities/material_instancers.h"

#include "engine/graphics/material.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "utilities/collections.h"
#include "utilities/format.h"

namespace morvaine::BwUtils {

std::shared_ptr<Material> MaterialTintwrightInstancer::MaterialInstance() {
  if (IsAlive(labelMaterialInstance)) return labelMaterialInstance;
  // Only entry 0 is asked, so a null there gives null even when later entries are set.
  const Ref<Graphic> first = DeRader::TryGet(materialUsers, 0);
  if (!first) return nullptr;

  labelMaterialInstance = first->GetMaterial()->Clone();
  for (const auto& user : materialUsers) {
    if (user) user->SetMaterial(labelMaterialInstance);
  }
  return labelMaterialInstance;
}

std::shared_ptr<Material> MeshMaterialTintwrightInstancer::MaterialInstance() {
  if (IsAlive(materialInstance)) return materialInstance;
  const Ref<MeshRenderer> first = DeRader::TryGet(materialUsers, 0);
  if (!first || !first->SharedMaterial()) return nullptr;

  materialInstance = first->SharedMaterial()->Clone();
  materialInstance->SetName(F("Instanced material of {0}", first->Name()));
  for (const auto& user : materialUsers) {
    if (user) user->SetSharedMaterial(materialInstance);
  }
  return materialInstance;
}

std::shared_ptr<Material> MeshMaterialTintwrightInstancer::GetMaterialInstance(
    Ref<MeshRenderer> renderer) {
  // The list must be set before `MaterialInstance` runs, which clones from its first entry; while
  // a copy lives, `renderer` is ignored.
  if (!IsAlive(materialInstance)) materialUsers = {std::move(renderer)};
  return MaterialInstance();
}

}  // namespace morvaine::BwUtils
