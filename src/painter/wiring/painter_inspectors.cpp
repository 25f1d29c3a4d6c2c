// The inspectors of the painter camera, its buffers and its configuration, and the painter
// component's part that shows the mesh model's packaging profiles.

#include "engine/math/number_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/lighting.h"
#include "engine/scene/scene.h"
#include "inspector_gui/curve_editor.h"
#include "inspector_gui/krin.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/color_schemes.h"
#include "painter/core/depth_projector_camera.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_download_manager.h"
#include "painter/core/texture_meta.h"
#include "painter/core/volumetric_decal.h"
#include "painter/painting/mesh_editing.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/format.h"
#include "utilities/utilities_panel.h"

namespace morvaine {

namespace Buffers = RenderTextureBuffersManager;

namespace {

// Draws the inspector panels for the painting buffers, the painter camera, the configuration and a
// component's mesh profiles, and applies what the user changes as each control is drawn. The
// configuration's panel is the hub: it opens the camera's modules, the lists and the camera's
// dependencies, and the last of these leads on to the buffers. Which section is open is held in an
// integer beside the data, with -1 for none where the code tests for it. A setting that existing
// buffers, the culling mask or an edited mesh depend on is followed at once by a refresh, a
// deletion or a dirty mark.
void Preview(const std::shared_ptr<RenderTexture>& texture) {
  if (texture) krin::write(texture->Name() + " " + std::to_string(texture->Width()));
  krin::nl();
}

}  // namespace

bool RenderTextureBuffersManager::Inspect() {
  const krin::ChangeWatch changed;
  // The button shows while section 0 or 1 is open, or while the number is below both; sections 2
  // and 3 hide it.
  if (inspectedElement < 2 && krin::Click("Refresh Buffers").nl()) RefreshPaintingBuffers();

  if (krin::enter("Panting Buffers", inspectedElement, 0).nl()) {
    krin::write(
        BwUtils::F("ARGBfloat supported: {0}",
                   GetTextureFormat() == RenderTextureFormat::RgbaFloat ? "True" : "False"));
    krin::nl();
    if (GotPaintingBuffers() && krin::Click("Delete").nl()) {
      // Whatever the owner painted goes back into its texture before the buffers go.
      if (PainterCamera* camera = PainterCamera::Inst()) camera->EmptyBufferTarget();
      DestroyPaintingBuffers();
    }
    std::vector<std::string> sizes;
    // Each size is twice the one before, so the choices are powers of two as long as the smallest
    // is one.
    for (int side = minRenderBuffersSize; side <= maxRenderBuffersSize; side *= 2) {
      sizes.push_back(std::to_string(side));
    }
    std::string size = std::to_string(renderBuffersSize);
    if (krin::select({"Buffer Size", "Size of Buffers used for GPU painting"}, size, sizes).nl()) {
      std::int32_t chosen = 0;
      ParseNumber(size, chosen);
      // The size passes the same check as one read from the "rts" tag. The refresh has to come
      // after it, since it works from the stored size.
      renderBuffersSize = SanitizedBuffersSize(chosen);
      RefreshPaintingBuffers();
    }
    if (GotPaintingBuffers()) {
      Preview(bigRtPair[0]);
      Preview(bigRtPair[1]);
    }
    krin::write("Depth");
    Preview(alphaBufferTexture);
  }

  bool floatChanged = false;
  if (krin::enter("Scaling Buffers", inspectedElement, 1).nl()) {
    if (krin::Click("Delete").nl()) DestroyScalingBuffers();
    if (PainterDataAndConfig* cfg = Data()) {
      if (krin::toggleIcon("Use RGBAFloat for scaling", cfg->useFloatForScalingBuffers).nl()) {
        floatChanged = true;
        // The buffers made so far have the earlier format, so they go as soon as the toggle
        // changes.
        DestroyScalingBuffers();
      }
    }
    for (int i = 0; i < squareBuffersCount; ++i) {
      if (_squareBuffers[static_cast<std::size_t>(i)]) {
        Preview(_squareBuffers[static_cast<std::size_t>(i)]);
      } else {
        // Slot i belongs to a side of 1 << i: slot 0 is 1*1, and an empty slot 5 prints "No Buffer
        // for 32*32".
        krin::nl(BwUtils::F("No Buffer for {0}*{0}", std::to_string(1 << i)));
      }
    }
  }

  if (krin::enter("Depth Texture", inspectedElement, 2).nl()) {
    if (krin::Click("Delete").nl()) DestroyDepthBuffers();
    krin::write("For Camera");
    Preview(depthTarget);
    krin::write("Reusable for blits");
    Preview(_depthTargetForUsers);
  }

  if (krin::enter("Render Textures with Depth buffer", inspectedElement, 3).nl()) {
    if (krin::Click("Delete").nl()) DestroyBuffersWithDepth();
    krin::write("Reusable");
    Preview(renderTextureWithDepth);
  }
  return floatChanged;
}

bool RenderTextureBuffersManager::InspectDepthTarget() {
  const krin::ChangeWatch changed;
  krin::edit("Size of Depth buffers", sizeOfDepthBuffers);
  // Editing the number does not touch the texture. The button appears only while a depth target
  // exists whose width differs from the number, and the old target is destroyed before the new one
  // is made.
  if (depthTarget && depthTarget->Width() != sizeOfDepthBuffers &&
      krin::Click("Recreate", "Recreate Depth Texture")) {
    DestroyDepthBuffers();
    UpdateDepthTarget();
  }
  krin::nl();
  return changed;
}

bool PainterCamera::Inspect() {
  PainterDataAndConfig* cfg = Data();
  return cfg ? cfg->Inspect() : false;
}

// With showAll false the two sections are left out, and the camera choice appears only when the
// main camera is missing or is the projector's.
bool PainterCamera::DependenciesInspect(bool showAll) {
  const krin::ChangeWatch changed;
  if (showAll) {
    if (krin::enter("Buffers", _inspectedDependecy, 0).nl()) {
      Buffers::Inspect();
      // The open buffers take the whole panel: the camera warnings and the camera choice below are
      // skipped.
      return changed;
    }
    if (krin::enter("Download Manager", _inspectedDependecy, 1).nl()) DownloadManager().Inspect();
  }
  if (_inspectedDependecy == -1) {
    krin::FullWindowService::DocumentationClickOpen(
        "You can enable URL field in the Optional UI elements to get texture directly from web");
    krin::nl(IsLinearColorSpace() ? "Linear" : "Gamma");
    krin::edit("Main Directional Light", mainDirectionalLight).nl();
    if (PainterDataAndConfig* cfg = Data()) {
      // Layers run from 0 to 31, and the culling mask has to follow the new layer at once.
      if (krin::edit("Using layer:", cfg->tintwrightPainterLayer, 0, 31).nl()) UpdateCullingMask();
    }
  }
  if (!painterCamera) {
    // The painter camera must not clear: strokes are laid over what the target already holds, and
    // a clear before each render would wipe it. OnEnable sets the same mode.
    krin::writeWarning("no painter camera");
  } else if (painterCamera->clearMode != ClearMode::Nothing) {
    krin::writeWarning("Painter camera is not set to DontClear");
    if (krin::Click("Set to DontClear").nl()) painterCamera->clearMode = ClearMode::Nothing;
  }
  const DepthProjectorCamera* projector = depthProjectorCamera.Get();
  // An absent main camera does not count as a match, so two nulls are not taken for the same
  // camera.
  const bool projectorIsMain =
      projector && IsAlive(_mainCamera) && projector->ProjectorCamera() == _mainCamera.Get();
  if ((showAll && _inspectedDependecy == -1) || !IsAlive(_mainCamera) || projectorIsMain) {
    std::vector<Camera*> cameras;
    for (Camera* found : Scene::Get().FindAll<Camera>(true)) {
      // The painter's own camera and the projector's are kept out of the choices, so neither can
      // be picked as the main camera here.
      if (found != painterCamera && (!projector || found != projector->ProjectorCamera())) {
        cameras.push_back(found);
      }
    }
    Camera* chosen = _mainCamera.Get();
    if (krin::select("Main Camera", chosen, cameras)) SetMainCamera(chosen);
    if (krin::Click("Refresh", "Try to find camera tagged as Main Camera").nl()) {
      Camera* main = Camera::Main();
      if (!main) krin::GameView::ShowNotification("No camera is tagged as main");
      // A null is passed on as well, after the notification.
      SetMainCamera(main);
    }
    if (projectorIsMain) {
      krin::writeWarning("Depth projector camera is set as Main Camera - this is likely a mistake");
    }
    if (!IsAlive(_mainCamera)) {
      krin::writeWarning("No Main Camera found. Tintwright Painting will not be possible");
    }
  }
  return changed;
}

bool PainterCamera::ModulsInspect() { return CameraModuleBase::InspectModules(); }

// The reference is to the one tmpCurve, whatever the label. A caller that wants to keep the curve
// must copy it before the next edit.
AnimationCurve& PainterCamera::InspectAnimationCurve(std::string_view label) {
  krin::edit(label, tmpCurve).nl();
  return tmpCurve;
}

// The numbers 10 to 14 are stored in the Cfg text under "is", so renumbering a section makes saved
// text open a different one.
bool PainterDataAndConfig::Inspect() {
  const krin::ChangeWatch changed;
  if (krin::enter("Modules", inspectedItems, 10).nl()) {
    if (PainterCamera* camera = PainterCamera::Inst()) camera->ModulsInspect();
  }
  if (krin::enter("Lists", inspectedItems, 11).nl()) InspectLists();
  if (krin::enter("Painter Camera", inspectedItems, 12).nl()) {
    if (PainterCamera* camera = PainterCamera::Inst()) camera->DependenciesInspect(true);
  }
  if (krin::enter("Depth Projector Camera", inspectedItems, 13).nl()) {
    if (DepthProjectorCamera* projector = PainterCamera::depthProjectorCamera.Get()) {
      // Without a projector camera the section offers to make one instead of inspecting it.
      projector->Inspect();
    } else if (krin::Click("Instantiate").nl()) {
      PainterCamera::GetOrCreateProjectorCamera();
    }
  }
  if (krin::enter("Inspector & Debug", inspectedItems, 14).nl()) BwUtils::InspectInspector();
  if (inspectedItems == -1) {
    if (krin::Click("Painter Data Encode / Decode Test").nl()) {
      StdExtensions::SaveCfgData(*this);
      // Emptied between saving and loading, so that the materials listed afterwards come from the
      // text. The test also trims the lists, because Encode drops the records that need no saving.
      matMetas.clear();
      StdExtensions::LoadCfgData(*this);
    }
    krin::toggleIcon("Don't Build with Painter Shaders", dontIncludeShaderInBuild).nl();
  }
  CfgReferencesHolder::Inspect();
  return changed;
}

// The last number of each call is the list's place in _inspectedList, which is stored under "isfs"
// and so has to stay the same. Lists whose elements open a panel of their own also pass the index
// of the open element.
bool PainterDataAndConfig::InspectLists() {
  const krin::ChangeWatch changed;
  krin::enter_List("Img Metas", imgMetas, _inspectedImgData, _inspectedList, 0).nl();
  krin::enter_List("Mat Metas", matMetas, _inspectedMaterial, _inspectedList, 1).nl();
  krin::enter_List("Source Textures", sourceTextures, _inspectedList, 2).nl();
  krin::enter_List("Masks", masks, _inspectedList, 3).nl();
  krin::enter_List("Decals", decals, _inspectedDecal, _inspectedList, 4).nl();
  krin::enter_List("Mesh Packaging solutions", meshPackagingSolutions, _inspectedMeshPackSol,
                   _inspectedList, 5)
      .nl();
  return changed;
}

bool PainterDataAndConfig::InspectColorSchemes() {
  const krin::ChangeWatch changed;
  // An empty list gets a scheme first, so there is one to edit; this also happens on the first
  // draw after the last scheme was removed.
  if (colorSchemes.empty()) {
    auto scheme = std::make_shared<ColorScheme>();
    scheme->paletteName = "New Color Scheme";
    colorSchemes.push_back(scheme);
  }
  krin::edit_List(colorSchemes, inspectedColorScheme).nl();
  return changed;
}

// A component refers to its profile by name, while the profiles themselves are shared through the
// configuration. An open section edits the current profile; a closed one offers the choice, adding
// and resetting.
bool TintwrightPainter::InspectMeshProfiles() {
  PainterDataAndConfig* cfg = Cfg();
  if (!cfg) return false;
  const krin::ChangeWatch changed;
  auto& profiles = cfg->meshPackagingSolutions;
  // The edited mesh is built through the profile, so a change of profile makes it out of date.
  // With no mesh editing at hand this does nothing.
  const auto markDirty = [] {
    if (IMeshEditing* editing = IMeshEditing::Current()) editing->SetEditedMeshDirty();
  };

  if (krin::enter("Profile", _inspectedMeshEditorItems, 1).nl()) {
    if (PainterSystem::DocsEnabled())
      krin::FullWindowService::DocumentationClickOpen(
          "A profile says which data of the editable mesh goes into which channel of the engine "
          "mesh: positions, normals, colours, and what each texture coordinate set holds. The "
          "mesh is rebuilt through it after every change.",
          LazyLocalization::GetText(MsgPainter::MeshProfileUsage));
    if (profiles.size() > 1 && krin::Click(icon::Delete, "Delete this profile")) {
      // The match is by name, and selectedMeshProfile keeps the removed name. MeshProfile may then
      // give a profile of another name, which the warning below reports.
      std::erase_if(profiles, [&](const auto& profile) {
        return profile && profile->name == selectedMeshProfile;
      });
      markDirty();
    }
    krin::nl();
    if (PainterMesh::MeshPackagingProfile* profile = MeshProfile()) {
      if (profile->name != selectedMeshProfile)
        krin::writeWarning("Mesh profile not found, using default one");
      if (profile->Inspect()) {
        // The edit may have renamed the profile, and the selection must follow or the lookup by
        // name would miss it. If a default stood in for a missing name, editing it makes it the
        // selected one. Only this component's selection is updated.
        selectedMeshProfile = profile->name;
        markDirty();
      }
    }
  } else {
    std::vector<std::string> names;
    int selected = -1;
    for (int i = 0; i < static_cast<int>(profiles.size()); ++i) {
      // A null entry still gets a line, so that a position in names is the same position in
      // profiles.
      names.push_back(profiles[i] ? profiles[i]->name : "NULL");
      // Compared by pointer rather than by name, so a default standing in for a missing name is
      // shown as selected. The index stays -1 if none matches.
      if (profiles[i] && profiles[i].get() == MeshProfile()) selected = i;
    }
    // The entry is tested again because a "NULL" line can be picked too, and it has no name to
    // take.
    if (krin::select(selected, names) && selected >= 0 &&
        selected < static_cast<int>(profiles.size()) && profiles[selected]) {
      selectedMeshProfile = profiles[selected]->name;
      markDirty();
    }
    if (krin::Click(icon::Add, "Add new Mesh Packaging profile")) {
      auto profile = std::make_shared<PainterMesh::MeshPackagingProfile>();
      // The number is the count before adding: with three profiles the new one is "New Profile 3".
      profile->name = "New Profile " + std::to_string(profiles.size());
      // The name is read before the pointer is moved into the list, which leaves it null.
      selectedMeshProfile = profile->name;
      profiles.push_back(std::move(profile));
      markDirty();
    }
    if (krin::Click(icon::Refresh, "Refresh Mesh Packaging Solutions")) {
      // This replaces the whole list with the defaults, so added or edited profiles are gone,
      // while the selected name stays.
      cfg->ResetMeshPackagingProfiles();
      markDirty();
    }
    krin::nl();
  }
  // Tested after both branches, so the warning shows whether the section is open or closed.
  if (profiles.empty())
    krin::writeWarning("There are no Mesh packaging profiles in the PainterDataObject");
  return changed;
}

}  // namespace morvaine
