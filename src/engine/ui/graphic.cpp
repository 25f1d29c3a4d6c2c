/*
 * Holds what graphics have in common: colour, material, flags and a mesh built on demand. Setters
 * that alter the mesh go through `SetVerticesDirty`, while those that only affect masking or the
 * pointer mark the look dirty and keep the mesh. `GetMesh` does the postponed work.
 */
#include "engine/ui/graphic.h"

#include "engine/graphics/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/placed_mesh.h"
#include "engine/ui/ui_state.h"

namespace morvaine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(const Color& color) {
  if (Change(color_, color)) SetVerticesDirty();
}

const std::shared_ptr<Material>& Graphic::GetMaterial() const {
  return IsAlive(material_) ? material_ : Material::DefaultSprite();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  if (Change(material_, std::move(material))) SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool target) {
  if (Change(raycastTarget_, target)) SetLookDirty();
}

void Graphic::SetMaskable(bool maskable) {
  if (Change(maskable_, maskable)) SetLookDirty();
}

Canvas* Graphic::GetCanvas() const { return GetObject().GetInParents<Canvas>(); }

void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  // While the graphic is not running only the flag is kept; `OnEnable` marks it again and so
  // reports the change.
  if (IsRunning()) SetLookDirty();
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

const UiMesh& Graphic::GetMesh() {
  // The flag is cleared before `PopulateMesh`, so a change made while it runs leads to another
  // rebuild. The raised version tells `PlacedMesh` that its copy is out of date.
  if (std::exchange(verticesDirty_, false)) {
    ++meshVersion_;
    ++UiState::Get().statistics.meshRebuilds;
    mesh_.Clear();
    PopulateMesh(mesh_);
  }
  return mesh_;
}

bool Graphic::RayTest(Vec2 worldPoint, const InheritedState& state) const {
  return state.takesPointer && (!maskable_ || state.clip.Contains(worldPoint));
}

void Graphic::PopulateMesh(UiMesh& mesh) {
  mesh.Use().AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, ToColor32(color_));
}

void Graphic::OnEnable() {
  UiComponent::OnEnable();
  SetVerticesDirty();  // The rectangle may have changed unnoticed.
}

}  // namespace morvaine
