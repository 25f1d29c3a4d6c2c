// A texture record's GPU side: its own render texture, the copies between the CPU texture and the
// GPU image, GPU sampling, and resizing through the painting buffer.

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphics.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "utilities/bw_engine/textures.h"

namespace morvaine {

namespace Buffers = RenderTextureBuffersManager;

namespace {

bool IsBufferUser(const TextureMeta* record) {
  if (!PainterCamera::GotBuffers()) return false;
  const PainterCamera* camera = PainterCamera::Inst();
  return camera && camera->ImgMetaUsingRendTex() == record;
}

}  // namespace

std::shared_ptr<RenderTexture> TextureMeta::AddRenderTexture() {
  return AddRenderTexture(width, height, RenderTextureFormat::Rgba8, ColorConversion::Default,
                          FilterMode::Bilinear, "");
}

std::shared_ptr<RenderTexture> TextureMeta::AddRenderTexture(int newWidth, int newHeight,
                                                             RenderTextureFormat format,
                                                             ColorConversion conversion,
                                                             FilterMode filterMode,
                                                             std::string_view globalName) {
  if (IsBufferUser(this)) {
    // With a render texture of its own the record needs the shared buffers no longer: it lets them
    // go, its painting copied back. Kept, it would be their user still on the CPU target later,
    // and the buffers' old picture would go over its CPU painting when another record took them.
    PainterCamera::Inst()->EmptyBufferTarget();
    target = TexTarget::RenderTexture;
  } else if (target == TexTarget::RenderTexture) {
    RenderTexture_To_Texture2D();
  }
  SetSize(newWidth, newHeight);
  renderTexture = std::make_shared<RenderTexture>(newWidth, newHeight, 0, format,
                                                  PainterCamera::Conversion(conversion));
  renderTexture->SetFilter(filterMode);
  renderTexture->SetName(saveName);
  if (!globalName.empty()) {
    ShaderProperty::TextureValue(std::string(globalName)).SetGlobal(renderTexture);
  }
  if (target == TexTarget::RenderTexture) Texture2D_To_RenderTexture();
  return renderTexture;
}

void TextureMeta::TextureToRenderTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture) return;
  PainterCamera* camera = PainterCamera::Inst();
  if (!camera) return;
  // A texel-exact copy: the image moves to the GPU as it is, not through the brush's copy.
  const PainterDataAndConfig* cfg = PainterCamera::Data();
  camera->Render(texture, TextureEditorExtensionFunctions::CurrentRenderTexture(this),
                 cfg ? cfg->pixPerfectCopy : nullptr);
}

void TextureMeta::Texture2D_To_RenderTexture() { TextureToRenderTexture(texture2D); }

void TextureMeta::RenderTexture_To_Texture2D() { RenderTexture_To_Texture2D(texture2D); }

void TextureMeta::RenderTexture_To_Texture2D(const std::shared_ptr<Texture2D>& texture) {
  if (!texture2D) return;
  PainterCamera* camera = PainterCamera::Inst();
  if (camera) camera->TryApplyBufferChangesTo(this);
  std::shared_ptr<RenderTexture> source = renderTexture;
  if (!source && IsBufferUser(this)) source = Buffers::GetDownscaledBigRt(width, height, false);
  if (!source || !texture) return;
  TextureEditorExtensionFunctions::CopyFromKeepingColors(texture, source);
  // The pixel copy is of the record's own CPU texture; a copy into another texture leaves it be.
  if (texture == texture2D) PixelsFromTexture2D(texture, false);
  texture2D->Apply(true);
}

bool TextureMeta::HoldsGpuImage() const {
  return target == TexTarget::RenderTexture && (renderTexture || IsBufferUser(this));
}

void TextureMeta::DropEmptyGpuTarget() {
  if (target == TexTarget::RenderTexture && !HoldsGpuImage()) target = TexTarget::Texture2D;
}

void TextureMeta::LetBuffersGo() {
  if (IsBufferUser(this)) PainterCamera::Inst()->EmptyBufferTarget();
}

void TextureMeta::FitOwnRenderTexture() {
  if (!renderTexture) return;
  renderTexture->Resize(width, height);
  TextureToRenderTexture(texture2D);
}

void TextureMeta::FromRenderTextureToNewTexture2D() {
  texture2D = std::make_shared<Texture2D>(width, height, TextureFormat::Rgba32, false,
                                          PainterCamera::Conversion(ColorConversion::Default));
  RenderTexture_To_Texture2D(texture2D);
}

Color TextureMeta::SampleRenderTexture(Vec2 uv) {
  const graphics::StateScope restore;
  std::shared_ptr<RenderTexture> source = renderTexture;
  if (!source) {
    const int quarter = Buffers::renderBuffersSize / 4;
    source = Buffers::GetDownscaledBigRt(quarter, quarter, false);
  }
  if (!source) return {};
  graphics::SetTarget(source);
  if (!_sampler) _sampler = std::make_shared<Texture2D>(8, 8);
  // Rows count from the bottom on every target, as in the pixel copy, so the texel under the
  // point is the one at uv whichever texture holds the image.
  const Vec2 at = UVto01(uv);
  const int x = std::min(static_cast<int>(at.x * source->Width()), source->Width() - 1);
  const int y = std::min(static_cast<int>(at.y * source->Height()), source->Height() - 1);
  _sampler->ReadPixels({static_cast<float>(x), static_cast<float>(y), 1, 1}, 0, 0);
  const Color color = _sampler->GetPixel(0, 0);
  // The colour as the CPU copy holds it, so that a colour picked on the GPU is the one picked on
  // the CPU: a texture made from this render texture would be sRGB in linear colour space.
  const bool srgb =
      texture2D ? texture2D->IsSrgb()
                : PainterCamera::Conversion(ColorConversion::Default) == ColorConversion::Srgb;
  if (source->IsSrgb() == srgb) return color;
  return srgb ? color.ToGamma() : color.ToLinear();
}

void TextureMeta::Resize(int newWidth, int newHeight) {
  if (newWidth < 8 || newHeight < 8 || newWidth > 4096 || newHeight > 4096) return;
  if (newWidth == width && newHeight == height) return;
  if (!texture2D) return;
  // CPU painting that still waits for its upload is part of the picture that is resampled.
  UploadWaitingPixels();
  // The resampling borrows the front painting buffer. Whatever it holds is copied back to its
  // owner first, and a GPU image of this record is copied back so that the CPU texture is fresh.
  const bool wasGpu = WasRenderTexture();
  if (target == TexTarget::RenderTexture) RenderTexture_To_Texture2D();
  PainterCamera* camera = PainterCamera::Inst();
  if (!camera) return;
  if (camera->ImgMetaUsingRendTex()) camera->EmptyBufferTarget();

  std::shared_ptr<RenderTexture> own = std::move(renderTexture);
  renderTexture = nullptr;
  TextureToRenderTexture(texture2D);
  texture2D->Resize(newWidth, newHeight);
  SetSize(newWidth, newHeight);
  if (auto scaled = Buffers::GetDownscaledBigRt(newWidth, newHeight, false)) {
    TextureEditorExtensionFunctions::CopyFromKeepingColors(texture2D, scaled);
  }
  _pixels.clear();
  ForgetStampedBox();
  PixelsFromTexture2D(texture2D, true);
  texture2D->Apply(true);
  // The front buffer now holds a copy that belongs to nobody.
  if (auto front = Buffers::GetPaintingBufferIfExist(0)) front->DiscardContents();
  Buffers::secondBufferUpdated = false;
  renderTexture = std::move(own);
  FitOwnRenderTexture();
  if (wasGpu) ReturnToRenderTexture();
}

}  // namespace morvaine
