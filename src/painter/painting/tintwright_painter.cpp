/*
 * Ties a scene object to the texture painted on it and to the mesh that strokes hit.
 * InitIfNotInitialized() finds what the object is drawn with (a mesh renderer, a terrain or a UI
 * graphic) and prepares its colliders; disabling puts the original shader and texture back and
 * saves the settings that enabling loads. The texture record is not stored here: TexMeta() looks
 * it up from the material's current texture on each call, so locks, brush type and paint commands
 * follow a change of texture. Mesh editing goes through one shared editor, which is asked whether
 * this painter is its target.
 */
#include "painter/painting/tintwright_painter.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/terrain.h"
#include "engine/ui/graphic.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/mesh_editing.h"
#include "painter/painting/painter_modules.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/bw_engine/meshes.h"
#include "utilities/format.h"
#include "utilities/text.h"

namespace morvaine {

namespace TEF = TextureEditorExtensionFunctions;

// Both are defined here because deleting through a unique_ptr needs the complete type, which the
// modules and the paint command have at this point.
TintwrightPainter::TintwrightPainter() = default;
TintwrightPainter::~TintwrightPainter() = default;

// --- Accessors

bool TintwrightPainter::IsCurrentTool() { return PainterDataAndConfig::toolEnabled; }
// The switch is shared: setting it through one painter sets it for the others too.
void TintwrightPainter::SetIsCurrentTool(bool on) { PainterDataAndConfig::toolEnabled = on; }
PainterDataAndConfig* TintwrightPainter::Cfg() { return PainterCamera::Data(); }
PainterCamera* TintwrightPainter::TexMgmt() { return PainterCamera::Inst(); }
Brush& TintwrightPainter::GlobalBrush() { return PainterSystem::GlobalBrush(); }

// The type depends on whether the current record is painted on the CPU or the GPU, so the answer
// can change when the target is switched.
BrushTypes::Base& TintwrightPainter::GlobalBrushType() {
  return GlobalBrush().GetBrushType(TEF::TargetIsTexture2D(TexMeta().get()));
}

bool TintwrightPainter::NeedsGrid() { return TEF::NeedsGrid(this); }

bool TintwrightPainter::HasMaterialSource() const { return meshRenderer || terrain || uiGraphic; }

// The graphic counts only when there is neither a mesh renderer nor a terrain; with either of them
// present the object is not treated as UI.
bool TintwrightPainter::IsUiGraphicPainter() const {
  return !meshRenderer && !terrain && uiGraphic;
}

bool TintwrightPainter::IsEditingThisMesh() const {
  const IMeshEditing* editing = IMeshEditing::Current();
  return IsCurrentTool() && meshEditing && editing && editing->Target() == this;
}

// Having nothing to paint counts as locked: no camera, or no record for the texture. Callers that
// get false know that a record existed at that moment.
bool TintwrightPainter::LockTextureEditing() {
  if (meshEditing || !PainterCamera::Inst()) return true;
  const std::shared_ptr<TextureMeta> record = TexMeta();
  return !record || record->lockEditing || record->other;
}

// The lock lives on the record, so other painters whose material shows the same texture are locked
// along with this one. Without a record the call does nothing.
void TintwrightPainter::SetLockTextureEditing(bool locked) {
  if (const std::shared_ptr<TextureMeta> record = TexMeta()) record->lockEditing = locked;
}

std::shared_ptr<TextureMeta> TintwrightPainter::TexMeta() {
  return TEF::GetTextureMeta(GetTextureOnMaterial());
}

TintwrightPainter::PainterModules& TintwrightPainter::Modules() {
  if (!_modulesContainer) _modulesContainer = std::make_unique<PainterModules>(*this);
  return *_modulesContainer;
}

std::shared_ptr<Mesh> TintwrightPainter::SharedMesh() const {
  if (meshFilter) return meshFilter->SharedMesh();
  if (skinnedMeshRenderer) return skinnedMeshRenderer->SharedMesh();
  return nullptr;
}

void TintwrightPainter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  if (meshFilter)
    meshFilter->SetSharedMesh(std::move(mesh));
  else if (skinnedMeshRenderer)
    skinnedMeshRenderer->SetSharedMesh(std::move(mesh));
}

// Unlike SetSharedMesh(), which stops at the filter if there is one, this gives the mesh to both
// the filter and the skinned renderer.
void TintwrightPainter::SetMesh(std::shared_ptr<Mesh> mesh) {
  if (meshFilter) meshFilter->SetSharedMesh(mesh);
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetSharedMesh(mesh);
}

PainterMesh::MeshPackagingProfile* TintwrightPainter::MeshProfile() {
  PainterDataAndConfig* cfg = Cfg();
  return cfg ? cfg->GetMeshPackagingProfile(selectedMeshProfile) : nullptr;
}

// The data is good only for the mesh it was saved for. If mesh B has replaced A since, the result
// is empty and the data is dropped for good, even if A comes back later.
std::string TintwrightPainter::SavedEditableMesh() {
  const std::shared_ptr<Mesh> painted = TEF::GetMesh(this);
  if (!savedMeshData.empty() && painted && meshDataSavedFor.lock() == painted) return savedMeshData;
  savedMeshData.clear();
  return {};
}

void TintwrightPainter::SetSavedEditableMesh(std::string data) {
  std::shared_ptr<Mesh> painted = TEF::GetMesh(this);
  // The data needs a mesh to belong to, so a painter without one is given a new empty mesh first.
  if (!painted) {
    painted = std::make_shared<Mesh>();
    SetMesh(painted);
  }
  meshDataSavedFor = painted;
  savedMeshData = std::move(data);
}

// For a skinned renderer the given mesh is ignored, and the collider is baked from the current
// pose instead.
void TintwrightPainter::UpdateMeshCollider(std::shared_ptr<Mesh> mesh) {
  if (skinnedMeshRenderer) {
    UpdateColliderForSkinnedMesh();
  } else if (mesh && meshCollider) {
    BwEngine::AssignMeshAsCollider(*meshCollider, std::move(mesh));
  }
}

// Fragments match anywhere in the tag and by exact case: a fragment "ab" rules out the tag "cabin"
// but not "Abbey".
bool TintwrightPainter::CanEditWithTag(std::string_view tag) {
  for (const std::string& fragment : TextureEditorIgnore) {
    if (tag.find(fragment) != std::string_view::npos) return false;
  }
  return true;
}

void TintwrightPainter::UpdateModules() {
  for (const std::shared_ptr<ComponentModuleBase>& module : Modules()) {
    if (!module) continue;
    // A module that lost its painter is given this one before the call below, which may rely on
    // it.
    if (!module->painter) {
      Log::Error(BwUtils::F("Parnt Component in {0} is not assigned", TypeOf(*module)));
      module->painter = this;
    }
    module->OnComponentDirty();
  }
}

// Bakes the current pose into one mesh that is made once and refilled on later calls.
void TintwrightPainter::UpdateColliderForSkinnedMesh() {
  if (!skinnedMeshRenderer) return;
  if (!colliderForSkinnedMesh) {
    colliderForSkinnedMesh = std::make_shared<Mesh>();
    colliderForSkinnedMesh->SetName("Generated Collider for " + GetObject().Name());
  }
  skinnedMeshRenderer->BakeMesh(*colliderForSkinnedMesh);
  if (!meshCollider) return;
  try {
    // The same mesh object comes back on each bake, so it is taken off first; otherwise the second
    // line would assign the pointer that the collider already holds.
    meshCollider->SetSharedMesh(nullptr);
    meshCollider->SetSharedMesh(colliderForSkinnedMesh);
  } catch (const std::exception& error) {
    _logger.Log_Interval(1000, error.what(), true, this);
  }
}

void TintwrightPainter::SetOtherCollidersEnabled(bool enabled) {
  for (Collider* collider : GetObject().GetAllInChildren<Collider>()) {
    // Compares the exact type, so a class derived from MeshCollider is switched along with the
    // rest. The search includes children.
    if (typeid(*collider) != typeid(MeshCollider)) collider->SetEnabled(enabled);
  }
}

void TintwrightPainter::InitIfNotInitialized() {
  // The flag alone is not enough: if the renderer or its collider, or the terrain pair, is gone,
  // the search below runs again.
  if (initialized && ((meshCollider && meshRenderer) || (terrain && terrainCollider))) return;
  initialized = true;
  SceneObject& object = GetObject();
  _nameHolder = "New " + object.Name();

  // A terrain draws through the renderer base too, but it is painted as a terrain.
  if (!meshRenderer) {
    if (auto* plain = object.Get<MeshRenderer>())
      meshRenderer = plain;
    else if (auto* skinned = object.Get<SkinnedMeshRenderer>())
      meshRenderer = skinned;
  }
  if (!uiGraphic) uiGraphic = object.Get<Graphic>();

  if (meshRenderer) {
    SetOtherCollidersEnabled(false);
    meshCollider = object.Get<MeshCollider>();
    meshFilter = object.Get<MeshFilter>();
    if (!meshCollider) {
      meshCollider = &meshRenderer->GetObject().Add<MeshCollider>(
          meshFilter ? meshFilter->SharedMesh() : nullptr);
      // Marks a collider that was added here or, further down, only switched on, so that
      // OnDestroy() can switch it off again. One that was already enabled stays unmarked and is
      // left alone.
      forcedMeshCollider = true;
    } else if (!meshCollider->IsEnabled()) {
      meshCollider->SetEnabled(true);
      forcedMeshCollider = true;
    }
  }

  // This follows the collider search, because baking hands the mesh to meshCollider. The exact
  // type test is what makes the static_cast valid.
  if (meshRenderer && typeid(*meshRenderer) == typeid(SkinnedMeshRenderer)) {
    skinnedMeshRenderer = static_cast<SkinnedMeshRenderer*>(meshRenderer.Get());
    UpdateColliderForSkinnedMesh();
  } else {
    skinnedMeshRenderer = nullptr;
  }

  if (!meshRenderer) {
    terrain = object.Get<Terrain>();
    if (terrain) terrainCollider = object.Get<TerrainCollider>();
  }

  // The camera remembers the painter whose buffer target it gave up. If that is this one, and its
  // texture may be edited, it gets its render texture back now that its parts are found.
  if (PainterCamera* camera = PainterCamera::Inst();
      camera && camera->autodisabledBufferTarget.Get() == this && !LockTextureEditing()) {
    ReEnableRenderTexture();
  }
}

// --- Life

void TintwrightPainter::OnEnable() {
  isBeingDisabled = false;
  PainterSystem::applicationIsQuitting = false;
  if (terrain) UpdateModules();
  if (!meshRenderer) {
    if (auto* plain = GetObject().Get<MeshRenderer>()) meshRenderer = plain;
  }
  StdExtensions::LoadCfgData(*this);
}

void TintwrightPainter::OnDisable() {
  // Set before anything else, as ChangeDestination() reads it and does not copy a record's own
  // render texture back to the CPU for a painter that is being disabled.
  isBeingDisabled = true;
  CheckSetOriginalShader();
  initialized = false;
  TrySetOriginalTexture();
  StdExtensions::SaveCfgData(*this);
  if (IMeshEditing* editing = IMeshEditing::Current();
      editing && PainterCamera::Inst() && editing->Target() == this) {
    editing->StopEditingMesh();
  }
}

void TintwrightPainter::OnDestroy() {
  SetOtherCollidersEnabled(true);
  if (forcedMeshCollider && meshCollider) {
    meshCollider->SetEnabled(false);
    forcedMeshCollider = false;
  }
}

// --- Cfg

CfgEncoder TintwrightPainter::Encode() {
  CfgEncoder cody;
  cody.Add("mdls", Modules());
  // Written only when set. Decode() does not touch the field if the tag is absent, and any value
  // other than "y" clears it.
  if (invertRayCast) cody.Add("invCast", "y");
  return cody;
}

void TintwrightPainter::Decode(std::string_view data) {
  DecodeExtensions::DecodeTagsFrom(*this, data);
}

// Returns false for a tag it does not know. The tags "m" and "prn" are not written by Encode() but
// by EncodeMeshStuff(), and both kinds of data are read here.
bool TintwrightPainter::Decode(std::string_view tag, std::string_view data) {
  if (tag == "mdls") {
    Modules().Decode(data);
  } else if (tag == "invCast") {
    invertRayCast = data == "y";
  } else if (tag == "m") {
    SetSavedEditableMesh(std::string(data));
  } else if (tag == "prn") {
    selectedMeshProfile = std::string(data);
  } else {
    return false;
  }
  return true;
}

CfgEncoder TintwrightPainter::EncodeMeshStuff() {
  // Editing ends before the saved mesh is read, so the data is not taken in the middle of an edit.
  // An editor working on another painter is not disturbed.
  if (IMeshEditing* editing = IMeshEditing::Current(); editing && editing->Target() == this)
    editing->StopEditingMesh();
  CfgEncoder cody;
  cody.Add_String("m", SavedEditableMesh());
  cody.Add_String("prn", selectedMeshProfile);
  return cody;
}

// --- Paint commands

PaintCommand::ForPainterComponent& TintwrightPainter::PaintCommand() {
  // One command object is reused, so its record, brush and stroke are refreshed on each call. A
  // reference kept from an earlier call shows the new values too.
  if (_paintCommand) {
    _paintCommand->SetTextureData(TexMeta());
    _paintCommand->SetBrush(GlobalBrush());
    _paintCommand->SetStroke(stroke);
  } else {
    _paintCommand =
        std::make_unique<morvaine::PaintCommand::ForPainterComponent>(stroke, GlobalBrush(), *this);
  }
  if (!_paintCommand->painter) Log::Error("Painter inside a command is zero");
  return *_paintCommand;
}

// Plugins are asked in order, and the first to set overrideOther decides; answers given without it
// are ignored. If none does, the brush decides for the current record, which may be null.
bool TintwrightPainter::Is3DBrush(Brush& brush) {
  bool overrideOther = false;
  for (IPainterManagerModuleBrush* plugin : CameraModuleBase::BrushPlugins()) {
    const bool answer = plugin->IsA3DBrush(*this, brush, overrideOther);
    if (overrideOther) return answer;
  }
  return brush.Is3DBrush(TexMeta().get());
}

bool TintwrightPainter::Is3DBrush() { return Is3DBrush(GlobalBrush()); }

}  // namespace morvaine
