/*
 * Takes screenshots by way of the inspector, by direct calls and from the rendered screen, then
 * reads the saved PNG back to check size and pixels. The fixture provides a small application, a
 * camera and the taker. After a manual shot the camera must have its former settings back, whether
 * the shot succeeded or was refused.
 */
#include "utilities/screen_shoot_taker.h"

#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/graphics/bitmap.h"
#include "engine/platform/files.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"
#include "utilities/bw_file.h"

namespace morvaine::BwUtils {
namespace {

class ScreenShootTakerTest : public testing::Test {
 protected:
  ScreenShootTakerTest() {
    // Half-transparent red tells the kinds of shot apart: an opaque one must end with alpha 255, a
    // transparent one with 0.
    camera.backgroundColor = Color(1, 0, 0, 0.5f);
    // Naming the picture after the running test keeps the tests from picking up each other's
    // files.
    taker.screenShotName = testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  /// Reads the saved picture and deletes its file.
  Bitmap TakeSavedShot() const {
    const auto file =
        BwFile::OutsideOfAssetsFolder() / "ScreenShoots" / (taker.screenShotName + ".png");
    const std::string png = Files::Read(file).value();
    // The file goes before decoding starts, so a broken picture leaves nothing behind for the next
    // run.
    std::filesystem::remove(file);
    return Bitmap::FromPng(png);
  }

  // Members are built in this order and destroyed in reverse, so the application outlives the
  // taker.
  Application application{{.size = {80, 60}, .sound = false}};
  Camera& camera = SceneObject::Create("Periscope").Add<Camera>();
  ScreenShootTaker taker;
};

TEST_F(ScreenShootTakerTest, TheInspectorShootsTheChosenCameraEnlargedAndOpaque) {
  test::InspectorDriver ui(taker);
  EXPECT_FALSE(ui.Mentions("cam.Render()"));
  ui.Choose("Camera ", "Periscope");
  ui.Type("Up Scale", "5");
  ui.Click("Take Very large ScreenShot");
  ui.Click("YES");

  const Bitmap shot = TakeSavedShot();
  // The window is 80 by 60, and five times that is 400 by 300.
  EXPECT_EQ(Vec2Int(shot.width, shot.height), Vec2Int(400, 300));
  EXPECT_THAT(shot.pixels, testing::Each(Color32{255, 0, 0, 255}));
}

TEST_F(ScreenShootTakerTest, AShotLargerThanTheGraphicsCardTakesIsRefusedWithAWarning) {
  taker.cameraToTakeScreenShotFrom = camera;
  // This would make the picture 80·65536 = 5,242,880 pixels wide.
  taker.UpScale = 65536;
  taker.RenderToTextureManually();
  EXPECT_THAT(test::TakeLog(LogLevel::Warning),
              testing::ElementsAre(testing::HasSubstr("try a smaller Up Scale")));
  EXPECT_FALSE(std::filesystem::exists(BwFile::OutsideOfAssetsFolder() / "ScreenShoots" /
                                       (taker.screenShotName + ".png")));
  // The refused shot must not leave the camera drawing into a texture.
  EXPECT_EQ(camera.target, nullptr);
}

TEST_F(ScreenShootTakerTest, ATransparentShotHandsTheCameraBack) {
  // An unusual clear mode is set beforehand, so that a missing restore would show up below.
  camera.clearMode = ClearMode::DepthOnly;
  taker.cameraToTakeScreenShotFrom = camera;
  taker.AlphaBackground = true;
  taker.RenderToTextureManually();
  EXPECT_EQ(TakeSavedShot().At(5, 5), (Color32{255, 0, 0, 0}));
  EXPECT_EQ(camera.clearMode, ClearMode::DepthOnly);
  EXPECT_EQ(camera.target, nullptr);
}

TEST_F(ScreenShootTakerTest, GrabsTheScreenOnce) {
  taker.grab = true;
  // The grab reads what is already on the screen, so the camera has to render first.
  camera.Render();
  taker.PostRenderGrab();
  // The last pixel in both directions shows that the whole window was captured.
  EXPECT_EQ(TakeSavedShot().At(79, 59), (Color32{255, 0, 0, 255}));
  // The request clears itself, otherwise later frames would be saved too.
  EXPECT_FALSE(taker.grab);
}

TEST(ScreenShotName, DefaultsToTheLocalTime) {
  using namespace std::chrono;
  Time::SetReal(0);
  // Single-digit parts are chosen to show that the name pads them with zeros.
  WallClock::Set(local_days(2024y / March / 3) + 14h + 5min + 9s);
  EXPECT_EQ(ScreenShootTaker().GetScreenShotName(), "SS-2024.03.03.14.05.09");
}

}  // namespace
}  // namespace morvaine::BwUtils
