// The bodies of the painter bases' accessors: they reach every floor of the painter.

#include <stdexcept>

#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_system.h"
#include "painter/core/render_brush.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine {

PainterDataAndConfig* PainterSystem::Cfg() { return PainterCamera::Data(); }

PainterCamera* PainterSystem::TexMGMT() { return PainterCamera::Inst(); }

// Returns a reference, so a missing configuration has to throw, as there is no null to give back.
// The configuration owns the brush.
Brush& PainterSystem::GlobalBrush() {
  PainterDataAndConfig* cfg = Cfg();
  if (!cfg) throw std::logic_error("No painter configuration, so no global brush");
  // Made on first use and stored, so later calls get the same brush for as long as the
  // configuration keeps it.
  if (!cfg->Brush) cfg->Brush = std::make_shared<Brush>();
  return *cfg->Brush;
}

// Null while there is no painter camera or it has no brush renderer.
Transform* PainterSystem::RtBrush() {
  PainterCamera* camera = TexMGMT();
  return camera && camera->brushRenderer ? &camera->brushRenderer->GetTransform() : nullptr;
}

// Without a camera, a brush renderer or its mesh filter, the call does nothing and the mesh is
// dropped.
void PainterSystem::SetBrushMesh(std::shared_ptr<Mesh> mesh) {
  PainterCamera* camera = TexMGMT();
  if (camera && camera->brushRenderer && camera->brushRenderer->meshFilter) {
    camera->brushRenderer->meshFilter->SetSharedMesh(std::move(mesh));
  }
}

// With no inspected brush this falls back to the global one, so it can create that brush or throw
// as `GlobalBrush` does.
Brush& PainterSystem::InspectedBrush() {
  return Brush::_inspectedBrush ? *Brush::_inspectedBrush : GlobalBrush();
}

TintwrightPainter* PainterSystem::InspectedPainter() { return TintwrightPainter::inspected.Get(); }

// The raw pointer keeps nothing alive, and it is null without an inspected painter or when that
// painter has no texture meta.
TextureMeta* PainterSystem::InspectedImageMeta() {
  TintwrightPainter* painter = InspectedPainter();
  return painter ? painter->TexMeta().get() : nullptr;
}

bool PainterSystem::DocsEnabled() { return !PainterDataAndConfig::hideDocumentation; }

bool PainterSystem::InspectAdvanced() { return Brush::showAdvanced; }

// The argument is returned when either the painter camera or its main camera is missing, so the
// result is null only if the caller passed null.
Transform* PainterSystem::CurrentViewTransform(Transform* defaultTransform) {
  PainterCamera* camera = PainterCamera::Inst();
  Camera* main = camera ? camera->MainCamera() : nullptr;
  return main ? &main->GetTransform() : defaultTransform;
}

}  // namespace morvaine
