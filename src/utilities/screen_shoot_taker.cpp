/*
 * Turns a camera's view or the finished screen into a PNG. One path renders the camera into
 * forScreenRenderTexture at a multiplied size and copies the result to screenShotTexture2D; the
 * other waits for `grab` and fills that same texture with the screen's pixels. Both end in
 * SaveShot. The two textures are kept between shots and replaced when the wanted size changes.
 */
#include "utilities/screen_shoot_taker.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/camera.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/bw_engine/textures.h"
#include "utilities/bw_file.h"

namespace morvaine::BwUtils {
namespace {

// The new texture is built before the old one is given up, so a constructor that throws leaves the
// old one in place. `rest` only goes to the constructor: a live texture of the right size is kept
// whatever it was made with.
template <class T, class... Rest>
void EnsureSize(std::shared_ptr<T>& texture, int w, int h, Rest... rest) {
  if (IsAlive(texture) && texture->Size() == Vec2Int(w, h)) return;
  BwEngine::DestroyWhatever(std::exchange(texture, std::make_shared<T>(w, h, rest...)));
}

/// Points a camera at a texture for as long as it lives.
class BorrowedCamera {
 public:
  BorrowedCamera(Camera& camera, std::shared_ptr<RenderTexture> target)
      : camera_(camera),
        target_(std::exchange(camera.target, std::move(target))),
        clearMode_(camera.clearMode) {}
  BorrowedCamera(const BorrowedCamera&) = delete;
  BorrowedCamera& operator=(const BorrowedCamera&) = delete;
  // Runs on exceptions too, so a failed render or save still gives the camera back its own target
  // and clear mode.
  ~BorrowedCamera() {
    camera_.target = std::move(target_);
    camera_.clearMode = clearMode_;
  }

 private:
  Camera& camera_;
  std::shared_ptr<RenderTexture> target_;
  ClearMode clearMode_;
};

}  // namespace

void ScreenShootTaker::RenderToTextureManually() {
  Camera& camera = *cameraToTakeScreenShotFrom;
  // Multiplied as double, since the product of two ints could overflow before ToInt32 sees it.
  const int w = ToInt32(static_cast<double>(camera.PixelWidth()) * UpScale);
  const int h = ToInt32(static_cast<double>(camera.PixelHeight()) * UpScale);
  const int largest = graphics::MaxTextureSize();
  if (std::max(w, h) > largest) {
    Log::Warning(
        fmt::format("A screen shot of {}x{} is more than the {} pixels a side that this "
                    "graphics card takes; try a smaller Up Scale",
                    w, h, largest));
    return;
  }
  CheckRenderTexture(w, h);
  CheckTexture2D(w, h);

  const BorrowedCamera borrowed(camera, forScreenRenderTexture);
  if (AlphaBackground) camera.clearMode = ClearMode::SolidColor;
  camera.backgroundColor.a = AlphaBackground ? 0 : 1;
  camera.Render();

  BwEngine::CopyFrom(screenShotTexture2D, forScreenRenderTexture);
  if (!AlphaBackground) MakeOpaque(*screenShotTexture2D);
  SaveShot();
}

void ScreenShootTaker::PostRenderGrab() {
  // Cleared before the work, so a grab that throws is not tried again on the next call.
  if (!std::exchange(grab, false)) return;
  const Bitmap screen = graphics::ReadScreen();
  CheckTexture2D(screen.width, screen.height);
  screenShotTexture2D->SetPixels32(screen.pixels);
  SaveShot();
}

std::string ScreenShootTaker::GetScreenShotName() const {
  if (!screenShotName.empty()) return screenShotName;
  return WallClock::Format(WallClock::Now(), "SS-%Y.%m.%d.%H.%M.%S");
}

void ScreenShootTaker::CheckRenderTexture(int w, int h) {
  constexpr int kDepthBits = 32;
  EnsureSize(forScreenRenderTexture, w, h, kDepthBits);
}

void ScreenShootTaker::CheckTexture2D(int w, int h) { EnsureSize(screenShotTexture2D, w, h); }

void ScreenShootTaker::MakeOpaque(Texture2D& texture) {
  std::vector<Color32> pixels = texture.GetPixels32();
  for (Color32& pixel : pixels) pixel.a = 255;
  texture.SetPixels32(pixels);
}

void ScreenShootTaker::SaveShot() {
  screenShotTexture2D->Apply();
  BwFile::Save::TextureOutsideAssetsFolder(FOLDER_NAME, GetScreenShotName(), ".png",
                                           *screenShotTexture2D);
}

}  // namespace morvaine::BwUtils
