/*
 * Makes and deletes GL objects through the calls that fit their kind, and ties each name to the
 * number of the context it was made under. `Reset` goes by `Id`, so a name from another context is
 * dropped without a GL call.
 */
#include "engine/graphics/gpu_handle.h"

#include <iterator>

#include "engine/graphics/context.h"

namespace morvaine {
namespace {

struct NameCalls {
  void (*make)(GLsizei, GLuint*);
  void (*free)(GLsizei, const GLuint*);
};

/// In the order of `GpuHandle::Kind`, up to the program, whose calls have another shape.
const NameCalls kNameCalls[] = {
    {glGenTextures, glDeleteTextures},         {glGenBuffers, glDeleteBuffers},
    {glGenFramebuffers, glDeleteFramebuffers}, {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
};
// A kind added before `Program` without its pair of calls stops the build here.
static_assert(std::size(kNameCalls) == static_cast<size_t>(GpuHandle::Kind::Program));

}  // namespace

std::uint32_t GpuHandle::Create() {
  Reset();
  context_ = graphics::ContextNumber();
  if (kind_ == Kind::Program) {
    id_ = glCreateProgram();
  } else {
    kNameCalls[static_cast<size_t>(kind_)].make(1, &id_);
  }
  return id_;
}

void GpuHandle::Reset() {
  // In the current context the old number might name somebody else's object.
  if (Id() == 0) return;
  if (kind_ == Kind::Program) {
    glDeleteProgram(id_);
  } else {
    kNameCalls[static_cast<size_t>(kind_)].free(1, &id_);
  }
  id_ = 0;
}

std::uint32_t GpuHandle::Id() const { return context_ == graphics::ContextNumber() ? id_ : 0; }

}  // namespace morvaine
