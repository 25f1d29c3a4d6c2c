// The painter camera's life: enabling, closing, the combined per-frame update, the GUI pass, its
// Cfg text and the switch of the painting buffers' owner. They reach the painting, the modules and
// the mesh editor, so they sit here, above all of them.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/number_text.h"
#include "engine/platform/system.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "mesh/editor/mesh_editor_manager.h"
#include "mesh/model/mesh_settings.h"
#include "painter/core/brush_mesh_generator.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/depth_projector_camera.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_brush.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_download_manager.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/first_stroke_warm_up.h"
#include "painter/painting/tintwright_painter.h"
#include "painter/wiring/painter_registration.h"
#include "serialisation/cfg/cfg.h"
#include "utilities/bw_async.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/format.h"

namespace morvaine {

namespace Buffers = RenderTextureBuffersManager;

PainterCamera::PainterCamera() = default;
PainterCamera::~PainterCamera() = default;

BrushMeshGenerator& PainterCamera::GetBrushMeshGenerator() {
  static BrushMeshGenerator generator;
  return generator;
}

TextureDownloadManager& PainterCamera::DownloadManager() {
  static TextureDownloadManager manager;
  return manager;
}

CameraModuleBase* PainterCamera::FindModule(const std::type_info& type) {
  if (!CameraModuleBase::modules()) CameraModuleBase::RefreshModules();
  for (const auto& module : *CameraModuleBase::modules()) {
    if (module && typeid(*module) == type) return module.get();
  }
  return nullptr;
}

DepthProjectorCamera* PainterCamera::GetOrCreateProjectorCamera() {
  if (!IsAlive(depthProjectorCamera) && !DepthProjectorCamera::Instance()) {
    depthProjectorCamera = &BwEngine::Instantiate<DepthProjectorCamera>();
  }
  return depthProjectorCamera.Get();
}

TintwrightPainter* PainterCamera::FocusedPainter() const {
  return TintwrightPainter::selectedInTintwright.Get();
}

// --- Enabling and closing ------------------------------------------------------------------------

void PainterCamera::OnEnable() {
  // The instance first: assigning the main camera already asks for the configuration, which must
  // find this camera rather than build another.
  RegisterPainterTypes();
  DepthProjectorCamera::triedToFindDepthCamera = false;
  applicationIsQuitting = false;
  _inst = this;
  if (!IsAlive(_mainCamera)) SetMainCamera(Camera::Main());

  if (!Data()) {
    triedToFindPainterData = false;
    dataHolder = FindConfiguration();
  }

  if (!painterCamera) painterCamera = GetObject().Get<Camera>();
  PainterDataAndConfig::toolEnabled = true;

  if (!brushRenderer) brushRenderer = GetObject().GetInChildren<RenderBrush>();
  if (!brushRenderer) {
    brushRenderer =
        brushTemplate ? &brushTemplate.Instantiate(&GetObject()) : &MakeBrushRenderer(GetObject());
  }

  Transform& transform = GetTransform();
  transform.SetPosition(Vec3(0, HeightAboveScene, 0));
  transform.SetLocalScale(Vec3(1));
  transform.SetRotation(Quat(1, 0, 0, 0));

  if (!painterCamera) painterCamera = &GetObject().Add<Camera>();
  painterCamera->orthographic = true;
  painterCamera->orthographicSize = OrthographicSize;
  painterCamera->clearMode = ClearMode::Nothing;
  painterCamera->SetEnabled(false);
  painterCamera->order = 0;
  painterCamera->nearPlane = 0.1f;
  painterCamera->farPlane = 1000;
  painterCamera->viewport = Rect{0, 0, 1, 1};
  // The view is the same square of the painter's space in every target, whatever its aspect:
  // texture space maps onto -128..128 on both axes, also in a texture's own render texture that
  // is not square, or a stroke there would land beside the pointer.
  painterCamera->SetProjectionMatrix(Camera::OrthographicProjection(
      Vec2(OrthographicSize), painterCamera->nearPlane, painterCamera->farPlane));

  autodisabledBufferTarget = nullptr;

  // The configuration's text holds the camera's modules: decode it first, so that the modules
  // enabled are the ones that stay, and none is enabled only to be replaced.
  if (PainterDataAndConfig* cfg = Data()) cfg->ManagedEnable();
  PainterMesh::MeshSettings::reader = &PainterMesh::MeshSettings::FromPainter;
  CameraModuleBase::EnableModules();
  MeshManager().Enable();

  UpdateCullingMask();
  PainterShaderVariables::BrushColorProperty.SetConvertToLinear(IsLinearColorSpace());
  // The first stroke would otherwise wait for the driver to compile what it draws with.
  if (PainterDataAndConfig* cfg = dataHolder.get()) {
    if (!cfg->Brush) cfg->Brush = std::make_shared<Brush>();
    WarmFirstStroke(*cfg->Brush, *cfg);
  }
}

void PainterCamera::OnDisable() {
  applicationIsQuitting = true;
  // The mesh editor works for the camera. A mesh still being edited is stored back into its
  // component now: the component stops the editing itself only while a camera exists, and would
  // otherwise leave the editor holding it after it has gone.
  if (MeshManager().Target()) MeshManager().StopEditingMesh();
  DownloadManager().Dispose();
  CameraModuleBase::DisableModules();
  // The buffers are about to go: whatever the owner painted into them is copied back first, and
  // before the configuration stores the records, so that the owner is stored on its CPU texture,
  // which holds the painting, rather than on buffers that the next enable makes empty.
  EmptyBufferTarget();
  if (PainterDataAndConfig* cfg = dataHolder.get()) cfg->ManagedDisable();
  Buffers::Disable();
}

// --- Per frame -----------------------------------------------------------------------------------

void PainterCamera::OnFrame() { CombinedUpdate(); }

void PainterCamera::CombinedUpdate() {
  if (!Data()) return;
  lastManagedUpdate = BwEngine::TimeSinceStartup();
  if (PainterDataAndConfig::toolEnabled) {
    if (TintwrightPainter* focused = FocusedPainter()) focused->ManagedUpdateOnFocused();
  }
  BwAsync::UpdateManagedRoutines();
  MeshManager().CombinedUpdate();
  CameraModuleBase::ManagedUpdateModules();
  lastPainterCall = BwEngine::TimeSinceStartup();
}

void PainterCamera::OnGui() { DrawGui(); }

void PainterCamera::DrawGui() {
  const PainterDataAndConfig* cfg = Data();
  if (!cfg || !cfg->enablePainterUIonPlay) return;
  if (TintwrightPainter* focused = FocusedPainter()) {
    const auto property = focused->GetMaterialTextureProperty();
    GuiWindow().Render(*focused, BwUtils::F("{0} {1}", focused->GetObject().Name(),
                                            property ? property->Name() : std::string()));
    for (IPainterManagerPluginGui* plugin : std::vector(CameraModuleBase::GuiPlugins())) {
      if (plugin) plugin->DrawGui();
    }
  }
  if (PainterDataAndConfig::toolEnabled) {
    GuiWindow().Expand();
  } else {
    GuiWindow().Collapse();
  }
}

// --- Cfg -----------------------------------------------------------------------------------------

CfgEncoder PainterCamera::Encode() {
  return StdExtensions::EncodeUnrecognized(*this)
      .Add("mm", MeshManager().Encode())
      .Add("pl", CameraModuleBase::EncodeModules())
      .Add("rts", Buffers::renderBuffersSize);
}

bool PainterCamera::Decode(std::string_view tag, std::string_view data) {
  if (tag == "pl") {
    CameraModuleBase::DecodeModules(data);
  } else if (tag == "mm") {
    MeshManager().Decode(data);
  } else if (tag == "rts") {
    // A size that does not parse leaves the buffers as they are; one out of range is brought
    // back to a power of two that the buffers can have.
    if (std::int32_t size = 0; ParseNumber(data, size)) {
      Buffers::renderBuffersSize = Buffers::SanitizedBuffersSize(size);
    }
  } else {
    return false;
  }
  return true;
}

// --- Owner of the shared buffers -----------------------------------------------------------------

namespace {

/// The owner's GPU painting goes back into its CPU texture, and that texture back onto the
/// materials that showed the buffer.
void ReturnToTexture(TextureMeta& owner, std::vector<std::shared_ptr<MaterialMeta>>& materials) {
  // An owner that went to its CPU target meanwhile paints there: the buffers' picture is older,
  // and would go over that painting.
  if (owner.texture2D && owner.target == TexTarget::RenderTexture) {
    owner.RenderTexture_To_Texture2D();
  }
  owner.target = TexTarget::Texture2D;
  for (const auto& material : std::vector(materials)) {
    if (material) material->SetTextureOnLastTarget(owner);
  }
}

}  // namespace

void PainterCamera::ChangeBufferTarget(
    const std::shared_ptr<TextureMeta>& newTarget, const std::shared_ptr<MaterialMeta>& material,
    const std::shared_ptr<ShaderProperty::TextureValue>& parameter, TintwrightPainter* painter) {
  const std::shared_ptr<TextureMeta> owner = imgMetaUsingRendTex.lock();
  if (newTarget != owner) {
    if (!materialsUsingRenderTexture.empty()) TintwrightPainter::CheckSetOriginalShader();
    if (owner) ReturnToTexture(*owner, materialsUsingRenderTexture);
    materialsUsingRenderTexture.clear();
    autodisabledBufferTarget = nullptr;
    imgMetaUsingRendTex = newTarget;
  }
  if (material) {
    material->bufferParameterTarget = parameter;
    material->painterTarget = painter;
    if (std::ranges::find(materialsUsingRenderTexture, material) ==
        materialsUsingRenderTexture.end()) {
      materialsUsingRenderTexture.push_back(material);
    }
  }
}

void PainterCamera::EmptyBufferTarget() {
  const std::shared_ptr<TextureMeta> owner = imgMetaUsingRendTex.lock();
  if (!owner) return;
  ReturnToTexture(*owner, materialsUsingRenderTexture);
  materialsUsingRenderTexture.clear();
  imgMetaUsingRendTex.reset();
  Buffers::DiscardPaintingBuffersContents();
}

}  // namespace morvaine
