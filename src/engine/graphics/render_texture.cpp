/*
 * Puts a GL framebuffer, and a depth buffer where wanted, behind a texture that can be drawn into.
 * `Upload` makes the storage, attaches it and clears it; `Framebuffer` calls `Bind` first while an
 * upload is due. A `SelfUpdatingTexture` owns a second texture for its previous contents, because
 * GL does not allow sampling a texture while drawing into it. Continuous ones stand in one shared
 * list that `UpdateContinuous` walks.
 */
#include "engine/graphics/render_texture.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/context.h"

namespace morvaine {
namespace {

struct GlFormat {
  GLint internal;
  GLenum format;
  GLenum type;
  GLenum attachment;
};

/// By `RenderTextureFormat`.
constexpr GlFormat kFormats[] = {
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0},
    {GL_RGBA32F, GL_RGBA, GL_FLOAT, GL_COLOR_ATTACHMENT0},
    {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, GL_DEPTH_ATTACHMENT},
};

// Rounds up to the next format with enough precision: 17 bits give 24, and 25 give the 32-bit
// float.
GLenum DepthFormat(int bits) {
  if (bits <= 16) return GL_DEPTH_COMPONENT16;
  return bits <= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT32F;
}

std::vector<Ref<SelfUpdatingTexture>>& ContinuousTextures() {
  static std::vector<Ref<SelfUpdatingTexture>> textures;
  return textures;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format,
                             ColorConversion conversion)
    : Texture({width, height}, conversion), format_(format), depthBits_(depthBits) {}

bool RenderTexture::IsSrgb() const {
  return format_ == RenderTextureFormat::Rgba8 && Texture::IsSrgb();
}

bool RenderTexture::Supports(RenderTextureFormat format) {
  if (format == RenderTextureFormat::RgbaFloat) return graphics::GetContext().floatTargets;
  return graphics::HasContext();
}

RenderTextureFormat RenderTexture::BestColorFormat() {
  const graphics::Context& context = graphics::GetContext();
  // Drawing into floats, blending onto them and filtering them are separate abilities of a device,
  // so all three are asked for.
  const bool floats = graphics::HasContext() && context.floatTargets && context.floatBlending &&
                      context.floatFiltering;
  return floats ? RenderTextureFormat::RgbaFloat : RenderTextureFormat::Rgba8;
}

void RenderTexture::Resize(int width, int height) {
  if (Size() != Vec2Int(width, height)) SetSize({width, height});
}

void RenderTexture::DiscardContents() {
  // With an upload due there is nothing worth discarding, as `Upload` clears the new storage.
  if (NeedsUpload()) return;
  // GL ignores a listed attachment that the framebuffer does not have, so one list serves textures
  // with and without depth.
  constexpr GLenum kAttachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, kAttachments);
}

std::uint32_t RenderTexture::Framebuffer() {
  if (NeedsUpload()) Bind();
  return framebuffer_.Id();
}

int RenderTexture::Upload() {
  const GlFormat& gl = kFormats[static_cast<int>(format_)];
  // The null pointer allocates storage without filling it; the clear at the end gives it defined
  // contents.
  glTexImage2D(GL_TEXTURE_2D, 0, IsSrgb() ? GL_SRGB8_ALPHA8 : gl.internal, Width(), Height(), 0,
               gl.format, gl.type, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Create());
  glFramebufferTexture2D(GL_FRAMEBUFFER, gl.attachment, GL_TEXTURE_2D, GlName(), 0);
  // A `Depth` texture is itself the depth attachment, and a renderbuffer attached here would take
  // its place.
  if (depthBits_ > 0 && format_ != RenderTextureFormat::Depth) {
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_.Create());
    glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(depthBits_), Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer_.Id());
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(
        fmt::format("The driver cannot make the render texture \"{}\" of {} by {} pixels", Name(),
                    Width(), Height()));
  }
  // `glClear` obeys the scissor box and the write masks, so settings left by earlier drawing could
  // keep parts from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return 1;
}

bool RenderTexture::CanFilter() const {
  if (format_ == RenderTextureFormat::RgbaFloat) return graphics::GetContext().floatFiltering;
  return format_ != RenderTextureFormat::Depth;
}

void RenderTexture::Dispose() {
  framebuffer_.Reset();
  depthBuffer_.Reset();
  Texture::Dispose();
}

SelfUpdatingTexture::SelfUpdatingTexture(int width, int height, RenderTextureFormat format)
    : RenderTexture(width, height, 0, format), previous_(width, height, 0, format) {}

void SelfUpdatingTexture::Update() {
  if (!material_) return;
  // Does nothing while the sizes agree. When they differ it clears `previous_`, which loses
  // nothing because the copy below refills it.
  previous_.Resize(Width(), Height());
  // The material samples `previous_`, so it takes on the filter and wrap set on this texture.
  previous_.SetFilter(Filter());
  previous_.SetWrap(Wrap());
  // The copy has to come first: the second blit overwrites this texture while reading the old
  // contents from `previous_`.
  graphics::Blit(this, &previous_);
  graphics::Blit(&previous_, this, material_.get());
}

void SelfUpdatingTexture::SetContinuous(bool continuous) {
  // Removing the entry first keeps a texture from being listed, and so updated, twice. Turning it
  // on again moves it behind the others in the update order.
  std::erase(ContinuousTextures(), Ref<SelfUpdatingTexture>(this));
  if (continuous) ContinuousTextures().emplace_back(this);
}

void SelfUpdatingTexture::UpdateContinuous() {
  // Entries whose texture is gone are dropped before the loop calls through the rest.
  std::erase_if(ContinuousTextures(), [](const auto& texture) { return !texture; });
  for (const auto& texture : ContinuousTextures()) Log::Guard([&] { texture->Update(); });
}

}  // namespace morvaine
