#include "engine/graphics/gpu_handle.h"

#include "engine/graphics/context.h"

namespace morvaine {

std::uint32_t GpuHandle::Create() {
  Reset();
  context_ = graphics::ContextNumber();
  switch (kind_) {
    case Kind::Texture:
      glGenTextures(1, &id_);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id_);
      break;
    case Kind::Program:
      id_ = glCreateProgram();
      break;
  }
  return id_;
}

void GpuHandle::Reset() {
  if (Id() == 0) return;
  switch (kind_) {
    case Kind::Texture:
      glDeleteTextures(1, &id_);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id_);
      break;
    case Kind::Program:
      glDeleteProgram(id_);
      break;
  }
  id_ = 0;
}

std::uint32_t GpuHandle::Id() const { return context_ == graphics::ContextNumber() ? id_ : 0; }

}  // namespace morvaine
