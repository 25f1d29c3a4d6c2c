/*
 * Publishes a texture's dimensions to the shaders through one global vector.
 */
#include "painter/core/painter_shader_variables.h"

#include "engine/graphics/texture.h"

namespace morvaine::PainterShaderVariables {

void SourceTextureSize(const Texture* texture) {
  if (!texture) return;
  // Floats, because integer 1 / width would be 0 for any width above 1.
  const float width = static_cast<float>(texture->Width());
  const float height = static_cast<float>(texture->Height());
  SourceTextureTexelSize.SetGlobal(Vec4(1 / width, 1 / height, width, height));
}

}  // namespace morvaine::PainterShaderVariables
