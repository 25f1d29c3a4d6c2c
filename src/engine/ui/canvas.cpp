/*
 * Fits a 1080 by 1920 canvas to its camera and the screen, and turns the tree of graphics below it
 * into batches. `Batches` walks the tree again only when the version in the shared `UiState` has
 * moved, and refills `hidden_` and `area_` on the way. `Draw` and `OpaquePixels` both go through
 * it, so whichever runs first pays for the walk. `Draw` then spends a small budget on meshes that
 * the walk skipped as transparent.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/batch_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_state.h"

namespace morvaine {
namespace {

/// Enough for the text of a few cards. An outlined glyph costs about a tenth of a millisecond.
constexpr std::uint64_t kHiddenGlyphsPerFrame = 16;
/// A bound on the walk, for a hidden group that holds many pictures and no text.
constexpr int kHiddenMeshesPerFrame = 64;
/// How far beyond its rectangle, besides the rectangle's own size, a graphic may draw: text that
/// overflows, an outline.
constexpr float kReachBeyondRect = 200;

/// Whether nothing that the graphic draws can fall inside `clip`. A list's cards that are scrolled
/// away then cost nothing, and their text is drawn when they come into view.
bool IsOutOfSight(const Graphic& graphic, const Rect& clip) {
  if (!graphic.StaysNearItsRect()) return false;
  const Rect bounds = graphic.GetRectTransform().WorldBounds();
  // The reach grows with the rectangle: one of 100 by 50 units is tested with 300 more on the left
  // and right and 250 more above and below.
  const Vec2 reach = bounds.Size() + kReachBeyondRect;
  return !Rect::FromMinMax(bounds.Min() - reach, bounds.Max() + reach).Overlaps(clip);
}

}  // namespace

Canvas::Canvas()
    : batches_(std::make_unique<BatchList>()), drawCache_(std::make_unique<graphics::DrawCache>()) {
  SetSortingOrder(kDefaultSortingOrder);
}

Canvas::~Canvas() = default;

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  FitToScreen();
}

Camera* Canvas::GetCamera() const { return Camera::Main(); }

void Canvas::SetChannel(Channel channel, bool passed) {
  if (HasChannel(channel) == passed) return;
  // Flipping the bit sets the wanted value only because the line above has returned when it was
  // already right.
  channels_ ^= 1 << static_cast<int>(channel);
  UiState::NoteChange();
}

Vec2 Canvas::WorldToScreen(const Vec3& world) const {
  if (const Camera* camera = GetCamera()) return Vec2(camera->WorldToScreenPoint(world));
  const Rect area = ScreenArea();
  // Without a camera, the offset from the canvas's origin is scaled from canvas units to pixels
  // and added to the middle of the screen area. `ScreenToWorld` undoes exactly this.
  return area.Center() + Vec2(world - GetTransform().Position()) * area.Size() / kSize;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Vec3 origin = GetTransform().Position();
  if (const Camera* camera = GetCamera()) {
    if (renderMode_ == RenderMode::World) {
      // The camera may look at a world canvas at any angle: its plane is not at one distance.
      const Ray ray = camera->ScreenPointToRay(screenPoint);
      const Vec3 normal = GetTransform().Forward();
      const float facing = glm::dot(ray.direction, normal);
      // A ray almost parallel to the plane would divide by nearly zero, so it falls through to the
      // point at the depth of the canvas's origin.
      if (std::abs(facing) > 1e-6f) {
        return ray.GetPoint(glm::dot(origin - ray.origin, normal) / facing);
      }
    }
    return camera->ScreenToWorldPoint({screenPoint, camera->WorldToScreenPoint(origin).z});
  }
  const Rect area = ScreenArea();
  return origin + Vec3((screenPoint - area.Center()) * kSize / area.Size(), 0);
}

// Camera and position are set on each call, since the camera may have moved; the costlier work
// further down runs only when the screen or the scale has changed.
void Canvas::FitToScreen() {
  if (renderMode_ != RenderMode::World) {
    GetRectTransform().SetSizeDelta(kSize);
    if (Camera* camera = GetCamera()) {
      camera->orthographic = true;
      // Half the height: 960 units above and below the middle, with an aspect of 1080 / 1920 =
      // 0.5625.
      camera->orthographicSize = kSize.y / 2;
      camera->fixedAspect = kSize.x / kSize.y;
      GetTransform().SetPosition(camera->GetTransform().Position() +
                                 kForward * kDistanceFromCamera);
    }
  }

  // An area 960 pixels high gives 960 / 1920 = 0.5 pixels to the unit. The floor of one pixel
  // keeps the scale above zero.
  const float pixelsPerUnit = std::max(ScreenArea().height, 1.0f) / kSize.y;
  if (screenSize_ == Screen::Size() && pixelsPerUnit_ == pixelsPerUnit) return;
  // A `screenSize_` of zero marks the first fit, when this canvas has no earlier scale to clear
  // the glyphs for.
  if (screenSize_ != Vec2Int(0) && pixelsPerUnit_ != pixelsPerUnit) GlyphAtlas::Get().Clear();
  screenSize_ = Screen::Size();
  pixelsPerUnit_ = pixelsPerUnit;
  for (Graphic* graphic : GetObject().GetAllInChildren<Graphic>()) graphic->SetVerticesDirty();
}

InheritedState Canvas::RootState() const { return {.clip = GetRectTransform().WorldBounds()}; }

const BatchList& Canvas::Batches() {
  UiState& state = UiState::Get();
  // The version is stored before the walk, so a change noted during the walk makes the next call
  // batch again.
  if (std::exchange(batchedVersion_, state.version) != state.version) {
    ++state.statistics.batchRebuilds;
    const InheritedState root = RootState();
    hidden_.clear();
    area_ = root.clip;
    // `pixelSize` is in world units: 1080 units across 540 pixels make it 2. The lower bound of
    // one pixel avoids a division by zero.
    batches_->Begin({.area = root.clip,
                     .z = GetTransform().Position().z,
                     .pixelSize = root.clip.Size() / glm::max(ScreenArea().Size(), Vec2(1)),
                     .channels = channels_});
    AddToBatches(GetRectTransform(), root);
    batches_->End();
  }
  return *batches_;
}

void Canvas::Draw(const Camera& camera) {
  // A screen canvas is fitted to one camera, so it shows in no other; a world canvas is drawn for
  // each camera that asks.
  if (renderMode_ != RenderMode::World && &camera != GetCamera()) return;
  Batches().Draw(*drawCache_);
  BuildHiddenMeshes();
}

std::vector<Rect> Canvas::OpaquePixels(const Camera& camera) {
  if (renderMode_ != RenderMode::World && &camera != GetCamera()) return {};
  return Batches().Prepare(*drawCache_);
}

bool Canvas::CoveredOpaquePixels() const { return drawCache_->CoveredPrepared(); }

void Canvas::BuildHiddenMeshes() {
  if (hidden_.empty()) return;
  const GlyphAtlas& atlas = GlyphAtlas::Get();
  const std::uint64_t glyphsBefore = atlas.RasterisedCount();
  int meshes = 0;
  const auto spent = [&] {
    // The budget is checked between meshes, not inside one. With 15 glyphs drawn, a label that
    // needs 10 more is still built whole, and the walk stops at 25.
    return meshes >= kHiddenMeshesPerFrame ||
           atlas.RasterisedCount() - glyphsBefore >= kHiddenGlyphsPerFrame;
  };
  const auto build = [&](const auto& self, const RectTransform& rect) -> void {
    for (UiComponent* component : rect.UiComponents()) {
      Graphic* graphic = component->AsGraphic();
      if (!graphic || !graphic->AreVerticesDirty() || spent()) continue;
      Log::Guard([&] { graphic->GetMesh(); });
      ++meshes;
    }
    for (const RectTransform* child : rect.ChildRects()) {
      if (spent()) return;
      if (child->IsObjectActiveInHierarchy()) self(self, *child);
    }
  };
  // The list outlives the walk that made it, as frames without a change keep it. An entry may have
  // been destroyed or switched off since, hence the check of each.
  for (const Ref<const RectTransform>& top : hidden_) {
    if (spent()) return;
    if (top && top->IsObjectActiveInHierarchy()) build(build, *top);
  }
}

void Canvas::OnEnable() {
  FitToScreen();
  UiState::Get().canvases.push_back(this);
  UiState::NoteChange();
}

void Canvas::OnDisable() {
  drawCache_->Clear();
  std::erase(UiState::Get().canvases, this);
  UiState::NoteChange();
}

Rect Canvas::ScreenArea() const {
  if (const Camera* camera = GetCamera()) return camera->PixelRect();
  const Vec2 screen(Screen::Size());
  // The largest area of the canvas's shape that fits: a screen of 1080 by 2400 gives min(1, 1.25)
  // = 1, so 1080 by 1920 with 240 pixels left free above and below.
  const Vec2 size = kSize * std::min(screen.x / kSize.x, screen.y / kSize.y);
  return Rect::FromMinMax((screen - size) / 2.0f, (screen + size) / 2.0f);
}

// Goes depth first, own components before children and children in order. That is the
// back-to-front order which `BatchList` relies on.
void Canvas::AddToBatches(const RectTransform& rect, const InheritedState& inherited) {
  const InheritedState state = inherited.Entering(rect);
  if (state.tint.a <= 0) {
    // Only the top of a transparent branch is noted; `BuildHiddenMeshes` goes down from there by
    // itself.
    hidden_.emplace_back(&rect);
    return;
  }
  for (UiComponent* component : rect.UiComponents()) {
    Graphic* graphic = component->AsGraphic();
    // A graphic that ignores masks is tested against the whole canvas, or it would vanish when its
    // mask scrolls out of view.
    if (!graphic || IsOutOfSight(*graphic, graphic->IsMaskable() ? state.clip : area_)) continue;
    Log::Guard([&] { batches_->Add(*graphic, state); });
  }
  for (const RectTransform* child : rect.ChildRects()) {
    if (child->IsObjectActiveInHierarchy()) AddToBatches(*child, state);
  }
}

}  // namespace morvaine
