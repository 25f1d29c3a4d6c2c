#pragma once

#include <cstdint>

namespace morvaine {

/// Owns one GL object. It reads as empty once the context that made it is gone, so its owner may
/// outlive the window and uploads itself again under the next one.
class GpuHandle {
 public:
  enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, VertexArray, Program };

  explicit GpuHandle(Kind kind) : kind_(kind) {}
  GpuHandle(const GpuHandle&) = delete;
  GpuHandle& operator=(const GpuHandle&) = delete;
  ~GpuHandle() { Reset(); }

  /// Replaces the object by a new one. Needs a context.
  std::uint32_t Create();
  void Reset();
  /// The GL name, or 0.
  std::uint32_t Id() const;
  explicit operator bool() const { return Id() != 0; }

 private:
  Kind kind_;
  std::uint32_t id_ = 0;
  int context_ = 0;
};

}  // namespace morvaine
