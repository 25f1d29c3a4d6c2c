/*
 * Finds or builds the painter's camera and draws through it, into the shared painting buffers or
 * from one texture to another. Drawing takes one of two routes: the brush renderer's buffer copy,
 * or the plain render, which uses whatever target and brush set-up were assigned just before.
 * Parameters reach the shaders as global properties, so they must be set ahead of the draw. Work
 * waiting in the alpha buffer belongs to one texture record and one shader, and is merged into
 * that record's render texture before another pair takes the buffer over.
 */
#include "painter/core/painter_camera.h"

#include <algorithm>

#include "animation_ui/lerp_utils.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_brush.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "utilities/bw_engine/editor_services.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine {

namespace Buffers = RenderTextureBuffersManager;

PainterCamera* PainterCamera::Inst() {
  if (IsAlive(_inst)) return _inst.Get();
  _inst = nullptr;
  for (PainterCamera* found : Scene::Get().FindAll<PainterCamera>()) {
    if (IsAlive(found)) {
      _inst = found;
      break;
    }
  }
  // While quitting, a missing camera stays missing, so that late callers don't create objects
  // during shutdown. They must cope with null.
  if (!_inst && !applicationIsQuitting) {
    // A scene may register a template of its own under the name; else the painter's is used.
    Template<PainterCamera> recipe =
        Templates::Find<PainterCamera>(PainterDataAndConfig::PainterCameraName);
    if (!recipe) {
      recipe = PainterCameraTemplate();
      // Registered so that the next search by name finds this recipe.
      Templates::Add(recipe);
    }
    PainterCamera& made = recipe.Instantiate();
    made.GetObject().SetName(std::string(PainterDataAndConfig::PainterCameraName));
    // Stored before the modules are refreshed, so a call to `Inst` from there gets this camera
    // instead of building a second one.
    _inst = &made;
    CameraModuleBase::RefreshModules();
  }
  if (IsAlive(_inst)) {
    // Reached only after a search or a build. The early return for a cached camera leaves its
    // active state alone.
    _inst->SetObjectActive(true);
    return _inst.Get();
  }
  return nullptr;
}

// Prefers the cached camera, which avoids the search and the activation in `Inst`.
PainterDataAndConfig* PainterCamera::Data() {
  PainterCamera* camera = IsAlive(_inst) ? _inst.Get() : Inst();
  if (!camera) return nullptr;
  if (!camera->triedToFindPainterData && !IsAlive(camera->dataHolder)) {
    camera->dataHolder = FindConfiguration();
    // Only a failed search is remembered, so it isn't repeated on each call. A configuration that
    // was found and later died is searched for again.
    if (!camera->dataHolder) camera->triedToFindPainterData = true;
  }
  return camera->dataHolder.get();
}

std::shared_ptr<RenderTexture> PainterCamera::FrontBuffer() {
  return Buffers::GetOrCreatePaintingBuffers()[0];
}
std::shared_ptr<RenderTexture> PainterCamera::BackBuffer() {
  return Buffers::GetOrCreatePaintingBuffers()[1];
}
std::shared_ptr<RenderTexture> PainterCamera::AlphaBuffer() { return Buffers::alphaBufferTexture; }
// Asking this can itself build the camera, because it goes through `Inst`.
bool PainterCamera::GotBuffers() { return Inst() && Buffers::GotPaintingBuffers(); }

ListMetaData& PainterCamera::_modulesMeta() { return CameraModuleBase::ModulesMeta(); }

krin::GameView::Window& PainterCamera::GuiWindow() {
  static krin::GameView::Window window(1);
  return window;
}

bool PainterCamera::IsLinearColorSpace() const {
  const PainterDataAndConfig* cfg = Data();
  return cfg && cfg->isLineraColorSpace;
}

void PainterCamera::SetIsLinearColorSpace(bool linear) {
  if (PainterDataAndConfig* cfg = Data()) cfg->isLineraColorSpace = linear;
}

// In linear space Default becomes Srgb and other requests pass unchanged; in gamma space Srgb
// becomes Default. A missing configuration counts as gamma space.
ColorConversion PainterCamera::Conversion(ColorConversion asked) {
  const PainterDataAndConfig* cfg = Data();
  if (!cfg || !cfg->isLineraColorSpace)
    return asked == ColorConversion::Srgb ? ColorConversion::Default : asked;
  return asked == ColorConversion::Default ? ColorConversion::Srgb : asked;
}

namespace {
int PainterLayer() {
  const PainterDataAndConfig* cfg = PainterCamera::Data();
  // The mask keeps the layer within 0 to 31, since shifting a 32-bit value by 32 or more is
  // undefined. A configured layer of 33, for example, becomes 1.
  return (cfg ? cfg->tintwrightPainterLayer : 30) & 31;
}
}  // namespace

std::uint32_t PainterCamera::LayerFlag() const { return 1u << PainterLayer(); }

void PainterCamera::SetMainCamera(Camera* camera) {
  if (IsAlive(camera) && camera == painterCamera) {
    krin::GameView::ShowNotification("Can't use Painter Camera as Main Camera");
    return;
  }
  // Null is accepted too: the update below then gives the layer back to the former camera and
  // takes it from none.
  _mainCamera = camera;
  UpdateCullingMask();
}

void PainterCamera::UpdateCullingMask() {
  const int layer = PainterLayer();
  const std::uint32_t mask = 1u << layer;
  // The layer taken from the main camera before goes back to it first, or every layer tried in
  // turn would stay hidden from it, and so out of the pointer's reach.
  if (Camera* culled = _culledCamera.Get()) culled->cullingMask |= _culledLayer;
  _culledCamera = _mainCamera;
  _culledLayer = 0;
  if (IsAlive(_mainCamera)) {
    // Only a bit that was really set is remembered. With layer 30, a camera that drew it gives 1
    // << 30 here and gets it back later; a camera that didn't gives 0, so the later OR adds
    // nothing it never had.
    _culledLayer = _mainCamera->cullingMask & mask;
    _mainCamera->cullingMask &= ~mask;
  }
  // The painter camera's mask and the brush renderer's layer must name the same layer, or the
  // camera wouldn't see the brush.
  if (painterCamera) painterCamera->cullingMask = mask;
  BwEngine::RenamingLayer(layer, "Tintwright Painter's Layer");
  if (brushRenderer) brushRenderer->GetObject().SetLayer(layer);
}

std::shared_ptr<RenderTexture> PainterCamera::TargetTexture() const {
  return painterCamera ? painterCamera->target : nullptr;
}

void PainterCamera::SetTargetTexture(std::shared_ptr<RenderTexture> target) {
  if (painterCamera) painterCamera->target = std::move(target);
}

void PainterCamera::SetCurrentShader(const std::shared_ptr<Shader>& shader) {
  if (brushRenderer) brushRenderer->Set(shader);
}

std::shared_ptr<Material> PainterCamera::CurrentMaterial() const {
  return brushRenderer ? brushRenderer->GetMaterial() : nullptr;
}

// --- Rendering -----------------------------------------------------------------------------------

void PainterCamera::Render() {
  if (!painterCamera || !brushRenderer) return;
  // The rotation is set anew for each draw, so turning the camera's object can't tilt the result.
  GetTransform().SetRotation(Quat(1, 0, 0, 0));
  PainterShaderVariables::cameraPosition_Property.SetGlobal(Vec4(GetTransform().Position(), 0));
  // The brush object is active just for this draw. The debug flag leaves it active afterwards.
  brushRenderer->SetObjectActive(true);
  painterCamera->Render();
  if (!disableSecondBufferUpdateDebug) brushRenderer->SetObjectActive(false);
  // Painting into the first buffer leaves the second behind, and the cleared flag records that
  // until `UpdateBufferSegment` copies it across. The check for existing buffers comes first
  // because the pair is indexed.
  if (Buffers::GotPaintingBuffers() && painterCamera->target == Buffers::bigRtPair[0]) {
    Buffers::secondBufferUpdated = false;
  }
  lastPainterCall = BwEngine::TimeSinceStartup();
  brushRenderer->AfterRender();
}

std::shared_ptr<RenderTexture> PainterCamera::Render(const std::shared_ptr<Texture>& source,
                                                     std::shared_ptr<RenderTexture> target,
                                                     const std::shared_ptr<Shader>& shader) {
  if (!brushRenderer) return target;
  return brushRenderer->CopyBuffer(source, std::move(target), shader);
}

std::shared_ptr<RenderTexture> PainterCamera::Render(const std::shared_ptr<Texture>& source,
                                                     std::shared_ptr<RenderTexture> target,
                                                     const std::shared_ptr<Material>& material) {
  if (!brushRenderer) return target;
  return brushRenderer->CopyBuffer(source, std::move(target), material);
}

std::shared_ptr<RenderTexture> PainterCamera::Render(const std::shared_ptr<Texture>& source,
                                                     std::shared_ptr<RenderTexture> target) {
  const PainterDataAndConfig* cfg = Data();
  // Without a configuration this passes a null shader on to the shader overload.
  return Render(source, std::move(target), cfg ? cfg->brushBufferCopy : nullptr);
}

std::shared_ptr<RenderTexture> PainterCamera::Render(TextureMeta& source,
                                                     std::shared_ptr<RenderTexture> target) {
  return Render(TextureEditorExtensionFunctions::CurrentTexture(&source), std::move(target));
}

std::shared_ptr<RenderTexture> PainterCamera::Render(const std::shared_ptr<Texture>& source,
                                                     TextureMeta& target) {
  return Render(source, TextureEditorExtensionFunctions::CurrentRenderTexture(&target));
}

std::shared_ptr<RenderTexture> PainterCamera::Render(const std::shared_ptr<Texture>& source,
                                                     std::shared_ptr<RenderTexture> target,
                                                     float alpha) {
  // The global keeps this value after the call, so each blended copy has to set its own.
  PainterShaderVariables::CopyColorTransparency.SetGlobal(alpha);
  const PainterDataAndConfig* cfg = Data();
  return Render(source, std::move(target), cfg ? cfg->bufferBlendRGB : nullptr);
}

std::shared_ptr<RenderTexture> PainterCamera::Render(const std::shared_ptr<Texture>& source,
                                                     std::shared_ptr<RenderTexture> target,
                                                     ColorChanel sourceChannel,
                                                     ColorChanel targetChannel) {
  Vec4 mask(0);
  // Selects the channel to read: index 2 gives (0, 0, 1, 0). Masking with 3 keeps the index inside
  // the vector.
  mask[static_cast<int>(sourceChannel) & 3] = 1;
  PainterShaderVariables::ChannelCopySourceMask.SetGlobal(mask);
  const PainterDataAndConfig* cfg = Data();
  const std::shared_ptr<Shader> shader =
      cfg ? cfg->GetShaderToWriteInto(static_cast<int>(targetChannel)) : nullptr;
  // The target's channel isn't masked, so an index outside 0 to 3 yields no shader. In that case,
  // or without a source or target, the call goes on as an ordinary copy, since there is nothing to
  // preserve channels from.
  if (!shader || !target || !source) return Render(source, std::move(target), shader);

  // No blend mode keeps three channels and replaces the fourth, so the shader reads the target's
  // previous contents from a copy of it.
  const auto previous = std::make_shared<RenderTexture>(target->Width(), target->Height(), 0,
                                                        target->Format(), target->Conversion());
  // Has to happen before the render, which overwrites the target.
  graphics::Blit(target.get(), previous.get());
  auto& kept = PainterShaderVariables::DESTINATION_BUFFER;
  // The global is shared with other draws, so its former value is kept and put back once this
  // temporary copy has served.
  const std::shared_ptr<Texture> destination = kept.GlobalValue();
  kept.SetGlobal(std::static_pointer_cast<Texture>(previous));
  target = Render(source, std::move(target), shader);
  kept.SetGlobal(destination);
  return target;
}

std::shared_ptr<RenderTexture> PainterCamera::RenderDepth(const std::shared_ptr<Texture>& source,
                                                          std::shared_ptr<RenderTexture> target,
                                                          ColorChanel targetChannel) {
  // Depth is taken from the source's red channel.
  return Render(source, std::move(target), ColorChanel::R, targetChannel);
}

std::shared_ptr<RenderTexture> PainterCamera::Render(const Color& color,
                                                     std::shared_ptr<RenderTexture> target) {
  if (!brushRenderer || !target) return target;
  // Target, then colour set-up, then the draw: the plain render takes no arguments and uses what
  // was assigned. The target stays assigned to the camera afterwards.
  SetTargetTexture(target);
  brushRenderer->PrepareColorPaint(color);
  Render();
  return target;
}

void PainterCamera::UpdateBufferSegment() {
  if (!disableSecondBufferUpdateDebug && brushRenderer) {
    const PainterDataAndConfig* cfg = Data();
    // Front buffer as the source, back buffer as the target. As the target isn't the first buffer,
    // this render doesn't clear the flag that is set below.
    brushRenderer->Set(std::static_pointer_cast<Texture>(FrontBuffer()));
    SetTargetTexture(BackBuffer());
    brushRenderer->Set(cfg ? cfg->brushBufferCopy : nullptr);
    Render();
  }
  // Flag and version advance even when the debug switch or a missing brush renderer skips the
  // copy.
  Buffers::secondBufferUpdated = true;
  ++Buffers::bigRtVersion;
}

void PainterCamera::SHADER_POSITION_AND_PREVIEW_UPDATE(const Stroke& stroke, bool hidePreview,
                                                       float size) {
  // The UV positions go out even for a hidden preview. They carry the alpha from before this
  // call's fade step, so the shaders see each step one call later.
  PainterShaderVariables::BRUSH_UV_POS_FROM.SetGlobal(
      Vec4(stroke.uvFrom.x, stroke.uvFrom.y, 0, _previewAlpha));
  PainterShaderVariables::BRUSH_UV_POS_TO.SetGlobal(
      Vec4(stroke.uvTo.x, stroke.uvTo.y, 0, _previewAlpha));
  // A hidden preview keeps updating until it has faded to 0; from then on the world positions are
  // left alone.
  if (hidePreview && _previewAlpha == 0) return;
  LerpUtils::IsLerpingBySpeed(_previewAlpha, hidePreview ? 0.f : 1.f, 4.f);
  PainterShaderVariables::BRUSH_WORLD_POS_FROM.SetGlobal(Vec4(_prevPosPreview, size));
  // The fourth component is the length of the segment: from (0, 0, 0) to (0, 3, 4) it is 5. The
  // start position carries the brush size there instead.
  PainterShaderVariables::BRUSH_WORLD_POS_TO.SetGlobal(
      Vec4(stroke.posTo, glm::distance(_prevPosPreview, stroke.posTo)));
  _prevPosPreview = stroke.posTo;
}

// --- Alpha buffer --------------------------------------------------------------------------------

void PainterCamera::AlphaBufferSetDirtyBeforeRender(const std::shared_ptr<TextureMeta>& record,
                                                    const std::shared_ptr<Shader>& shader) {
  const std::shared_ptr<TextureMeta> pending = alphaBufferDataTarget.lock();
  // The same record with the same shader goes on collecting in the buffer. A change of either one
  // merges the pending work first, with the shader it was painted for and not the new one.
  if (pending && (pending != record || alphaBufferDataShader != shader)) {
    UpdateFromAlphaBuffer(TextureEditorExtensionFunctions::CurrentRenderTexture(pending.get()),
                          alphaBufferDataShader);
  }
  // Assigned after the merge, because the merge ends by clearing both fields.
  alphaBufferDataTarget = record;
  alphaBufferDataShader = shader;
}

void PainterCamera::UpdateFromAlphaBuffer(const std::shared_ptr<RenderTexture>& renderTexture,
                                          const std::shared_ptr<Shader>& shader) {
  if (renderTexture && brushRenderer) {
    PainterShaderVariables::AlphaPaintingBuffer.SetGlobal(AlphaBuffer());
    // Callers pass `alphaBufferDataShader` itself by reference, so `shader` turns null in the
    // discard below. It must not be used after that.
    brushRenderer->CopyBuffer(AlphaBuffer(), renderTexture, shader);
  }
  // Runs even when there was no texture to draw into, so the pending work is dropped in that case.
  DiscardAlphaBuffer();
  Buffers::RefreshStaleBufferTwo();
}

void PainterCamera::DiscardAlphaBuffer() {
  Buffers::ClearAlphaBuffer();
  alphaBufferDataTarget.reset();
  alphaBufferDataShader = nullptr;
}

// Does nothing when no work is pending or when the record has since been destroyed, as the weak
// pointer then locks to null.
void PainterCamera::FinalizePreviousAlphaDataTarget() {
  if (const std::shared_ptr<TextureMeta> pending = alphaBufferDataTarget.lock()) {
    UpdateFromAlphaBuffer(TextureEditorExtensionFunctions::CurrentRenderTexture(pending.get()),
                          alphaBufferDataShader);
  }
}

void PainterCamera::TryApplyBufferChangesTo(const TextureMeta* record) {
  if (record && alphaBufferDataTarget.lock().get() == record) FinalizePreviousAlphaDataTarget();
}

void PainterCamera::TryDiscardBufferChangesTo(const TextureMeta* record) {
  // Without the null test, a null record would equal an empty pending target and the buffer would
  // be cleared for nobody.
  if (record && alphaBufferDataTarget.lock().get() == record) DiscardAlphaBuffer();
}

}  // namespace morvaine
