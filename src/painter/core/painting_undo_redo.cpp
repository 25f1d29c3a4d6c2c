#include "painter/core/painting_undo_redo.h"

#include <algorithm>
#include <limits>

#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/bw_engine/textures.h"

namespace morvaine::PaintingUndoRedo {

void TextureBackup::SetB(TextureMeta& record, int globalOrder) {
  order = globalOrder;
  for (const auto& module : record.Modules()) {
    if (module) module->OnTextureBackup(*this);
  }
}

Texture2DBackup::Texture2DBackup(std::vector<Color> pixels, TextureMeta& record, int globalOrder) {
  Set(std::move(pixels), record, globalOrder);
}

void Texture2DBackup::Set(std::vector<Color> newPixels, TextureMeta& record, int globalOrder) {
  SetB(record, globalOrder);
  pixels = std::move(newPixels);
}

RenderTextureBackup::RenderTextureBackup(TextureMeta& record, int globalOrder) {
  const auto current = TextureEditorExtensionFunctions::CurrentRenderTexture(&record);
  // Eight bits a channel whatever the painting buffers hold: a float copy of a big buffer is
  // several times the memory for no visible gain.
  rt = std::make_shared<RenderTexture>(
      record.width, record.height, 0, RenderTextureFormat::Rgba8,
      current && current->IsSrgb() ? ColorConversion::Srgb : ColorConversion::Linear);
  if (current) rt->SetFilter(current->Filter());
  Set(record, globalOrder);
}

RenderTextureBackup::~RenderTextureBackup() = default;

void RenderTextureBackup::Set(TextureMeta& record, int globalOrder) {
  const auto current = TextureEditorExtensionFunctions::CurrentRenderTexture(&record);
  const PainterDataAndConfig* config = PainterSystem::Cfg();
  if (current && rt) {
    RenderTextureBuffersManager::Blit(current, rt,
                                      config ? config->pixPerfectCopy : std::shared_ptr<Shader>());
  }
  SetB(record, globalOrder);
  exclusive = record.renderTexture != nullptr;
}

void RenderTextureBackup::DestroyRtex() {
  if (rt) BwEngine::DestroyWhatever(rt.get());
  rt.reset();
}

PainterCamera* BackupsLineup::Rtp() { return PainterCamera::Inst(); }

void BackupsLineup::Clear() {
  for (const auto& backup : rTex) backup->DestroyRtex();
  rTex.clear();
  tex2D.clear();
}

void BackupsLineup::ClearRenderTexturesTill(int maxTextures) {
  const auto keep = static_cast<std::size_t>(std::max(maxTextures, 0));
  if (rTex.size() <= keep) return;
  const auto drop = static_cast<std::ptrdiff_t>(rTex.size() - keep);
  for (auto it = rTex.begin(); it != rTex.begin() + drop; ++it) (*it)->DestroyRtex();
  rTex.erase(rTex.begin(), rTex.begin() + drop);
}

void BackupsLineup::BackupRenderTexture(int maxTextures, TextureMeta& record) {
  ClearRenderTexturesTill(maxTextures);
  if (maxTextures <= 0) return;
  if (static_cast<int>(rTex.size()) < maxTextures) {
    rTex.push_back(std::make_unique<RenderTextureBackup>(record, _order));
  } else {
    std::unique_ptr<RenderTextureBackup> oldest = std::move(rTex.front());
    rTex.erase(rTex.begin());
    oldest->Set(record, _order);
    rTex.push_back(std::move(oldest));
  }
  ++_order;
}

void BackupsLineup::BackupTexture2D(int maxTextures, TextureMeta& record) {
  const auto keep = static_cast<std::size_t>(std::max(maxTextures, 0));
  if (tex2D.size() > keep) {
    tex2D.erase(tex2D.begin(), tex2D.begin() + static_cast<std::ptrdiff_t>(tex2D.size() - keep));
  }
  if (maxTextures <= 0) return;
  // A record whose pixels cannot be read has no image to come back to.
  std::vector<Color> copy = record.Pixels();
  if (copy.empty()) return;
  if (static_cast<int>(tex2D.size()) < maxTextures) {
    tex2D.push_back(std::make_unique<Texture2DBackup>(std::move(copy), record, _order));
  } else {
    std::unique_ptr<Texture2DBackup> oldest = std::move(tex2D.front());
    tex2D.erase(tex2D.begin());
    oldest->SetB(record, _order);
    oldest->pixels = std::move(copy);
    tex2D.push_back(std::move(oldest));
  }
  ++_order;
}

std::unique_ptr<RenderTextureBackup> BackupsLineup::TakeRenderTexture() {
  if (rTex.empty()) return nullptr;
  std::unique_ptr<RenderTextureBackup> newest = std::move(rTex.back());
  rTex.pop_back();
  return newest;
}

std::unique_ptr<Texture2DBackup> BackupsLineup::TakeTexture2D() {
  if (tex2D.empty()) return nullptr;
  std::unique_ptr<Texture2DBackup> newest = std::move(tex2D.back());
  tex2D.pop_back();
  return newest;
}

void BackupsLineup::ApplyTo(TextureMeta& record) {
  if (!GotData()) return;
  record.unsavedChanges = true;
  // A GPU target that holds no image there is restored where its image is, on the CPU: the front
  // buffer belongs to another record then.
  record.DropEmptyGpuTarget();
  PainterCamera* camera = PainterCamera::GotBuffers() ? Rtp() : nullptr;
  // Pending alpha-buffer painting is part of the current image; left pending it would land again
  // on the restored one.
  if (camera) camera->TryApplyBufferChangesTo(&record);

  const bool fromRenderTexture =
      tex2D.empty() || (!rTex.empty() && tex2D.back()->order < rTex.back()->order);
  const bool gpuTarget = record.target == TexTarget::RenderTexture;
  constexpr int unlimited = std::numeric_limits<int>::max();
  if (gpuTarget) {
    otherDirection->BackupRenderTexture(unlimited, record);
  } else {
    otherDirection->BackupTexture2D(unlimited, record);
  }

  std::unique_ptr<TextureBackup> backup;
  if (fromRenderTexture) {
    backup = TakeRenderTexture();
  } else {
    backup = TakeTexture2D();
  }
  for (const auto& module : record.Modules()) {
    if (!module) continue;
    if (isUndo) {
      module->OnUndo(*backup);
    } else {
      module->OnRedo(*backup);
    }
  }

  if (!camera) camera = Rtp();
  if (!fromRenderTexture) {
    auto& pixels = static_cast<Texture2DBackup&>(*backup).pixels;
    record.SetPixels(std::move(pixels));
    record.SetAndApply(true);
    if (gpuTarget && camera) camera->Render(record.texture2D, record);
    return;
  }
  auto& rtBackup = static_cast<RenderTextureBackup&>(*backup);
  if (gpuTarget) {
    if (camera) camera->Render(rtBackup.rt, record);
  } else if (record.texture2D) {
    // In linear colour space a backup of the shared buffers holds linear light, which this
    // encodes for an sRGB texture; a backup of an own render texture is sRGB like the texture, and
    // a texture that keeps its values as written takes the backup's values as they are.
    TextureEditorExtensionFunctions::CopyFromKeepingColors(record.texture2D, rtBackup.rt);
    record.SetPixels(std::vector<Color>{});
    record.PixelsFromTexture2D(record.texture2D, false);
    record.texture2D->Apply(true);
  }
  rtBackup.DestroyRtex();
}

}  // namespace morvaine::PaintingUndoRedo
