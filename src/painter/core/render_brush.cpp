/*
 * Draws copies and fills with one mesh renderer, stretched as a quad over the painter camera's
 * view, and gives back what a world-space brush borrowed. A copy points the camera at the target,
 * lays out the quad, sets the global shader values and renders; while the camera's object is off,
 * the engine's blit does the work. Shader and texture go onto the brush's own material instance,
 * which needs the mesh renderer that OnEnable looks up. AfterRender goes by the saved fields and
 * by deformedBounds.
 */
#include "painter/core/render_brush.h"

#include <typeinfo>
#include <utility>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "painter/core/brush_mesh_generator.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_texture_buffers_manager.h"

namespace morvaine {

namespace {
// An orthographic size is half the view's height, so the quad needs twice that to span it: 256
// units for a size of 128.
constexpr float kQuadSide = 2 * PainterCamera::OrthographicSize;
constexpr float kQuadDistance = 10;
}  // namespace

std::shared_ptr<Material> RenderBrush::GetMaterial() {
  return meshRenderer ? materialInstancer.GetMaterialInstance(meshRenderer) : nullptr;
}

// Without a renderer there is no material and nothing changes, but the brush is still returned, so
// calls can be chained.
RenderBrush& RenderBrush::Set(const std::shared_ptr<Shader>& shader) {
  if (const std::shared_ptr<Material> material = GetMaterial()) material->SetShader(shader);
  return *this;
}

RenderBrush& RenderBrush::Set(const std::shared_ptr<Texture>& texture) {
  if (const std::shared_ptr<Material> material = GetMaterial()) _mainTex.SetOn(material, texture);
  return *this;
}

void RenderBrush::FullScreenQuad() {
  Transform& transform = GetTransform();
  transform.SetLocalScale(Vec3(kQuadSide, kQuadSide, 0));
  transform.SetLocalPosition(Vec3(0, 0, kQuadDistance));
  transform.SetLocalRotation(Quat(1, 0, 0, 0));
  if (meshFilter) meshFilter->SetSharedMesh(PainterCamera::GetBrushMeshGenerator().GetQuad());
}

std::shared_ptr<RenderTexture> RenderBrush::CopyBuffer(const std::shared_ptr<Texture>& source,
                                                       std::shared_ptr<RenderTexture> target,
                                                       const std::shared_ptr<Shader>& shader) {
  return CopyBuffer(source, std::move(target), nullptr, shader);
}

std::shared_ptr<RenderTexture> RenderBrush::CopyBuffer(const std::shared_ptr<Texture>& source,
                                                       std::shared_ptr<RenderTexture> target,
                                                       const std::shared_ptr<Material>& material) {
  return CopyBuffer(source, std::move(target), material, nullptr);
}

std::shared_ptr<RenderTexture> RenderBrush::CopyBuffer(const std::shared_ptr<Texture>& source,
                                                       std::shared_ptr<RenderTexture> target,
                                                       const std::shared_ptr<Material>& material,
                                                       const std::shared_ptr<Shader>& shader) {
  PainterCamera* camera = PainterCamera::Inst();
  // The target comes back even when nothing was drawn, so a non-null result does not prove that a
  // copy took place.
  if (!source || !target || !camera || !meshRenderer) return target;

  // A render texture keeps its own aspect; shaders read how it relates to the target's.
  float f = 1;
  // The type must be RenderTexture exactly; for other sources f stays 1. The casts come before the
  // divisions, or 512 / 1024 would be 0. A 1024x512 target (2) and a 512x512 source (1) give f =
  // 2, and shaders read 1 / f = 0.5.
  if (typeid(*source) == typeid(RenderTexture)) {
    const float targetAspect =
        static_cast<float>(target->Width()) / static_cast<float>(target->Height());
    const float sourceAspect =
        static_cast<float>(source->Width()) / static_cast<float>(source->Height());
    f = targetAspect / sourceAspect;
  }

  camera->SetTargetTexture(target);
  // The camera shows the same square of 256 units in every target, so the full quad spans it all,
  // whatever the two aspects, and no copy covers only a part of its target.
  FullScreenQuad();

  PainterShaderVariables::SourceTextureSize(source);
  PainterShaderVariables::BufferCopyAspectRatio.SetGlobal(1 / f);

  const PainterDataAndConfig* cfg = PainterCamera::Data();
  if (!camera->IsObjectActiveInHierarchy()) {
    // The camera draws nothing while its object is switched off or going (a scene that ends),
    // yet its closing step still copies the buffers' painting back: the engine's blit copies.
    namespace Buffers = RenderTextureBuffersManager;
    if (IsAlive(material)) {
      Buffers::Blit(source, target, material);
    } else {
      Buffers::Blit(source, target, shader ? shader : (cfg ? cfg->pixPerfectCopy : nullptr));
    }
  } else if (IsAlive(material)) {
    // The given material sits on the renderer for this one render. The whole list is saved first
    // and put back after it, so the next copy finds the brush's own material again.
    const std::vector<std::shared_ptr<Material>> previous = meshRenderer->SharedMaterials();
    Set(source);
    meshRenderer->SetSharedMaterial(material);
    camera->Render();
    meshRenderer->SetSharedMaterials(previous);
  } else {
    Set(shader ? shader : (cfg ? cfg->pixPerfectCopy : nullptr));
    Set(source);
    camera->Render();
  }

  // The ratio is global, so a value left behind would reach later draws. With f at 1 it already
  // holds 1.
  if (f != 1) PainterShaderVariables::BufferCopyAspectRatio.SetGlobal(1);
  return target;
}

// Only prepares the fill; the caller still has to render. The colour is a global shader value and
// not a property of the brush's material.
void RenderBrush::PrepareColorPaint(const Color& color) {
  FullScreenQuad();
  PainterShaderVariables::BrushColorProperty.SetGlobal(color);
  const PainterDataAndConfig* cfg = PainterCamera::Data();
  Set(cfg ? cfg->bufferColorFill : nullptr);
}

void RenderBrush::AfterRender() {
  // Clearing this flag at the end makes a second call, or a call after a plain copy, do nothing.
  if (!deformedBounds) return;
  if (_borrowedSkinnedRenderer) {
    if (SkinnedMeshRenderer* skinned = _changedSkinnedMeshRenderer.Get()) {
      std::vector<std::shared_ptr<Material>> materials = skinned->SharedMaterials();
      // The saved material goes back before the list is cut to its old length. With one slot at
      // first and the brush in slot 2, the list of three gets slot 2 restored and then shrinks to
      // one.
      if (_modifiedSubMesh < static_cast<int>(materials.size())) {
        materials[static_cast<std::size_t>(_modifiedSubMesh)] = _replacedTargetsMaterial;
      }
      materials.resize(static_cast<std::size_t>(_skinnedSlotCount));
      skinned->SetSharedMaterials(std::move(materials));
      skinned->SetLocalBounds(modifiedBound);
    }
    if (SceneObject* object = _changedSceneObject.Get()) object->SetLayer(_replacedLayer);
    _replacedTargetsMaterial = nullptr;
    _changedSkinnedMeshRenderer = nullptr;
    _changedSceneObject = nullptr;
    _borrowedSkinnedRenderer = false;
    if (meshRenderer) meshRenderer->SetEnabled(true);
  } else {
    if (PainterCamera* camera = PainterCamera::Inst()) {
      // The brush hangs under the camera again, which the quad's local position counts on. The
      // mesh filter is left alone here, as FullScreenQuad puts the quad's mesh in before each copy
      // or fill.
      GetTransform().SetParent(&camera->GetTransform(), false);
    }
    if (_modifiedMesh) _modifiedMesh->SetBounds(modifiedBound);
    _modifiedMesh = nullptr;
    if (meshRenderer) meshRenderer->SetSharedMaterials(_replacedBrushesMaterials);
  }
  deformedBounds = false;
}

void RenderBrush::OnEnable() {
  // The object is switched on for every render; what follows is for the first time only, or a
  // copy's aspect ratio would be reset in the middle of its own render.
  if (std::exchange(_setUp, true)) return;
  if (!meshRenderer) meshRenderer = GetObject().Get<MeshRenderer>();
  if (!meshFilter) meshFilter = GetObject().Get<MeshFilter>();
  const PainterDataAndConfig* cfg = PainterCamera::Data();
  // The mask keeps the layer within 0 to 31, so a configured 32 becomes 0. Without a configuration
  // it is 30.
  GetObject().SetLayer((cfg ? cfg->tintwrightPainterLayer : 30) & 31);
  PainterShaderVariables::BufferCopyAspectRatio.SetGlobal(1);
}

}  // namespace morvaine
