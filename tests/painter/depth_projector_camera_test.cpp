/*
 * Tests a projector camera that serves users one at a time: it takes a user's pose, draws into
 * that user's texture and hands the texture back. A user reaches it directly through
 * RenderRightNow, or by entering the static depthUsers list, which TryGetNextUser scans to fill
 * userToGetUpdate. The fake users below record what they receive, so a finished render can be told
 * from a dropped one. The inspector test drives the same state through buttons and then deletes a
 * subscribed module.
 */
#include "painter/core/depth_projector_camera.h"

#include <gmock/gmock.h>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/painter_camera.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/temporary_type.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

TEST(ProjectorCameraConfiguration, ClampsTheClipPlanesAndStoresLocalOnlyWhenSet) {
  SceneObject& object = SceneObject::Create("Lens");
  Camera& camera = object.Add<Camera>();
  ProjectorCameraConfiguration configuration;
  // A near plane of 0 would put a zero under far / near. To() raises near to 0.0001 and far to
  // 0.0002, so far also stays beyond near.
  configuration.nearPlane = 0;
  configuration.farPlane = 0;
  configuration.rotation = Quat(1, 0, 0, 0);
  configuration.To(&camera);
  EXPECT_FLOAT_EQ(camera.nearPlane, 0.0001f);
  EXPECT_FLOAT_EQ(camera.farPlane, 0.0002f);

  configuration.localTransform = true;
  const std::string text = configuration.Encode().ToString();
  ProjectorCameraConfiguration read;
  read.Decode(text);
  EXPECT_TRUE(read.localTransform);
  // The reader still holds true from the first text, so this second text shows that Decode does
  // not reset the flag. Whoever reuses a configuration for another text keeps the old value.
  configuration.localTransform = false;
  read.Decode(configuration.Encode().ToString());
  EXPECT_TRUE(read.localTransform) << "a text without \"l\" leaves the flag as it was";
  EXPECT_EQ(read.rotation, Quat(1, 0, 0, 0));

  read.position = {1, 2, 3};
  EXPECT_TRUE(test::InspectorDriver(read).Shows("Position: (1.0, 2.0, 3.0)"));

  // Here far / near is 1000, so x is 1 - 1000 = -999, y is 1000, z is 1 / x = -0.001001 and w is
  // far - near = 99.9.
  const Vec4 clip = CameraMatrixParameters::ClipPrecompute(0.1f, 100);
  EXPECT_NEAR(clip.x, -999, 1e-3);
  EXPECT_NEAR(clip.y, 1000, 1e-3);
  EXPECT_NEAR(clip.z, -0.001001001, 1e-7);
  EXPECT_NEAR(clip.w, 99.9, 1e-4);
}

/// A user that offers a target but no pose.
class LostUser final : public IUseDepthProjector {
 public:
  bool ProjectorReady() override { return ready; }
  CameraMatrixParameters* GetGlobalCameraMatrixParameters() override { return nullptr; }
  ProjectorCameraConfiguration* GetProjectorCameraConfiguration() override { return nullptr; }
  void AfterCameraRender(std::shared_ptr<RenderTexture>) override { ++handedBack; }
  // The test switches this off later, so that the same subscribed user is passed over.
  bool ready = true;
  std::shared_ptr<RenderTexture> GetTargetTexture() override { return nullptr; }
  int GetMode() override { return 0; }
  int handedBack = 0;
};

class DepthProjector : public test::PixelTest {
 protected:
  void SetUp() override {
    PainterSystem::applicationIsQuitting = true;
    // The list holds raw pointers and the users in these tests are mostly locals, so an entry left
    // behind would point at a destroyed object.
    DepthProjectorCamera::depthUsers().clear();  // an earlier test's, in the same process
  }
};

TEST_F(DepthProjector, AUserWithoutAPoseIsDroppedAndThePainterGetsItsMatrices) {
  SceneObject& object = SceneObject::Create("Projector");
  auto& projector = object.Add<DepthProjectorCamera>();
  ASSERT_EQ(DepthProjectorCamera::Instance(), &projector);
  ASSERT_NE(projector.ProjectorCamera(), nullptr);
  EXPECT_FALSE(projector.ProjectorCamera()->IsEnabled()) << "it renders on request only";
  object.GetTransform().SetPosition({1, 2, 3});

  LostUser user;
  // With a null pose the user is let go and AfterCameraRender is not called. The matrices still go
  // out under the "tp_" names, with the projector's own position (1, 2, 3).
  projector.RenderRightNow(&user);
  EXPECT_EQ(projector.userToGetUpdate, nullptr);
  EXPECT_EQ(user.handedBack, 0);
  EXPECT_EQ(Shader::Globals().GetVector(PropertyId("tp_ProjectorPosition")), Vec4(1, 2, 3, 0));

  EXPECT_TRUE(DepthProjectorCamera::TrySubscribeToDepthCamera(&user));
  // The same pointer is refused the second time, so one user cannot hold two places in the list.
  EXPECT_FALSE(DepthProjectorCamera::TrySubscribeToDepthCamera(&user));
  projector.TryGetNextUser();
  EXPECT_EQ(projector.userToGetUpdate, &user);
  user.ready = false;
  // userToGetUpdate still holds the user from the scan before. Finding null afterwards shows that
  // a scan without a ready user also clears the earlier choice.
  projector.lastUpdatedUser = 0;
  projector.TryGetNextUser();
  EXPECT_EQ(projector.userToGetUpdate, nullptr) << "a scan takes no user that is not ready";
  EXPECT_TRUE(test::TakeErrors().empty());
}

/// Wants its own picture of the scene, drawn with a replacement shader, from a pose of its own.
class TracingUser final : public IUseDepthProjector, public IUseReplacementCamera {
 public:
  TracingUser() {
    pose.position = {5, 0, 0};
    pose.rotation = Quat(1, 0, 0, 0);
  }
  bool ProjectorReady() override { return true; }
  CameraMatrixParameters* GetGlobalCameraMatrixParameters() override { return &matrices; }
  ProjectorCameraConfiguration* GetProjectorCameraConfiguration() override { return &pose; }
  void AfterCameraRender(std::shared_ptr<RenderTexture> texture) override { received = texture; }
  std::shared_ptr<RenderTexture> GetTargetTexture() override { return target; }
  int GetMode() override { return static_cast<int>(DepthProjectorCamera::Mode::ReplacementShader); }
  std::string ProjectorTagToReplace() override { return "RenderType"; }
  std::shared_ptr<Shader> ProjectorShaderToReplaceWith() override {
    return Shader::Find("Painter/Ray Trace Output");
  }
  Color CameraReplacementClearColor() override { return Color::Clear(); }

  ProjectorCameraConfiguration pose;
  // The prefix becomes part of the shader global's name: "trace_" gives trace_ProjectorPosition,
  // which stays apart from the painter's tp_ProjectorPosition.
  CameraMatrixParameters matrices{"trace_"};
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(16, 16);
  std::shared_ptr<RenderTexture> received;
};

TEST_F(DepthProjector, AUserGetsItsPictureAndThePoseReturnsUnlessPaused) {
  SceneObject& object = SceneObject::Create("Projector");
  auto& projector = object.Add<DepthProjectorCamera>();
  for (const bool paused : {false, true}) {
    projector.pauseAutoUpdates = paused;
    // Both passes start at the origin, so a position of (5, 0, 0) afterwards can only come from
    // the user's pose.
    object.GetTransform().SetPosition({0, 0, 0});
    TracingUser user;
    projector.RenderRightNow(&user);
    EXPECT_EQ(user.received, user.target) << paused;
    EXPECT_EQ(projector.ProjectorCamera()->ReplacementShader(),
              user.ProjectorShaderToReplaceWith());
    // The global keeps the pose the picture was drawn from, even in the unpaused pass, where the
    // transform is already back at the origin.
    EXPECT_EQ(Shader::Globals().GetVector(PropertyId("trace_ProjectorPosition")), Vec4(5, 0, 0, 0));
    EXPECT_EQ(object.GetTransform().Position(), paused ? Vec3(5, 0, 0) : Vec3(0)) << paused;
    // The user is a local of the loop body, so the projector must not hold its pointer once the
    // render is over.
    EXPECT_EQ(projector.userToGetUpdate, nullptr);
  }
  EXPECT_TRUE(test::TakeErrors().empty());
}

/// A camera module that wants a picture only when subscribed.
class Watcher final : public CameraModuleBase, public IUseDepthProjector {
 public:
  bool ProjectorReady() override { return false; }
  CameraMatrixParameters* GetGlobalCameraMatrixParameters() override { return nullptr; }
  ProjectorCameraConfiguration* GetProjectorCameraConfiguration() override { return nullptr; }
  void AfterCameraRender(std::shared_ptr<RenderTexture>) override {}
  std::shared_ptr<RenderTexture> GetTargetTexture() override { return nullptr; }
  int GetMode() override { return 0; }
};

TEST_F(DepthProjector, InspectorPausesLinksAndSubscribesAModuleThatLeavesAnEmptyPlaceWhenGone) {
  test::UnregisterDerived(TypeOf<CameraModuleBase>());
  const test::TemporaryType<Watcher, CameraModuleBase> watcher({.tag = "Wtch"});
  // The registered types changed just above, so the module list is refreshed before the selector
  // has to offer "Watcher".
  CameraModuleBase::RefreshModules();
  auto& projector = SceneObject::Create("Projector").Add<DepthProjectorCamera>();
  test::InspectorDriver ui(projector);
  ui.Click(icon::Pause);
  EXPECT_TRUE(projector.pauseAutoUpdates);
  EXPECT_TRUE(ui.Shows("Resume Updates")) << ui.Text();
  ui.Click(icon::Play);
  EXPECT_FALSE(projector.pauseAutoUpdates);

  test::InspectorDriver shortcut([&] { return projector.Inspect_PainterShortcut(); });
  shortcut.Click("Link Projector Camera to Main Camera camera");
  EXPECT_TRUE(projector._projectFromMainCamera);
  EXPECT_TRUE(shortcut.Shows(icon::Link)) << shortcut.Text();

  ui.Click(icon::Add);
  ui.Choose("...", "Watcher");
  // This is a reference to the static list, so the checks after the deletion see its present
  // content and not a copy.
  auto& users = DepthProjectorCamera::depthUsers();
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0], CameraModuleBase::GetModule<Watcher>());

  CameraModuleBase::DeleteModules();
  EXPECT_EQ(users, std::vector<IUseDepthProjector*>{nullptr}) << "nothing points at the module";
  // Deleting the module left the list one entry long, holding null. The next scan is what removes
  // such empty places.
  projector.TryGetNextUser();
  EXPECT_TRUE(users.empty());
}

}  // namespace
}  // namespace morvaine
