#include "game/presentation/ambience/water_backdrop.h"

#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

namespace morvaine {
namespace {

/// The height, in fractions of the view, where the water's shader starts the web of light.
constexpr float kWebStart = 0.68f;

/// The canvas's area, in the world, which the water fills.
Rect Area() { return Rect::FromMinMax(-Canvas::kSize / 2.0f, Canvas::kSize / 2.0f); }

}  // namespace

WaterBackdrop::WaterBackdrop(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
}

std::vector<Rect> WaterBackdrop::HiddenTexels(const Camera& camera, const Rect& area) const {
  const std::span<const Rect> hidden = graphics::HiddenPixels();
  if (hidden.empty()) return {};
  const Vec2 first(camera.WorldToScreenPoint(Vec3(area.Min(), 0)));
  const Vec2 last(camera.WorldToScreenPoint(Vec3(area.Max(), 0)));
  if (first.x == last.x || first.y == last.y) return {};
  const Vec2 size(picture_.Width(), picture_.Height());
  const auto toTexels = [&](Vec2 pixel) { return (pixel - first) / (last - first) * size; };
  // A pixel's centre at t samples the texels from t - 1.5 to t + 0.5, rounded down; a texel no
  // centre outside a hidden rectangle samples is never seen, with half a texel to spare.
  std::vector<Rect> texels;
  for (const Rect& rect : hidden) {
    const Vec2 a = toTexels(rect.Min() - 0.5f), b = toTexels(rect.Max() + 0.5f);
    const Vec2 low = glm::ceil(glm::min(a, b) + 1.0f);
    const Vec2 high = glm::floor(glm::max(a, b) - 1.0f);
    if (high.x > low.x && high.y > low.y) texels.push_back(Rect::FromMinMax(low, high));
  }
  return texels;
}

std::vector<Rect> WaterBackdrop::OpaquePixels(const Camera& camera) {
  const Rect area = Area();
  const auto at = [&](float x, float y) { return Vec2(camera.WorldToScreenPoint({x, y, 0})); };
  const Vec2 a = at(area.x, area.y), b = at(area.x, area.Max().y);
  const Vec2 c = at(area.Max().x, area.Max().y), d = at(area.Max().x, area.y);
  if (a.x != b.x || c.x != d.x || a.y != d.y || b.y != c.y) return {};
  return {Rect::FromMinMax(glm::min(a, c), glm::max(a, c))};
}

bool WaterBackdrop::TargetIsPictureSized(const Rect& area) const {
  // As the view's coarse picture under a dim is, when it is the picture's size.
  const Vec2 first = graphics::TargetPixelOf(Vec3(area.Min(), 0));
  const Vec2 last = graphics::TargetPixelOf(Vec3(area.Max(), 0));
  const Vec2 size(picture_.Width(), picture_.Height());
  return graphics::TargetSize() == Vec2Int(size) &&
         glm::all(glm::lessThan(glm::abs(first), Vec2(1e-3f))) &&
         glm::all(glm::lessThan(glm::abs(last - size), Vec2(1e-3f)));
}

void WaterBackdrop::Draw(const Camera& camera) {
  const Rect area = Area();
  const std::shared_ptr<Material> material = SharedMaterial();
  if (material && material != deepOf_.lock()) {
    deep_ = material->Clone();
    deep_->Keywords().Set("_Morvaine_Below_Web", true);
    deepOf_ = material;
  }
  // Into a target whose pixels are the picture's texels, the water goes straight: a copy would
  // change nothing.
  const bool straight = TargetIsPictureSized(area);
  if (material) {
    // The rows whose middle lies below the web's start, less one.
    const float height = static_cast<float>(picture_.Height());
    const float below = std::floor(kWebStart * height - 0.5f) / height;
    const graphics::StateScope scope;
    // The target's own hidden pixels, put back once the picture is drawn. A copy of the target:
    // setting the picture's changes what `Target` refers to.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<RenderTexture> outer = graphics::Target();
    const std::vector<Rect> hidden(graphics::HiddenPixels().begin(),
                                   graphics::HiddenPixels().end());
    if (!straight) {
      graphics::SetTarget({std::shared_ptr<void>(), &picture_});
      graphics::SetHiddenPixels(HiddenTexels(camera, area));
      graphics::SetViewProjection(graphics::Orthographic({0, 0, 1, 1}));
      graphics::SetInvertCulling(false);
    }
    // The shader reads where it is from its texture coordinates.
    for (const auto& [rows, drawing] : {std::pair(Rect{0, 0, 1, below}, deep_.get()),
                                        std::pair(Rect{0, below, 1, 1 - below}, material.get())}) {
      const Rect place = straight ? Rect::FromMinMax(area.Min() + rows.Min() * area.Size(),
                                                     area.Min() + rows.Max() * area.Size())
                                  : rows;
      TriangleList quad;
      quad.AddQuad(place, rows, ToColor32(Color::White()));
      graphics::DrawTriangles(quad, {.material = drawing});
    }
    if (straight) return;
    graphics::SetTarget(outer);
    graphics::SetHiddenPixels(hidden);
  }
  graphics::DrawQuad(area, {.texture = &picture_, .opaque = true});
}

}  // namespace morvaine
