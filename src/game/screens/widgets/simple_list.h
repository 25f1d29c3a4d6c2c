#pragma once

#include <stdexcept>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "game/model/content/entity_base.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// Destroys the objects of the oldest views, or calls `append`, until there are `count`.
template <class T>
void ResizeViews(std::vector<Ref<T>>& views, int count, const auto& append) {
  while (!views.empty() && std::ssize(views) > count) {
    if (views.front()) Destroy(views.front()->GetObject());
    views.erase(views.begin());
  }
  while (std::ssize(views) < count) append();
}

/// A list of views that are made from one template.
template <class T>
class SimpleListFillerBase : public MorvaineBehaviourBase {
 public:
  virtual void Fill() = 0;

  /// Makes elements, or destroys the oldest ones.
  virtual void SetCount(int count) {
    ResizeViews(elements, count, [this] { CreateElement(); });
  }

  virtual T& CreateElement() {
    return *elements.emplace_back(ElementTemplate.Instantiate(&ListRoot->GetObject()));
  }

  /// Grows the list to reach the position.
  T& operator[](int position) {
    if (position < 0) throw std::out_of_range("A list has no negative positions");
    if (position >= std::ssize(elements)) SetCount(position + 1);
    return *elements[position];
  }

  Ref<RectTransform> ListRoot;
  Template<T> ElementTemplate;
  std::vector<Ref<T>> elements;

 protected:
  /// Shows one element for each prototype of `content` that is `wanted`, in the same order.
  template <class Id, class Prototype>
  void FillWith(const std::vector<std::shared_ptr<Prototype>>& content, const auto& wanted) {
    std::vector<Id> ids;
    for (const auto& prototype : content) {
      if (prototype && wanted(*prototype)) ids.emplace_back(*prototype);
    }
    SetCount(static_cast<int>(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) elements[i]->Fill(ids[i]);
  }
};

/// A view of one prototype of the content. `Id` is its typed id, such as `ModuleId`.
template <class Id>
class SimpleListElementBase : public MorvaineBehaviourBase {
 public:
  virtual void OnClick() {}

  /// Names the object after the prototype.
  virtual void Fill(const Id& smartId) {
    mySmartId = smartId;
    if (const auto entity = mySmartId.GetEntity()) SetName(entity->name);
  }

  Id mySmartId;
};

}  // namespace morvaine
