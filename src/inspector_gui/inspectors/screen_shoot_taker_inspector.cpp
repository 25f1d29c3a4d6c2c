/*
 * Draws the controls of the screenshot taker: camera, background, file name and scale, then the
 * buttons that shoot. A shot is either rendered from the chosen camera at once, requested through
 * the grab flag for after a render, or captured from the game's window. The last two sit under the
 * other options and do not ask for a chosen camera.
 */
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "inspector_gui/krin.h"
#include "inspector_gui/selection.h"
#include "utilities/bw_file.h"
#include "utilities/format.h"
#include "utilities/screen_shoot_taker.h"

namespace morvaine::BwUtils {
namespace {

constexpr int kLargestPlainScale = 4;

std::vector<Ref<Camera>> SceneCameras() {
  const std::vector<Camera*> cameras = Scene::Get().FindAll<Camera>();
  return {cameras.begin(), cameras.end()};
}

// A scale up to 4 shoots on one click, while 5 or more asks for confirmation first.
bool ClickShoot(int scale) {
  if (scale <= kLargestPlainScale) {
    return krin::Click("cam.Render() ", "Render Screenshoot from camera");
  }
  return krin::ClickConfirm("Take Very large ScreenShot", "tbss",
                            "This will try to take a very large screen shot. Are we sure?");
}

}  // namespace

// The result is false even when a setting was changed or a shot was taken.
bool ScreenShootTaker::Inspect() {
  Ref<Camera>& camera = cameraToTakeScreenShotFrom;
  const std::vector<Ref<Camera>> cameras = SceneCameras();
  krin::select("Camera ", camera, cameras).nl();

  krin::toggleIcon("Transparent Background", AlphaBackground);
  // This edits the camera's own background colour, not a copy kept for the shot. It is offered
  // when the camera clears to a solid colour and the background is not to be transparent.
  if (!AlphaBackground && camera && camera->clearMode == ClearMode::SolidColor) {
    krin::edit(camera->backgroundColor);
  }
  krin::nl();

  krin::edit({"Img Name", 90}, screenShotName);
  const BwFile::Path folder = BwFile::OutsideOfAssetsFolder() / folderName;
  if (krin::Click(icon::Folder, F("Open Screen Shots Folder : {0}", folder)).nl()) {
    BwFile::Explorer::OpenPath(folder);
  }

  krin::edit({"Up Scale", "Resolution of the texture will be multiplied by a given value", 60},
             UpScale);
  // Testing the scale first means ClickShoot sees positive values only. With no camera chosen, no
  // shoot button is drawn.
  if (UpScale <= 0) {
    krin::writeWarning("Scale value needs to be positive");
  } else if (camera && ClickShoot(UpScale)) {
    Log::Guard([this] { RenderToTextureManually(); });
  }
  krin::nl();
  krin::FullWindowService::DocumentationClickOpen(
      "A canvas appears in the shot only when this camera draws it. Switch the transparent "
      "background on for a picture that will be laid over another.")
      .nl();

  if (krin::foldout("Other Options", _showAdditionalOptions).nl()) InspectOtherOptions();
  return false;
}

void ScreenShootTaker::InspectOtherOptions() {
  if (grab) {
    krin::writeHint(
        "Waiting for a component on the camera to call PostRenderGrab after rendering.");
  } else if (krin::Click("Grab After Render").nl()) {
    // The click merely raises the flag. The hint replaces the button for as long as the flag stays
    // up.
    grab = true;
  }

  if (krin::Click("Capture Screen")) {
    // Only the file's own name: what is typed must not lead out of the folder.
    const BwFile::Path name = BwFile::Path(GetScreenShotName() + ".png").filename();
    // A typed name of "a/b" ends up as "b.png". The positive-scale check in Inspect does not cover
    // this button, so a scale of 0 or -2 is raised to 1 here.
    graphics::CaptureScreen(BwFile::Path(FOLDER_NAME) / name, std::max(UpScale, 1));
  }
  if (krin::Click(icon::Folder)) BwFile::Explorer::OpenPath(BwFile::OutsideOfAssetsFolder());
  krin::FullWindowService::DocumentationClickOpen(
      "Captures the game's window, which must be open, into the working folder.")
      .nl();
}

}  // namespace morvaine::BwUtils
