#include "engine/ui/screen_point.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace morvaine::test {
namespace {

using ScreenPoint = UiTest;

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
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    camera.orthographicSize = 600;
    for (const Vec2& local : {Vec2(0), Vec2(150, -80), Vec2(-190, 90)}) {
      const Vec2 screen(camera.WorldToScreenPoint(rect.TransformPoint({local, 0})));
      EXPECT_THAT(ScreenPointToLocalPoint(rect, screen, &camera), IsNear(local))
          << (orthographic ? "orthographic" : "perspective");
    }
  }
  canvas.GetTransform().SetRotation(FromEuler({0, 90, 0}));
  EXPECT_FALSE(ScreenPointToLocalPoint(rect, {270, 480}, &camera)) << "seen edge on";
  canvas.GetTransform().SetRotation({});
  canvas.GetTransform().SetPosition({0, 0, -2000});
  camera.orthographic = false;
  EXPECT_FALSE(ScreenPointToLocalPoint(rect, {270, 480}, &camera)) << "behind the camera";
}

}  // namespace
}  // namespace morvaine::test
