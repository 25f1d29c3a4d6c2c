#pragma once

// The brush renderer: the one mesh renderer, on a child of the painter camera, that every GPU
// brush, copy and fill draws with. Its own material instance takes the shader of the moment; for a
// copy it becomes a full-screen quad; a world-space brush borrows the painted object's mesh or
// skinned renderer for one render, and `AfterRender` gives it back.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "painter/core/painter_system.h"
#include "shader_properties/shader_property.h"
#include "shader_properties/texture_value.h"
#include "utilities/material_instancers.h"

namespace morvaine {

class Material;
class MeshFilter;
class MeshRenderer;
class RenderTexture;
class SceneObject;
class Shader;
class SkinnedMeshRenderer;
class Texture;

namespace PaintCommand {
class UV;
class WorldSpace;
}  // namespace PaintCommand

class RenderBrush final : public PainterSystemComponent {
 public:
  /// The brush renderer's own material instance.
  std::shared_ptr<Material> GetMaterial();
  RenderBrush& Set(const std::shared_ptr<Shader>& shader);
  RenderBrush& Set(const std::shared_ptr<Texture>& texture);

  /// The unit quad scaled over the painter camera's whole view.
  void FullScreenQuad();

  /// Copies a texture over the whole of a render texture; a missing source or target does
  /// nothing. For a render texture source, "_bwTp_BufferCopyAspectRatio" holds its aspect over the
  /// target's during the copy.
  std::shared_ptr<RenderTexture> CopyBuffer(const std::shared_ptr<Texture>& source,
                                            std::shared_ptr<RenderTexture> target,
                                            const std::shared_ptr<Shader>& shader);
  std::shared_ptr<RenderTexture> CopyBuffer(const std::shared_ptr<Texture>& source,
                                            std::shared_ptr<RenderTexture> target,
                                            const std::shared_ptr<Material>& material);
  std::shared_ptr<RenderTexture> CopyBuffer(const std::shared_ptr<Texture>& source,
                                            std::shared_ptr<RenderTexture> target,
                                            const std::shared_ptr<Material>& material,
                                            const std::shared_ptr<Shader>& shader);

  /// Full-screen quad with the fill shader and the colour as the global brush colour.
  void PrepareColorPaint(const Color& color);

  /// Borrows the command's skinned renderer when it has one, else its mesh.
  void Prepare(PaintCommand::WorldSpace& command);
  void UseMeshAsBrush(PaintCommand::WorldSpace& command);
  void UseSkinMeshAsBrush(PaintCommand::WorldSpace& command);
  /// Gives back what `Prepare` borrowed. The painter camera's `Render` calls it.
  void AfterRender();

  MeshRenderer* meshRenderer = nullptr;
  MeshFilter* meshFilter = nullptr;
  Bounds modifiedBound;
  std::shared_ptr<Mesh> _modifiedMesh;
  Ref<SkinnedMeshRenderer> _changedSkinnedMeshRenderer;
  Ref<SceneObject> _changedSceneObject;
  std::shared_ptr<Material> _replacedTargetsMaterial;
  std::vector<std::shared_ptr<Material>> _replacedBrushesMaterials;
  int _modifiedSubMesh = 0;
  int _replacedLayer = 0;
  /// A skinned renderer is borrowed; its slot may have been empty, so this, and not the saved
  /// material, tells `AfterRender` to give it back.
  bool _borrowedSkinnedRenderer = false;
  /// How many material slots the skinned renderer had before the brush took one.
  int _skinnedSlotCount = 0;
  bool deformedBounds = false;
  BwUtils::MeshMaterialTintwrightInstancer materialInstancer{true};
  ShaderProperty::TextureValue _mainTex{"_MainTex"};
  ShaderProperty::ColorFloat4Value _colorVal{"_Color"};

 protected:
  void OnEnable() override;

 private:
  bool _setUp = false;
};

}  // namespace morvaine
