#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "utilities/interfaces.h"

namespace morvaine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace morvaine

namespace morvaine::BwUtils {

/// Saves what a camera sees as a PNG, in `FOLDER_NAME` beside the assets folder.
class ScreenShootTaker final : public IKRIN {
 public:
  static constexpr std::string_view FOLDER_NAME = "ScreenShoots";

  /// Renders the camera now, `UpScale` times as large. The alpha of its background colour stays at
  /// 0 or 1 afterwards. Throws without a camera, for an impossible size, and when saving fails.
  void RenderToTextureManually();

  /// Call right after a camera has rendered. While `grab` is set, it saves the screen, once.
  void PostRenderGrab();

  /// `screenShotName`, or else "SS-" and the local time.
  std::string GetScreenShotName() const;

  /// These keep the texture of the previous shot when it has this size.
  void CheckRenderTexture(int w, int h);
  void CheckTexture2D(int w, int h);

  static void MakeOpaque(Texture2D& texture);

  bool Inspect() override;

  Ref<Camera> cameraToTakeScreenShotFrom;
  int UpScale = 1;
  bool AlphaBackground = false;
  bool grab = false;
  std::string screenShotName;
  std::string folderName{FOLDER_NAME};  ///< What the inspector's folder button opens.

 private:
  void SaveShot();
  void InspectOtherOptions();

  std::shared_ptr<RenderTexture> forScreenRenderTexture;
  std::shared_ptr<Texture2D> screenShotTexture2D;
  bool _showAdditionalOptions = false;
};

}  // namespace morvaine::BwUtils
