/*
 * Bundles what a paint operation needs: a stroke, a brush, a texture record and, for world-space
 * painting, the geometry. Constructors that take a texture look up its record and delegate to
 * those that take the record. UV and WorldSpace commands hold the values they are given, while
 * ForPainterComponent asks its painter for geometry and submesh at each call.
 */
#include "painter/painting/paint_command.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/collections.h"

namespace morvaine::PaintCommand {

namespace TEF = TextureEditorExtensionFunctions;

UV::UV(morvaine::Stroke& stroke, const std::shared_ptr<Texture>& texture, morvaine::Brush& brush)
    : UV(stroke, TEF::GetTextureMeta(texture), brush) {}

// Stroke and brush are held by address, so both must outlive the command; the texture record is
// shared and kept alive by it.
UV::UV(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData, morvaine::Brush& brush)
    : stroke_(&stroke), textureData_(std::move(textureData)), brush_(&brush) {}

void UV::OnStrokeComplete() {
  if (textureData_) textureData_->AfterStroke(Stroke());
}

WorldSpace::WorldSpace(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData,
                       morvaine::Brush& brush)
    : UV(stroke, std::move(textureData), brush) {}

WorldSpace::WorldSpace(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData,
                       morvaine::Brush& brush, std::shared_ptr<morvaine::Mesh> mesh, int subMesh,
                       morvaine::SceneObject* sceneObject)
    : UV(stroke, std::move(textureData), brush) {
  // Virtual calls made in a constructor reach this class's own versions, even when a derived
  // command is being built.
  SetMesh(std::move(mesh));
  SetSubMeshIndexFirst(subMesh);
  SetSceneObject(sceneObject);
}

WorldSpace::WorldSpace(morvaine::Stroke& stroke, const std::shared_ptr<Texture>& texture,
                       morvaine::Brush& brush, std::shared_ptr<morvaine::Mesh> mesh, int subMesh,
                       morvaine::SceneObject* sceneObject)
    : WorldSpace(stroke, TEF::GetTextureMeta(texture), brush, std::move(mesh), subMesh,
                 sceneObject) {}

// The renderer takes the place of a mesh here, and no mesh is set.
WorldSpace::WorldSpace(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData,
                       morvaine::Brush& brush, morvaine::SkinnedMeshRenderer* renderer, int subMesh,
                       morvaine::SceneObject* sceneObject)
    : UV(stroke, std::move(textureData), brush) {
  SetSkinnedMeshRenderer(renderer);
  SetSubMeshIndexFirst(subMesh);
  SetSceneObject(sceneObject);
}

WorldSpace::WorldSpace(morvaine::Stroke& stroke, const std::shared_ptr<Texture>& texture,
                       morvaine::Brush& brush, morvaine::SkinnedMeshRenderer* renderer, int subMesh,
                       morvaine::SceneObject* sceneObject)
    : WorldSpace(stroke, TEF::GetTextureMeta(texture), brush, renderer, subMesh, sceneObject) {}

bool WorldSpace::Is3DBrush() const { return Brush().Is3DBrush(TextureData().get()); }

void WorldSpace::SetSceneObject(morvaine::SceneObject* sceneObject) { sceneObject_ = sceneObject; }

void WorldSpace::SetSkinnedMeshRenderer(morvaine::SkinnedMeshRenderer* renderer) {
  skinnedMeshRenderer_ = renderer;
}

int WorldSpace::SubMeshIndexFirst() const {
  return _selectedSubmeshes.empty() ? 0 : _selectedSubmeshes[0];
}

// Only the first entry changes: setting 3 on {2, 5} gives {3, 5}, and on an empty list {3}.
void WorldSpace::SetSubMeshIndexFirst(int subMesh) {
  if (_selectedSubmeshes.empty())
    _selectedSubmeshes.push_back(subMesh);
  else
    _selectedSubmeshes[0] = subMesh;
}

ForPainterComponent::ForPainterComponent(morvaine::Stroke& stroke, morvaine::Brush& brush,
                                         TintwrightPainter& painter)
    : WorldSpace(stroke, painter.TexMeta(), brush) {
  // The component's values are read live; the setters called here by the base's constructors
  // would be ignored, and so they are left out.
  this->painter = &painter;
}

// The component decides when there is one; once it is gone, the answer falls back to the brush and
// the texture record.
bool ForPainterComponent::Is3DBrush() const {
  return painter ? painter->Is3DBrush(Brush()) : WorldSpace::Is3DBrush();
}

// The painter can go away before the command does, so this and the accessors below test it and
// answer null or 0 without it.
morvaine::SceneObject* ForPainterComponent::SceneObject() const {
  return painter ? &painter->GetObject() : nullptr;
}

morvaine::SkinnedMeshRenderer* ForPainterComponent::SkinnedMeshRenderer() const {
  return painter ? painter->skinnedMeshRenderer.Get() : nullptr;
}

std::shared_ptr<morvaine::Mesh> ForPainterComponent::Mesh() const {
  return painter ? TEF::GetMesh(painter.Get()) : nullptr;
}

std::vector<int> ForPainterComponent::SelectedSubmeshes() const {
  // The braces build a list of one element, so submesh 3 gives {3} and not three zeros. The list
  // is a fresh copy, and changing it does not alter the selection.
  return {painter ? painter->selectedSubMesh : 0};
}

int ForPainterComponent::SubMeshIndexFirst() const {
  return painter ? painter->selectedSubMesh : 0;
}

void ForPainterComponent::SetSubMeshIndexFirst(int subMesh) {
  // Writes to the component itself, so the choice outlasts this command; without a painter it is
  // dropped.
  if (painter) painter->selectedSubMesh = subMesh;
}

TintwrightPainter* TryGetPainter(const UV& command) {
  // A pointer cast yields null for other kinds of command where a reference cast would throw. A
  // null result can therefore mean either another kind of command or a painter that is gone.
  const auto* forPainter = dynamic_cast<const ForPainterComponent*>(&command);
  return forPainter ? forPainter->painter.Get() : nullptr;
}

}  // namespace morvaine::PaintCommand
