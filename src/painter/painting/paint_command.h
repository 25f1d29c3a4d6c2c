#pragma once

// A paint command carries everything that one paint operation needs: the stroke segment, the
// brush, the texture record painted and two values that the brush and the painter camera pass
// back and forth during a segment. A command references its stroke, brush, record and objects and
// owns none of them; only the world-space submesh list is its own.

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace morvaine {

class Brush;
class Mesh;
class SceneObject;
class SkinnedMeshRenderer;
class Stroke;
class Texture;
class TextureMeta;
class TintwrightPainter;

namespace PaintCommand {

/// Paints a texture record in texture space.
class UV {
 public:
  /// `TextureData` becomes the texture's record, found or created; none for no texture.
  UV(morvaine::Stroke& stroke, const std::shared_ptr<Texture>& texture, morvaine::Brush& brush);
  UV(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData, morvaine::Brush& brush);
  virtual ~UV() = default;

  virtual morvaine::Stroke& Stroke() const { return *stroke_; }
  virtual void SetStroke(morvaine::Stroke& stroke) { stroke_ = &stroke; }
  /// May be null: a command of a component without a texture has none until the next refresh.
  virtual const std::shared_ptr<TextureMeta>& TextureData() const { return textureData_; }
  virtual void SetTextureData(std::shared_ptr<TextureMeta> textureData) {
    textureData_ = std::move(textureData);
  }
  virtual morvaine::Brush& Brush() const { return *brush_; }
  virtual void SetBrush(morvaine::Brush& brush) { brush_ = &brush; }
  /// Whether the brush paints in world space; never for a texture-space command.
  virtual bool Is3DBrush() const { return false; }

  /// Called by the brush types after a segment: lets the record mark its pixels dirty (or copy
  /// its render texture back on the release) and moves the stroke on.
  void OnStrokeComplete();

  /// Set by the painter camera's segment set-up when the segment goes into the alpha buffer.
  bool usedAlphaBuffer = false;
  /// Share of the brush's alpha that this segment applies; the brush types set it.
  float strokeAlphaPortion = 1;

 private:
  morvaine::Stroke* stroke_ = nullptr;
  std::shared_ptr<TextureMeta> textureData_;
  morvaine::Brush* brush_ = nullptr;
};

/// Paints in world space: the brush renderer draws the target's mesh (or the skinned renderer's
/// current pose) at the painted object's place.
class WorldSpace : public UV {
 public:
  WorldSpace(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData,
             morvaine::Brush& brush, std::shared_ptr<morvaine::Mesh> mesh, int subMesh,
             morvaine::SceneObject* sceneObject);
  WorldSpace(morvaine::Stroke& stroke, const std::shared_ptr<Texture>& texture,
             morvaine::Brush& brush, std::shared_ptr<morvaine::Mesh> mesh, int subMesh,
             morvaine::SceneObject* sceneObject);
  WorldSpace(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData,
             morvaine::Brush& brush, morvaine::SkinnedMeshRenderer* renderer, int subMesh,
             morvaine::SceneObject* sceneObject);
  WorldSpace(morvaine::Stroke& stroke, const std::shared_ptr<Texture>& texture,
             morvaine::Brush& brush, morvaine::SkinnedMeshRenderer* renderer, int subMesh,
             morvaine::SceneObject* sceneObject);

  /// The brush's type for the record's target paints in world space.
  bool Is3DBrush() const override;

  virtual morvaine::SceneObject* SceneObject() const { return sceneObject_.Get(); }
  virtual void SetSceneObject(morvaine::SceneObject* sceneObject);
  virtual morvaine::SkinnedMeshRenderer* SkinnedMeshRenderer() const {
    return skinnedMeshRenderer_.Get();
  }
  virtual void SetSkinnedMeshRenderer(morvaine::SkinnedMeshRenderer* renderer);
  virtual std::shared_ptr<morvaine::Mesh> Mesh() const { return mesh_; }
  virtual void SetMesh(std::shared_ptr<morvaine::Mesh> mesh) { mesh_ = std::move(mesh); }
  virtual std::vector<int> SelectedSubmeshes() const { return _selectedSubmeshes; }
  virtual void SetSelectedSubmeshes(std::vector<int> submeshes) {
    _selectedSubmeshes = std::move(submeshes);
  }
  /// The first selected submesh, 0 with none.
  virtual int SubMeshIndexFirst() const;
  /// Stores the value first, growing the list when needed.
  virtual void SetSubMeshIndexFirst(int subMesh);

 protected:
  /// For the component's command, whose values are read live and never stored.
  WorldSpace(morvaine::Stroke& stroke, std::shared_ptr<TextureMeta> textureData,
             morvaine::Brush& brush);

 private:
  std::vector<int> _selectedSubmeshes = MakeSubmeshList();
  Ref<morvaine::SceneObject> sceneObject_;
  Ref<morvaine::SkinnedMeshRenderer> skinnedMeshRenderer_;
  std::shared_ptr<morvaine::Mesh> mesh_;

  static std::vector<int> MakeSubmeshList() {
    std::vector<int> list;
    list.reserve(1);
    return list;
  }
};

/// A world-space command whose object, mesh and submesh come from a painter component at the
/// moment they are read. The setters of those values are ignored, save the first submesh, which
/// selects the component's submesh.
class ForPainterComponent final : public WorldSpace {
 public:
  ForPainterComponent(morvaine::Stroke& stroke, morvaine::Brush& brush, TintwrightPainter& painter);

  bool Is3DBrush() const override;
  morvaine::SceneObject* SceneObject() const override;
  void SetSceneObject(morvaine::SceneObject*) override {}
  morvaine::SkinnedMeshRenderer* SkinnedMeshRenderer() const override;
  void SetSkinnedMeshRenderer(morvaine::SkinnedMeshRenderer*) override {}
  std::shared_ptr<morvaine::Mesh> Mesh() const override;
  void SetMesh(std::shared_ptr<morvaine::Mesh>) override {}
  std::vector<int> SelectedSubmeshes() const override;
  void SetSelectedSubmeshes(std::vector<int>) override {}
  int SubMeshIndexFirst() const override;
  void SetSubMeshIndexFirst(int subMesh) override;

  Ref<TintwrightPainter> painter;
};

/// Restores the per-segment values: full alpha portion, no alpha buffer.
template <std::derived_from<UV> T>
T& Reset(T& command) {
  command.strokeAlphaPortion = 1;
  command.usedAlphaBuffer = false;
  return command;
}

template <std::derived_from<UV> T>
T& SetStroke(T& command, morvaine::Stroke& stroke) {
  command.SetStroke(stroke);
  return command;
}

template <std::derived_from<UV> T>
T& SetBrush(T& command, morvaine::Brush& brush) {
  command.SetBrush(brush);
  return command;
}

/// The live component of a component's command; null for other commands.
TintwrightPainter* TryGetPainter(const UV& command);

}  // namespace PaintCommand
}  // namespace morvaine
