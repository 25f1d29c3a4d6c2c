/*
 * Files unknown records by walking a path of tags: each level finds or creates the element for the
 * first tag and hands the rest to the level below. Encoding recurses the same way, and an element
 * with children writes them in place of its data.
 */
#include "serialisation/cfg/unrecognized_tags_list.h"

#include <stdexcept>

namespace morvaine {
namespace {

using Element = UnrecognizedTagsList::UnrecognizedElement;

const std::string& FirstOf(std::span<const std::string> tags) {
  if (tags.empty()) throw std::out_of_range("A kept record needs a tag");
  return tags.front();
}

}  // namespace

void UnrecognizedTagsList::Siblings::Add(std::span<const std::string> tags, std::string_view data) {
  FindOrAdd(FirstOf(tags)).Add(tags, data);
}

Element& UnrecognizedTagsList::Siblings::FindOrAdd(std::string_view tag) {
  if (positions_.empty()) {
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (list_[i]) positions_.emplace(list_[i]->tag, i);
    }
  }
  // The size before the push is the index that a new element will get: with three elements, a new
  // tag maps to 3. A known tag keeps its old position.
  const auto [position, isNew] = positions_.emplace(tag, list_.size());
  if (isNew) list_.push_back(std::make_shared<Element>(tag, ""));
  return *list_[position->second];
}

std::vector<std::shared_ptr<Element>>& UnrecognizedTagsList::Siblings::Edit() {
  // The caller may reorder or rename, which would leave stored positions pointing at the wrong
  // elements. The next FindOrAdd rebuilds them.
  positions_.clear();
  return list_;
}

int UnrecognizedTagsList::Siblings::LeafCount() const {
  int count = 0;
  for (const auto& element : list_) count += element ? element->CountForInspector() : 0;
  return count;
}

CfgEncoder UnrecognizedTagsList::Siblings::Encode() const {
  CfgEncoder cody;
  for (const auto& element : list_) {
    if (!element) continue;
    if (element->elements.IsEmpty()) {
      cody.Add_String(element->tag, element->data);
    } else {
      cody.Add(element->tag, element->elements.Encode());
    }
  }
  return cody;
}

// The path {"b", "x"} names this element "b" and stores the data in its child "x"; the path {"b"}
// stores it here.
void Element::Add(std::span<const std::string> tags, std::string_view newData) {
  tag = FirstOf(tags);
  if (tags.size() > 1) {
    elements.Add(tags.subspan(1), newData);
  } else {
    data = newData;
  }
}

UnrecognizedTagsList::Siblings UnrecognizedTagsList::Clone(Siblings siblings) {
  for (auto& element : siblings.Edit()) {
    if (!element) continue;
    element = std::make_shared<Element>(*element);
    // Copying an element copies only the pointers to its children, so until this step both trees
    // share them.
    element->elements = Clone(element->elements);
  }
  return siblings;
}

UnrecognizedTagsList::UnrecognizedTagsList(const UnrecognizedTagsList& other) : IKRIN(other) {
  // Only the records are copied: the base class chain, the inspected index and the lock stay
  // behind.
  if (other.state_) Made().elements = Clone(other.state_->elements);
}

UnrecognizedTagsList::~UnrecognizedTagsList() = default;

UnrecognizedTagsList& UnrecognizedTagsList::operator=(const UnrecognizedTagsList& other) {
  if (this == &other) return *this;
  if (other.state_) {
    Made().elements = Clone(other.state_->elements);
  } else {
    Clear();
  }
  return *this;
}

UnrecognizedTagsList::State& UnrecognizedTagsList::Made() {
  if (!state_) state_ = std::make_unique<State>();
  return *state_;
}

bool UnrecognizedTagsList::IsLocked() const {
  // Holding the flag through a shared pointer keeps it alive for the read; an expired one means
  // unlocked.
  const std::shared_ptr<bool> held = locked.lock();
  return held && *held;
}

CfgEncoder UnrecognizedTagsList::Encode() {
  if (IsLocked()) return {};
  CfgEncoder cody = state_ ? state_->elements.Encode() : CfgEncoder();
  cody.Lock(*this);
  return cody;
}

}  // namespace morvaine
