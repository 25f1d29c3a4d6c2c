#pragma once

// The scene component that makes one object paintable. It goes on an object with a mesh renderer
// (plain or skinned), a terrain or a UI graphic, prepares what painting needs (renderer, collider,
// mesh filter), owns the object's stroke, its reusable paint command and its component modules,
// and keeps its own Cfg text. Its methods are spread over several files by concern: start-up, Cfg
// and accessors here; the pointer and the stroke step; the material slot and the preview shader;
// texture targets, new textures and the terrain height; the inspector.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/vector.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "painter/core/preview_shader.h"
#include "painter/core/stroke.h"
#include "painter/painting/paint_command.h"
#include "serialisation/cfg/cfg.h"
#include "shader_properties/texture_value.h"
#include "utilities/chill_logger.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Brush;
class Camera;
class ComponentModuleBase;
class Graphic;
class Material;
class MaterialMeta;
class Mesh;
class MeshFilter;
class PainterCamera;
class PainterDataAndConfig;
class Renderer;
class Shader;
class SkinnedMeshRenderer;
class Terrain;
class TerrainCollider;
class Texture;
class Texture2D;
class TextureMeta;
enum class TexTarget;

namespace BrushTypes {
class Base;
}

namespace PainterMesh {
class MeshPackagingProfile;
}

/// A texture property of a material, shared with the material record's stored list.
using TextureProperty = std::shared_ptr<ShaderProperty::TextureValue>;

class TintwrightPainter final : public Component,
                                public PreviewShaderHolder,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerExitHandler,
                                public virtual IKeepMyCfg,
                                public IKRIN {
 public:
  /// The component modules, with their owner. Defined with the module base.
  class PainterModules;

  TintwrightPainter();
  ~TintwrightPainter() override;

  // --- State

  Ref<Renderer> meshRenderer;
  /// Set when `meshRenderer` is exactly a skinned renderer.
  Ref<morvaine::SkinnedMeshRenderer> skinnedMeshRenderer;
  Ref<Graphic> uiGraphic;
  Ref<morvaine::Terrain> terrain;
  Ref<MeshFilter> meshFilter;
  Ref<morvaine::TerrainCollider> terrainCollider;
  Ref<MeshCollider> meshCollider;
  /// Mirrors the terrain's heights and normals.
  std::shared_ptr<Texture2D> terrainHeightTexture;
  /// Cast the paint ray from behind the object toward the camera. Cfg "invCast".
  bool invertRayCast = false;
  morvaine::Stroke stroke;
  /// Index of the atlased material chosen for this object by the atlasing module.
  int selectedAtlasedMaterial = -1;
  /// The submesh, and so the material slot, being painted.
  int selectedSubMesh = 0;
  /// Baked from the skinned renderer's pose, for the collider.
  std::shared_ptr<morvaine::Mesh> colliderForSkinnedMesh;
  /// The component is editing its mesh rather than painting.
  bool meshEditing = false;
  /// Name of the mesh packaging profile; Cfg "prn".
  std::string selectedMeshProfile;
  /// Cfg text of the object's editable mesh; Cfg "m".
  std::string savedMeshData;
  /// The mesh for which `savedMeshData` was stored.
  std::weak_ptr<morvaine::Mesh> meshDataSavedFor;
  /// The mesh editor changed this object's mesh while the program runs. The edits live only here,
  /// and go when the object does.
  bool meshEdited = false;
  /// Fourth component of the terrain-position global; the terrain modules set it.
  float tilingY = 8;
  /// The component added or enabled the mesh collider itself.
  bool forcedMeshCollider = false;
  /// The initialisation step has run since the last disable.
  bool initialized = false;
  /// A ray hit on another submesh switches the painted material slot.
  bool autoSelectMaterialByNumberOfPointedSubMesh = true;
  /// Set while the component is disabled; modules read it.
  bool isBeingDisabled = false;
  /// The slot's texture must be read again at the next focused step.
  bool textureWasChanged = false;
  /// Pending downloads: request index to the property that receives the texture.
  std::map<int, TextureProperty> loadingOrder;

  // --- Statics, shared by all components

  /// The component whose stroke is in progress.
  static inline Ref<TintwrightPainter> currentlyPaintedObjectPainter;
  /// Tag fragments that exclude an object from painting.
  static inline std::vector<std::string> TextureEditorIgnore = {"VertexEd", "toolComponent", "o"};
  /// The focused component, stepped every frame by the painter camera.
  static inline Ref<TintwrightPainter> selectedInTintwright;
  /// The component whose inspector is being drawn.
  static inline Ref<TintwrightPainter> inspected;
  static inline int _inspectedFancyItems = -1;
  static inline int _inspectedMeshEditorItems = -1;
  static inline int inspectedShowOptionsSubitem = -1;

  // --- Accessors

  /// The configuration's flag "the painting tool is on".
  static bool IsCurrentTool();
  static void SetIsCurrentTool(bool on);
  static PainterDataAndConfig* Cfg();
  static PainterCamera* TexMgmt();
  static morvaine::Brush& GlobalBrush();
  /// The global brush's type for this component's target.
  BrushTypes::Base& GlobalBrushType();
  bool NeedsGrid();
  bool HasMaterialSource() const;
  bool IsUiGraphicPainter() const;
  bool IsEditingThisMesh() const;
  /// True while editing the mesh, without a painter camera, without a record of the current
  /// texture, when that record is locked, or when it holds a texture that is neither 2D nor a
  /// render texture.
  bool LockTextureEditing();
  void SetLockTextureEditing(bool locked);
  /// The record of the texture now in the painted slot, found or created; null without a texture.
  std::shared_ptr<TextureMeta> TexMeta();
  /// The record of the painted material; null without a configuration or material.
  std::shared_ptr<MaterialMeta> MatDta();
  PainterModules& Modules();
  template <class T>
  T* GetModule();
  std::shared_ptr<morvaine::Mesh> SharedMesh() const;
  void SetSharedMesh(std::shared_ptr<morvaine::Mesh> mesh);
  /// The filter's own mesh and the skinned renderer's shared mesh.
  void SetMesh(std::shared_ptr<morvaine::Mesh> mesh);
  PainterMesh::MeshPackagingProfile* MeshProfile();
  /// The saved text, when it was saved for the mesh painted now; otherwise forgets it: empty.
  std::string SavedEditableMesh();
  void SetSavedEditableMesh(std::string data);
  void UpdateMeshCollider(std::shared_ptr<morvaine::Mesh> mesh = nullptr);
  static bool CanEditWithTag(std::string_view tag);

  /// Repairs modules that lost their owner and tells every module that the component changed.
  void UpdateModules();
  void InitIfNotInitialized();
  void UpdateColliderForSkinnedMesh();

  // --- Cfg

  std::string ConfigStd() const override { return _pluginStd; }
  void SetConfigStd(std::string text) override { _pluginStd = std::move(text); }
  CfgEncoder Encode() override;
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;
  /// Stops editing this mesh first, then writes "m" and "prn".
  CfgEncoder EncodeMeshStuff();

  // --- Pointer, ray casts and the stroke step

  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent& eventData) override;
  void OnPointerExit(const PointerEvent& eventData) override;

  void PointerOverStep();
  void StrokeStateFromInputs();
  bool CanPaint();
  bool CastRayTintwright(morvaine::Stroke& st, Vec2 mousePos);
  Ray PrepareRay(Ray ray);
  /// False without a record, and for a hit on another collider than this object's.
  bool ProcessHit(const RaycastHit& hit, morvaine::Stroke& st);
  Vec2 OffsetAndTileUv(const RaycastHit& hit);
  bool CastRayTintwright_UI();
  void ProcessStrokeState();
  bool CanPaintOnMouseDown();
  void SampleTexture(Vec2 uv);
  void FocusOnThisObject();
  void StrokeFromGrid();
  void PreviewShader_StrokePosition_Update();
  void ManagedUpdateOnFocused();
  bool DataUpdate(const PointerEvent& eventData);
  bool DataUpdate(Vec2 position, Camera* cam);

  // --- Paint commands

  /// The reusable command, refreshed with the current record, the global brush and the stroke.
  morvaine::PaintCommand::ForPainterComponent& PaintCommand();
  bool Is3DBrush(morvaine::Brush& brush);
  bool Is3DBrush();

  // --- Material, texture slot and preview shader

  std::shared_ptr<morvaine::Material> GetMaterial(bool restoreOriginalShader);
  std::shared_ptr<morvaine::Material> Material() { return GetMaterial(false); }
  void SetMaterial(std::shared_ptr<morvaine::Material> material);
  std::vector<std::shared_ptr<morvaine::Material>> Materials();
  void SetMaterials(std::vector<std::shared_ptr<morvaine::Material>> materials);
  int SelectedTexture();
  void SetSelectedTexture(int index);

  /// The material's texture properties, built from its shader and the modules' extra names.
  const std::vector<TextureProperty>& GetAllTextureNames();
  /// The selected property, or null.
  TextureProperty GetMaterialTextureProperty();
  std::shared_ptr<Texture> GetTextureOnMaterial();

  std::shared_ptr<TextureMeta> SetTextureOnMaterial(
      const TextureProperty& property, const std::shared_ptr<Texture>& texture,
      const std::shared_ptr<morvaine::Material>& material);
  std::shared_ptr<TextureMeta> SetTextureOnMaterial(const TextureProperty& property,
                                                    const std::shared_ptr<Texture>& texture);
  std::shared_ptr<TextureMeta> SetTextureOnMaterial(const std::shared_ptr<Texture>& texture);
  /// The record's current texture into the selected property.
  std::shared_ptr<TextureMeta> SetTextureOnMaterial(TextureMeta& record);
  void RemoveTextureFromMaterial();
  void SetTextureOnPreview(const std::shared_ptr<Texture>& texture);
  /// The tiling and offset of the preview's texture for the record.
  Vec2 PreviewTiling(const TextureMeta& record) const;
  Vec2 PreviewOffset(const TextureMeta& record) const;
  void ChangeTexture(const std::shared_ptr<Texture>& texture);
  void ChangeTexture(TextureMeta& record);
  void OnChangedTexture_OnMaterial();
  void UpdateTilingFromMaterial();
  void UpdateTilingToMaterial();

  bool NotUsingPreview();
  void SetOriginalShaderOnThis();
  void CheckPreviewShader();
  void SetPreviewShader();
  void Update_Brush_Parameters_For_Preview_Shader();
  /// Gives the object a material of its own, copied from its own or the default one.
  std::shared_ptr<morvaine::Material> InstantiateMaterial(bool saveIt);

  // --- Texture targets, new textures and the terrain height

  void UpdateOrSetTexTarget(TexTarget dst);
  TintwrightPainter& SetTexTarget(morvaine::Brush& brush);
  void ReEnableRenderTexture();
  void TrySetOriginalTexture();
  void CreateTexture2D(int size, const std::string& textureName, bool isColor);
  void CreateRenderTexture(int size, const std::string& renderTextureName);
  bool IsTerrainHeightTexture();
  bool IsTerrainControlTexture();
  void UpdateTerrainPosition();
  /// Sets one of the terrain values of the shader contract as a global and on this terrain's own
  /// block, so that each terrain of a scene draws with its own layout and maps, whichever painter
  /// published last.
  void PublishTerrainValue(ShaderProperty::VectorValue& handle, const Vec4& value);
  void PublishTerrainValue(ShaderProperty::TextureValue& handle,
                           const std::shared_ptr<Texture>& texture);
  void CreateTerrainHeightTexture(const std::string& newName);
  void Engine_To_Preview();
  void Preview_To_EngineTerrain();

  // --- Inspector

  bool Inspect() override;
  /// The preview-shader buttons; true when one was pressed.
  bool PreviewShaderToggleInspect();
  /// The packaging profile of the edited mesh: its section, or the chooser of the configuration's
  /// profiles. Defined where the mesh model is seen.
  bool InspectMeshProfiles();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerOver() override { PointerOverStep(); }

 private:
  /// Lists the material with those that show the painting buffers when `shown` is the buffers:
  /// it gets their owner's texture back when they change hands or go.
  void ListIfShowingBuffers(const std::shared_ptr<TextureMeta>& record,
                            const std::shared_ptr<Texture>& shown,
                            const std::shared_ptr<morvaine::Material>& material,
                            const TextureProperty& property);
  /// Sets the collider enabled on every collider of the object and its children that is not
  /// exactly a mesh collider.
  void SetOtherCollidersEnabled(bool enabled);
  /// Ends this component's stroke when its button is no longer held, or was released where no
  /// stroke step saw it. True when it ended one.
  bool EndStrokeIfReleased();
  /// The panel that `Inspect` draws; true when anything changed.
  bool InspectPanel();
  bool InspectTextureMode();
  bool InspectMeshMode();
  bool InspectTextureSettings();
  /// The options of the current record, shown whether or not the texture settings are open.
  bool InspectRecordOptions();
  bool InspectSlotAndTexture();

  std::unique_ptr<PainterModules> _modulesContainer;
  std::unique_ptr<morvaine::PaintCommand::ForPainterComponent> _paintCommand;
  /// When the secondary button was last pressed over the object, in seconds since start.
  double _mouseButtonTime = 0;
  BwEngine::ChillLogger _logger{""};
  /// Kept when the object has no renderer, terrain or graphic to hold a material.
  std::shared_ptr<morvaine::Material> _fallbackMaterial;
  MaterialMeta* _lastFetchedTextureNamesFor = nullptr;
  std::vector<TextureProperty> _lastTextureNames;
  /// The shader that `_lastTextureNames` was read from.
  std::weak_ptr<Shader> _lastTextureNamesShader;
  /// Last pointer position on the UI graphic, 0..1 over its rectangle.
  Vec2 _uiUv{0, 0};
  Ref<Camera> _clickCamera;
  /// Proposed name of a new texture.
  std::string _nameHolder = "unnamed";
  std::string _pluginStd;

  static inline Ref<TintwrightPainter> _mouseOverPaintableGraphicElement;
  static inline std::string _tmpUrl;
};

}  // namespace morvaine
