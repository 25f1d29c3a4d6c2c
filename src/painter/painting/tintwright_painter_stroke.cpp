// The road from the pointer to a paint call: the mouse buttons become the stroke's state, a ray
// (or, for a UI image, the pointer's place on its rectangle) fills the stroke, and the stroke step
// hands the component's paint command to the global brush.

#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/terrain.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_point.h"
#include "engine/ui/ui_system.h"
#include "inspector_gui/game_view.h"
#include "painter/core/image_meta_modules.h"
#include "painter/core/painter_camera.h"
#include "painter/core/texture_download_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/mesh_editing.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/meshes.h"
#include "utilities/bw_math.h"
#include "utilities/color_mask.h"
#include "utilities/format.h"

namespace morvaine {

namespace TEF = TextureEditorExtensionFunctions;

namespace {

bool ControlHeld() { return Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl); }

/// The world bounds of a plain or skinned renderer.
Bounds RendererBounds(Renderer& renderer) {
  if (auto* plain = dynamic_cast<MeshRenderer*>(&renderer)) return plain->GetBounds();
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) return skinned->GetBounds();
  return {};
}

int TriangleCount(const Mesh& mesh) {
  std::size_t indices = 0;
  for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh)
    indices += mesh.Triangles(submesh).size();
  return static_cast<int>(indices / 3);
}

}  // namespace

void TintwrightPainter::PointerOverStep() {
  if (NeedsGrid()) return;

  if (krin::GameView::MouseOverUI() ||
      (_mouseOverPaintableGraphicElement && _mouseOverPaintableGraphicElement.Get() != this) ||
      (!IsUiGraphicPainter() && Ui::HitTest(Input::PointerPosition()))) {
    stroke.SetMouseDownEvent(false);
    return;
  }

  StrokeStateFromInputs();

  if (Input::WentDown(MouseButton::Right)) _mouseButtonTime = Time::Now();

  if (!CanPaint()) return;

  if (Input::WentUp(MouseButton::Right) && Time::Now() - _mouseButtonTime < 0.2)
    FocusOnThisObject();

  const bool hit =
      uiGraphic ? CastRayTintwright_UI() : CastRayTintwright(stroke, Input::PointerPosition());
  if (hit) ProcessStrokeState();
}

void TintwrightPainter::StrokeStateFromInputs() {
  // A press and a release in one frame count as a press.
  if (Input::WentDown(MouseButton::Left)) {
    stroke.SetMouseDownEvent(true);
  } else {
    stroke.SetMouseDownEvent(false);
    stroke.SetMouseUpEvent(Input::WentUp(MouseButton::Left));
  }
}

bool TintwrightPainter::CanPaint() {
  if (!IsCurrentTool()) return false;
  const IMeshEditing* editing = IMeshEditing::Current();
  if (LockTextureEditing() || (IsTerrainHeightTexture() && NotUsingPreview()) ||
      (editing && editing->Target()))
    return false;

  if (stroke.MouseDownEvent() || stroke.MouseUpEvent()) InitIfNotInitialized();

  if (TexMeta()) return true;

  if (stroke.MouseDownEvent()) krin::GameView::ShowNotification("No texture to edit");
  return false;
}

bool TintwrightPainter::CastRayTintwright(morvaine::Stroke& st, Vec2 mousePos) {
  PainterCamera* camera = PainterCamera::Inst();
  Camera* main = camera ? camera->MainCamera() : nullptr;
  if (!main) {
    _logger.Log_Interval(2, "No Main Camera to RayCast from", true, this);
    return false;
  }
  const Ray ray = PrepareRay(main->ScreenPointToRay(mousePos));
  const std::optional<RaycastHit> hit = Physics::Raycast(ray, std::numeric_limits<float>::max());
  if (!hit) return false;
  return ProcessHit(*hit, st);
}

Ray TintwrightPainter::PrepareRay(Ray ray) {
  Brush& brush = GlobalBrush();
  if (brush.showBrushDynamics && brush.brushDynamic)
    brush.brushDynamic->OnPrepareRay(this, brush, ray);

  if (TexMeta() && invertRayCast && meshRenderer && !IsUiGraphicPainter()) {
    const float size = glm::length(RendererBounds(*meshRenderer).Size());
    ray.origin = ray.origin + ray.direction * (1.5f * size);
    ray.direction = -ray.direction;
  }
  return ray;
}

bool TintwrightPainter::ProcessHit(const RaycastHit& hit, morvaine::Stroke& st) {
  // A ray bent by the brush's jitter, or turned back toward the camera, may meet another object
  // first; its texture coordinates mean nothing on this one.
  const Collider* own = meshCollider ? static_cast<const Collider*>(meshCollider.Get())
                                     : static_cast<const Collider*>(terrainCollider.Get());
  if (!own || hit.collider.Get() != own) return false;

  // A collider of another mesh than the painted one (the inspector warns of it) may report a
  // triangle that the painted mesh lacks: its submesh cannot be told, and the slot stays.
  if (const std::shared_ptr<Mesh> mesh = TEF::GetMesh(this);
      mesh && hit.triangleIndex >= 0 && hit.triangleIndex < TriangleCount(*mesh)) {
    const int subMesh = BwEngine::GetSubMeshNumber(mesh, hit.triangleIndex);
    if (subMesh != selectedSubMesh && autoSelectMaterialByNumberOfPointedSubMesh) {
      SetOriginalShaderOnThis();
      selectedSubMesh = subMesh;
      OnChangedTexture_OnMaterial();
      CheckPreviewShader();
    }
  }

  if (!TexMeta()) return false;

  st.posTo = hit.point;
  st.collisionNormal = hit.normal;
  const Vec2 uv = OffsetAndTileUv(hit);
  st.unRepeatedUv = uv;
  st.uvTo = BwMath::To01Space(uv);

  PreviewShader_StrokePosition_Update();
  return true;
}

Vec2 TintwrightPainter::OffsetAndTileUv(const RaycastHit& hit) {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (!record) return hit.textureCoord;

  Vec2 uv = record->useTexCoord2 ? hit.textureCoord2 : hit.textureCoord;
  for (const std::shared_ptr<ComponentModuleBase>& module : Modules()) {
    if (module && module->OffsetAndTileUv(hit, uv)) return uv;
  }
  return uv * record->tiling + record->offset;
}

bool TintwrightPainter::DataUpdate(const PointerEvent& eventData) {
  // The engine's pointer events carry no camera: a screen canvas maps the screen straight on.
  if (!DataUpdate(eventData.position, nullptr)) return false;
  _clickCamera = nullptr;
  return true;
}

bool TintwrightPainter::DataUpdate(Vec2 position, Camera* cam) {
  if (!uiGraphic) return false;
  const RectTransform& rect = uiGraphic->GetRectTransform();
  const std::optional<Vec2> local = ScreenPointToLocalPoint(rect, position, cam);
  if (!local) return false;
  const Vec2 size = rect.Size();
  if (size.x == 0 || size.y == 0) return false;
  _uiUv = *local / size + rect.Pivot();
  return true;
}

bool TintwrightPainter::CastRayTintwright_UI() {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (!record) return false;
  // Off the graphic's rectangle, as a ray beside a mesh, the pointer is over nothing to paint:
  // wrapped into the texture, its place would lie on the far side of the picture, or on another
  // sprite of its atlas. The stroke goes on when the pointer comes back.
  if (glm::any(glm::lessThan(_uiUv, Vec2(0))) || glm::any(glm::greaterThan(_uiUv, Vec2(1))))
    return false;
  // The graphic's part of its texture, read now: it may have changed since the inspector last
  // showed, and a graphic focused by this very press has not been shown at all.
  UpdateTilingFromMaterial();
  stroke.unRepeatedUv = _uiUv * record->tiling + record->offset;
  stroke.uvTo = BwMath::To01Space(stroke.unRepeatedUv);
  PreviewShader_StrokePosition_Update();
  return true;
}

void TintwrightPainter::OnPointerDown(const PointerEvent& eventData) {
  if (!DataUpdate(eventData)) return;
  _mouseOverPaintableGraphicElement = this;
  // Only the focused component's step follows the tracked graphic and lets it go: a press on a
  // graphic that was not focused would otherwise never paint, and keep every other component's
  // pointer step idle for good.
  if (selectedInTintwright.Get() != this) FocusOnThisObject();
}

void TintwrightPainter::OnPointerUp(const PointerEvent& eventData) {
  if (DataUpdate(eventData)) _mouseOverPaintableGraphicElement = this;
}

void TintwrightPainter::OnPointerExit(const PointerEvent& eventData) {
  if (_mouseOverPaintableGraphicElement.Get() == this) DataUpdate(eventData);
}

bool TintwrightPainter::EndStrokeIfReleased() {
  if (currentlyPaintedObjectPainter.Get() != this) return false;
  if (Input::IsHeld(MouseButton::Left) && !stroke.MouseUpEvent()) return false;
  // The release came where the stroke step never saw it: off the object, over the UI or with
  // Control held. Finish the stroke as a release would, painting nothing more.
  currentlyPaintedObjectPainter = nullptr;
  stroke.SetMouseUpEvent(true);
  if (const std::shared_ptr<TextureMeta> record = TexMeta()) {
    if (IsTerrainHeightTexture()) Preview_To_EngineTerrain();
    record->AfterStroke(stroke);
  }
  return true;
}

void TintwrightPainter::ProcessStrokeState() {
  CheckPreviewShader();

  const bool control = ControlHeld();
  const bool press = stroke.MouseDownEvent();

  if (!press && !stroke.MouseUpEvent() && EndStrokeIfReleased()) return;

  if (control) {
    if (!press) {
      if (stroke.MouseUpEvent()) EndStrokeIfReleased();
      return;
    }
    if (NeedsGrid()) {
      if (IMeshEditing* editing = IMeshEditing::Current()) editing->MoveToPointedPosition();
    } else {
      SampleTexture(stroke.uvTo);
    }
    currentlyPaintedObjectPainter = nullptr;
  } else {
    if (press) {
      stroke.firstStroke = true;
      stroke.SetPreviousValues();
      if (currentlyPaintedObjectPainter.Get() != this) {
        currentlyPaintedObjectPainter = this;
        FocusOnThisObject();
      }
    }

    if (currentlyPaintedObjectPainter.Get() == this) {
      const std::shared_ptr<TextureMeta> record = TexMeta();
      if (!record) return;

      if (press) record->OnStrokeMouseDown_CheckBackup();

      if (IsTerrainHeightTexture() && stroke.MouseUpEvent()) Preview_To_EngineTerrain();

      if (!press || CanPaintOnMouseDown()) {
        GlobalBrush().Paint(PaintCommand());
      } else {
        for (const std::shared_ptr<ImageMetaModuleBase>& module : record->Modules())
          if (module) module->OnPaintingDrag(this);
      }
    }
  }

  stroke.SetMouseDownEvent(false);
  if (stroke.MouseUpEvent()) {
    // A stroke begun on another object, and let go over this one, ends there as its own release
    // would end it: its record still finishes the stroke, and a terrain takes its heights.
    if (TintwrightPainter* other = currentlyPaintedObjectPainter.Get(); other && other != this)
      other->EndStrokeIfReleased();
    currentlyPaintedObjectPainter = nullptr;
  }
}

bool TintwrightPainter::CanPaintOnMouseDown() {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (TEF::TargetIsTexture2D(record.get())) return true;
  return GlobalBrushType().StartPaintingTheMomentMouseIsDown();
}

void TintwrightPainter::SampleTexture(Vec2 uv) {
  if (PainterCamera* camera = PainterCamera::Inst()) camera->FinalizePreviousAlphaDataTarget();
  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (!record) return;
  Brush& brush = GlobalBrush();
  BwMath::SetValuesOn(brush.mask, brush.Color, record->SampleAt(uv));
  Update_Brush_Parameters_For_Preview_Shader();
}

void TintwrightPainter::FocusOnThisObject() {
  selectedInTintwright = this;
  Update_Brush_Parameters_For_Preview_Shader();
  InitIfNotInitialized();
}

void TintwrightPainter::StrokeFromGrid() {
  if (const IMeshEditing* editing = IMeshEditing::Current()) stroke.posTo = editing->OnGridPos();
  PreviewShader_StrokePosition_Update();
}

void TintwrightPainter::PreviewShader_StrokePosition_Update() {
  CheckPreviewShader();
  if (NotUsingPreview()) return;
  const bool hide = Input::IsHeld(MouseButton::Left);
  PainterCamera::SHADER_POSITION_AND_PREVIEW_UPDATE(stroke, hide, GlobalBrush().Size(true));
}

void TintwrightPainter::ManagedUpdateOnFocused() {
  if (_mouseOverPaintableGraphicElement.Get() == this) {
    const bool mapped = DataUpdate(Input::PointerPosition(), _clickCamera.Get());
    if (mapped) PointerOverStep();
    if (!mapped || !Input::IsHeld(MouseButton::Left)) _mouseOverPaintableGraphicElement = nullptr;
  }

  // A release of an earlier frame that no stroke step saw.
  if (!Input::WentUp(MouseButton::Left) && !Input::WentDown(MouseButton::Left))
    EndStrokeIfReleased();

  if (!loadingOrder.empty()) {
    TextureDownloadManager& downloads = PainterCamera::DownloadManager();
    for (auto entry = loadingOrder.begin(); entry != loadingOrder.end();) {
      std::shared_ptr<Texture> texture;
      if (!downloads.TryGetTexture(entry->first, texture, true)) {
        ++entry;
        continue;
      }
      if (texture) {
        if (const std::shared_ptr<TextureMeta> record =
                SetTextureOnMaterial(entry->second, texture)) {
          record->url = downloads.GetURL(entry->first);
          record->saveName = BwUtils::F("Loaded Texture {0}", entry->first);
        }
      }
      entry = loadingOrder.erase(entry);
    }
  }

  if (IsEditingThisMesh()) IMeshEditing::Current()->DRAW_Lines(false);

  if (GlobalBrush().previewDirty) {
    if (PainterCamera* camera = PainterCamera::Inst()) camera->SHADER_BRUSH_UPDATE(PaintCommand());
  }

  if (textureWasChanged) OnChangedTexture_OnMaterial();

  if (const std::shared_ptr<TextureMeta> record = TexMeta()) record->ManagedUpdate(this);

  // The grid paints for a brush that needs it. While a mesh is edited it is the mesh tools' grid,
  // and a press on a point must not paint where the last stroke ended: the pointer's test holds.
  if (NeedsGrid()) {
    StrokeStateFromInputs();
    if (!CanPaint()) return;
    StrokeFromGrid();
    ProcessStrokeState();
  }
}

}  // namespace morvaine
