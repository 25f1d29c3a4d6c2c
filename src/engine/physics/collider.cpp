#include "engine/physics/collider.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"

namespace morvaine {
namespace {

std::vector<Collider*>& RunningColliders() {
  static std::vector<Collider*> colliders;
  return colliders;
}

}  // namespace

Collider::~Collider() = default;

void Collider::OnEnable() { RunningColliders().push_back(this); }
void Collider::OnDisable() { std::erase(RunningColliders(), this); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::optional<RaycastHit> nearest;
  // A cast may bring a collider up to date, which never adds or removes running colliders.
  for (Collider* collider : RunningColliders()) {
    if (!(layerMask >> collider->GetObject().Layer() & 1)) continue;
    if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) {
      nearest = std::move(hit);
    }
  }
  return nearest;
}

}  // namespace morvaine
