#pragma once

// The painter camera: the painter's one central component, reached through `Inst` and built from
// its template when the scene has none. It owns the disabled orthographic camera that renders the
// brush renderer into the painting buffers or into a texture's own render texture, keeps track of
// the texture that owns the shared buffers and of pending alpha-buffer work, pumps the painter's
// per-frame work, and restores and writes the painter configuration when enabled and disabled.
//
// The bodies that reach the painting, the modules and the mesh editor (enabling, disabling, the
// combined update, the GUI pass, the buffer owner's switch, the brush's shader set-up) sit in the
// floors above; this header names them only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/texture.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/template.h"
#include "inspector_gui/game_view.h"
#include "painter/core/painter_system.h"
#include "serialisation/cfg/list_meta_data.h"
#include "shader_properties/texture_value.h"
#include "utilities/chill_logger.h"
#include "utilities/color_mask.h"

namespace morvaine {

class BrushMeshGenerator;
class Camera;
class CameraModuleBase;
class DepthProjectorCamera;
class Light;
class Material;
class MaterialMeta;
class RenderBrush;
class SceneObject;
class RenderTexture;
class Shader;
class Stroke;
class Texture;
class TextureDownloadManager;

namespace PaintCommand {
class UV;
}  // namespace PaintCommand

class PainterCamera final : public PainterSystemComponent {
 public:
  static constexpr float OrthographicSize = 128;
  /// Where the camera sits, far from anything else in the scene.
  static constexpr float HeightAboveScene = 3000;

  PainterCamera();
  ~PainterCamera() override;

  // --- Singleton and shared managers -------------------------------------------------------------

  /// The live camera, else an active one found in the scene, else (unless quitting) one built from
  /// the template "PainterCamera". Null while quitting with no camera.
  static PainterCamera* Inst();
  static void SetInst(PainterCamera* camera) { _inst = camera; }
  /// The configuration, found among the resources once per instance, or null.
  static PainterDataAndConfig* Data();

  /// The camera module of exactly the class `T`, or null.
  template <class T>
  static T* GetModule() {
    return static_cast<T*>(FindModule(typeid(T)));
  }
  /// The camera module whose class is exactly `type`; makes the module list when there is none.
  static CameraModuleBase* FindModule(const std::type_info& type);
  static DepthProjectorCamera* GetOrCreateProjectorCamera();
  /// The template "PainterCamera" of the painter's template folder: the camera and its brush
  /// renderer child.
  static const Template<PainterCamera>& PainterCameraTemplate();
  /// The brush renderer, inactive, on a new child of `parent`.
  static RenderBrush& MakeBrushRenderer(SceneObject& parent);
  /// The first configuration asset of the resources, else "Painter_Data", made and registered
  /// with its shaders, masks, source textures, decals, palette and custom blit mode.
  static std::shared_ptr<PainterDataAndConfig> FindConfiguration();

  static std::shared_ptr<RenderTexture> FrontBuffer();
  static std::shared_ptr<RenderTexture> BackBuffer();
  static std::shared_ptr<RenderTexture> AlphaBuffer();
  static bool GotBuffers();

  static inline Ref<DepthProjectorCamera> depthProjectorCamera;
  static BrushMeshGenerator& GetBrushMeshGenerator();
  static MeshEditorManager& MeshManager();
  static TextureDownloadManager& DownloadManager();
  static ListMetaData& _modulesMeta();
  static inline Vec3 _prevPosPreview{0};
  static inline float _previewAlpha = 1;
  static inline double lastPainterCall = 0;
  static inline double lastManagedUpdate = 0;
  static krin::GameView::Window& GuiWindow();

  // --- Properties
  // ---------------------------------------------------------------------------------

  TintwrightPainter* FocusedPainter() const;
  bool IsLinearColorSpace() const;
  void SetIsLinearColorSpace(bool linear);
  /// The conversion that a texture the painter makes is given when `asked` is wanted. sRGB holds
  /// only while painting works in linear colour space, where the default is sRGB too, as for any
  /// colour texture. In gamma space every texture keeps its values as written.
  static ColorConversion Conversion(ColorConversion asked);
  std::uint32_t LayerFlag() const;
  Camera* MainCamera() const { return _mainCamera.Get(); }
  /// Refuses the painter camera itself.
  void SetMainCamera(Camera* camera);
  /// The main camera stops drawing the painter layer; the painter camera draws nothing else.
  void UpdateCullingMask();
  std::shared_ptr<RenderTexture> TargetTexture() const;
  void SetTargetTexture(std::shared_ptr<RenderTexture> target);
  void SetCurrentShader(const std::shared_ptr<Shader>& shader);
  std::shared_ptr<Material> CurrentMaterial() const;

  /// The texture that owns the shared painting buffers, or null.
  TextureMeta* ImgMetaUsingRendTex() const { return imgMetaUsingRendTex.lock().get(); }

  // --- Per frame ---------------------------------------------------------------------------------

  void CombinedUpdate();

  // --- Buffer ownership --------------------------------------------------------------------------

  /// Makes the record the owner of the shared buffers: the previous owner is copied back into its
  /// CPU texture first. Registers the material (when given) as one that shows the buffer.
  void ChangeBufferTarget(const std::shared_ptr<TextureMeta>& newTarget,
                          const std::shared_ptr<MaterialMeta>& material,
                          const std::shared_ptr<ShaderProperty::TextureValue>& parameter,
                          TintwrightPainter* painter);
  void ChangeBufferTarget(const std::shared_ptr<TextureMeta>& newTarget,
                          const std::shared_ptr<MaterialMeta>& material,
                          const ShaderProperty::TextureValue& parameter,
                          TintwrightPainter* painter) {
    ChangeBufferTarget(newTarget, material,
                       std::make_shared<ShaderProperty::TextureValue>(parameter), painter);
  }
  /// Copies the owner back and releases the buffers.
  void EmptyBufferTarget();
  /// Copies the area under the segment just painted from the front into the back buffer.
  void UpdateBufferSegment();

  // --- Brush state and rendering -----------------------------------------------------------------

  void SHADER_STROKE_SEGMENT_UPDATE(PaintCommand::UV& command);
  void SHADER_BRUSH_UPDATE(PaintCommand::UV& command);
  static void SHADER_POSITION_AND_PREVIEW_UPDATE(const Stroke& stroke, bool hidePreview,
                                                 float size);

  /// Renders the painter camera once with the brush renderer active.
  void Render();
  std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                        std::shared_ptr<RenderTexture> target,
                                        const std::shared_ptr<Shader>& shader);
  std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                        std::shared_ptr<RenderTexture> target,
                                        const std::shared_ptr<Material>& material);
  std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                        std::shared_ptr<RenderTexture> target);
  std::shared_ptr<RenderTexture> Render(TextureMeta& source, std::shared_ptr<RenderTexture> target);
  std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                        TextureMeta& target);
  /// Blended by `alpha` through the configuration's blend copy.
  std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                        std::shared_ptr<RenderTexture> target, float alpha);
  /// One channel of the source into one channel of the target.
  std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                        std::shared_ptr<RenderTexture> target,
                                        ColorChanel sourceChannel, ColorChanel targetChannel);
  std::shared_ptr<RenderTexture> RenderDepth(const std::shared_ptr<Texture>& source,
                                             std::shared_ptr<RenderTexture> target,
                                             ColorChanel targetChannel);
  /// Fills the target with the colour.
  std::shared_ptr<RenderTexture> Render(const Color& color, std::shared_ptr<RenderTexture> target);

  // --- Alpha buffer ------------------------------------------------------------------------------

  void AlphaBufferSetDirtyBeforeRender(const std::shared_ptr<TextureMeta>& record,
                                       const std::shared_ptr<Shader>& shader);
  void UpdateFromAlphaBuffer(const std::shared_ptr<RenderTexture>& renderTexture,
                             const std::shared_ptr<Shader>& shader);
  void DiscardAlphaBuffer();
  void FinalizePreviousAlphaDataTarget();
  void TryApplyBufferChangesTo(const TextureMeta* record);
  void TryDiscardBufferChangesTo(const TextureMeta* record);
  void OnBeforeBlitConfigurationChange() { FinalizePreviousAlphaDataTarget(); }

  // --- Cfg and inspectors ------------------------------------------------------------------------

  CfgEncoder Encode() override;
  using PainterSystemComponent::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  bool Inspect() override;
  bool DependenciesInspect(bool showAll = false);
  bool ModulsInspect();
  /// Edits the scratch curve under the label.
  AnimationCurve& InspectAnimationCurve(std::string_view label);

  // --- Fields ------------------------------------------------------------------------------------

  std::shared_ptr<PainterDataAndConfig> dataHolder;
  bool triedToFindPainterData = false;
  bool disableSecondBufferUpdateDebug = false;
  Ref<Light> mainDirectionalLight;
  Ref<Camera> _mainCamera;
  /// The layer bit that the painter's layer took from that main camera's culling mask, given back
  /// when the layer or the main camera changes.
  Ref<Camera> _culledCamera;
  std::uint32_t _culledLayer = 0;
  Camera* painterCamera = nullptr;
  /// What the brush renderer is built from when the camera has none among its children.
  Template<RenderBrush> brushTemplate;
  RenderBrush* brushRenderer = nullptr;
  std::weak_ptr<TextureMeta> alphaBufferDataTarget;
  std::shared_ptr<Shader> alphaBufferDataShader;
  std::weak_ptr<TextureMeta> imgMetaUsingRendTex;
  std::vector<std::shared_ptr<MaterialMeta>> materialsUsingRenderTexture;
  Ref<TintwrightPainter> autodisabledBufferTarget;
  BwEngine::ChillLogger logger{"error"};
  /// A scratch curve for the inspectors that remap values.
  AnimationCurve tmpCurve{{{0, 0, 1, 1}, {0.5f, 0.5f, 1, 1}, {1, 1, 1, 1}}};
  int _inspectedDependecy = -1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnGui() override;

 private:
  /// Enabling and closing; their bodies reach every floor, so they sit with the wiring.
  void ManagedOnEnable();
  void ManagedOnDisable();
  void DrawGui();

  static inline Ref<PainterCamera> _inst;
};

}  // namespace morvaine
