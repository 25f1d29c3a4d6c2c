#pragma once

#include <utility>

namespace morvaine::krin {

/// Marks the element that the list editor draws, for as long as it lives.
class InspectedIndexScope {
 public:
  explicit InspectedIndexScope(int index) : outer_(std::exchange(current_, index)) {}
  InspectedIndexScope(const InspectedIndexScope&) = delete;
  InspectedIndexScope& operator=(const InspectedIndexScope&) = delete;
  ~InspectedIndexScope() { current_ = outer_; }

  static int Current() { return current_; }

 private:
  static inline int current_ = -1;
  int outer_;
};

/// The place in the innermost list of the element whose row or inspector is being drawn, or -1.
inline int InspectedIndex() { return InspectedIndexScope::Current(); }

}  // namespace morvaine::krin
