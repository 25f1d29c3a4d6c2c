#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace morvaine {

class RenderTexture;
class Shader;

enum class ClearMode { SolidColor, DepthOnly, Nothing };

/// Draws the scene's renderers, looking along its transform's +z. A running camera renders every
/// frame; any camera renders on request. Screen points are pixels from the bottom-left corner of
/// the screen, or of the target when there is one.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  /// The running camera whose object has the tag "MainCamera", else the oldest running one, or
  /// null.
  static Camera* Main();
  /// Renders every running camera, by rising `order`. Without one the screen is cleared.
  static void RenderAll();

  /// Draws now. The object's `OnAfterRender` callbacks have run when this returns; during them the
  /// camera's target is the current one.
  void Render();

  /// The part of the screen or target that shows the scene, bars excluded. In whole pixels.
  Rect PixelRect() const;
  int PixelWidth() const { return static_cast<int>(PixelRect().width); }
  int PixelHeight() const { return static_cast<int>(PixelRect().height); }
  /// Width over height.
  float Aspect() const;

  Mat4 ViewMatrix() const;
  /// The one set from outside, else the one that the lens and the aspect give.
  Mat4 ProjectionMatrix() const;
  /// Holds until `ResetProjectionMatrix`, whatever the lens, the aspect or the target's size.
  /// Screen points and rays follow it.
  void SetProjectionMatrix(const Mat4& projection);
  void ResetProjectionMatrix() { customProjection_.reset(); }
  bool HasCustomProjection() const { return customProjection_.has_value(); }
  /// Maps x from -halfSize.x to halfSize.x and y likewise onto the view, looking along +z.
  static Mat4 OrthographicProjection(Vec2 halfSize, float nearPlane, float farPlane);

  /// Until reset, renders draw every material with `shader` in place of its own, keeping the
  /// material's values. With a `tag` key (such as "RenderType") only materials whose shader has
  /// that tag are drawn, and when `shader` has the tag too, only those with the same value.
  void SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag = {});
  void ResetReplacementShader();
  const std::shared_ptr<Shader>& ReplacementShader() const { return replacementShader_; }
  const std::string& ReplacementTag() const { return replacementTag_; }

  /// The z of a screen point is its distance in front of the camera, in world units.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  bool orthographic = false;
  /// Half the height of an orthographic view, in world units.
  float orthographicSize = 5;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;

  /// In fractions of the screen or target.
  Rect viewport{0, 0, 1, 1};
  /// When positive, the view keeps this width over height, and bars fill the rest of the viewport.
  float fixedAspect = 0;
  Color barColor = Color::Black();

  ClearMode clearMode = ClearMode::SolidColor;
  Color backgroundColor = Color::Black();
  /// One bit for each layer that is drawn.
  std::uint32_t cullingMask = ~0u;
  int order = 0;
  /// Null is the screen.
  std::shared_ptr<RenderTexture> target;

  /// While `scale` is below 1, the renderers that sort below `below` draw into a picture of that
  /// share of the view's width and height rather than into the view, as the view would show them,
  /// and the picture is then stretched over the view, smoothly, as its backdrop (which an
  /// interface kept over the whole view lays in its own pass); the other renderers draw into the
  /// view as before, and where the last of them to cover any covers the view with opaque colour,
  /// the picture leaves out what would show only there. Under a dim that leaves little of them to
  /// see, a coarse picture looks the same and costs less.
  struct ScaledPart {
    int below = 0;
    float scale = 1;
  };
  ScaledPart scaledPart;

 private:
  struct DrawItem;
  /// The pixels of the view that the last renderer to promise any covers with opaque colour.
  struct Cover {
    std::size_t by = 0;  ///< Its index among the items; their count when none does.
    std::vector<Rect> pixels;
    bool firstCovers = false;  ///< The first renderer covers the whole view.
  };

  Rect ViewportPixels() const;
  /// Half the width and height, in world units, of what the camera sees at a distance.
  Vec2 HalfViewAt(float distance) const;
  /// In view space, the points of the near and far planes at a point of the custom projection's
  /// device square (-1 to 1 on both axes).
  std::pair<Vec3, Vec3> ViewLineThrough(Vec2 device) const;
  /// Clears the bars and the view; the view's colour only when `color`.
  void ClearTarget(bool color = true) const;
  /// Clears the target, then draws.
  void DrawRenderers();
  /// Asks the renderers what they cover, once a frame.
  Cover FindCover(std::span<const DrawItem> items) const;
  /// Draws `items` into the view, over the picture when `overPicture`, sparing what `cover` is to
  /// cover. False when it did not cover all that it promised, and the view must be drawn again.
  bool DrawInView(std::span<const DrawItem> items, const Cover& cover, bool overPicture) const;
  /// Draws `items` into `picture_`, made to the size that `scaledPart` asks, leaving out
  /// `hiddenTexels`.
  void DrawPicture(std::span<const DrawItem> items, std::span<const Rect> hiddenTexels);
  Vec2Int PictureSize() const;
  /// The texels of the picture that no pixel of the view outside the largest of `covered` sees.
  std::vector<Rect> PictureTexelsUnder(std::span<const Rect> covered) const;

  std::optional<Mat4> customProjection_;
  std::shared_ptr<Shader> replacementShader_;
  std::string replacementTag_;
  /// What the renderers below `scaledPart.below` drew last.
  std::shared_ptr<RenderTexture> picture_;
};

}  // namespace morvaine
