/*
 * Draws the scene once for each running camera and converts between world and screen. `RenderAll`
 * puts the cameras in order, `Render` sets up target, matrices and lighting, and `DrawRenderers`
 * sorts the renderers and draws them, the first of them into a smaller picture if `scaledPart`
 * asks for it. Opaque renderers can promise to cover pixels, which spares drawing beneath them;
 * the promise is checked after drawing, and a broken one leads to a full redraw. The conversions
 * and the drawing share `PixelRect`, so both agree on where the view lies.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/instances.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/platform/screen.h"
#include "engine/scene/debug_lines.h"
#include "engine/scene/lighting.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"

namespace morvaine {

// The list holds plain pointers in order of creation and owns nothing, so the destructor has to
// take the camera out.
Camera::Camera() { Instances<Camera>().push_back(this); }
Camera::~Camera() { std::erase(Instances<Camera>(), this); }

// A running camera with the tag wins over older ones without it; null when no camera runs.
Camera* Camera::Main() {
  Camera* oldest = nullptr;
  for (Camera* camera : Instances<Camera>()) {
    if (!camera->IsRunning()) continue;
    if (camera->GetObject().Tag() == "MainCamera") return camera;
    if (!oldest) oldest = camera;
  }
  return oldest;
}

void Camera::RenderAll() {
  // Drawing one camera may stop or destroy another, so the loop works on a list of its own and
  // tests each entry again before use.
  std::vector<Ref<Camera>> cameras;
  for (Camera* camera : Instances<Camera>()) {
    if (camera->IsRunning()) cameras.emplace_back(camera);
  }
  // Without a camera nothing else would clear the screen.
  if (cameras.empty()) graphics::Clear(Color::Black());
  // A higher order draws later and so on top; equal orders keep the order of creation.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
  for (const Ref<Camera>& camera : cameras) {
    if (camera && camera->IsRunning()) Log::Guard([&] { camera->Render(); });
  }
}

void Camera::Render() {
  static const PropertyId kCameraPosition("_CameraPosition");
  const graphics::StateScope scope;
  // A destroyed target counts as none, just as in `ViewportPixels`, so that drawing and sizes
  // agree.
  graphics::SetTarget(IsAlive(target) ? target : nullptr);
  graphics::SetViewProjection(ProjectionMatrix() * ViewMatrix());
  SceneLighting::Publish();
  Shader::Globals().SetVector(kCameraPosition, {GetTransform().Position(), 1});
  {
    // Ends the replacement even when a renderer throws.
    struct Replacement {
      explicit Replacement(const Camera& camera) {
        if (IsAlive(camera.replacementShader_)) {
          graphics::SetReplacementShader(camera.replacementShader_.get(), camera.replacementTag_);
        }
      }
      ~Replacement() { graphics::SetReplacementShader(nullptr); }
    } replacement(*this);
    DrawRenderers();
  }
  graphics::DrawWaitingBackdrop();
  // Only one camera draws the lines, so they do not appear again in every view.
  if (this == Main()) DebugLines::Draw();
  Scene::NotifyAfterRender(GetObject());
}

void Camera::SetProjectionMatrix(const Mat4& projection) { customProjection_ = projection; }

Mat4 Camera::OrthographicProjection(Vec2 halfSize, float nearPlane, float farPlane) {
  return glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearPlane, farPlane);
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag) {
  replacementShader_ = std::move(shader);
  // The tag is empty whenever there is no shader.
  replacementTag_ = replacementShader_ ? std::move(tag) : std::string();
}

void Camera::ResetReplacementShader() {
  replacementShader_.reset();
  replacementTag_.clear();
}

Rect Camera::ViewportPixels() const {
  const Vec2 size = IsAlive(target) ? target->Size() : Screen::Size();
  // Rounding the edges, not the size, lets neighbouring views meet without a gap. Split at 0.5, a
  // width of 101 puts the shared edge at 50.5, which both views round to 50.
  const Vec2 min = glm::roundEven(viewport.Min() * size);
  // At least one pixel each way, so that `Aspect` never divides by zero.
  return Rect::FromMinMax(min, glm::max(glm::roundEven(viewport.Max() * size), min + 1.0f));
}

Rect Camera::PixelRect() const {
  const Rect whole = ViewportPixels();
  if (fixedAspect <= 0) return whole;
  // Holds the width that the full height would need and the height that the full width would need;
  // the clamp cuts back the one that does not fit. For 1920 by 1080 and an aspect of 0.5625 that
  // is 607.5 by 3413.3, which becomes 608 by 1080 with a bar of 656 on either side.
  const Vec2 widest(whole.height * fixedAspect, whole.width / fixedAspect);
  const Vec2 size = glm::clamp(glm::roundEven(widest), Vec2(1), whole.Size());
  const Vec2 min = whole.Min() + glm::floor((whole.Size() - size) / 2.0f);
  return Rect::FromMinMax(min, min + size);
}

float Camera::Aspect() const {
  // The exact value is used, not the ratio of the rounded rectangle, which would be 608 / 1080 =
  // 0.563 for 0.5625.
  if (fixedAspect > 0) return fixedAspect;
  const Rect pixels = ViewportPixels();
  return pixels.width / pixels.height;
}

Mat4 Camera::ViewMatrix() const {
  // For a unit quaternion the conjugate is the inverse. The scale of the transform is left out, so
  // scaling a camera's object does not distort its view.
  const Quat inverse = glm::conjugate(GetTransform().Rotation());
  return Trs(inverse * -GetTransform().Position(), inverse, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
  if (customProjection_) return *customProjection_;
  if (!orthographic) {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
  }
  const Vec2 half(orthographicSize * Aspect(), orthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

// Half the width and height seen at a distance. An orthographic view ignores the distance; a
// perspective one with a field of 60 degrees sees 10 * tan(30°) = 5.77 up and down at distance 10.
Vec2 Camera::HalfViewAt(float distance) const {
  const float height =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {height * Aspect(), height};
}

// The z of the result is the depth along the view, the same that `ScreenToWorldPoint` takes, so
// one undoes the other. It is negative behind the camera, where a perspective view also mirrors x
// and y: callers should test z first.
Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 view = TransformPoint(ViewMatrix(), world);
  if (customProjection_) {
    const Vec4 clip = *customProjection_ * Vec4(view, 1);
    const Rect pixels = PixelRect();
    // A point with w of 0 has no place on the screen; the centre stands for it instead of a
    // division by zero.
    if (clip.w == 0) return {pixels.Center(), view.z};
    return {pixels.Center() + Vec2(clip) / clip.w * pixels.Size() / 2.0f, view.z};
  }
  const Vec2 half = HalfViewAt(view.z);
  const Rect pixels = PixelRect();
  if (half.y == 0) return {pixels.Center(), view.z};
  // With half the view at 10 by 5 and 800 by 400 pixels, a view x of 5 lands 5 * 800 / 20 = 200
  // pixels right of the centre.
  return {pixels.Center() + Vec2(view) * pixels.Size() / (2.0f * half), view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  const Rect pixels = PixelRect();
  if (customProjection_) {
    // Where the line through the point, from the near plane to the far one, reaches the depth.
    const Vec2 device = (Vec2(screen) - pixels.Center()) * 2.0f / pixels.Size();
    const auto [near, far] = ViewLineThrough(device);
    const float along = far.z - near.z;
    // From a near z of 1 to a far z of 101, a depth of 26 gives t = 0.25. Depths outside the
    // planes extend the line. A line with no depth of its own stays at its near end.
    const float t = along == 0 ? 0 : (screen.z - near.z) / along;
    return GetTransform().Position() + GetTransform().Rotation() * glm::mix(near, far, t);
  }
  const Vec2 view = (Vec2(screen) - pixels.Center()) * 2.0f * HalfViewAt(screen.z) / pixels.Size();
  return GetTransform().Position() + GetTransform().Rotation() * Vec3(view, screen.z);
}

// The ends of the line, in view space, that shows at one point of the view, given from -1 to 1
// each way. Requires a custom projection, which both callers test for.
std::pair<Vec3, Vec3> Camera::ViewLineThrough(Vec2 device) const {
  const Mat4 inverse = glm::inverse(*customProjection_);
  const auto unproject = [&](float depth) {
    const Vec4 view = inverse * Vec4(device, depth, 1);
    // Undoes the perspective division; without it the points would be off by the factor w.
    return Vec3(view) / view.w;
  };
  return {unproject(-1), unproject(1)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  if (customProjection_) {
    const Rect pixels = PixelRect();
    const auto [near, far] = ViewLineThrough((screen - pixels.Center()) * 2.0f / pixels.Size());
    const Quat rotation = GetTransform().Rotation();
    return {GetTransform().Position() + rotation * near, Normalized(rotation * (far - near))};
  }
  // Rays start on the near plane, not at the camera, so what lies in front of that plane is not
  // hit.
  const Vec3 origin = ScreenToWorldPoint({screen, nearPlane});
  if (orthographic) return {origin, GetTransform().Forward()};
  return {origin, Normalized(ScreenToWorldPoint({screen, farPlane}) - origin)};
}

// Clears the bars beside a fixed aspect, then the view, and leaves the viewport on the view.
// `color` false keeps the view's colour, for callers that know it will be painted over.
void Camera::ClearTarget(bool color) const {
  const Rect whole = ViewportPixels();
  const Rect view = PixelRect();
  // `PixelRect` fills the whole in at least one direction, so the bars are either left and right
  // or below and above. When it fills both, the two bars have no area and are skipped.
  const bool sideBars = view.width < whole.width;
  const Vec2 firstBarEnd = sideBars ? Vec2(view.x, view.Max().y) : Vec2(view.Max().x, view.y);
  const Vec2 secondBarStart = sideBars ? Vec2(view.Max().x, view.y) : Vec2(view.x, view.Max().y);
  for (const Rect& bar : {Rect::FromMinMax(whole.Min(), firstBarEnd),
                          Rect::FromMinMax(secondBarStart, whole.Max())}) {
    if (bar.width * bar.height == 0) continue;
    graphics::SetViewport(bar);
    graphics::Clear(barColor, false);
  }

  graphics::SetViewport(view);
  if (clearMode == ClearMode::SolidColor)
    graphics::Clear(color ? backgroundColor : std::optional<Color>());
  if (clearMode == ClearMode::DepthOnly) graphics::Clear(std::nullopt);
}

struct Camera::DrawItem {
  // Sorting order, then render queue, then negated distance; the tuple compares them in that
  // order.
  std::tuple<int, int, float> key;
  Ref<Renderer> renderer;
};

void Camera::DrawRenderers() {
  const Mat4 view = ViewMatrix();
  std::vector<DrawItem> items;
  for (Renderer* renderer : Renderer::All()) {
    // The shift binds tighter than the `&`: a mask of 8 shows layer 3, as 8 >> 3 & 1 is 1.
    if (!renderer->IsRunning() || !(cullingMask >> renderer->GetObject().Layer() & 1)) continue;
    const float distance = TransformPoint(view, renderer->GetTransform().Position()).z;
    // NaN has no place in an ordering, and the sort requires one.
    if (std::isnan(distance)) continue;
    // Negated so that the farther comes first: distances 10 and 4 sort as -10, -4, and the nearer
    // is drawn over the farther.
    items.push_back({{renderer->SortingOrder(), renderer->RenderQueue(), -distance}, renderer});
  }
  std::ranges::stable_sort(items, {}, &DrawItem::key);
  const std::span<const DrawItem> all(items);
  // How many items go into the picture. The sorting order leads the key, so they are exactly the
  // first ones: orders 0, 0, 5, 9 with `below` 5 give 2. At a scale of 1 or more there is no
  // picture.
  const auto scaled = scaledPart.scale < 1
                          ? std::ranges::find_if(all,
                                                 [&](const DrawItem& item) {
                                                   return std::get<0>(item.key) >= scaledPart.below;
                                                 }) -
                                all.begin()
                          : 0;
  const std::span<const DrawItem> inView = all.subspan(scaled);
  // The renderers see the viewport that they draw in, and are asked what they cover in it too.
  graphics::SetViewport(PixelRect());
  const Cover cover = FindCover(inView);
  // The picture is spared the texels that only pixels under the cover's largest parts would show.
  const std::vector<Rect> hiddenTexels =
      scaled > 0 ? PictureTexelsUnder(cover.pixels) : std::vector<Rect>{};
  // The picture must be finished before `DrawInView` sets it as the backdrop.
  if (scaled > 0) DrawPicture(all.first(scaled), hiddenTexels);
  if (DrawInView(inView, cover, scaled > 0)) return;
  // What it was to cover changed in between: everything is drawn again, in full.
  if (!hiddenTexels.empty()) DrawPicture(all.first(scaled), {});
  // A cover that names no renderer hides nothing, so this pass has no promise to check and its
  // result is ignored.
  DrawInView(inView, {.by = inView.size(), .pixels = {}}, scaled > 0);
}

Camera::Cover Camera::FindCover(std::span<const DrawItem> items) const {
  const Rect pixels = PixelRect();
  // The last renderer that covers pixels with opaque colour spares those before it drawing there,
  // when the camera starts from a clear target, and so can start again.
  Cover cover{.by = items.size(), .pixels = {}};
  // Searches from the last item back and stops at the first that covers something. In other clear
  // modes nothing is asked, and the cover stays empty.
  for (std::size_t i = items.size();
       clearMode == ClearMode::SolidColor && cover.pixels.empty() && i-- > 0;) {
    if (items[i].renderer) {
      // A renderer that throws here leaves the pixels empty, and the search goes on with the one
      // before it.
      Log::Guard([&] { cover.pixels = items[i].renderer->OpaquePixels(*this); });
      cover.by = i;
    }
  }
  // An index past the end means that nobody covers; `DrawInView` relies on it.
  if (cover.pixels.empty()) cover.by = items.size();
  // When the first renderer covers the whole view, and what it leaves out for the last one that
  // covers is covered by that one, no pixel shows the colour that the view is cleared to.
  const auto coversView = [&](std::span<const Rect> rects) {
    return std::ranges::any_of(
        rects, [&](const Rect& rect) { return rect.Intersection(pixels) == pixels; });
  };
  cover.firstCovers = cover.by == 0 && coversView(cover.pixels);
  // Each renderer is asked once a frame; when none covers anything, each has been.
  if (cover.by > 0 && cover.by < items.size() && items[0].renderer) {
    Log::Guard([&] { cover.firstCovers = coversView(items[0].renderer->OpaquePixels(*this)); });
  }
  return cover;
}

// Returns whether the covering renderers drew what they had promised. On false the view may have
// holes, and the caller has to draw it again.
bool Camera::DrawInView(std::span<const DrawItem> items, const Cover& cover,
                        bool overPicture) const {
  // The picture covers the whole view, and is spared what the covering renderer covers.
  ClearTarget(!cover.firstCovers && !overPicture);
  graphics::SetHiddenPixels(cover.pixels);
  if (overPicture) graphics::SetBackdrop(picture_, PixelRect());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The hiding ends right before the covering renderer, so that it and the ones after it draw
    // everywhere.
    if (i == cover.by) graphics::SetHiddenPixels({});
    if (items[i].renderer) Log::Guard([&] { items[i].renderer->Draw(*this); });
  }
  const auto kept = [&](std::size_t i) {
    // A renderer destroyed during the pass cannot have kept its promise.
    return items[i].renderer && items[i].renderer->CoveredOpaquePixels();
  };
  return (cover.by >= items.size() || kept(cover.by)) && (!cover.firstCovers || kept(0));
}

std::vector<Rect> Camera::PictureTexelsUnder(std::span<const Rect> covered) const {
  const Rect pixels = PixelRect();
  const Vec2 texelsPerPixel = Vec2(PictureSize()) / pixels.Size();
  // A pixel's centre at t samples the texels from t - 1.5 to t + 0.5, rounded down; a texel no
  // centre outside a covered rectangle samples is never seen, with half a texel to spare.
  std::vector<Rect> texels;
  for (const Rect& rect : graphics::LargestRects(covered, pixels)) {
    const Rect inView = rect.Intersection(pixels);
    const Vec2 low = glm::ceil((inView.Min() - 0.5f - pixels.Min()) * texelsPerPixel + 1.0f);
    const Vec2 high = glm::floor((inView.Max() + 0.5f - pixels.Min()) * texelsPerPixel - 1.0f);
    // A rectangle that shrinks to nothing in either direction hides no texel.
    if (high.x > low.x && high.y > low.y) texels.push_back(Rect::FromMinMax(low, high));
  }
  return texels;
}

Vec2Int Camera::PictureSize() const {
  // Rounded up, and at least one texel: 607 by 1080 pixels at a scale of 0.5 give 304 by 540.
  // `PictureTexelsUnder` measures in this size as well, so the two must not differ.
  return glm::max(Vec2Int(glm::ceil(PixelRect().Size() * scaledPart.scale)), 1);
}

void Camera::DrawPicture(std::span<const DrawItem> items, std::span<const Rect> hiddenTexels) {
  const Rect pixels = PixelRect();
  const Vec2Int size = PictureSize();
  // The picture is kept between frames and made anew only when its size changes.
  if (!picture_ || picture_->Size() != size) {
    picture_ = std::make_shared<RenderTexture>(size.x, size.y, 24);
  }
  // `DrawInView` sets no target itself, so it counts on the camera's being back when this scope
  // ends.
  const graphics::StateScope scope;
  graphics::SetTarget(picture_);
  // When the first renderer covers the whole view, as it would in the view, the picture's colour
  // is left uncleared.
  bool firstCovers = false;
  // `items` must not be empty; the caller draws a picture only when `scaled` is above 0.
  if (clearMode == ClearMode::SolidColor && items[0].renderer) {
    Log::Guard([&] {
      const std::vector<Rect> rects = items[0].renderer->OpaquePixels(*this);
      // Compared in pixels of the view, not in texels, because that is what the renderer answers
      // in.
      firstCovers = std::ranges::any_of(
          rects, [&](const Rect& rect) { return rect.Intersection(pixels) == pixels; });
    });
  }
  const auto clear = [&](bool color) {
    if (clearMode == ClearMode::SolidColor) {
      graphics::Clear(color ? backgroundColor : std::optional<Color>());
    }
    if (clearMode == ClearMode::DepthOnly) graphics::Clear(std::nullopt);
  };
  clear(!firstCovers);
  graphics::SetHiddenPixels(hiddenTexels);
  for (const DrawItem& item : items) {
    if (item.renderer) Log::Guard([&] { item.renderer->Draw(*this); });
  }
  // Lifted before the check below, so that a second pass draws in full and later drawing is not
  // masked.
  graphics::SetHiddenPixels({});
  // The first renderer did not cover as promised, so uncleared colour may show: the picture is
  // cleared with colour and every item is drawn again.
  if (firstCovers && !(items[0].renderer && items[0].renderer->CoveredOpaquePixels())) {
    clear(true);
    for (const DrawItem& item : items) {
      if (item.renderer) Log::Guard([&] { item.renderer->Draw(*this); });
    }
  }
}

}  // namespace morvaine
