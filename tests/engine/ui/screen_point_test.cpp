/*
 * Checks that turning a screen position into a rectangle's local point undoes the projection. The
 * tests place a rectangle, project known local points to the screen through the canvas or a
 * camera, and expect ScreenPointToLocalPoint to give the same points back. Layout has to run
 * between arranging the rectangle and projecting from it, which is why a frame step comes first.
 * The last test builds its own canvas and also asks Ui::HitTest what lies under the same
 * positions.
 */
#include "engine/ui/screen_point.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace morvaine::test {
namespace {

using ScreenPoint = UiTest;

// An empty result fails here before it is dereferenced, so a missed plane reads as a mismatch and
// not as a crash.
MATCHER_P(IsNear, expected, "") {
  if (!arg) return false;
  *result_listener << "it is " << arg->x << ", " << arg->y;
  return glm::distance(*arg, expected) < 0.01f;
}

TEST_F(ScreenPoint, OnAScreenCanvasItIsTheRectanglesOwnPoint) {
  RectTransform& rect = root.Group("Card").Center({200, 100}, {150, -40}).GetRectTransform();
  rect.SetPivot({0, 0});
  Frames();
  const Vec2 local(30, 20);
  const Vec2 screen = canvas.WorldToScreen(rect.TransformPoint({local, 0}));
  EXPECT_THAT(ScreenPointToLocalPoint(rect, screen, nullptr), IsNear(local));
}

TEST_F(ScreenPoint, OnAWorldCanvasItIsWhereTheRayMeetsTheTurnedPlane) {
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.GetTransform().SetPosition({0, 0, -1500});
  canvas.SetRenderMode(Canvas::RenderMode::World);
  canvas.GetTransform().SetRotation(FromEuler({20, 40, 0}));
  RectTransform& rect = root.Group("Card").Center({400, 200}, {100, 50}).GetRectTransform();
  Frames();
  // Perspective rays fan out from the camera while orthographic ones run parallel, so both ways of
  // building the ray are tried on the same points.
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    camera.orthographicSize = 600;
    for (const Vec2& local : {Vec2(0), Vec2(150, -80), Vec2(-190, 90)}) {
      const Vec2 screen(camera.WorldToScreenPoint(rect.TransformPoint({local, 0})));
      EXPECT_THAT(ScreenPointToLocalPoint(rect, screen, &camera), IsNear(local))
          << (orthographic ? "orthographic" : "perspective");
    }
  }
  // The screen is 540 by 960, so (270, 480) is its centre. Its ray now runs along the canvas's
  // plane, and there is no single point where they meet.
  canvas.GetTransform().SetRotation(FromEuler({0, 90, 0}));
  EXPECT_FALSE(ScreenPointToLocalPoint(rect, {270, 480}, &camera)) << "seen edge on";
  canvas.GetTransform().SetRotation({});
  // The camera stands at z -1500 and looks towards positive z, so the plane is 500 units behind
  // it.
  canvas.GetTransform().SetPosition({0, 0, -2000});
  camera.orthographic = false;
  EXPECT_FALSE(ScreenPointToLocalPoint(rect, {270, 480}, &camera)) << "behind the camera";
}

// A scene's own camera, turned down, looking at a world canvas among its objects: the canvas
// leaves the camera as it was, and the pointer finds the point of the canvas's plane that shows
// under it, both for the pointer's hits and for an event that carries no camera.
TEST(WorldCanvas, LeavesTheMainCameraAloneAndMapsThePointerOntoItsPlane) {
  SceneObject& eye = SceneObject::Create("Scene camera");
  eye.SetTag("MainCamera");
  Camera& camera = eye.Add<Camera>();
  camera.GetTransform().SetPosition({-1, 1.5f, -8});
  camera.GetTransform().SetLocalRotation(AngleAxis(12, kRight));
  camera.fieldOfView = 45;
  Canvas& canvas = BuildWorldCanvas("Panel", {300, 200}, [](UiNode root) {
    root.Image("Picture").At(Align::BottomLeft, {120, 80}, {20, 30});
  });
  canvas.GetTransform().SetPosition({2, -1, 1});
  // The 300 by 200 panel becomes 3 by 2 world units.
  canvas.GetTransform().SetLocalScale(Vec3(0.01f));
  StepFrames();
  Ui::UpdateLayout();
  EXPECT_FALSE(camera.orthographic);
  EXPECT_EQ(camera.fixedAspect, 0);

  const RectTransform& picture = RectTransform::Of(*canvas.GetObject().Find("Picture"));
  // The picture is 120 by 80 around its local zero, so (55, -35) is still 5 units inside two
  // edges.
  for (const Vec2& local : {Vec2(0), Vec2(55, -35), Vec2(-50, 30)}) {
    const Vec2 screen(camera.WorldToScreenPoint(picture.TransformPoint({local, 0})));
    EXPECT_THAT(ScreenPointToLocalPoint(picture, screen, nullptr), IsNear(local));
    const Graphic* hit = Ui::HitTest(screen);
    EXPECT_EQ(hit ? hit->Name() : "", "Picture") << local.x << ", " << local.y;
  }
  // At -70 the point is 10 units beyond the left edge, which is at -60.
  const Vec2 beside(camera.WorldToScreenPoint(picture.TransformPoint({-70, 0, 0})));
  EXPECT_EQ(Ui::HitTest(beside), nullptr);
}

}  // namespace
}  // namespace morvaine::test
