#pragma once

// A camera of its own, kept disabled and rendered only on request, one render at a time. By default
// it renders the scene's depth from its pose into the buffer store's depth target and publishes
// that texture and its matrices under the prefix "tp_", so projector brushes paint only what the
// projector sees. A user (`IUseDepthProjector`) may instead hand over a pose and a target texture,
// and gets the rendered texture back right after the render.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "painter/core/painter_system.h"
#include "serialisation/cfg/abstract_cfg.h"
#include "shader_properties/shader_property.h"
#include "shader_properties/texture_value.h"
#include "utilities/chill_logger.h"

namespace morvaine {

class Camera;
class RenderTexture;
class Shader;
class Stroke;

/// A projector's pose and lens, stored as Cfg text.
class ProjectorCameraConfiguration : public AbstractCfg, public virtual IKRIN {
 public:
  /// At the stroke's end; looking along the normal moves it out by the normal once.
  ProjectorCameraConfiguration& From(const Stroke& stroke, bool lookInNormalDirection);
  /// Nothing without a camera.
  ProjectorCameraConfiguration& From(Camera* camera);
  /// Nothing without a camera. Near is at least 0.0001 and far at least 0.0002.
  void To(Camera* camera) const;
  /// World position and rotation.
  void CopyTransform(const Transform& transform);
  void DrawFrustrum(const Mat4& matrix) const;

  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  /// Degrees.
  float fieldOfView = 90;
  Vec3 position{0};
  /// All zero until set.
  Quat rotation{0, 0, 0, 0};
  float nearPlane = 0.1f;
  float farPlane = 100;
  bool localTransform = false;
  /// The inspector's camera to load into or save from; not stored.
  Ref<Camera> inspectedCamera;
};

/// A camera's projection data as four named globals.
class CameraMatrixParameters {
 public:
  explicit CameraMatrixParameters(const std::string& prefix);

  /// Nothing without a camera.
  void SetGlobalFrom(Camera* camera);

  /// The clip values for near `n` and far `f`: (1 - f/n, f/n, 1 / (1 - f/n), f - n).
  static Vec4 ClipPrecompute(float n, float f);

  ShaderProperty::MatrixValue _spMatrix;
  ShaderProperty::VectorValue _spPos;
  ShaderProperty::VectorValue _spZBuffer;
  ShaderProperty::VectorValue _camParams;
};

class IUseDepthProjector {
 public:
  /// A user that goes while subscribed leaves an empty place, which the next scan removes.
  virtual ~IUseDepthProjector();
  /// Wants a render now.
  virtual bool ProjectorReady() = 0;
  /// Filled from the camera before rendering; may be null.
  virtual CameraMatrixParameters* GetGlobalCameraMatrixParameters() = 0;
  /// May be null, which drops the user.
  virtual ProjectorCameraConfiguration* GetProjectorCameraConfiguration() = 0;
  virtual void AfterCameraRender(std::shared_ptr<RenderTexture> texture) = 0;
  virtual std::shared_ptr<RenderTexture> GetTargetTexture() = 0;
  virtual int GetMode() = 0;
  /// A destroyed user is dropped from the subscribers; plain users never are.
  virtual bool IsDestroyedUser() const { return false; }
};

class IUseReplacementCamera {
 public:
  virtual ~IUseReplacementCamera() = default;
  virtual std::string ProjectorTagToReplace() = 0;
  virtual std::shared_ptr<Shader> ProjectorShaderToReplaceWith() = 0;
  virtual Color CameraReplacementClearColor() = 0;
};

class DepthProjectorCamera : public PainterSystemComponent {
 public:
  enum class Mode { Clear = 0, ReplacementShader = 1 };

  DepthProjectorCamera();
  ~DepthProjectorCamera() override;

  /// The painter camera's projector; otherwise the scene is searched once and the result kept.
  static DepthProjectorCamera* Instance();
  static std::vector<IUseDepthProjector*>& depthUsers();
  static inline bool triedToFindDepthCamera = false;

  /// Adds the user when it is not subscribed yet; returns whether it was added.
  static bool TrySubscribeToDepthCamera(IUseDepthProjector* user);
  /// Renders for the user at once when the projector is ready.
  void RenderRightNow(IUseDepthProjector* user);
  void RequestRender(bool updatePainterIfNoUser);
  /// Every late frame: drops a user left waiting over 1 s, and picks the next one.
  void ManagedUpdate();
  void TryGetNextUser();
  void UpdateCameraPositionForPainter();
  /// After the camera rendered: hands the texture to the pending user.
  void ReturnResults();
  /// Renders on request only, depth only, into the depth target, without the painter's layer.
  void UpdateDepthCamera();

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnAfterRender() override;
  bool Inspect() override;
  bool Inspect_PainterShortcut();

  Camera* ProjectorCamera() const { return _projectorCamera; }

  Camera* _projectorCamera = nullptr;
  bool _projectFromMainCamera = false;
  bool _centerOnMousePosition = false;
  Vec2 _fromMouseOffset{0};
  bool pauseAutoUpdates = false;
  int lastUpdatedUser = 0;
  IUseDepthProjector* userToGetUpdate = nullptr;
  double lastUserUpdateReturned = 0;
  double sinceLastPainterCall = 0;
  BwEngine::ChillLogger logger;
  ProjectorCameraConfiguration painterProjectorCameraConfiguration;
  CameraMatrixParameters _painterDepthCameraMatrix{"tp_"};
  ShaderProperty::TextureValue _painterDepthTexture{"tp_DepthProjection"};
  int _inspectedUser = -1;
};

}  // namespace morvaine
