#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace morvaine {

/// A scene object's place in space and in the hierarchy. Every object has exactly one.
class Transform : public Component {
 public:
  Transform() = default;

  const Vec3& LocalPosition() const { return position_; }
  const Quat& LocalRotation() const { return rotation_; }
  const Vec3& LocalScale() const { return scale_; }
  virtual void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  void SetPosition(const Vec3& position);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);
  /// The product of the scales up the hierarchy, which ignores skew.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const;
  /// An axis of scale zero gives zero.
  Vec3 InverseTransformPoint(const Vec3& world) const;
  /// Directions turn with the rotations and ignore scale and position.
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const;
  /// Vectors turn and scale, but do not move.
  Vec3 TransformVector(const Vec3& local) const;
  Vec3 InverseTransformVector(const Vec3& world) const;
  /// Changes whenever `LocalToWorld` does, so that world-space data can be cached against it.
  uint32_t WorldVersion() const;

  Transform* Parent() const { return parent_; }
  /// In sibling order. Walk a copy if the body may add, move or destroy children.
  const std::vector<Transform*>& Children() const { return children_; }
  /// Becomes the last child of `parent`, or a root. Throws if that would make a cycle.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  /// True for `ancestor` itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int SiblingIndex() const;
  /// The index is clamped. Later siblings draw on top.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

 protected:
  /// The kind of transform that a new child gets.
  virtual std::unique_ptr<Transform> NewChildTransform() const;
  /// After this transform got its first or another parent.
  virtual void OnParentChanged() {}
  /// After a child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}
  /// When the cached world matrix goes stale, by a change here or further up. Not called again
  /// until the matrix has been read.
  virtual void OnMoved() {}

  /// A transform goes only with its object.
  void Dispose() override;

 private:
  friend class SceneObject;

  std::vector<Transform*>& Siblings() const;
  void Attach(Transform* parent);
  void Detach();
  void InvalidateWorld();

  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable Mat4 localToWorld_;
  mutable uint32_t worldVersion_ = 0;
  mutable bool worldIsStale_ = true;
};

}  // namespace morvaine
