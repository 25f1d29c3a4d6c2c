#pragma once

#include <cstdint>

#include "engine/core/time.h"

namespace morvaine {

/// A value that is measured at most once a frame.
template <class T>
class FrameCache {
 public:
  T Get(const auto& measure) {
    if (frame_ != Time::FrameCount()) {
      value_ = measure();
      frame_ = Time::FrameCount();
    }
    return value_;
  }

 private:
  T value_{};
  int32_t frame_ = -1;
};

}  // namespace morvaine
