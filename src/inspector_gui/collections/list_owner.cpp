/*
 * Remembers, in a variable that nested scopes set and restore, which object is drawing now, so
 * that Current can tie a list to it without being handed it. Scopes must end in reverse order of
 * their start.
 */
#include "inspector_gui/collections/list_owner.h"

#include <algorithm>
#include <utility>

#include "inspector_gui/state.h"

namespace morvaine::krin {
namespace {

const IKRIN* drawingObject = nullptr;

}  // namespace

ListOwner::Scope::Scope(const IKRIN& object) : outer_(std::exchange(drawingObject, &object)) {}

ListOwner::Scope::~Scope() { drawingObject = outer_; }

ListOwner ListOwner::Current(const IKRIN* meta) {
  ListOwner owner;
  for (const IKRIN* object : {drawingObject, meta}) {
    if (object) owner.tokens_.push_back(object->InspectorToken());
  }
  owner.windowTarget_ = ef::inspectedTarget;
  return owner;
}

bool ListOwner::IsAlive() const {
  if (tokens_.empty()) return windowTarget_ == ef::inspectedTarget;
  return std::ranges::none_of(tokens_, &std::weak_ptr<const void>::expired);
}

}  // namespace morvaine::krin
