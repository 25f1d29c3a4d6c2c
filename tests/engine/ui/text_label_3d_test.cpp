/*
 * Draws a text label through a camera and reads single pixels back to check its colour, anchor,
 * facing and size. At renders anew on every call, so a change to the label shows in the next
 * reading. The second test draws nothing and checks that a label can be found below an inactive
 * root.
 */
#include "engine/ui/text_label_3d.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/pixel_fixture.h"

namespace morvaine::test {
namespace {

/// An orthographic camera, 10 units before the origin, that shows one unit a pixel.
class TextLabels : public PixelTest {
 protected:
  TextLabels() {
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.orthographic = true;
    // This is half the visible height, so 64 units fill 64 pixels and the origin shows at pixel
    // (32, 32).
    camera.orthographicSize = 32;
  }

  Color At(float x, float y) {
    camera.Render();
    return PixelAt(x, y);
  }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(TextLabels, StandInTheSceneInTheirColourAndCanFaceTheCamera) {
  TextLabel3D& label = SceneObject::Create("Label").Add<TextLabel3D>();
  label.SetText("\u2588");  // a full block, which covers its cell
  label.lineHeight = 30;
  label.color = kRed;
  EXPECT_THAT(At(32, 32), IsColor(kRed));
  EXPECT_GT(label.Size().y, 30);
  EXPECT_LT(label.Size().x, label.Size().y);

  // The text now starts at the origin, pixel 32, and runs right: 28 falls outside it and 40
  // inside.
  label.anchor = Align::Left;
  EXPECT_THAT(At(28, 32), IsColor(Color::Black())) << "to the right of its origin";
  EXPECT_THAT(At(40, 32), IsColor(kRed));
  label.anchor = Align::Center;

  label.GetTransform().SetRotation(FromEuler({0, 180, 0}));
  EXPECT_THAT(At(32, 32), IsColor(Color::Black())) << "seen from behind";
  // The transform is still turned by 180 degrees, so the label can only show if this flag
  // overrides it.
  label.faceCamera = true;
  EXPECT_THAT(At(32, 32), IsColor(kRed));

  // Comparing two measured heights cancels whatever the size holds besides the line height.
  const float oneLine = label.Size().y;
  label.SetText("\u2588\n\u2588");
  EXPECT_NEAR(label.Size().y - oneLine, 30, 0.5f) << "one line higher";
  label.SetText("");
  EXPECT_EQ(label.Size(), Vec2(0));
  EXPECT_THAT(At(32, 32), IsColor(Color::Black()));
}

TEST_F(TextLabels, AreFoundAmongAnInactiveTemplatesChildren) {
  const Template<Camera> marker("marker", [](SceneObject& root) -> Camera& {
    SceneObject::Create("text", &root).Add<TextLabel3D>().SetText("7");
    EXPECT_NE(root.GetInChildren<TextLabel3D>(), nullptr) << "while the root is inactive";
    return root.Add<Camera>();
  });
  SceneObject& made = marker.Instantiate().GetObject();
  // Repeats the search on a finished copy, where the builder is no longer running.
  made.SetActive(false);
  const TextLabel3D* found = made.GetInChildren<TextLabel3D>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Text(), "7");
}

}  // namespace
}  // namespace morvaine::test
