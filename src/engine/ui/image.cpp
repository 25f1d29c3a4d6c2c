/*
 * Turns a sprite, or just a colour, into quads. A setter that changes something marks the graphic
 * dirty, and `PopulateMesh` later takes one of three paths: a plain rectangle, a nine-sliced
 * sprite or a simple one. `FilledPartOf` turns the fill amount into a smaller rectangle, which
 * slicing takes as its whole area and the other two paths use as a crop window.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/graphics/sprite.h"
#include "engine/ui/alignment.h"

namespace morvaine {
namespace {

/// Adds the part of a textured quad that lies within `window`.
void AddCropped(TriangleList& list, const Rect& area, const Rect& uv, const Rect& window,
                Color32 color) {
  const Rect shown = area.Intersection(window);
  if (shown.IsEmpty()) return;
  // Maps a point of the area to the texture, so that cropping cuts the picture instead of
  // squeezing it: with 25 of 100 units shown from the left, u covers the first quarter of `uv`.
  const auto uvAt = [&](Vec2 point) {
    return uv.Min() + uv.Size() * (point - area.Min()) / area.Size();
  };
  list.AddQuad(shown, Rect::FromMinMax(uvAt(shown.Min()), uvAt(shown.Max())), color);
}

void AddSliced(TriangleList& list, const Sprite& sprite, const Rect& area, Color32 color) {
  const Vec2 low(sprite.Borders().left, sprite.Borders().bottom);
  const Vec2 high(sprite.Borders().right, sprite.Borders().top);
  // Borders that do not fit shrink on both axes alike, which keeps round corners round.
  const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
  // Borders of 20 + 20 in a width of 30 give 0.75, so each takes 15. The 1e-3 above avoids
  // dividing by zero on an axis without borders.
  const float scale = std::min({1.0f, room.x, room.y});

  const Rect uv = sprite.Uv();
  const Vec2 uvPerUnit = uv.Size() / sprite.Size();
  const std::array cuts{area.Min(), area.Min() + low * scale, area.Max() - high * scale,
                        area.Max()};
  // The texture is cut at the full borders whatever the scale, so shrunken corners still show
  // their whole picture.
  const std::array uvs{uv.Min(), uv.Min() + low * uvPerUnit, uv.Max() - high * uvPerUnit, uv.Max()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cellOf = [&](const std::array<Vec2, 4>& lines) {
        return Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
      };
      if (!cellOf(cuts).IsEmpty()) list.AddQuad(cellOf(cuts), cellOf(uvs), color);
    }
  }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (Change(sprite_, std::move(sprite))) SetAllDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (Change(preserveAspect_, preserve)) SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Nothing of nothing, 0 / 0, is an empty bar.
  if (Change(fillAmount_, amount > 0 ? Clamp01(amount) : 0.0f)) SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
  if (Change(fillOrigin_, origin)) SetVerticesDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const {
  return IsAlive(sprite_) ? sprite_->GetTexture() : nullptr;
}

std::optional<Vec2> Image::PreferredSize(float /*maxWidth*/) const {
  if (!IsAlive(sprite_) || sprite_->Borders().Any()) return std::nullopt;
  return sprite_->Size();
}

bool Image::HasOpaqueTextures() const { return !IsAlive(sprite_) || sprite_->IsOpaque(); }

Rect Image::FilledPartOf(const Rect& area) const {
  // Indexed by `FillOrigin`, so the order must match that enum's.
  constexpr std::array kSides{Align::Left, Align::Right, Align::Bottom, Align::Top};
  const bool horizontal = fillOrigin_ == FillOrigin::Left || fillOrigin_ == FillOrigin::Right;
  const Vec2 share = horizontal ? Vec2(fillAmount_, 1) : Vec2(1, fillAmount_);
  return AlignWithin(area, area.Size() * share, kSides[static_cast<int>(fillOrigin_)]);
}

void Image::PopulateMesh(UiMesh& mesh) {
  Rect area = GetRectTransform().GetRect();
  if (area.IsEmpty()) return;
  const Color32 color = ToColor32(GetColor());
  if (!IsAlive(sprite_)) {
    AddCropped(mesh.Use(), area, {0, 0, 1, 1}, FilledPartOf(area), color);
    return;
  }

  if (preserveAspect_) {
    // The smaller ratio fits both axes: a 50 x 100 sprite in 200 x 100 gets min(4, 1) = 1 and
    // stays 50 wide, centred.
    const Vec2 scale = area.Size() / sprite_->Size();
    area = AlignWithin(area, sprite_->Size() * std::min(scale.x, scale.y), Align::Center);
  }
  TriangleList& list = mesh.Use(sprite_->GetTexture());
  if (sprite_->Borders().Any()) {
    AddSliced(list, *sprite_, FilledPartOf(area), color);
  } else {
    AddCropped(list, sprite_->TrimWithin(area), sprite_->Uv(), FilledPartOf(area), color);
  }
}

}  // namespace morvaine
