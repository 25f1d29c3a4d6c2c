// The parts of the texture record that act through a painter component: switching the target,
// the per-frame upload of CPU painting, and borrowing the inspected painter's CPU target for a
// pixel operation. They sit here because the component lives on this floor.

#include "engine/core/log.h"
#include "painter/core/painter_camera.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine {

void TextureMeta::ChangeDestination(TexTarget changeTo,
                                    const std::shared_ptr<MaterialMeta>& materialMeta,
                                    const std::shared_ptr<ShaderProperty::TextureValue>& property,
                                    TintwrightPainter* painter) {
  if (changeTo == target) {
    Log::Info("Destination already Set");
    return;
  }
  PainterCamera* camera = PainterCamera::Inst();
  if (changeTo == TexTarget::RenderTexture) {
    // Only a shared record can own the buffers, which hold it by reference.
    const auto self = weak_from_this().lock();
    if (!renderTexture && (!camera || !self)) return;
    if (!renderTexture) {
      static const ShaderProperty::TextureValue noProperty;
      camera->ChangeBufferTarget(self, materialMeta, property ? *property : noProperty, painter);
    }
    target = changeTo;
    // CPU painting that still waits for its upload is part of the picture that moves to the GPU.
    UploadWaitingPixels();
    TextureToRenderTexture(texture2D);
  } else {
    if (!texture2D) return;
    if (!renderTexture) {
      if (camera) {
        camera->EmptyBufferTarget();
        camera->DiscardAlphaBuffer();
      }
    } else if (painter && painter->initialized && !painter->isBeingDisabled) {
      RenderTexture_To_Texture2D();
      Log::Info("Is being switched to Tex2D");
    }
    target = changeTo;
  }
  if (painter) painter->SetTextureOnMaterial(*this);
}

bool TextureMeta::WasRenderTexture() {
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  if (target != TexTarget::RenderTexture || !painter) return false;
  painter->UpdateOrSetTexTarget(TexTarget::Texture2D);
  return true;
}

void TextureMeta::ReturnToRenderTexture() {
  if (TintwrightPainter* painter = TintwrightPainter::inspected.Get()) {
    painter->UpdateOrSetTexTarget(TexTarget::RenderTexture);
  }
}

void TextureMeta::ManagedUpdate(TintwrightPainter* painter) {
  if (pixelsDirty) {
    const double now = BwEngine::TimeSinceStartup();
    const bool releasing = painter && painter->stroke.MouseUpEvent();
    if (now - _repaintTime < _repaintDelay && !releasing) return;
    UploadWaitingPixels();
    _repaintTime = now;
  }
  // Modules that paint (the stroke playback) do so through the painter of this update.
  _updatedPainter = painter;
  const struct Reset {
    TintwrightPainter*& slot;
    ~Reset() { slot = nullptr; }
  } reset{_updatedPainter};
  for (const auto& module : Modules()) {
    if (module) module->ManagedUpdate();
  }
}

// The pixel loops that use the CPU blends.

void TextureMeta::ColorToAlpha() {
  OnFreshPixels([&] {
    for (Color& pixel : Pixels()) pixel = BlitFunctions::ColorToAlpha(pixel, clearColor);
    return true;
  });
}

void TextureMeta::ColorFromAlpha() {
  OnFreshPixels([&] {
    for (Color& pixel : Pixels()) pixel.a = BlitFunctions::ColorToAlpha(pixel, clearColor).a;
    return true;
  });
}

void TextureMeta::AddBackground() {
  OnFreshPixels([&] {
    for (Color& pixel : Pixels()) {
      pixel = BlitFunctions::AddBackground(pixel, clearColor);
    }
    return true;
  });
}

}  // namespace morvaine
