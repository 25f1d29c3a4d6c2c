#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/renderer.h"
#include "engine/ui/ui_component.h"

namespace morvaine {

class BatchList;
namespace graphics {
class DrawCache;
}

/// The root of a tree of graphics, on an object with a `RectTransform`; canvases do not nest. It is
/// one renderer, which draws over the others by default, with one world unit to the canvas unit.
class Canvas final : public Renderer {
 public:
  static constexpr int kDefaultSortingOrder = 100;
  static constexpr float kDistanceFromCamera = 10;
  inline static const Vec2 kSize{1080, 1920};

  /// In either screen mode the canvas keeps in front of its camera, and makes that orthographic and
  /// letterboxed to `kSize`. In `World` it is left where it is put, facing along z.
  enum class RenderMode { ScreenOverlay, ScreenCamera, World };
  /// The texture coordinates beyond the first.
  enum class Channel { TexCoord1 = 1, TexCoord2, TexCoord3 };

  Canvas();
  ~Canvas() override;

  RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  /// The main camera. Null when there is none; a screen canvas then behaves as if there were.
  Camera* GetCamera() const;

  /// Whether shaders get a channel, rather than zeros. At first they get all three.
  bool HasChannel(Channel channel) const { return channels_ >> static_cast<int>(channel) & 1; }
  void SetChannel(Channel channel, bool passed);

  Vec2 WorldToScreen(const Vec3& world) const;
  /// The point of the canvas's plane that shows there.
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  /// The screen pixels of one canvas unit, as of the last `FitToScreen`.
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  /// Follows the camera and the size of the screen. `Ui::UpdateLayout` calls this.
  void FitToScreen();
  /// What the canvas's own object starts from.
  InheritedState RootState() const;

  /// The draw calls of the canvas as it is now, with the dirty meshes rebuilt.
  const BatchList& Batches();
  /// Draws the batches, then builds a few of the meshes that a transparent group hides, so that
  /// the group's first frame in view does not build them all at once.
  void Draw(const Camera& camera) override;
  std::vector<Rect> OpaquePixels(const Camera& camera) override;
  bool CoveredOpaquePixels() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The pixels that the canvas covers in a screen mode.
  Rect ScreenArea() const;
  void AddToBatches(const RectTransform& rect, const InheritedState& inherited);
  /// Builds dirty meshes under the hidden groups until some glyphs have been drawn.
  void BuildHiddenMeshes();

  /// What the canvas covers, in world x and y, as of the last batching.
  Rect area_{};
  /// The tops of the groups that the last batching left out for being transparent.
  std::vector<Ref<const RectTransform>> hidden_;

  RenderMode renderMode_ = RenderMode::ScreenCamera;
  std::uint8_t channels_ = 0b1111;
  float pixelsPerUnit_ = 1;
  Vec2Int screenSize_{0};

  std::unique_ptr<BatchList> batches_;
  std::unique_ptr<graphics::DrawCache> drawCache_;
  std::uint64_t batchedVersion_ = 0;
};

}  // namespace morvaine
