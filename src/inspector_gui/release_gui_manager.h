#pragma once

#include <string_view>

namespace morvaine {

/// What a GUI back end other than the in-game window would implement.
class IKrinReleaseGuiManager {
 public:
  virtual ~IKrinReleaseGuiManager() = default;
  virtual void Inspect() = 0;
  virtual void Write(std::string_view label) = 0;
  virtual bool Click(std::string_view label) = 0;
};

}  // namespace morvaine
