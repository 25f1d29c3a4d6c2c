// The painter component's control panel, which the painter camera shows in its window in play.

#include <algorithm>
#include <functional>
#include <set>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/ui/image.h"
#include "inspector_gui/krin.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/color_schemes.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_download_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/mesh_editing.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/async/timed_enumeration.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/format.h"

namespace morvaine {

namespace TEF = TextureEditorExtensionFunctions;

namespace {

/// The painter's scratch textures: the two painting buffers and the alpha buffer.
bool IsPaintingBuffer(const Texture* texture) {
  namespace Buffers = RenderTextureBuffersManager;
  // Textures are compared by address. The null test comes first because the alpha buffer's handle
  // may itself be empty, and an absent texture would then pass for a buffer.
  return texture && (texture == Buffers::GetPaintingBufferIfExist(0).get() ||
                     texture == Buffers::GetPaintingBufferIfExist(1).get() ||
                     texture == Buffers::alphaBufferTexture.get());
}

/// The renderers of the scene, less the painter's own: its brush draws with a material that shows
/// the painting buffers, and whatever wore that material or took those buffers would paint into
/// them, and lose it all when they are emptied or go.
std::vector<Renderer*> SceneRenderers() {
  // The filter goes by place in the hierarchy, not by material: whatever hangs under the painter
  // camera's transform is dropped. Without a camera instance nothing is dropped.
  std::vector<Renderer*> renderers = Renderer::All();
  if (const PainterCamera* camera = PainterCamera::Inst()) {
    std::erase_if(renderers, [&](const Renderer* renderer) {
      return renderer->GetTransform().IsChildOf(camera->GetTransform());
    });
  }
  return renderers;
}

/// Every texture that the scene's materials hold, and those the configuration has records of:
/// the textures that can be put into a slot while the game runs, where no asset browser exists.
/// The painting buffers are not among them: they stand for their user's texture, which is.
std::vector<std::shared_ptr<Texture>> PickableTextures(PainterDataAndConfig* cfg) {
  // The vector keeps the order in which textures are found, which is the order the chooser shows,
  // while the set answers whether one is already listed. Scene materials come first, then the
  // records, then the source textures.
  std::vector<std::shared_ptr<Texture>> found;
  std::set<const Texture*> seen;
  const auto add = [&](const std::shared_ptr<Texture>& texture) {
    // The order of the tests matters. Null is ruled out before the texture is asked whether it is
    // destroyed, and the insertion into `seen` comes last, so that only accepted textures are
    // remembered.
    if (texture && !texture->IsDestroyed() && !IsPaintingBuffer(texture.get()) &&
        seen.insert(texture.get()).second)
      found.push_back(texture);
  };
  for (Renderer* renderer : SceneRenderers()) {
    for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
      // A renderer may have an empty slot, and a material may have no shader. The shader's
      // declaration tells which properties are textures; the others are skipped without being read
      // from the material.
      if (!material || !material->GetShader()) continue;
      for (const ShaderDeclaration::Property& property :
           material->GetShader()->Declaration().properties) {
        if (property.kind == PropertyKind::Texture) add(material->GetTexture(property.id));
      }
    }
  }
  // Both forms of a record's picture are offered, the 2D texture and the render texture. A record
  // often has just one of them, and `add` drops the null.
  if (cfg) {
    for (const std::shared_ptr<TextureMeta>& record : cfg->imgMetas) {
      if (!record) continue;
      add(record->texture2D);
      add(record->renderTexture);
    }
    for (const std::shared_ptr<Texture>& texture : cfg->sourceTextures) add(texture);
  }
  return found;
}

/// Every material that the scene's renderers draw with, the material in use (a UI image's is held
/// by no renderer) and the configuration's default.
std::vector<std::shared_ptr<Material>> PickableMaterials(const std::shared_ptr<Material>& current,
                                                         PainterDataAndConfig* cfg) {
  // A material shared by several renderers is listed once, at its first place. `current` is added
  // after the scene's, so it gets a place of its own only if no renderer wears it. When it is null
  // it is not listed at all, which the caller's index check has to allow for.
  std::vector<std::shared_ptr<Material>> found;
  const auto add = [&](const std::shared_ptr<Material>& material) {
    if (material && std::ranges::find(found, material) == found.end()) found.push_back(material);
  };
  for (Renderer* renderer : SceneRenderers())
    for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) add(material);
  add(current);
  if (cfg) add(cfg->defaultMaterial);
  return found;
}

/// The sections of the texture settings, numbered after those of the record's own inspector.
constexpr int kOptionalUiSection = 10;
constexpr int kNewTextureSection = 11;
constexpr int kModulesSection = 12;

/// The selected palette's swatches and the chooser of the palette.
bool ColorSchemePicker(PainterDataAndConfig& cfg) {
  // The watch is built ahead of the widgets and read only on return, so it also answers for
  // widgets whose own result is dropped, such as the swatches.
  const krin::ChangeWatch changed;
  auto& schemes = cfg.colorSchemes;
  // The empty list must be ruled out before the clamp: its upper bound would be -1, below the
  // lower bound 0, which `std::clamp` does not allow. With 3 palettes a stored 5 becomes 2 and a
  // stored -1 becomes 0.
  if (!schemes.empty()) {
    cfg.selectedColorScheme =
        std::clamp(cfg.selectedColorScheme, 0, static_cast<std::int32_t>(schemes.size()) - 1);
    if (const std::shared_ptr<ColorScheme>& scheme = schemes[cfg.selectedColorScheme])
      scheme->PickerKRIN();
  }
  std::vector<std::string> names;
  names.reserve(schemes.size());
  for (const std::shared_ptr<ColorScheme>& scheme : schemes)
    names.push_back(scheme ? scheme->paletteName : "NULL");
  // The chooser works on a copy, and the configuration changes only when a choice is reported.
  int selected = cfg.selectedColorScheme;
  krin::write("Scheme");
  if (krin::select(selected, names).nl()) cfg.selectedColorScheme = selected;
  return changed;
}

// Takes any sized list of pointer-like items that have `Name()`. A null item gets a placeholder
// instead of being skipped, so that an index chosen among the names is also the index in the list.
template <class List>
std::vector<std::string> NamesOf(const List& objects) {
  std::vector<std::string> names;
  names.reserve(std::size(objects));
  for (const auto& object : objects) names.push_back(object ? object->Name() : "NULL");
  return names;
}

}  // namespace

// Wraps `InspectPanel`, which has many early returns, so that the steps due after a change are
// written once. When the panel reports no change, neither the alpha buffer nor the preview is
// touched.
bool TintwrightPainter::Inspect() {
  // Valid only during this call. The local guard's destructor clears it on both returns, so no
  // code outside the drawing sees a stale component.
  inspected = this;
  struct ClearInspected {
    ~ClearInspected() { inspected = nullptr; }
  } clearInspected;

  if (!InspectPanel()) return false;
  // Every way out of the panel passes here, so that no change leaves painting in the alpha buffer
  // or the preview showing the brush as it was.
  if (PainterCamera* camera = PainterCamera::Inst()) camera->FinalizePreviousAlphaDataTarget();
  Update_Brush_Parameters_For_Preview_Shader();
  return true;
}

// Runs a series of gates first: camera, configuration, template, tool switched on, camera updates.
// Each gate that fails draws its own remedy and, except for a disabled camera, ends the panel.
// After them come the row of tool buttons and then either the configuration or the sections for
// painting or mesh editing. Changes are gathered in two ways: by the watch for the widgets, and in
// `anyChange` for what the sections report.
bool TintwrightPainter::InspectPanel() {
  const krin::ChangeWatch changed;
  bool anyChange = false;

  PainterCamera* camera = PainterCamera::Inst();
  if (!camera) {
    // The button only clears the flag. The camera is asked for again when the panel is next drawn.
    if (krin::Click("Find camera").nl()) PainterSystem::applicationIsQuitting = false;
    return changed;
  }
  // The sections further down use the configuration without testing it, so this exit has to stay
  // ahead of them.
  PainterDataAndConfig* cfg = Cfg();
  if (!cfg) {
    camera->DependenciesInspect();
    return changed;
  }
  // Leaves before `selectedInTintwright` is set, so a template does not become the focused
  // component from here.
  if (BwEngine::IsTemplate(GetObject())) {
    krin::nl("Inspecting a template: place it in the scene to paint on it");
    return changed;
  }

  // With the tool off, this button is all that is drawn. Switching on also enables the component,
  // which may have been disabled separately, and then has the preview checked. The rest of the
  // panel appears at the next draw.
  if (!IsCurrentTool()) {
    if (krin::Click(icon::Off, "Click to Enable Tool").nl()) {
      SetIsCurrentTool(true);
      SetEnabled(true);
      CheckPreviewShader();
    }
    return changed;
  }

  // On the clock that the update stamps: game time runs ahead of it when scaled, or behind.
  const double sinceUpdate = BwEngine::TimeSinceStartup() - PainterCamera::lastManagedUpdate;
  // A camera that is not running is expected to be silent, so only a running one is reported. The
  // seconds are cut to a whole number: 100.7 passes the test and is shown as 100.
  if (sinceUpdate > 100 && camera->IsRunning()) {
    krin::writeWarning(BwUtils::F("It's been {0} seconds since the last managed update",
                                  static_cast<int>(sinceUpdate)));
    if (krin::Click("Resubscribe camera to updates").nl()) PainterCamera::Inst();
    return changed;
  }
  // The object is looked at before the component, because enabling the component does nothing
  // visible while its object is inactive. Neither case returns: the panel goes on below the
  // warning.
  if (!camera->IsObjectActiveInHierarchy()) {
    krin::writeWarning("Painter Camera Game Object is disabled");
    if (krin::Click("Enable").nl()) camera->SetObjectActive(true);
  } else if (!camera->IsEnabled()) {
    krin::writeWarning("Painter Camera is disabled");
    if (krin::Click("Enable").nl()) camera->SetEnabled(true);
  }

  // From here on this component receives the painter camera's step every frame. It is set only
  // after the gates above, so drawing the panel with the tool off does not take the focus.
  selectedInTintwright = this;

  {
    // The painted object can be chosen here too: in play there is no scene hierarchy to pick from.
    Ref<TintwrightPainter> chosen = this;
    // The chooser fills a separate reference, so a pick can be told from the present object. On a
    // pick the draw ends at once, since the remaining sections would still show and change the
    // object just left.
    if (krin::selectInScene("Object", chosen).nl() && chosen && chosen.Get() != this) {
      chosen->FocusOnThisObject();
      return true;
    }
  }

  // Switching off takes down what the tool had set up: the mesh session ends, the original shader
  // goes back and painting returns to the 2D texture. It returns at once, so the initialisation
  // below does not run for a tool that is now off.
  if (krin::Click(icon::On, "Click to Disable Tool")) {
    SetIsCurrentTool(false);
    if (IMeshEditing* editing = IMeshEditing::Current()) editing->StopEditingMesh();
    CheckSetOriginalShader();
    UpdateOrSetTexTarget(TexTarget::Texture2D);
    return true;
  }

  InitIfNotInitialized();

  std::shared_ptr<TextureMeta> record = TexMeta();
  if (!meshEditing) {
    // A texture in the slot that is neither the record's 2D texture nor the one it paints into now
    // was put there by something else. The flag only asks for the slot to be read again at the
    // next focused step; nothing is replaced in the middle of a draw.
    const std::shared_ptr<Texture> inSlot = GetTextureOnMaterial();
    if (record && inSlot && inSlot != record->texture2D &&
        inSlot != TEF::CurrentTexture(record.get()))
      textureWasChanged = true;
  }

  // Ends a mesh session that belongs to another component, also when this one is in texture mode.
  // A session without a target, or with this one, is left alone.
  if (IMeshEditing* editing = IMeshEditing::Current();
      editing && editing->Target() && editing->Target() != this)
    editing->StopEditingMesh();

  if (meshEditing) {
    // The original shader goes back while the mode is still mesh editing, and the preview is
    // checked once the flag is false, so it is decided for texture mode. `meshEditing` itself must
    // be cleared here: this button does not rely on the editor to do it.
    if (krin::Click(icon::Painter, "Edit Texture")) {
      SetOriginalShaderOnThis();
      meshEditing = false;
      CheckPreviewShader();
      if (IMeshEditing* editing = IMeshEditing::Current()) editing->StopEditingMesh();
      cfg->showConfig = false;
      krin::GameView::ShowNotification("Editing Texture");
    }
  } else if (krin::Click(icon::Mesh, "Edit Mesh")) {
    // The way into mesh mode puts away the painting side, both the preview and the render texture
    // target. If text was saved for this very mesh, the session opens at once and without a copy;
    // otherwise `InspectMeshMode` offers the ways to begin.
    meshEditing = true;
    SetOriginalShaderOnThis();
    UpdateOrSetTexTarget(TexTarget::Texture2D);
    cfg->showConfig = false;
    krin::GameView::ShowNotification("Editing Mesh");
    if (IMeshEditing* editing = IMeshEditing::Current(); editing && !SavedEditableMesh().empty())
      editing->EditMesh(*this, false);
  }

  krin::toggle(cfg->showConfig, meshEditing ? icon::Mesh : icon::Painter, icon::Config,
               "Tool Configuration");
  if (PainterSystem::DocsEnabled())
    krin::FullWindowService::DocumentationClickOpen(
        std::function<bool()>(LazyLocalization::InspectPainterDocumentation),
        LazyLocalization::GetText(MsgPainter::AboutTintwrightPainter));
  krin::nl();

  // The configuration takes the place of all sections below. What its own inspector returns is
  // dropped, so the watch has to carry its changes.
  if (cfg->showConfig) {
    cfg->Inspect();
    return changed;
  }

  // Three cases: the collider has no mesh, it has a different one from the filter, or they agree
  // and nothing is drawn. A skinned renderer is exempt from the second, since its collider mesh is
  // baked from the pose and is bound to differ from the filter's.
  if (meshCollider) {
    const std::shared_ptr<Mesh> colliderMesh = meshCollider->SharedMesh();
    const std::shared_ptr<Mesh> filterMesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
    if (!colliderMesh) {
      krin::writeWarning("Mesh Collider has no mesh");
      if (filterMesh &&
          krin::Click({"Assign", BwUtils::F("Will assign {0}", filterMesh->Name())}).nl())
        meshCollider->SetSharedMesh(filterMesh);
    } else if (filterMesh && colliderMesh != filterMesh && !skinnedMeshRenderer) {
      krin::FullWindowService::WarningDocumentationClickOpen(
          "Collider and filter have different meshes. Painting may not be able to obtain a "
          "correct UV coordinates.",
          "Mesh collider mesh is different");
      krin::nl();
    }
  }

  if (meshEditing) {
    // `|=` calls the section whatever `anyChange` already holds. With `||` a change reported early
    // would stop the later sections from being drawn in that pass, and their widgets would flicker
    // away.
    anyChange |= InspectMeshMode();
  } else {
    anyChange |= InspectTextureMode();
  }

  // A convex collider's hits carry no texture coordinates, which nearly every brush needs.
  if (meshCollider && meshCollider->Convex()) {
    krin::writeWarning("Convex mesh collider detected. Most brushes will not work");
    if (krin::Click("Disable convex").nl()) {
      meshCollider->SetConvex(false);
      anyChange = true;
    }
  }

  // These three are drawn in mesh mode too. Each fetches the record afresh, because the sections
  // before it may have put another texture in the slot.
  anyChange |= InspectTextureSettings();
  anyChange |= InspectRecordOptions();
  anyChange |= InspectSlotAndTexture();

  for (IPainterManagerModuleComponentKRIN* plugin : CameraModuleBase::ComponentInspectionPlugins())
    anyChange |= plugin->ComponentInspector();

  return changed || anyChange;
}

// Goes through stages and draws only the one that applies: a terrain, which is refused; no mesh
// editor; no mesh on the object yet; a mesh that is not being edited by this component; and last
// the open session.
bool TintwrightPainter::InspectMeshMode() {
  bool changed = false;
  if (terrain) {
    krin::writeHint("Mesh Editor can't edit Terrain mesh");
    return false;
  }
  IMeshEditing* editing = IMeshEditing::Current();
  if (!editing) return false;
  changed |= editing->UndoRedoInspect();
  krin::nl();

  const std::shared_ptr<Mesh> shared = SharedMesh();
  if (!shared) {
    // A skinned renderer holds its mesh itself, so a filter is offered only when there is neither.
    // The object owns the components added here, and the fields only refer to them.
    if (!meshFilter && !skinnedMeshRenderer && krin::Click("Add Mesh Filter").nl()) {
      meshFilter = &GetObject().Add<MeshFilter>();
      changed = true;
    }
    if (!meshRenderer && krin::Click("Add Mesh Renderer").nl()) {
      meshRenderer = &GetObject().Add<MeshRenderer>(Cfg()->defaultMaterial);
      InitIfNotInitialized();
      changed = true;
    }
    if (krin::Click("Create Mesh").nl()) {
      // An empty mesh is enough to leave this stage. The next draw finds a shared mesh with 0
      // vertices, offers \"New Mesh\" and hides \"Copy & Edit\" and \"Edit this\".
      SetSharedMesh(std::make_shared<Mesh>());
      changed = true;
    }
    return changed;
  }

  // This call is more than a read: text saved for another mesh is forgotten by it. The answer is
  // kept for the two uses below.
  const bool hasSaved = !SavedEditableMesh().empty();
  if (editing->Target() && editing->Target() != this && hasSaved) {
    krin::write("Component has saved mesh data.");
    krin::nl();
  }
  krin::writeOneTimeHint("Warning, this will change (or mess up) your model.", "MessUpMesh");

  if (editing->Target() != this) {
    krin::writeWarning("Tintwright Changes will be reverted once you try to edit the mesh again.");
    krin::write(BwUtils::F("Mesh has {0} vertices", shared->VertexCount()));
    krin::nl();
    if (krin::ClickConfirm(
            "New Mesh", "newMesh",
            hasSaved ? "This will erase existing editable mesh. Proceed?" : "Create a mesh?")
            .nl()) {
      // The old text is cleared before the session starts, so that the new mesh cannot be opened
      // with the former one's data. It returns straight away because `shared` still holds the mesh
      // that was just replaced.
      SetMesh(std::make_shared<Mesh>());
      savedMeshData.clear();
      editing->EditMesh(*this, false);
      return true;
    }
    if (shared->VertexCount() > 0) {
      // The second argument tells the two buttons apart: true works on a copy, false on the shared
      // mesh itself. Editing the shared one also changes every other object that uses it, hence
      // the confirmation there.
      if (krin::Click("Copy & Edit")) {
        editing->EditMesh(*this, true);
        changed = true;
      }
      if (krin::ClickConfirm("Edit this", "tp_EditThisMesh",
                             "Are you sure you want to edit the original one instead of editing a "
                             "copy(safer)?")
              .nl()) {
        editing->EditMesh(*this, false);
        changed = true;
      }
    } else {
      krin::writeHint("Shared Mesh has no vertices, you may want to create a new mesh");
    }
    return changed;
  }

  // The editor's main panel gives way while one of its items is open, that is, while the index is
  // not -1. The profiles and mesh options are drawn in both cases.
  if (_inspectedMeshEditorItems == -1) changed |= editing->Inspect();
  changed |= InspectMeshProfiles();
  changed |= editing->MeshOptionsInspect();
  return changed;
}

// Draws the brush and its surroundings only for a record that may be edited. When it may not, the
// preview button alone remains if the preview is on, so that there is still a way back to the
// original shader.
bool TintwrightPainter::InspectTextureMode() {
  bool changed = false;
  const std::shared_ptr<TextureMeta> record = TexMeta();
  // `LockTextureEditing` fetches a record by itself; the one held here is tested again before it
  // is used.
  if (!LockTextureEditing() && record && !record->errorWhileReading) {
    // While an operation on the texture is under way its progress replaces the whole section, so
    // no brush, undo or colour control is offered on pixels that are still being processed.
    if (const auto task = record->ProcessEnumerator()) {
      krin::write("Processing Texture");
      krin::nl();
      // The progress drawer expects to be part of a list. This stands in for a list with one
      // entry: count 1, index 0, and -1 for \"nothing opened\".
      struct OneRow final : IInspectedList {
        int Count() const override { return 1; }
      } row;
      int opened = -1;
      task->InspectInList(row, 0, opened);
      krin::nl();
      return false;
    }
    changed |= PainterCamera::Inst()->DependenciesInspect();
    changed |= record->Undo_redo_KRIN();
    krin::nl();

    // Asked for with false, so that looking at the material does not take the preview off it.
    const std::shared_ptr<morvaine::Material> material = GetMaterial(false);
    if (TEF::IsProjected(material.get())) {
      krin::writeWarning("Projected UV Shader detected. Painting may not work properly");
      if (krin::Click("Undo").nl()) material->Keywords().Set("_bwTp_UV_PROJECTED", false);
    }

    // The brush gives way to the texture settings: while their foldout is open, neither the brush
    // nor the palettes are drawn.
    if (!Cfg()->moreOptions) {
      if (skinnedMeshRenderer) {
        if (krin::Click("Update Collider from Skinned Mesh")) UpdateMeshCollider();
        krin::FullWindowService::DocumentationClickOpen(
            "The collider is baked from the pose that the skinned mesh has now. After the pose "
            "changes, bake it again, or the paint lands where the old pose was.",
            "Why Update Collider from skinned mesh?");
        krin::nl();
      }
      changed |= PreviewShaderToggleInspect();
      krin::nl();
      Brush& brush = GlobalBrush();
      changed |= brush.Inspect();
      if (record->target == TexTarget::RenderTexture && record->texture2D &&
          record->texture2D->Width() != record->texture2D->Height())
        krin::writeWarning(
            "Non-square texture detected! Every switch between GPU and CPU mode will result in "
            "loss of quality.");
      changed |= brush.ColorSliders_TintwrightPainter();
      if (Cfg()->showColorSchemes) changed |= ColorSchemePicker(*Cfg());
    }
  } else if (!NotUsingPreview()) {
    changed |= PreviewShaderToggleInspect();
    krin::nl();
  }
  return changed;
}

bool TintwrightPainter::InspectTextureSettings() {
  bool changed = false;
  PainterDataAndConfig* cfg = Cfg();
  const std::shared_ptr<TextureMeta> record = TexMeta();

  if (!cfg->moreOptions && record) {
    // The colour is edited in the record itself, so each texture keeps its own clear colour.
    krin::edit("Clear Color", record->clearColor);
    if (krin::Click(icon::Clear, "Clear channels which are not ignored").nl()) {
      Brush& brush = GlobalBrush();
      if (brush.PaintingAllChannels()) {
        // Only this texture's pending stroke goes under the fill; another's still lands on it.
        PainterCamera::Inst()->TryDiscardBufferChangesTo(record.get());
        record->FillWithColor(record->clearColor);
      } else {
        // A masked clear works on the 2D texture's pixels, so a render texture target is first
        // brought back to it and restored afterwards. The answer is noted beforehand because the
        // first switch changes `target`. Channels that the mask leaves out keep their values.
        const bool wasGpu = record->target == TexTarget::RenderTexture;
        if (wasGpu) UpdateOrSetTexTarget(TexTarget::Texture2D);
        record->SetPixels(record->clearColor, brush.mask).SetAndApply(true);
        if (wasGpu) UpdateOrSetTexTarget(TexTarget::RenderTexture);
      }
      changed = true;
    }
  }

  if (krin::foldout(LazyLocalization::GetText(MsgPainter::TextureSettings), cfg->moreOptions)
          .nl()) {
    // The sections share the record's own index, so that one section shows at a time.
    int& section = record ? record->inspectedItems : _inspectedFancyItems;
    // `section` refers either to the record's index or, without a record, to the shared static
    // one. -1 means that no section is open. Once it is 10 here, the test for -1 below fails and
    // the general toggles disappear.
    if (krin::enter(icon::Show, "Optional UI Elements", section, kOptionalUiSection).nl()) {
      krin::toggleIcon({"Show Previous Textures (if any) ",
                        "Will show textures previously used for this material property."},
                       cfg->showRecentTextures)
          .nl();
      krin::toggleIcon({"Exclusive Render Textures",
                        "Allow creation of simple Render Textures - the have limited editing "
                        "capabilities."},
                       cfg->allowExclusiveRenderTextures)
          .nl();
      krin::toggleIcon({"Color Sliders ", "Should the color slider be shown "},
                       cfg->showColorSliders)
          .nl();
      krin::toggleIcon("Color Schemes", cfg->showColorSchemes).nl();
      if (cfg->showColorSchemes) changed |= cfg->InspectColorSchemes();
      if (record) {
        for (const auto& module : record->Modules().Modules()) {
          if (module) changed |= module->ShowHideSectionInspect();
        }
      }
    }
    if (section == -1) {
      if (record && record->isAVolumeTexture)
        krin::toggleIcon("Show Volume Data in Painter", cfg->showVolumeDetailsInPainter).nl();
      krin::toggleIcon({"Brush Dynamics", "Will modify scale and other values based on movement."},
                       GlobalBrush().showBrushDynamics)
          .nl();
      krin::toggleIcon({"URL field", "Option to load images by URL"}, cfg->showUrlField).nl();
    }

    // The height texture is excluded because its size is not chosen here: it follows from the
    // terrain, as the creation step in `InspectSlotAndTexture` shows.
    if (!IsTerrainHeightTexture() &&
        krin::enter("New Texture ", section, kNewTextureSection).nl()) {
      if (cfg->newTextureIsColor)
        krin::edit("Clear Color", cfg->newTextureClearColor).nl();
      else
        krin::edit("Clear Value", cfg->newTextureClearNonColorValue).nl();
      krin::toggleIcon({"Color Texture", "Will the new texture be a Color Texture"},
                       cfg->newTextureIsColor)
          .nl();
      krin::write({"Size:", "Size of the new Texture"});
      // Stores the position in the list of sizes, not the width. `SelectedWidthForNewTexture`
      // gives the width when the texture is made.
      krin::select(cfg->selectedWidthIndex, PainterDataAndConfig::NewTextureSizeOptions()).nl();
      krin::writeHint(
          "Click + next to texture field below to create texture using this parameters");
    }

    if (krin::enter("Painter Modules (Debug)", section, kModulesSection).nl())
      changed |= Modules().Inspect();
    // Saving and loading the picture, its size and the processing operations live here.
    if (record) changed |= record->Inspect();
  }
  return changed;
}

// Some options are normally shown only with the settings open and no section entered, but stay
// visible when they are in effect. An active option can thus be switched off without searching for
// it in the settings.
bool TintwrightPainter::InspectRecordOptions() {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (!record) return false;
  PainterDataAndConfig* cfg = Cfg();
  const krin::ChangeWatch changed;
  const bool settingsOpen = cfg->moreOptions;
  const bool noRecordSection = settingsOpen && record->inspectedItems == -1;

  if (IsUiGraphicPainter()) {
    if (const auto* image = dynamic_cast<const Image*>(uiGraphic.Get());
        image && !image->GetSprite())
      krin::writeWarning("Sprite is null. Convert image to sprite and assign it");
    if (record->target == TexTarget::RenderTexture && !record->updateTex2DafterStroke)
      krin::toggleIcon("Update Original Texture after every Stroke", record->updateTex2DafterStroke)
          .nl();
  }
  record->ComponentDependent_KRIN(settingsOpen, this);

  // With the settings closed, the toggle still appears if the preview is on and this flag alters
  // it.
  if (noRecordSection || (!NotUsingPreview() && cfg->previewAlphaChanel)) {
    krin::toggleIcon("Preview Edited RGBA", cfg->previewAlphaChanel);
    LazyLocalization::DocumentationClick(MsgPainter::previewRGBA);
    krin::nl();
  }

  if (noRecordSection && (autoSelectMaterialByNumberOfPointedSubMesh || !Materials().empty()))
    krin::toggleIcon({"Auto Select Material",
                      "Material will be changed based on the subMesh you are painting on"},
                     autoSelectMaterialByNumberOfPointedSubMesh)
        .nl();
  // The toggle is not drawn for a UI graphic, so the flag is cleared here. A true value read from
  // Cfg would otherwise stay with nothing in the panel to undo it.
  if (IsUiGraphicPainter()) {
    invertRayCast = false;
  } else if (noRecordSection || invertRayCast) {
    krin::toggleIcon({"Invert RayCast",
                      "Will rayCast into the camera (for cases when editing from inside a sphere, "
                      "mask for 360 video for example.)"},
                     invertRayCast)
        .nl();
  }

  if (record->enableUndoRedo && record->backupManually && krin::Click("Backup for UNDO").nl())
    record->TakeUndoBackup();
  // With `dontRedoMipMaps` set, the smaller mip levels can lag behind the painted pixels until
  // this button applies them.
  if (record->dontRedoMipMaps && krin::Click(icon::Refresh, "Update Mipmaps now").nl())
    record->SetAndApply(true);
  return changed;
}

// Works from the outside in: material slot, material, download, texture property, then the texture
// itself and the ways to make a new one. Each choice of slot, material or property follows the
// same order: original shader back, choice stored, `OnChangedTexture_OnMaterial`, preview checked.
bool TintwrightPainter::InspectSlotAndTexture() {
  bool changed = false;
  PainterDataAndConfig* cfg = Cfg();

  // Material slot.
  if (meshRenderer && meshRenderer->SharedMaterials().size() > 1) {
    int slot = selectedSubMesh;
    if (krin::select(slot, NamesOf(meshRenderer->SharedMaterials())).nl()) {
      // Must come before `selectedSubMesh` changes, while the old slot is still the painted one.
      // Afterwards the shader would be restored on the new slot, and the old material would be
      // left with the preview. This is why the chooser above works on a copy.
      SetOriginalShaderOnThis();
      selectedSubMesh = slot;
      OnChangedTexture_OnMaterial();
      CheckPreviewShader();
      changed = true;
    }
  }

  {
    const std::shared_ptr<morvaine::Material> current = GetMaterial(false);
    const std::vector<std::shared_ptr<morvaine::Material>> materials =
        PickableMaterials(current, cfg);
    // When `current` is null it is not in the list, and the index equals the list's size, for
    // instance 4 for four materials. The range test after the chooser turns that down until a real
    // entry is picked.
    int index = static_cast<int>(std::ranges::find(materials, current) - materials.begin());
    krin::write("Material");
    if (krin::select(index, NamesOf(materials)) && index >= 0 &&
        index < static_cast<int>(materials.size())) {
      CheckSetOriginalShader();
      SetMaterial(materials[index]);
      OnChangedTexture_OnMaterial();
      CheckPreviewShader();
      changed = true;
    }
    if (krin::Click(icon::NewMaterial, "Instantiate Material").nl()) {
      InstantiateMaterial(true);
      changed = true;
    }
  }

  if (cfg->showUrlField) {
    krin::edit("URL", _tmpUrl);
    // The button appears from 6 characters on: with 5 only the field is shown.
    if (_tmpUrl.size() >= 6 && krin::Click(icon::Download, "Download")) {
      const TextureProperty property = GetMaterialTextureProperty();
      if (property) {
        // The property is tied to the request now, so the texture reaches the slot that was
        // selected at the click even if another one is chosen while it loads.
        loadingOrder[PainterCamera::DownloadManager().StartDownload(_tmpUrl)] = property;
        krin::GameView::ShowNotification(BwUtils::F("Loading for {0}", property->Name()));
      }
      _tmpUrl.clear();
    }
    krin::nl();
    if (!loadingOrder.empty()) {
      krin::write(BwUtils::F("Loading {0} texture{1}", static_cast<int>(loadingOrder.size()),
                             loadingOrder.size() > 1 ? "s" : ""));
      krin::nl();
    }
  }

  // Texture property.
  const std::vector<TextureProperty>& properties = GetAllTextureNames();
  {
    // The names are copied out and `properties` is not read after the choice, so the handlers
    // below may rebuild the list it refers to. Null entries get a placeholder to keep the indices
    // in step.
    std::vector<std::string> names;
    names.reserve(properties.size());
    for (const TextureProperty& property : properties)
      names.push_back(property ? property->Name() : "NULL");
    int selected = SelectedTexture();
    krin::write("Texture");
    if (krin::select(selected, names).nl()) {
      SetOriginalShaderOnThis();
      SetSelectedTexture(selected);
      OnChangedTexture_OnMaterial();
      CheckPreviewShader();
      // Fetched after the switch, so it is the newly chosen property. Only an empty slot gets a
      // proposed name: object \"Crate\" and property \"_MainTex\" give \"New Crate__MainTex\".
      const TextureProperty property = GetMaterialTextureProperty();
      if (property && !GetTextureOnMaterial())
        _nameHolder = BwUtils::F("New {0}_{1}", GetObject().Name(), property->Name());
      changed = true;
    }
  }

  // The mesh preview hides the material's texture without taking it away: there is none here to
  // pick, and a new one made in its place would replace it.
  if (meshEditing && !NotUsingPreview()) {
    krin::writeHint("The texture shows again with the preview off");
    return changed;
  }

  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (record) {
    // Takes over tiling and offset that were changed on the material since the last draw.
    UpdateTilingFromMaterial();
    if (record->errorWhileReading) {
      krin::writeWarning("The texture is not readable");
      if (krin::Click(icon::Refresh, "Retry reading the texture").nl())
        record->From(record->texture2D, true);
    } else {
      // The toggle works on a copy. The new state is stored before the preview is checked, so the
      // check already sees it. Locking also returns painting to the 2D texture; unlocking does not
      // itself choose a target.
      bool locked = record->lockEditing;
      if (krin::toggle(locked, icon::Lock, icon::Unlock,
                       BwUtils::F("Lock/Unlock editing of {0} Texture.", record->saveName))) {
        record->lockEditing = locked;
        CheckPreviewShader();
        if (locked) UpdateOrSetTexTarget(TexTarget::Texture2D);
        changed = true;
      }
    }
  }

  {
    // The texture in the slot, chosen among the textures that the game holds.
    const std::vector<std::shared_ptr<Texture>> textures = PickableTextures(cfg);
    // The slot may show a painting buffer, which is not in the list; asking the record whether it
    // contains the texture finds the entry it stands for. The loop does not stop at a match, so if
    // entries 2 and 5 both match, 5 is marked. Without a match it stays -1.
    const std::shared_ptr<Texture> inSlot = GetTextureOnMaterial();
    int index = -1;
    for (int i = 0; i < static_cast<int>(textures.size()); ++i) {
      if (textures[i] == inSlot || (record && record->Contains(textures[i]))) index = i;
    }
    if (krin::selectTexture(index, textures) && index >= 0 &&
        index < static_cast<int>(textures.size())) {
      ChangeTexture(textures[index]);
      changed = true;
    }
  }

  const TextureProperty property = GetMaterialTextureProperty();
  if (!IsTerrainControlTexture()) {
    // A heightmap has one sample more per side than it has cells, so a resolution of 513 gives 512
    // here. Other textures take the width chosen in the settings.
    const int size = IsTerrainHeightTexture() && terrain && terrain->GetTerrainData()
                         ? terrain->GetTerrainData()->HeightmapResolution() - 1
                         : cfg->SelectedWidthForNewTexture();
    if (!property) {
      krin::writeWarning("No Texture property selected");
    } else {
      bool create = false;
      // An empty slot loses nothing, so one click is enough. Replacing a texture asks first, under
      // the key that `confirming` looks up below.
      if (!record) {
        create = krin::Click(icon::NewTexture, "Create new texture2D for " + property->Name());
      } else {
        create = krin::ClickConfirm(icon::NewTexture, "tp_nTex",
                                    "Replace " + property->Name() + " with new Texture2D " +
                                        std::to_string(size) + "*" + std::to_string(size));
      }
      if (create) {
        if (IsTerrainHeightTexture())
          CreateTerrainHeightTexture(_nameHolder);
        else
          CreateTexture2D(size, _nameHolder, cfg->newTextureIsColor);
        changed = true;
      }
      krin::nl();

      // While the replacement waits for its answer, nothing else is offered for the slot.
      const bool confirming = krin::ConfirmationDialogue::IsRequestedFor("tp_nTex");
      if (!confirming && cfg->showRecentTextures) {
        // Looked up with `find`, since indexing the map would add an empty list for each property
        // that is merely drawn.
        const auto recent = cfg->recentTextures.find(*property);
        // The list outlives the scenes whose textures it names. A texture destroyed with its
        // scene is none to paint: its strokes would go back into it, and the material would show
        // nothing. Such a record is no way back to anything, and leaves the list.
        if (recent != cfg->recentTextures.end()) {
          std::erase_if(recent->second, [](const std::shared_ptr<TextureMeta>& each) {
            return !each || !IsAlive(TEF::ExclusiveTexture(each.get()));
          });
        }
        // A list whose only entry is the current record offers no choice and is not drawn.
        if (recent != cfg->recentTextures.end() && !recent->second.empty() &&
            !(recent->second.size() == 1 && recent->second.front() == record)) {
          std::vector<std::string> names;
          for (const std::shared_ptr<TextureMeta>& each : recent->second)
            names.push_back(each ? each->saveName : "NULL");
          // Starts at -1, so that no entry is marked as current and nothing happens until one is
          // picked.
          int chosen = -1;
          krin::write("Recent Textures:");
          if (krin::select(chosen, names).nl() && chosen >= 0 &&
              chosen < static_cast<int>(recent->second.size()) && recent->second[chosen]) {
            ChangeTexture(TEF::ExclusiveTexture(recent->second[chosen].get()));
            changed = true;
          }
        }
      }

      if (!confirming && cfg->allowExclusiveRenderTextures) {
        if (!record) {
          if (krin::Click("Create Render Texture").nl()) {
            CreateRenderTexture(size, _nameHolder);
            changed = true;
          }
        } else if (!record->renderTexture) {
          if (krin::Click("Add Render Tex").nl()) {
            // The record keeps its 2D texture and gains a render texture beside it. The slot then
            // has to be set again, so that the material shows the record's current texture.
            record->AddRenderTexture();
            SetTextureOnMaterial(*record);
            changed = true;
          }
        } else {
          if (krin::Click(
                  {"Replace RendTex", "Replace " + property->Name() +
                                          " with Rend Tex size: " + std::to_string(size)})) {
            CreateRenderTexture(size, _nameHolder);
            changed = true;
          }
          if (krin::Click("Remove RendTex").nl()) {
            // The target is switched while the render texture still exists, since the switch is
            // what brings the painted picture back to the 2D texture. Without a 2D texture the
            // render texture is the only picture, and the slot is emptied instead.
            if (record->texture2D) {
              UpdateOrSetTexTarget(TexTarget::Texture2D);
              record->renderTexture = nullptr;
            } else {
              RemoveTextureFromMaterial();
            }
            changed = true;
          }
        }
      }
      if (!confirming && !record)
        krin::edit({"Name (New Texture):", "Name for new texture"}, _nameHolder).nl();
    }
  }

  // Asks the slot again instead of using `record`, which was fetched before a texture may have
  // been created or removed above.
  if (!GetTextureOnMaterial())
    krin::writeHint("No texture. Drag and drop or click on the plus icon to create New");

  return changed;
}

// For most textures this is a plain switch between the two shaders. For the terrain's height
// texture, switching also moves the heights: into the texture on the way in, back to the terrain
// on the way out.
bool TintwrightPainter::PreviewShaderToggleInspect() {
  const std::shared_ptr<MaterialMeta> materialRecord = MatDta();
  if (IsTerrainHeightTexture()) {
    if (!NotUsingPreview()) {
      if (krin::Click(icon::PreviewShader, "Apply the texture to the terrain's heights")) {
        // The painted heights go to the terrain first and are then read back, so that texture and
        // terrain agree. In the opposite order the read would overwrite what was painted.
        Preview_To_EngineTerrain();
        Engine_To_Preview();
        if (materialRecord) materialRecord->usePreviewShader = false;
        SetOriginalShaderOnThis();
        GlobalBrush().MaskSet(ColorMask::A, true);
        return true;
      }
      // Repeated at each draw while the height preview is on, so the alpha channel cannot stay
      // masked out of the brush.
      GlobalBrush().MaskSet(ColorMask::A, true);
    } else if (TEF::GetImgDataIfExists(terrainHeightTexture) &&
               krin::Click(icon::OriginalShader, "Take the terrain's heights into the texture")) {
      // The heights are read before the preview is shown, so it starts from the terrain as it is
      // now.
      Engine_To_Preview();
      SetPreviewShader();
      return true;
    }
    return false;
  }

  if (NotUsingPreview()) {
    if (krin::Click(icon::OriginalShader, "Switch To Preview Shader")) {
      SetPreviewShader();
      return true;
    }
  } else if (krin::Click(icon::PreviewShader, "Return to Original Shader")) {
    // The wish for a preview is cleared on the material's record before the shader goes back, so
    // the record does not still ask for the preview afterwards. Without a record only the shader
    // changes.
    if (materialRecord) materialRecord->usePreviewShader = false;
    SetOriginalShaderOnThis();
    return true;
  }
  return false;
}

}  // namespace morvaine
