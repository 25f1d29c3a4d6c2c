/*
 * Builds, activates and tears down the nodes of the scene tree. The scene's map owns the objects
 * and each object owns its components; destruction moves both to the scene's `destroyed_` list, so
 * that code still running in them stays valid. A change of activity, like destruction, marks the
 * whole subtree first and calls components after, so callbacks meet a tree that is already
 * consistent.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace morvaine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto transform = parent ? parent->transform_->NewChildTransform() : std::make_unique<Transform>();
  return Create(std::move(name), parent, std::move(transform));
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent,
                                 std::unique_ptr<Transform> transform) {
  // Checked before the object is registered, so a throw leaves the scene's map unchanged.
  if (parent && parent->dying_) {
    throw std::logic_error("Cannot create " + name + " under a destroyed object");
  }
  auto* object = new SceneObject(std::move(name));
  Scene::Get().objects_[object].reset(object);
  if (parent) {
    object->layer_ = parent->layer_;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  object->transform_ = transform.get();
  transform->object_ = object;
  object->components_.push_back(std::move(transform));
  object->transform_->Attach(parent ? parent->transform_ : nullptr);
  return *object;
}

SceneObject* SceneObject::Parent() const {
  const Transform* parent = transform_->Parent();
  return parent ? parent->object_ : nullptr;
}

std::string SceneObject::Path() const {
  return Parent() ? Parent()->Path() + "/" + Name() : Name();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("A layer is a number from 0 to 31");
  layer_ = layer;
}

// Children are pushed last to first, so the first is popped next: R with children A and B, and C
// under A, gives R, A, C, B.
std::vector<SceneObject*> SceneObject::Subtree() const {
  std::vector<SceneObject*> objects;
  std::vector<const Transform*> pending{transform_};
  while (!pending.empty()) {
    const Transform* next = pending.back();
    pending.pop_back();
    objects.push_back(next->object_);
    pending.insert(pending.end(), next->children_.rbegin(), next->children_.rend());
  }
  return objects;
}

SceneObject* SceneObject::Find(std::string_view name) const {
  for (SceneObject* object : Subtree()) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (Transform* parent = transform_->Parent()) parent->OnChildrenChanged();
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->SyncRunning();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dying_ && (!Parent() || Parent()->activeInHierarchy_);
  // Nothing below can change when this does not: activating an object under an inactive parent
  // stops here.
  if (activeInHierarchy_ == active) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopRoutines();
    if (component.get() != transform_) affected.push_back(component.get());
  }
  for (const Transform* child : transform_->Children()) child->object_->PropagateActivity(affected);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  if (dying_) throw std::logic_error("Cannot add a component to the destroyed object " + Name());
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.order_ = ++Scene::Get().createdCount_;
  // Comes last, since it may run `OnEnable`, which can already use the object and its order.
  added.SyncRunning();
  return added;
}

// The component must be one of this object's. It is moved out before its slot is erased, so it
// outlives the call.
void SceneObject::Remove(Component& component) {
  const auto owner = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  Scene::Get().destroyed_.push_back(std::move(*owner));
  components_.erase(owner);
}

void SceneObject::Dispose() {
  if (dying_) return;
  // Marked first, so that no callback below can move or destroy a part of the subtree.
  std::vector<SceneObject*> objects = Subtree();
  // A child's `OnDestroy` may destroy its parent: the child is then already dying and is left to
  // the outer call.
  std::erase_if(objects, [](SceneObject* object) { return std::exchange(object->dying_, true); });
  // With `dying_` set, this turns the subtree inactive and stops its routines before the
  // `OnDestroy` calls below.
  RefreshActivity();

  std::vector<Component*> components;
  for (const SceneObject* object : objects) {
    for (const auto& component : object->components_) {
      if (!std::exchange(component->dying_, true)) components.push_back(component.get());
    }
  }
  for (Component* component : components) Log::Guard([&] { component->OnDestroy(); });

  // Only the top is detached, and after the callbacks, which still find the object under its
  // parent.
  transform_->Detach();
  for (Component* component : components) component->Object::Dispose();
  Scene& scene = Scene::Get();
  for (SceneObject* object : objects) {
    // Qualified to reach the base version: this override would return at once on a dying object.
    object->Object::Dispose();
    scene.destroyed_.push_back(std::move(scene.objects_.extract(object).mapped()));
  }
}

}  // namespace morvaine
