#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace morvaine {

/// A list of listeners. A listener may add to or clear the event that calls it.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
  void Clear() { listeners_.clear(); }
  int Count() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace morvaine
