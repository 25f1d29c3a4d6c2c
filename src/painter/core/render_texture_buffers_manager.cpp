/*
 * Makes the painting, scaling and depth textures on demand, copies between them and destroys them.
 * The getters test whether a shared texture is still alive and remake it if not, so callers asking
 * for the same buffer get the same texture and overwrite each other's result. Copies take two
 * routes: Render goes through the painter camera, while Blit uses the engine's blit with a shared
 * material and ends in AfterBlit. A blit into the front painting buffer marks the back one stale
 * until UpdateBufferTwo copies it over. Downscaling walks through the square buffers from large to
 * small.
 */
#include "painter/core/render_texture_buffers_manager.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_brush.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/format.h"

namespace morvaine::RenderTextureBuffersManager {

namespace {

// Resetting the pointer empties only this slot. Copies handed out earlier still point to the
// destroyed texture, which is why buffers are tested with IsAlive and not just for null.
void DestroyTexture(std::shared_ptr<RenderTexture>& texture) {
  if (texture) BwEngine::DestroyWhateverEngineObject(texture);
  texture.reset();
}

std::shared_ptr<RenderTexture> NewPaintingBuffer(std::string name) {
  const std::int32_t side = SanitizedBuffersSize(renderBuffersSize);
  // The cleaned side is written back, so the setting shows the size really in use: 3000 becomes
  // 2048, and the first buffer's name ends in 2048.
  renderBuffersSize = side;
  auto buffer =
      std::make_shared<RenderTexture>(side, side, 0, GetTextureFormat(), ColorConversion::Linear);
  buffer->SetWrap(WrapMode::Repeat);
  buffer->SetName(std::move(name) + std::to_string(side));
  return buffer;
}

/// Square buffers are sRGB, so that a downscale of the linear painting buffers lands in a CPU
/// texture on the sRGB curve; the others take the default.
ColorConversion ScalingConversion(bool square) {
  return PainterCamera::Conversion(square ? ColorConversion::Srgb : ColorConversion::Default);
}

std::shared_ptr<RenderTexture> NewScalingBuffer(int width, int height, bool square) {
  const PainterDataAndConfig* cfg = Data();
  // Float needs both the setting and a device that supports it; without a configuration the buffer
  // has 8 bits a channel.
  const bool useFloat = cfg && cfg->useFloatForScalingBuffers &&
                        RenderTexture::Supports(RenderTextureFormat::RgbaFloat);
  return std::make_shared<RenderTexture>(
      width, height, 0, useFloat ? RenderTextureFormat::RgbaFloat : RenderTextureFormat::Rgba8,
      ScalingConversion(square));
}

/// A scaling buffer made before the colour space changed is made anew.
bool Fits(const std::shared_ptr<RenderTexture>& buffer, int width, int height, bool square) {
  return IsAlive(buffer) && buffer->Width() == width && buffer->Height() == height &&
         buffer->Conversion() == ScalingConversion(square);
}

bool IsPowerOfTwo(int value) {
  // The sign is tested first because the smallest int, cast to unsigned, is 2^31 and has a single
  // bit set.
  return value > 0 && std::has_single_bit(static_cast<unsigned>(value));
}

std::shared_ptr<Shader> CopyShader() {
  const PainterDataAndConfig* cfg = Data();
  return cfg ? cfg->pixPerfectCopy : nullptr;
}

}  // namespace

BwEngine::ChillLogger& logger() {
  static BwEngine::ChillLogger log("error");
  return log;
}

// Zero and negative sides give 2048. Others are clamped and then rounded down: 10 gives 64, 3000
// gives 2048 and 5000 gives 4096. Both limits are powers of two, so rounding after the clamp
// cannot leave the range.
std::int32_t SanitizedBuffersSize(std::int32_t requested) {
  if (requested <= 0) return 2048;
  const std::int32_t clamped = std::clamp(requested, minRenderBuffersSize, maxRenderBuffersSize);
  return static_cast<std::int32_t>(std::bit_floor(static_cast<std::uint32_t>(clamped)));
}

PainterDataAndConfig* Data() { return PainterCamera::Data(); }

const std::array<std::shared_ptr<RenderTexture>, 2>& GetOrCreatePaintingBuffers() {
  InitBrushBuffers();
  return bigRtPair;
}

// Unlike GetOrCreatePaintingBuffers this makes nothing, so it suits callers that only want to look
// at a pair already there.
std::shared_ptr<RenderTexture> GetPaintingBufferIfExist(int index) {
  if (!GotPaintingBuffers() || index < 0 || index >= static_cast<int>(bigRtPair.size())) {
    return nullptr;
  }
  return bigRtPair[static_cast<std::size_t>(index)];
}

bool GotPaintingBuffers() { return bigRtPairCreated; }

void InitBrushBuffers() {
  // Only the front buffer is tested, and both are made together, so the two have the same side.
  // The back one starts out stale because nothing has been copied into it yet.
  if (!bigRtPairCreated || !IsAlive(bigRtPair[0])) {
    bigRtPair[0] = NewPaintingBuffer("Painter Buffer 0 _ ");
    bigRtPair[1] = NewPaintingBuffer("Painter Buffer 1 _ ");
    bigRtPairCreated = true;
    secondBufferUpdated = false;
  }
  if (!IsAlive(alphaBufferTexture))
    alphaBufferTexture = NewPaintingBuffer("Painting Alpha Buffer _ ");
}

RenderTextureFormat GetTextureFormat() {
  // A static local, so the device is asked once and later buffers get the same format.
  static const RenderTextureFormat format = RenderTexture::Supports(RenderTextureFormat::RgbaFloat)
                                                ? RenderTextureFormat::RgbaFloat
                                                : RenderTextureFormat::Rgba8;
  return format;
}

void DiscardPaintingBuffersContents() {
  if (!bigRtPairCreated) return;
  for (const auto& buffer : bigRtPair) {
    if (IsAlive(buffer)) buffer->DiscardContents();
  }
}

void ClearAlphaBuffer() {
  if (!IsAlive(alphaBufferTexture)) return;
  // The old pixels need not be kept, since the fill that follows covers the whole buffer.
  alphaBufferTexture->DiscardContents();
  Blit(Color(0, 0, 0, 0), alphaBufferTexture);
}

std::shared_ptr<RenderTexture> Blit(const Color& color, std::shared_ptr<RenderTexture> target) {
  PainterCamera* camera = PainterCamera::Inst();
  const PainterDataAndConfig* cfg = Data();
  // Without the camera, its brush renderer or the configuration the target is returned unfilled.
  if (!camera || !camera->brushRenderer || !cfg || !target) return target;
  PainterShaderVariables::BrushColorProperty.SetGlobal(color);
  // This borrows the brush renderer's own material and leaves the fill shader on it. The null
  // source below selects the blit in which the material alone makes the picture.
  const std::shared_ptr<Material> material =
      camera->brushRenderer->Set(cfg->bufferColorFill).GetMaterial();
  return Blit(nullptr, std::move(target), material);
}

void UpdateBufferTwo() {
  if (!bigRtPairCreated || !IsAlive(bigRtPair[0])) {
    logger().Log_Interval(5, "Render Texture buffers are null");
  } else {
    bigRtPair[1]->DiscardContents();
    graphics::Blit(bigRtPair[0].get(), bigRtPair[1].get());
  }
  // Set even when there was no pair to copy. InitBrushBuffers clears it again when it makes one,
  // so a new back buffer still counts as stale.
  secondBufferUpdated = true;
  ++bigRtVersion;
}

void RefreshStaleBufferTwo() {
  if (bigRtPairCreated && !secondBufferUpdated) UpdateBufferTwo();
}

void DestroyPaintingBuffers() {
  for (auto& buffer : bigRtPair) DestroyTexture(buffer);
  // The flag must fall together with the textures, or GetPaintingBufferIfExist would hand out
  // empty elements as an existing pair.
  bigRtPairCreated = false;
  DestroyTexture(alphaBufferTexture);
}

void RefreshPaintingBuffers() {
  // This has to come first: painting that is still only in the buffers would be lost once they are
  // destroyed. The new buffers take their side from renderBuffersSize as it is now, so a changed
  // size takes effect here.
  if (PainterCamera* camera = PainterCamera::Inst()) camera->EmptyBufferTarget();
  DestroyPaintingBuffers();
  GetOrCreatePaintingBuffers();
}

std::shared_ptr<RenderTexture> GetSquareBuffer(int width) {
  int slot = squareBuffersCount - 1;
  if (IsPowerOfTwo(width) && width <= (1 << (squareBuffersCount - 1))) {
    // The trailing zeros of a power of two are its exponent: 256 has 8 and takes slot 8, 4096 has
    // 12 and takes the last slot. A side such as 300 or 8192 is logged and keeps the last slot.
    slot = std::countr_zero(static_cast<unsigned>(width));
  } else {
    logger().Log_Every(5, std::to_string(width) + " is not in range ");
  }
  auto& buffer = _squareBuffers[static_cast<std::size_t>(slot)];
  // The last slot also takes the sides that are out of range, so it is remade whenever the side
  // asked for differs from the one it holds.
  if (!Fits(buffer, width, width, true)) {
    // The slot's earlier texture is destroyed here, so a pointer to it from a former call goes
    // dead. Do not keep the result across calls that may remake the same slot.
    DestroyTexture(buffer);
    if (width < 1) width = 1;
    buffer = NewScalingBuffer(width, width, true);
  }
  return buffer;
}

// Each new size adds a texture to the list, and none leaves it before DestroyScalingBuffers. A
// buffer whose colour conversion no longer fits is passed over and stays in the list.
std::shared_ptr<RenderTexture> GetNonSquareBuffer(int width, int height) {
  for (const auto& buffer : nonSquareBuffers) {
    if (Fits(buffer, width, height, false)) return buffer;
  }
  auto buffer = NewScalingBuffer(width, height, false);
  nonSquareBuffers.push_back(buffer);
  return buffer;
}

void DestroyScalingBuffers() {
  for (auto& buffer : _squareBuffers) DestroyTexture(buffer);
  for (auto& buffer : nonSquareBuffers) DestroyTexture(buffer);
  nonSquareBuffers.clear();
}

// The result lies in a shared scaling buffer and holds only until the next use of that size. Going
// from 2048 to 64 with approximation, the first step draws 1024 and the x16 shader then reaches
// 64. Without approximation it goes 1024, 128 by the x8 shader, and 64 by a plain halving.
std::shared_ptr<RenderTexture> Downscale_ToBuffer(const std::shared_ptr<Texture>& texture,
                                                  int width, int height,
                                                  const std::shared_ptr<Material>& material,
                                                  const std::shared_ptr<Shader>& shader,
                                                  bool allowApprox) {
  if (!texture) return nullptr;
  const bool customStep = material || shader;
  const std::shared_ptr<Shader> stepShader = shader ? shader : CopyShader();

  // The stepwise path needs a square power-of-two target; other sizes are drawn in one step.
  if (width != height || !IsPowerOfTwo(width)) {
    return Render(texture, GetNonSquareBuffer(width, height), stepShader);
  }

  const PainterDataAndConfig* cfg = Data();
  // The first step at most halves the texture and never goes below the target. A 256 texture asked
  // for at 512 starts at side 512, so the loop is skipped and one draw enlarges it.
  int side = std::max(texture->Width() / 2, width);
  std::shared_ptr<RenderTexture> current = material
                                               ? Render(texture, SquareBuffer(side), material)
                                               : Render(texture, SquareBuffer(side), stepShader);

  while (side > width) {
    int next = side / 2;
    std::shared_ptr<Shader> nextShader = stepShader;
    bool withMaterial = false;
    // A given material or shader runs at every halving, so none of the larger jumps apply to it.
    if (customStep) {
      withMaterial = static_cast<bool>(material);
    } else if (allowApprox && width < side / 32 && cfg) {
      next = side / 64;
      nextShader = cfg->bufferCopyDownscaleX64_Approx;
    } else if (allowApprox && width < side / 16 && cfg) {
      next = side / 32;
      nextShader = cfg->bufferCopyDownscaleX32_Approx;
    } else if (allowApprox && width < side / 8 && cfg) {
      next = side / 16;
      nextShader = cfg->bufferCopyDownscaleX16_Approx;
    } else if (width < side / 4 && cfg) {
      next = side / 8;
      nextShader = cfg->bufferCopyDownscaleX8;
    } else if (width < side / 2 && cfg) {
      next = side / 4;
      nextShader = cfg->bufferCopyDownscaleX4;
    }
    const std::shared_ptr<RenderTexture> step =
        withMaterial ? Render(current, SquareBuffer(next), material)
                     : Render(current, SquareBuffer(next), nextShader);
    // Only now may the larger buffer lose its pixels, since the step above has read them.
    current->DiscardContents();
    current = step;
    side = next;
  }
  return current;
}

std::shared_ptr<RenderTexture> GetDownscaledBigRt(int width, int height, bool allowApprox) {
  // Reads the front buffer and makes the pair first if there is none.
  return Downscale_ToBuffer(GetOrCreatePaintingBuffers()[0], width, height, nullptr, nullptr,
                            allowApprox);
}

std::shared_ptr<RenderTexture> GetDownscaleOf(const std::shared_ptr<Texture>& texture,
                                              int targetSize, bool allowApprox) {
  // Each refused case logs its own throttled message and falls through to the null at the end.
  if (!texture) {
    logger().Log_Interval(5, "Null texture as downscale source");
  } else if (texture->Width() != texture->Height()) {
    logger().Log_Interval(5, "Texture should be square");
  } else if (!IsPowerOfTwo(texture->Width())) {
    logger().Log_Interval(5, texture->Name() + " is not a Power of two");
  } else {
    return Downscale_ToBuffer(texture, targetSize, targetSize, nullptr, nullptr, allowApprox);
  }
  return nullptr;
}

std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                      std::shared_ptr<RenderTexture> target,
                                      const std::shared_ptr<Material>& material) {
  PainterShaderVariables::SourceTextureSize(source);
  PainterCamera* camera = PainterCamera::Inst();
  // Without a painter camera the target comes back undrawn.
  return camera ? camera->Render(source, std::move(target), material) : target;
}

std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                      std::shared_ptr<RenderTexture> target,
                                      const std::shared_ptr<Shader>& shader) {
  PainterShaderVariables::SourceTextureSize(source);
  PainterCamera* camera = PainterCamera::Inst();
  return camera ? camera->Render(source, std::move(target), shader) : target;
}

// Makes a new texture at each call and stores it nowhere; the caller has to keep it and destroy
// it.
std::shared_ptr<RenderTexture> GetDepthRenderTexture(int side) {
  auto texture = std::make_shared<RenderTexture>(side, side, 32, RenderTextureFormat::Depth,
                                                 ColorConversion::Linear);
  texture->SetWrap(WrapMode::Clamp);
  texture->SetFilter(FilterMode::Bilinear);
  return texture;
}

std::shared_ptr<RenderTexture> GetReusableDepthTarget() {
  // This target keeps its side of 1024 whatever sizeOfDepthBuffers says, and is separate from
  // depthTarget.
  if (!IsAlive(_depthTargetForUsers)) _depthTargetForUsers = GetDepthRenderTexture(1024);
  return _depthTargetForUsers;
}

void UpdateDepthTarget() {
  // The lower limit is written back into the setting. The target is square, so comparing its width
  // is enough to see whether it must be remade.
  sizeOfDepthBuffers = std::max(sizeOfDepthBuffers, 16);
  if (IsAlive(depthTarget) && depthTarget->Width() == sizeOfDepthBuffers) return;
  DestroyTexture(depthTarget);
  depthTarget = GetDepthRenderTexture(sizeOfDepthBuffers);
}

void DestroyDepthBuffers() {
  DestroyTexture(depthTarget);
  DestroyTexture(_depthTargetForUsers);
}

std::shared_ptr<RenderTexture> GetRenderTextureWithDepth() {
  if (!IsAlive(renderTextureWithDepth)) {
    renderTextureWithDepth = std::make_shared<RenderTexture>(
        512, 512, 16, RenderTextureFormat::Rgba8, ColorConversion::Linear);
  }
  return renderTextureWithDepth;
}

void DestroyBuffersWithDepth() { DestroyTexture(renderTextureWithDepth); }

std::shared_ptr<Texture2D> GetMinSizeTexture() {
  if (!IsAlive(tex)) {
    tex = std::make_shared<Texture2D>(tinyTextureSize, tinyTextureSize, TextureFormat::Rgba32,
                                      false, ColorConversion::Linear);
  }
  return tex;
}

const std::shared_ptr<Material>& ReusableMaterial() {
  // The copy shader is set only when the material is made. Afterwards the material carries
  // whatever shader TempMaterial put on it last.
  if (!IsAlive(tmpMaterial)) tmpMaterial = std::make_shared<Material>(CopyShader());
  return tmpMaterial;
}

// Each call changes the shader of the one shared material, so the result must be used before the
// next call.
const std::shared_ptr<Material>& TempMaterial(const std::shared_ptr<Shader>& shader) {
  const std::shared_ptr<Material>& material = ReusableMaterial();
  material->SetShader(shader);
  return material;
}

std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& texture, TextureMeta* record) {
  if (!texture || !record) return nullptr;
  // If the record has no current render texture, the blit below gets a null target and returns
  // null.
  return Blit(texture, TextureEditorExtensionFunctions::CurrentRenderTexture(record));
}

std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& source,
                                    std::shared_ptr<RenderTexture> target) {
  return Blit(source, std::move(target), CopyShader());
}

std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& source,
                                    std::shared_ptr<RenderTexture> target,
                                    const std::shared_ptr<Shader>& shader) {
  return Blit(source, std::move(target), TempMaterial(shader));
}

std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& source,
                                    std::shared_ptr<RenderTexture> target,
                                    const std::shared_ptr<Material>& material) {
  // A texture cannot be read and written in the same draw, so copying one onto itself is skipped.
  // A null source with a real target passes this test, which is what the colour fill relies on.
  if (!target || source.get() == target.get()) return target;
  PainterShaderVariables::SourceTextureSize(source);
  graphics::Blit(source.get(), target.get(), material.get());
  AfterBlit(target.get());
  return target;
}

void AfterBlit(const RenderTexture* target) {
  // Painting into the front buffer leaves the back copy out of date; RefreshStaleBufferTwo then
  // knows that it has to copy. Blits into other targets leave the flag as it is.
  if (target && bigRtPairCreated && target == bigRtPair[0].get()) secondBufferUpdated = false;
  PainterCamera::lastPainterCall = BwEngine::TimeSinceStartup();
}

void BlitGL(const std::shared_ptr<Texture>& source, std::shared_ptr<RenderTexture> destination,
            const std::shared_ptr<Material>& material) {
  if (!material) return;
  graphics::SetTarget(std::move(destination));
  material->SetMainTexture(source);
  // A copy: a reference would follow the change below.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const Mat4 previous = graphics::ViewProjection();
  // The projection maps the unit square onto the whole target, whatever its size. The earlier
  // matrix goes back at the end, or later drawing would use this one.
  graphics::SetViewProjection(graphics::Orthographic(Rect{0, 0, 1, 1}));
  graphics::SetInvertCulling(true);
  graphics::DrawQuad(Rect{0, 0, 1, 1}, {.material = material.get(), .texture = source.get()});
  graphics::SetInvertCulling(false);
  graphics::SetViewProjection(previous);
}

// Nothing is copied back here, so painting still held in the buffers must be saved before this
// call. The pointers and the pair's flag are cleared, so the next request makes new textures. The
// tiny CPU texture and the reusable material are kept.
void Disable() {
  DestroyScalingBuffers();
  DestroyPaintingBuffers();
  DestroyDepthBuffers();
  DestroyBuffersWithDepth();
}

}  // namespace morvaine::RenderTextureBuffersManager
