/*
 * Finds, destroys, renames and enables engine objects through handles that are tested first, so
 * one that is not alive leads to null, false or no action.
 */
#include "utilities/bw_engine/objects.h"

namespace morvaine::BwEngine {

SceneObject* TryGetSceneObjectFromObj(IfAlive<Object> object) {
  const auto* component = As<Component>(object.Get());
  return component ? &component->GetObject() : As<SceneObject>(object.Get());
}

void DestroyWhateverEngineObject(IfAlive<Object> object) {
  if (object) Destroy(*object);
}

void RenameAsset(IfAlive<Object> object, std::string newName) {
  if (object && !newName.empty()) object->SetName(std::move(newName));
}

bool TrySetEnabled(IfAlive<Component> behaviour, bool enabled) {
  if (behaviour) behaviour->SetEnabled(enabled);
  // Tells whether there was a component to set, not whether its state changed.
  return static_cast<bool>(behaviour);
}

}  // namespace morvaine::BwEngine
