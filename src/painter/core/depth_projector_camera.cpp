/*
 * Shares one camera among the subscribed users and the painter's own depth texture. Each late
 * frame ManagedUpdate may pick a user, and RequestRender sets the camera up for that user, or for
 * the painter if there is none, and renders. OnAfterRender then hands the target to the user
 * through ReturnResults and puts the painter's camera settings back. `userToGetUpdate` ties these
 * steps together: while it is set, ManagedUpdate starts no other render. User code runs inside try
 * blocks, so an exception derived from std::exception doesn't break the cycle.
 */
#include "painter/core/depth_projector_camera.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/render_texture.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "inspector_gui/krin.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/display_name.h"

namespace morvaine {
namespace {

namespace Buffers = RenderTextureBuffersManager;

// How long after the last returned result ManagedUpdate still waits for a pending user.
constexpr double kUserTimeout = 1;
constexpr double kPainterUpdateInterval = 0.25;

}  // namespace

// ProjectorCameraConfiguration

ProjectorCameraConfiguration& ProjectorCameraConfiguration::From(const Stroke& stroke,
                                                                 bool lookInNormalDirection) {
  position = stroke.posTo;
  // The stroke's point is taken as a world position, so a local setting left from earlier has to
  // go.
  localTransform = false;
  if (lookInNormalDirection) {
    // Stands one normal length off the surface and looks along the normal. Without this option the
    // earlier rotation stays; the field of view and the planes are kept in both cases.
    position += stroke.collisionNormal;
    rotation = LookRotation(stroke.collisionNormal, kUp);
  }
  return *this;
}

// Reads the pose in the space that `localTransform` already names, the same one that To writes in,
// so a From followed by a To restores the camera. A null camera leaves the configuration as it
// was.
ProjectorCameraConfiguration& ProjectorCameraConfiguration::From(Camera* camera) {
  if (!camera) return *this;
  const Transform& transform = camera->GetTransform();
  fieldOfView = camera->fieldOfView;
  position = localTransform ? transform.LocalPosition() : transform.Position();
  rotation = localTransform ? transform.LocalRotation() : transform.Rotation();
  nearPlane = camera->nearPlane;
  farPlane = camera->farPlane;
  return *this;
}

void ProjectorCameraConfiguration::To(Camera* camera) const {
  if (!camera) return;
  Transform& transform = camera->GetTransform();
  camera->fieldOfView = fieldOfView;
  if (localTransform) {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
  } else {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  }
  // Keeps the planes above zero, since ClipPrecompute divides by the near one. Stored values of 0
  // and 0 reach the camera as 0.0001 and 0.0002, while the configuration keeps its zeros.
  camera->nearPlane = std::max(nearPlane, 0.0001f);
  camera->farPlane = std::max(farPlane, 0.0002f);
}

void ProjectorCameraConfiguration::CopyTransform(const Transform& transform) {
  position = transform.Position();
  rotation = transform.Rotation();
}

// An aid of an editor's scene view, which a game does not have.
void ProjectorCameraConfiguration::DrawFrustrum(const Mat4&) const {}

CfgEncoder ProjectorCameraConfiguration::Encode() {
  CfgEncoder cody;
  cody.Add("fov", fieldOfView)
      .Add("p", position)
      .Add("r", rotation)
      .Add("n", nearPlane)
      .Add("f", farPlane);
  // Written only when set. Decode takes the mere presence of the tag as true and ignores its data,
  // and a record without it leaves the flag as it stands.
  if (localTransform) cody.Add("l", true);
  return cody;
}

bool ProjectorCameraConfiguration::Decode(std::string_view tag, std::string_view data) {
  using namespace DecodeExtensions;
  if (tag == "fov") {
    fieldOfView = ToFloat(data);
  } else if (tag == "p") {
    position = ToVector3(data);
  } else if (tag == "r") {
    rotation = ToQuaternion(data);
  } else if (tag == "n") {
    nearPlane = ToFloat(data);
  } else if (tag == "f") {
    farPlane = ToFloat(data);
  } else if (tag == "l") {
    localTransform = true;
  } else {
    return false;
  }
  return true;
}

bool ProjectorCameraConfiguration::Inspect() {
  bool changed = false;
  changed |=
      krin::toggleIcon({"Local", "Use local Position and rotation of the camera."}, localTransform)
          .nl();
  krin::nl(fmt::format("Position: {}", naming::ValueText(position)));
  krin::nl(fmt::format("Rotation: {}", naming::ValueText(rotation)));
  changed |= krin::edit("FOV", fieldOfView, 60.0f, 180.0f).nl();
  changed |= krin::edit_Range("Range", nearPlane, farPlane).nl();
  changed |= krin::selectInScene("Tmp Camera", inspectedCamera).nl();
  if (Camera* camera = inspectedCamera.Get()) {
    // Loading writes to the chosen camera and not to this configuration, so unlike saving it
    // doesn't count as a change.
    if (krin::Click(icon::Load, "Load configuration into camera").nl()) To(camera);
    if (krin::Click(icon::Save, "Save configuration from camera").nl()) {
      From(camera);
      changed = true;
    }
  }
  return changed;
}

// CameraMatrixParameters

CameraMatrixParameters::CameraMatrixParameters(const std::string& prefix)
    : _spMatrix(prefix + "ProjectorMatrix"),
      _spPos(prefix + "ProjectorPosition"),
      _spZBuffer(prefix + "ProjectorClipPrecompute"),
      _camParams(prefix + "ProjectorConfiguration") {}

// Packs terms for turning a depth value into distance. For n = 1 and f = 101 the result is (-100,
// 101, -0.01, 100), and 1 / (x * d + y) runs from 1/101 at d = 0 to 1 at d = 1, a fraction of the
// far distance. n must not be zero or equal to f, or a division by zero follows.
Vec4 CameraMatrixParameters::ClipPrecompute(float n, float f) {
  const float ratio = f / n;
  return {1 - ratio, ratio, 1 / (1 - ratio), f - n};
}

void CameraMatrixParameters::SetGlobalFrom(Camera* camera) {
  if (!camera) return;
  const float n = camera->nearPlane, f = camera->farPlane;
  // The view matrix applies first, then the projection, so the product takes world positions to
  // clip space.
  _spMatrix.SetGlobal(camera->ProjectionMatrix() * camera->ViewMatrix());
  _spPos.SetGlobal(Vec4(camera->GetTransform().Position(), 0));
  // Besides these terms, shaders get the aspect, the tangent of half the field of view, the near
  // plane and one over the far plane. The angle is in degrees: 90 gives a tangent of 1.
  _spZBuffer.SetGlobal(ClipPrecompute(n, f));
  _camParams.SetGlobal(
      Vec4(camera->Aspect(), std::tan(camera->fieldOfView * 0.017453292f * 0.5f), n, 1 / f));
}

// DepthProjectorCamera

DepthProjectorCamera::DepthProjectorCamera() : logger("Depth projector") {}
DepthProjectorCamera::~DepthProjectorCamera() {
  // Clears the registration only if it still names this projector, so that one enabled later keeps
  // its place.
  if (PainterCamera::depthProjectorCamera.Get() == this) PainterCamera::depthProjectorCamera = {};
}

// Never destroyed: the camera modules that subscribe are static too, and may go after it.
std::vector<IUseDepthProjector*>& DepthProjectorCamera::depthUsers() {
  static auto* users = new std::vector<IUseDepthProjector*>;
  return *users;
}

IUseDepthProjector::~IUseDepthProjector() {
  // Blanks the entry instead of erasing it, so the other positions, and the cursor that
  // TryGetNextUser keeps, don't shift. TryGetNextUser removes blanks when its walk meets one.
  for (IUseDepthProjector*& user : DepthProjectorCamera::depthUsers()) {
    if (user == this) user = nullptr;
  }
}

DepthProjectorCamera* DepthProjectorCamera::Instance() {
  if (DepthProjectorCamera* projector = PainterCamera::depthProjectorCamera.Get()) return projector;
  // The scene is searched once; after a failed search later calls return null at once, until
  // OnDisable resets the flag. A projector that gets enabled registers itself and needs no search.
  if (triedToFindDepthCamera) return nullptr;
  triedToFindDepthCamera = true;
  const auto found = Scene::Get().FindAll<DepthProjectorCamera>();
  if (found.empty()) return nullptr;
  PainterCamera::depthProjectorCamera = found.front();
  return found.front();
}

// The list keeps plain pointers and owns nothing. False means that the user is null or already in
// the list.
bool DepthProjectorCamera::TrySubscribeToDepthCamera(IUseDepthProjector* user) {
  auto& users = depthUsers();
  if (!user || std::ranges::find(users, user) != users.end()) return false;
  users.push_back(user);
  return true;
}

// Takes the place of any pending user, and asks neither ProjectorReady nor the pause setting. If
// the user has no configuration or live target, the camera is set up for the painter but doesn't
// render, because false is passed on.
void DepthProjectorCamera::RenderRightNow(IUseDepthProjector* user) {
  userToGetUpdate = user;
  RequestRender(false);
}

void DepthProjectorCamera::OnLateFrame() { ManagedUpdate(); }

void DepthProjectorCamera::ManagedUpdate() {
  const double now = BwEngine::TimeSinceStartup();
  // A user whose result never came back would block all further updates, so it is dropped here.
  // The time counts from the last returned result, not from when this user was picked.
  if (userToGetUpdate && now - lastUserUpdateReturned > kUserTimeout) {
    logger.Log_Interval(
        60, fmt::format("Could not return to user {}", static_cast<const void*>(userToGetUpdate)));
    userToGetUpdate = nullptr;
  }
  if (sinceLastPainterCall > kPainterUpdateInterval && _projectorCamera && !userToGetUpdate) {
    // While paused no user is picked, but the request still goes out: it moves the camera and
    // publishes the painter's matrix, then returns before rendering.
    if (!pauseAutoUpdates) TryGetNextUser();
    RequestRender(true);
  }
  sinceLastPainterCall += Time::Delta();
}

void DepthProjectorCamera::TryGetNextUser() {
  auto& users = depthUsers();
  // Past the end of the list nobody is picked, so this turn falls to the painter's own depth
  // render, and the next call starts again from the first user.
  if (lastUpdatedUser >= std::ssize(users)) {
    userToGetUpdate = nullptr;
    lastUpdatedUser = 0;
    return;
  }
  userToGetUpdate = nullptr;
  bool metLost = false;
  while (lastUpdatedUser < std::ssize(users)) {
    IUseDepthProjector* user = users[lastUpdatedUser];
    ++lastUpdatedUser;
    if (!user || user->IsDestroyedUser()) {
      metLost = true;
      continue;
    }
    if (user->ProjectorReady()) {
      userToGetUpdate = user;
      break;
    }
  }
  ++lastUpdatedUser;
  if (metLost) {
    // Done after the walk, since erasing during it would shift the users still to be visited;
    // going from the back keeps the lower indices valid.
    for (auto i = std::ssize(users) - 1; i >= 0; --i) {
      if (!users[i] || users[i]->IsDestroyedUser()) users.erase(users.begin() + i);
    }
  }
}

void DepthProjectorCamera::RequestRender(bool updatePainterIfNoUser) {
  Camera* camera = _projectorCamera;
  if (!camera) return;
  // Undoes what an earlier user with a replacement shader may have left on the camera.
  camera->ResetReplacementShader();
  camera->clearMode = ClearMode::DepthOnly;

  if (userToGetUpdate) {
    try {
      ProjectorCameraConfiguration* configuration =
          userToGetUpdate->GetProjectorCameraConfiguration();
      std::shared_ptr<RenderTexture> target = userToGetUpdate->GetTargetTexture();
      if (!configuration || !IsAlive(target)) {
        // Dropping the user here sends the request on to the painter's branch below.
        userToGetUpdate = nullptr;
      } else {
        // Saves the painter's settings before the user's overwrite them; ReturnResults writes them
        // back under the same pause condition.
        if (!pauseAutoUpdates) painterProjectorCameraConfiguration.From(camera);
        configuration->To(camera);
        camera->target = target;
        // Has to follow the configuration, because the published matrix, position and planes are
        // read from the camera.
        if (CameraMatrixParameters* matrix = userToGetUpdate->GetGlobalCameraMatrixParameters()) {
          matrix->SetGlobalFrom(camera);
        }
        // The mode alone isn't enough: the user must also implement the replacement interface.
        // Once this check has passed, the reference cast below can't throw.
        if (userToGetUpdate->GetMode() == static_cast<int>(Mode::ReplacementShader) &&
            dynamic_cast<IUseReplacementCamera*>(userToGetUpdate)) {
          auto& replacement = dynamic_cast<IUseReplacementCamera&>(*userToGetUpdate);
          camera->SetReplacementShader(replacement.ProjectorShaderToReplaceWith(),
                                       replacement.ProjectorTagToReplace());
          // A replacement shader draws colour, so the target is cleared to the user's background
          // instead of the depth-only clear set above.
          camera->clearMode = ClearMode::SolidColor;
          camera->backgroundColor = replacement.CameraReplacementClearColor();
        }
      }
    } catch (const std::exception& error) {
      logger.Log_Interval(10, error.what());
      userToGetUpdate = nullptr;
    }
  }

  // Tested again rather than in an else branch, because the block above can drop its user. Pose,
  // target and matrix are set even when the check below leaves the depth texture undrawn.
  if (!userToGetUpdate) {
    UpdateCameraPositionForPainter();
    camera->target = Buffers::depthTarget;
    _painterDepthCameraMatrix.SetGlobalFrom(camera);
    const PainterDataAndConfig* config = Cfg();
    if (!config || !config->useDepthForProjector || !updatePainterIfNoUser || pauseAutoUpdates) {
      return;
    }
  }
  camera->Render();
}

void DepthProjectorCamera::OnAfterRender() { ReturnResults(); }

void DepthProjectorCamera::ReturnResults() {
  // A render for the painter has no user to notify, so there is nothing to deliver or restore.
  if (!userToGetUpdate) return;
  IUseDepthProjector* user = userToGetUpdate;
  // The user may have been destroyed between the request and the result; its callback is skipped,
  // but the steps below still free the projector for the next one.
  if (!user->IsDestroyedUser()) {
    try {
      user->AfterCameraRender(_projectorCamera ? _projectorCamera->target : nullptr);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
  lastUserUpdateReturned = BwEngine::TimeSinceStartup();
  userToGetUpdate = nullptr;
  // Comes after the callback, so the user still finds the camera in the state it was rendered
  // with.
  if (!pauseAutoUpdates) painterProjectorCameraConfiguration.To(_projectorCamera);
}

void DepthProjectorCamera::UpdateCameraPositionForPainter() {
  if (!_projectFromMainCamera || !_projectorCamera) return;
  PainterCamera* painter = PainterCamera::Inst();
  Camera* main = painter ? painter->MainCamera() : nullptr;
  if (!main) return;
  Transform& own = GetTransform();
  // Becomes a child of the main camera only to take over its position and, without mouse
  // following, its direction. The last line detaches it again, so it doesn't stay in that
  // hierarchy.
  own.SetParent(&main->GetTransform(), false);
  own.SetLocalScale(Vec3(1));
  own.SetLocalPosition(Vec3(0));
  if (_centerOnMousePosition) {
    // The offset is a fraction of the screen, so 0.1 on a screen 1920 pixels wide moves the aim by
    // 192 pixels. The camera then looks along the main camera's ray through that point.
    const Vec2 pointer =
        Input::PointerPosition() + Vec2(_fromMouseOffset.x * static_cast<float>(Screen::Width()),
                                        _fromMouseOffset.y * static_cast<float>(Screen::Height()));
    own.SetRotation(LookRotation(main->ScreenPointToRay(pointer).direction, kUp));
  } else {
    own.SetLocalRotation(Quat(1, 0, 0, 0));
  }
  own.SetParent(nullptr, true);
}

void DepthProjectorCamera::UpdateDepthCamera() {
  Camera* camera = _projectorCamera;
  if (!camera) return;
  // The component is switched off, and RequestRender draws with it by calling Render explicitly.
  camera->SetEnabled(false);
  camera->order = -1000;
  camera->clearMode = ClearMode::DepthOnly;
  const PainterDataAndConfig* config = Cfg();
  // The mask keeps the shift below within 32 bits: a configured layer of 33 becomes 1. Clearing
  // that layer's bit hides the painter's own objects from the depth camera.
  const int layer = config ? (config->tintwrightPainterLayer & 31) : 30;
  camera->cullingMask &= ~(1u << layer);
  camera->target = Buffers::depthTarget;
  _painterDepthTexture.SetGlobal(Buffers::depthTarget);
}

void DepthProjectorCamera::OnEnable() {
  SceneObject& object = GetObject();
  _projectorCamera = object.Get<Camera>();
  if (!_projectorCamera) _projectorCamera = &object.Add<Camera>();
  // The depth target has to be up to date before UpdateDepthCamera assigns it to the camera and to
  // the global shader texture.
  Buffers::UpdateDepthTarget();
  UpdateDepthCamera();
  PainterCamera::depthProjectorCamera = this;
  _painterDepthTexture.SetGlobal(Buffers::depthTarget);
}

// Lets Instance search the scene once more. The registration with the painter camera isn't given
// up here but in the destructor.
void DepthProjectorCamera::OnDisable() { triedToFindDepthCamera = false; }

bool DepthProjectorCamera::Inspect_PainterShortcut() {
  bool changed = false;
  const std::string tip = fmt::format("Link Projector Camera to {} camera", "Main Camera");
  changed |= krin::toggle(_projectFromMainCamera, icon::Link, icon::UnLinked, tip).nl();
  if (_projectFromMainCamera) {
    changed |= krin::toggleIcon({"Follow the mouse"}, _centerOnMousePosition).nl();
    if (_centerOnMousePosition) {
      changed |= krin::edit("Off X", _fromMouseOffset.x, -1.0f, 1.0f).nl();
      changed |= krin::edit("Off Y", _fromMouseOffset.y, -1.0f, 1.0f).nl();
    }
  }
  krin::ClickHighlight(*this);
  return changed;
}

bool DepthProjectorCamera::Inspect() {
  bool changed = krin::toggleDefaultInspector(*this);
  if (krin::Click(icon::Delete, "Delete Projector Camera").nl()) {
    Destroy(GetObject());
    // Returns at once, because the object that owns this component has just been told to go.
    return true;
  }
  const std::string_view updates = pauseAutoUpdates ? "Resume Updates" : "Pause Updates";
  changed |= krin::toggle(pauseAutoUpdates, icon::Play, icon::Pause, updates);
  krin::write(updates);
  krin::nl();
  if (Buffers::InspectDepthTarget()) {
    // Points the camera and the global texture at the depth target again after its settings were
    // edited.
    UpdateDepthCamera();
    changed = true;
  }
  if (Camera* camera = _projectorCamera) {
    changed |= krin::toggleIcon({"Project from Camera",
                                 "Will always project from Play or Editor "
                                 "Camera"},
                                _projectFromMainCamera)
                   .nl();
    if (_projectFromMainCamera) {
      changed |= krin::toggleIcon({"Follow the mouse"}, _centerOnMousePosition).nl();
    }
    changed |= krin::edit("FOV", camera->fieldOfView, 0.1f, 180.0f).nl();
  }
  // Any camera module that is a user can be subscribed here; nothing else subscribes.
  std::vector<IUseDepthProjector*> users;
  if (const auto& modules = CameraModuleBase::modules()) {
    for (const auto& module : *modules) {
      // Modules without the user interface, and null entries, both give null from the cast and are
      // left out of the choices.
      if (auto* user = dynamic_cast<IUseDepthProjector*>(module.get())) users.push_back(user);
    }
  }
  changed |= krin::edit_List_UObj("Requested updates", depthUsers(), _inspectedUser, users).nl();
  return changed;
}

}  // namespace morvaine
