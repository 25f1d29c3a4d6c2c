#pragma once

// The preview shader is put on at most one material in the whole system at a time. That material
// and the shader it had before live here, below the painting, so that the painter camera can put
// the shader back without knowing the painter component.

#include <memory>

namespace morvaine {

class Material;
class Shader;

/// The statics of the preview shader; the painter component derives from this.
class PreviewShaderHolder {
 public:
  /// The one material that carries a preview shader now, or null.
  static inline std::shared_ptr<Material> previewHolderMaterial;
  /// That material's shader before the preview shader was put on it.
  static inline std::shared_ptr<Shader> previewHolderOriginalShader;

  /// Gives the preview material its own shader back and forgets both; then, when the painter camera
  /// exists, completes any painting that waits in the alpha buffer. Nothing without a holder.
  static void CheckSetOriginalShader();

 protected:
  PreviewShaderHolder() = default;
  ~PreviewShaderHolder() = default;
};

}  // namespace morvaine
