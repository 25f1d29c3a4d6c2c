/*
 * Combines each transform's local position, rotation and scale with those of its ancestors. World
 * matrices are cached: a setter marks the transform and its descendants stale, and the next
 * `LocalToWorld` computes what it needs, parents first. World rotation and scale are not cached
 * but multiplied up the hierarchy at each call. A change of parent moves the transform between
 * sibling lists, the scene's roots being the list of those without a parent.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace morvaine {
namespace {

// Keeps infinities and NaN out of the results: (6, 5, 2) by (2, 0, 1) gives (3, 0, 2).
Vec3 DivideOrZero(Vec3 value, const Vec3& by) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
  return value;
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
  if (position == position_) return;
  position_ = position;
  InvalidateWorld();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  if (rotation == rotation_) return;
  // Must stay of unit length, since the inverse methods use the conjugate as the inverse rotation.
  rotation_ = Normalized(rotation);
  InvalidateWorld();
}

void Transform::SetLocalScale(const Vec3& scale) {
  if (scale == scale_) return;
  scale_ = scale;
  InvalidateWorld();
}

void Transform::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void Transform::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

const Mat4& Transform::LocalToWorld() const {
  if (worldIsStale_) {
    const Mat4 local = Trs(position_, rotation_, scale_);
    // The recursion refreshes all stale ancestors first, which is the rule that `InvalidateWorld`
    // relies on to stop early.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldIsStale_ = false;
    ++worldVersion_;
  }
  return localToWorld_;
}

uint32_t Transform::WorldVersion() const {
  // The counter moves only when the matrix is computed, so a pending change must be worked in
  // before reading it. Several changes between two reads count as one.
  LocalToWorld();
  return worldVersion_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return morvaine::TransformPoint(LocalToWorld(), local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  // Undoes one level at a time from the root down: position, then rotation, then scale. No matrix
  // is inverted, so a scale of 0 is no obstacle.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
  return glm::conjugate(Rotation()) * world;
}

Vec3 Transform::TransformVector(const Vec3& local) const {
  return morvaine::TransformDirection(LocalToWorld(), local);
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
  return DivideOrZero(glm::conjugate(rotation_) * inParent, scale_);
}

void Transform::InvalidateWorld() {
  // A matrix is only ever computed after its parent's, so below a stale one all are stale.
  if (worldIsStale_) return;
  // Set before `OnMoved`, so an override that reads the matrix there gets the new one.
  worldIsStale_ = true;
  OnMoved();
  for (Transform* child : children_) child->InvalidateWorld();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // `IsChildOf` is true for the transform itself too, so this refuses both itself and its
  // descendants. In a cycle the walks up the hierarchy would never end.
  if (parent && parent->IsChildOf(*this)) {
    throw std::logic_error(Name() + " cannot become a child of itself");
  }
  if (GetObject().dying_ || (parent && parent->GetObject().dying_)) {
    throw std::logic_error(Name() + " cannot change its parent during a destruction");
  }

  // Read before `Detach`, while the old parent still counts.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Detach();
  Attach(parent);
  if (keepWorldPose) {
    // The local scale is what remains after the new parent's: a world scale of 2 under a parent of
    // 4 becomes 0.5.
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    SetRotation(rotation);
    SetPosition(position);
  }
  GetObject().RefreshActivity();
}

std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : Scene::Get().roots_;
}

void Transform::Attach(Transform* parent) {
  parent_ = parent;
  // `Siblings` goes by `parent_`, so the parent is set before joining its list; `Detach` likewise
  // leaves the list before clearing it.
  Siblings().push_back(this);
  InvalidateWorld();
  OnParentChanged();
  if (parent_) parent_->OnChildrenChanged();
}

void Transform::Detach() {
  std::erase(Siblings(), this);
  if (Transform* parent = std::exchange(parent_, nullptr)) parent->OnChildrenChanged();
}

int Transform::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (IsDestroyed()) return;
  auto& siblings = Siblings();
  // The index is the place after the move: in A, B, C, D, moving A to 2 gives B, C, A, D. The
  // upper limit also turns the INT32_MAX of `SetAsLastSibling` into the last place.
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  if (parent_) parent_->OnChildrenChanged();
}

std::unique_ptr<Transform> Transform::NewChildTransform() const {
  return std::make_unique<Transform>();
}

void Transform::Dispose() { DestroyNow(GetObject()); }

}  // namespace morvaine
