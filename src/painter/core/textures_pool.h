#pragma once

// Two small scene components: a pool of square textures of one size, for modules that need many
// equal textures, and the publisher of the noise lookup texture.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "engine/math/color.h"
#include "painter/core/painter_system.h"
#include "shader_properties/texture_value.h"

namespace morvaine {

class TexturesPool final : public PainterSystemComponent {
 public:
  static inline TexturesPool* inst = nullptr;

  /// The pool; one is created on a new scene object while the painter is not quitting.
  static TexturesPool* ForceInstance();

  /// Side of every pooled texture; a power of two once the pool is enabled.
  int width = 256;
  int texturesCreated = 0;
  /// CPU textures hold data rather than colour.
  bool nonColorData = true;

  std::shared_ptr<Texture2D> GetTexture2D();
  std::shared_ptr<RenderTexture> GetRenderTexture();
  /// A pooled render texture filled with the colour.
  std::shared_ptr<RenderTexture> GetRenderTexture(Color color);
  std::shared_ptr<RenderTexture> CreateRenderTexture();
  /// Render textures can come back; CPU textures cannot.
  void ReturnOne(std::shared_ptr<RenderTexture> renderTexture);

  bool Inspect() override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<RenderTexture>> _rtList;
  std::vector<std::shared_ptr<Texture2D>> _t2DList;
};

/// Publishes a precomputed noise texture, so that shaders look noise up rather than compute it.
class NoiseTextureMGMT final : public Component, public virtual IKRIN {
 public:
  static inline std::string SHADER_NOISE_TEXTURE = "USE_NOISE_TEXTURE";
  static constexpr std::string_view NoiseTextureName = "_Global_Noise_Lookup";

  bool enableNoise = true;
  std::shared_ptr<Texture2D> prerenderedNoiseTexture;

  /// The keyword stays on only while there is a texture.
  void UpdateShaderGlobal();
  bool Inspect() override;

  /// The picture of our tileable noise, four independent channels, for `Texture2D::Load`.
  static constexpr std::string_view NoiseAssetName = "painter/noise_lookup";

 protected:
  void OnEnable() override { UpdateShaderGlobal(); }

 private:
  ShaderProperty::TextureValue _noiseTextureGlobal{std::string(NoiseTextureName)};
};

}  // namespace morvaine
