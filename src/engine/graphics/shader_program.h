#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/graphics/context.h"
#include "engine/graphics/gpu_handle.h"
#include "engine/graphics/shader.h"

namespace morvaine {

/// One compiled variant of a shader. Private to the renderer.
class ShaderProgram {
 public:
  /// `keywords` has a bit for each of the declaration's keywords. A failure is logged.
  ShaderProgram(const ShaderDeclaration& declaration, std::uint32_t keywords);

  bool IsLinked() const { return linked_; }
  bool IsFromOldContext() const { return !program_; }

  /// Makes the program current and gives every uniform its value for one draw. `shader` is the
  /// program's own, which may stand in for the material's; its defaults come last.
  void Use(const Shader& shader, const Material& material,
           const graphics::DrawOptions& options) const;

  /// Adds to `state` the program and every value that `Use` would give it: numbers, matrices, and
  /// each texture with its version. False when a texture that draws land in is sampled, since its
  /// version does not follow what it holds.
  bool AppendState(const Shader& shader, const Material& material,
                   const graphics::DrawOptions& options, std::vector<std::byte>& state) const;

  /// Whether "_MainTex" would be the plain white texture in such a draw.
  static bool SamplesWhite(const Shader& shader, const Material& material,
                           const graphics::DrawOptions& options);

 private:
  struct Uniform {
    PropertyId id;  ///< For a texel size, that of its texture.
    GLint location;
    GLenum type;
    bool texelSize;
  };

  void Link(const ShaderDeclaration& declaration, std::uint32_t keywords);
  void ListUniforms();

  GpuHandle program_{GpuHandle::Kind::Program};
  bool linked_ = false;
  std::vector<Uniform> uniforms_;
};

}  // namespace morvaine
