#include "utilities/loop_lock.h"

#include "engine/core/log.h"

namespace morvaine {

LoopLock::SkipLock::SkipLock(std::shared_ptr<bool> creator) : creator(std::move(creator)) {
  *this->creator = true;
}

LoopLock::SkipLock& LoopLock::SkipLock::operator=(SkipLock&& other) noexcept {
  if (this != &other) {
    if (creator != other.creator) Dispose();
    creator = std::move(other.creator);
  }
  return *this;
}

void LoopLock::SkipLock::Dispose() {
  if (creator) *creator = false;
  creator.reset();
}

LoopLock::SkipLock LoopLock::Lock() {
  if (!Unlocked()) Log::Error("Should check it is Unlocked before calling a Lock");
  if (!_lLock) _lLock = std::make_shared<bool>();
  return SkipLock(_lLock);
}

void LoopLock::LogErrorOnce(std::string_view message) {
  if (!std::exchange(_loopErrorLogged, true)) Log::Error(message);
}

}  // namespace morvaine
