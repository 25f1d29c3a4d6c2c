#pragma once

#include <memory>

#include "engine/graphics/texture.h"

namespace morvaine {

class Material;

/// `Depth` has no colour; sampling it gives the depth, 0 to 1, in the red channel.
enum class RenderTextureFormat { Rgba8, RgbaFloat, Depth };

/// A texture to draw into. It starts as transparent black; values read back as they were written,
/// but for an sRGB one, which reads back the sRGB encoding of what was drawn.
class RenderTexture : public Texture {
 public:
  /// `depthBits` is 0 for no depth buffer, else the least precision wanted. Only `Rgba8` can hold
  /// sRGB: floats and depths keep their values whatever the conversion asked for.
  RenderTexture(int width, int height, int depthBits = 0,
                RenderTextureFormat format = RenderTextureFormat::Rgba8,
                ColorConversion conversion = ColorConversion::Default);

  /// Whether the device can draw into the format. False for every format while there is no window.
  static bool Supports(RenderTextureFormat format);
  /// `RgbaFloat` where the device can draw into it, blend onto it and filter it, else `Rgba8`: the
  /// format for targets that are painted on and sampled smoothly.
  static RenderTextureFormat BestColorFormat();

  RenderTextureFormat Format() const { return format_; }
  int DepthBits() const { return depthBits_; }
  bool IsSrgb() const override;

  /// Changes the size and clears the contents; nothing happens when the size is the same.
  void Resize(int width, int height);
  /// Tells the driver that the contents are about to be overwritten and need not be kept.
  void DiscardContents();

  /// The GL framebuffer, made on first use. For the renderer.
  std::uint32_t Framebuffer();

  bool IsDrawnInto() const override { return true; }

 private:
  int Upload() override;
  bool CanFilter() const override;
  void Dispose() override;

  RenderTextureFormat format_;
  int depthBits_;
  GpuHandle framebuffer_{GpuHandle::Kind::Framebuffer};
  GpuHandle depthBuffer_{GpuHandle::Kind::Renderbuffer};
};

/// A render texture that redraws itself through a material, which sees the previous contents as
/// "_MainTex".
class SelfUpdatingTexture final : public RenderTexture {
 public:
  SelfUpdatingTexture(int width, int height,
                      RenderTextureFormat format = RenderTextureFormat::Rgba8);

  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  /// Runs the material once, now. Nothing happens without one.
  void Update();
  /// A continuous texture is updated before every frame is drawn.
  void SetContinuous(bool continuous);
  static void UpdateContinuous();

 private:
  std::shared_ptr<Material> material_;
  RenderTexture previous_;
};

}  // namespace morvaine
