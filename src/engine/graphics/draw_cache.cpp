/*
 * Spares the repeat of draws that stay the same: a run of them is rendered once into a texture,
 * which then stands in for them. Decide compares the items with those noted before, picks the run
 * that saves the most pixels and refills the texture when that choice changes. Prepare may go
 * before Draw to hand out opaque rectangles of the picture; Draw keeps its choice if the items are
 * still the same and decides again otherwise. Show copies a part that starts at an opaque cover,
 * and blends another around its copied opaque squares.
 */
#include "engine/graphics/draw_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/graphics/context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/property_block.h"
#include "engine/graphics/render_texture.h"

namespace morvaine::graphics {
namespace {

/// A kept part must spare at least this share of the viewport's pixels a frame, besides what
/// showing it costs.
constexpr double kLeastSaving = 0.5;

Rect Viewport() { return GetContext().viewport.value_or(Rect::FromMinMax({}, TargetSize())); }

// Vertices are compared byte by byte, so 0 and -0 count as a change, which only costs a reuse.
// Empty lists skip memcmp, which must not get a null pointer even for zero bytes.
bool SameTriangles(const TriangleList& a, const TriangleList& b) {
  return a.vertices.size() == b.vertices.size() && a.indices == b.indices &&
         (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(),
                                            a.vertices.size() * sizeof(Vertex2D)) == 0);
}

/// The vertices in pixels of the target; none when one lies off the near or far plane, or
/// behind the eye.
std::optional<std::vector<Vec2>> InPixels(const TriangleList& triangles, const Mat4& model) {
  const Mat4 toClip = ViewProjection() * model;
  const Rect viewport = Viewport();
  std::vector<Vec2> pixels;
  pixels.reserve(triangles.vertices.size());
  for (const Vertex2D& vertex : triangles.vertices) {
    const Vec4 clip = toClip * Vec4(vertex.position, 1);
    // Both tests are negated so that a NaN fails them too.
    if (!(clip.w > 0) || !(std::abs(clip.z) <= clip.w)) return std::nullopt;
    const Vec2 ndc = Vec2(clip) / clip.w;
    // Keeps one entry per vertex, in order, so that the triangles' indices fit the result. With a
    // viewport at x 100 and 800 wide, an ndc of -0.5 becomes 100 + 0.25 * 800 = 300.
    pixels.push_back(viewport.Min() + (ndc * 0.5f + 0.5f) * viewport.Size());
  }
  return pixels;
}

/// Whether two triangles are one rectangle that holds the viewport, split along a diagonal.
bool CoversViewport(const TriangleList& triangles, const std::vector<Vec2>& pixels,
                    const Rect& bounds) {
  if (triangles.indices.size() != 6) return false;
  const Rect viewport = Viewport();
  if (bounds.x > viewport.x || bounds.y > viewport.y || bounds.Max().x < viewport.Max().x ||
      bounds.Max().y < viewport.Max().y) {
    return false;
  }
  // Each corner of the rectangle, and how many of the two triangles have it.
  const std::array<Vec2, 4> corners{bounds.Min(), Vec2(bounds.x, bounds.Max().y), bounds.Max(),
                                    Vec2(bounds.Max().x, bounds.y)};
  // With the corners numbered around the rectangle, triangles 0 1 2 and 0 2 3 give uses of 2, 1,
  // 2, 1 and pass. Triangles 0 1 2 and 1 2 3 share a side and overlap, leaving a part bare; their
  // 1, 2, 2, 1 fails.
  std::array<int, 4> uses{};
  for (std::size_t triangle = 0; triangle < 2; ++triangle) {
    std::array<bool, 4> has{};
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vec2& point = pixels[triangles.indices[triangle * 3 + corner]];
      const auto found = std::ranges::find(corners, point);
      if (found == corners.end()) return false;
      has[found - corners.begin()] = true;
    }
    // A triangle that names a corner twice has no area.
    if (std::ranges::count(has, true) != 3) return false;
    for (std::size_t corner = 0; corner < 4; ++corner) uses[corner] += has[corner];
  }
  // Split along a diagonal, the two corners that one triangle alone has are opposite.
  return (uses[0] == 1 && uses[2] == 1) || (uses[1] == 1 && uses[3] == 1);
}

/// The indices of the leading pieces of `now` that draw the same as those of `before`.
std::size_t SamePieces(const TriangleList& before, const TriangleList& now,
                       std::span<const std::uint32_t> pieceEnds) {
  std::size_t same = 0;
  std::size_t sameVertices = 0;
  std::uint32_t vertexEnd = 0;
  for (const std::uint32_t end : pieceEnds) {
    // Ends must not fall and must fit both lists. The first that breaks this stops the search, and
    // what matched before it still counts.
    if (end > before.indices.size() || end > now.indices.size() || end < same) break;
    const auto first = now.indices.begin() + static_cast<std::ptrdiff_t>(same);
    const auto last = now.indices.begin() + end;
    if (!std::equal(first, last, before.indices.begin() + static_cast<std::ptrdiff_t>(same))) break;
    // Equal indices are not enough, so the vertices up to the highest one used are compared too;
    // sameVertices marks those already done. With ends of 6, 12 and 18 over vertices 0 to 3, 4 to
    // 7 and 8 to 11, a change to vertex 9 gives 12.
    for (auto index = first; index != last; ++index) vertexEnd = std::max(vertexEnd, *index + 1);
    if (vertexEnd > before.vertices.size() || vertexEnd > now.vertices.size()) break;
    if (vertexEnd > sameVertices &&
        std::memcmp(now.vertices.data() + sameVertices, before.vertices.data() + sameVertices,
                    (vertexEnd - sameVertices) * sizeof(Vertex2D)) != 0) {
      break;
    }
    sameVertices = std::max<std::size_t>(sameVertices, vertexEnd);
    same = end;
  }
  return same;
}

// Adds half the cross product of each triangle without its sign, so winding does not matter and
// overlapping layers each count. Corners (0, 0), (4, 0) and (0, 2) give |4 * 2 - 0 * 0| / 2 = 4.
double TriangleArea(std::span<const std::uint32_t> indices, const std::vector<Vec2>& pixels) {
  double area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2& a = pixels[indices[i]];
    const Vec2& b = pixels[indices[i + 1]];
    const Vec2& c = pixels[indices[i + 2]];
    area += std::abs(double{b.x - a.x} * (c.y - a.y) - double{c.x - a.x} * (b.y - a.y)) / 2;
  }
  return area;
}

/// The whole pixels that `area` touches, inside the viewport.
Rect WholePixels(const Rect& area) {
  const Rect viewport = Viewport();
  const Vec2 min = glm::max(glm::floor(area.Min()), viewport.Min());
  const Vec2 max = glm::min(glm::ceil(area.Max()), viewport.Max());
  // Outside the viewport, max would fall below min: 120 to 130 against a viewport that ends at 100
  // gives 120 and 100. Holding max at min makes that an empty rectangle.
  return Rect::FromMinMax(min, glm::max(min, max));
}

}  // namespace

DrawCache::DrawCache() = default;
DrawCache::~DrawCache() = default;

void DrawCache::Clear() {
  seen_.clear();
  kept_.reset();
  texture_.reset();
  keptShown_ = opaqueFound_ = false;
  opaque_.clear();
}

void DrawCache::Decide(std::span<const Item> items) {
  if (contextNumber_ != ContextNumber()) {
    Clear();
    contextNumber_ = ContextNumber();
  }
  const std::shared_ptr<RenderTexture>& target = Target();
  // The cache's own texture cannot be target and source at once. When nothing can be kept, part
  // stays empty and the comparison below drops the old one.
  const bool canKeep =
      HasContext() &&
      (!target || (target->Format() == RenderTextureFormat::Rgba8 && target != texture_));
  std::optional<Part> part;
  if (canKeep) {
    Note(items);
    part = Choose();
  } else {
    seen_.clear();
  }
  // An equal part needs no refill, since its draws matched at each Decide since the fill. kept_ is
  // emptied before Fill and set after it, so a Fill that throws leaves no part with a half-drawn
  // picture.
  if (part != kept_) {
    kept_.reset();
    keptShown_ = opaqueFound_ = false;
    opaque_.clear();
    if (part) {
      Fill(*part, items);
      kept_ = part;
    }
  }
}

// Leaves seen_ untouched, unlike Note, so that Draw can ask whether its items are still those that
// Prepare decided on.
bool DrawCache::SameAsNoted(std::span<const Item> items) {
  if (contextNumber_ != ContextNumber() || seen_.size() != items.size()) return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    scratch_.clear();
    const DrawState drawn = AppendDrawState(items[i].options, scratch_);
    const Seen& seen = seen_[i];
    if (drawn.cacheable != seen.cacheable || scratch_ != seen.state ||
        !SameTriangles(seen.triangles, *items[i].triangles)) {
      return false;
    }
  }
  return true;
}

// Gives rectangles only for a blended part that Draw has already shown since its fill, so a
// picture that is replaced sooner is not read back. The span views opaque_ and must not be used
// once that list changes, which a Decide inside Draw can cause.
std::span<const Rect> DrawCache::Prepare(std::span<const Item> items) {
  prepared_ = true;
  preparedOpaque_ = false;
  Decide(items);
  if (!kept_ || kept_->exact || !keptShown_) return {};
  if (!opaqueFound_) FindOpaque();
  preparedOpaque_ = !opaque_.empty();
  return opaque_;
}

void DrawCache::FindOpaque() {
  opaqueFound_ = true;
  opaque_.clear();
  const StateScope scope;
  SetTarget(texture_);
  const Rect pixels = kept_->pixels;
  const Bitmap picture = ReadPixels(pixels);
  constexpr int kSide = 8;
  const auto opaqueSquare = [&](int left, int bottom) {
    for (int y = bottom; y < bottom + kSide; ++y) {
      const Color32* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
      for (int x = left; x < left + kSide; ++x) {
        if (row[x].a != 255) return false;
      }
    }
    return true;
  };
  // A row of opaque squares is one rectangle, which one just like it below makes taller.
  for (int bottom = 0; bottom + kSide <= picture.height; bottom += kSide) {
    int runStart = -1;
    // The step past the last whole square counts as not opaque, which closes a run that reaches
    // the edge: at a width of 20, squares 0 and 8 are tested and step 16 ends a run 16 wide. The 4
    // pixels left over are not listed.
    for (int left = 0;; left += kSide) {
      const bool opaque = left + kSide <= picture.width && opaqueSquare(left, bottom);
      if (opaque && runStart < 0) runStart = left;
      if (!opaque && runStart >= 0) {
        const Rect run{pixels.x + static_cast<float>(runStart),
                       pixels.y + static_cast<float>(bottom), static_cast<float>(left - runStart),
                       kSide};
        // A rectangle at x 8, 32 wide and from y 0 to 16, takes in a run of the same x and width
        // at y 16 and then reaches 24.
        auto below = std::ranges::find_if(opaque_, [&](const Rect& rect) {
          return rect.x == run.x && rect.width == run.width && rect.Max().y == run.y;
        });
        if (below != opaque_.end()) {
          below->height += kSide;
        } else {
          opaque_.push_back(run);
        }
        runStart = -1;
      }
      if (left + kSide > picture.width) break;
    }
  }
}

void DrawCache::Draw(std::span<const Item> items) {
  lastUsed_ = false;
  // The exchange lets one Prepare count for one Draw only.
  const bool prepared = std::exchange(prepared_, false);
  const bool same = prepared && SameAsNoted(items);
  // False only when Prepare handed out rectangles and the items have changed since, so the picture
  // may no longer cover them.
  coveredPrepared_ = !prepared || !preparedOpaque_ || same;
  if (!same) Decide(items);
  const auto drawDirectly = [&](std::size_t begin, std::size_t end) {
    for (const Item& item : items.subspan(begin, end - begin)) {
      DrawTriangles(*item.triangles, item.options);
    }
  };
  if (!kept_) return drawDirectly(0, items.size());
  drawDirectly(0, kept_->begin);
  Show(*kept_);
  keptShown_ = true;
  lastUsed_ = true;
  std::size_t after = kept_->end;
  // The item at the part's end is split: Fill put its first endPieces indices into the picture,
  // and the rest is drawn here. Of 18 indices with endPieces at 12, the last 6 remain.
  if (kept_->endPieces > 0) {
    const Item& item = items[after++];
    DrawTriangles(item.triangles->vertices,
                  std::span(item.triangles->indices).subspan(kept_->endPieces), item.options);
  }
  drawDirectly(after, items.size());
}

void DrawCache::Note(std::span<const Item> items) {
  seen_.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    Seen& seen = seen_[i];
    scratch_.clear();
    const DrawState drawn = AppendDrawState(item.options, scratch_);
    // seen still holds the previous note here, so the comparisons must come before the swap and
    // the copy that overwrite it.
    const bool sameTriangles = SameTriangles(seen.triangles, *item.triangles);
    const bool sameState = drawn.cacheable && seen.cacheable && seen.state == scratch_;
    seen.stable = sameState && sameTriangles;
    seen.samePieces = sameState && !sameTriangles
                          ? SamePieces(seen.triangles, *item.triangles, item.pieceEnds)
                          : 0;
    seen.cacheable = drawn.cacheable;
    std::swap(seen.state, scratch_);
    if (!sameTriangles) seen.triangles = *item.triangles;
    // A stable item keeps the area, pixels and cover from an earlier note.
    if (seen.stable) continue;

    const std::optional<std::vector<Vec2>> pixels = InPixels(*item.triangles, item.options.model);
    seen.area = seen.samePiecesArea = 0;
    seen.coversViewport = false;
    seen.pixels = {};
    // With the flag cleared, sameState fails at the next note too, so such an item cannot enter a
    // run while it stays off the planes.
    if (!pixels) {
      // What reaches past the planes is left to the driver.
      seen.cacheable = false;
      seen.samePieces = 0;
      continue;
    }
    if (pixels->empty()) continue;
    Vec2 min = pixels->front(), max = min;
    for (const Vec2& point : *pixels) {
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
    seen.pixels = Rect::FromMinMax(min, max);
    const std::span<const std::uint32_t> indices = item.triangles->indices;
    seen.area = TriangleArea(indices, *pixels);
    seen.samePiecesArea = TriangleArea(indices.first(seen.samePieces), *pixels);
    // Culling could drop the rectangle and a scissor could cut it, so either rules out a cover.
    seen.coversViewport = drawn.opaque && !drawn.culls && !item.options.scissor &&
                          CoversViewport(*item.triangles, *pixels, seen.pixels);
  }
}

std::optional<DrawCache::Part> DrawCache::Choose() const {
  const Rect viewport = Viewport();
  const double viewportArea = double{viewport.width} * viewport.height;
  std::optional<Part> best;
  // The bar for any part: in a viewport of 1000 by 800, the saving must exceed 400000 pixels.
  double bestSaving = kLeastSaving * viewportArea;
  for (std::size_t begin = 0; begin < seen_.size();) {
    if (!seen_[begin].stable) {
      ++begin;
      continue;
    }
    std::size_t end = begin;
    double area = 0;
    Rect bounds = seen_[begin].pixels;
    while (end < seen_.size() && seen_[end].stable) {
      area += seen_[end].area;
      bounds = Rect::FromMinMax(glm::min(bounds.Min(), seen_[end].pixels.Min()),
                                glm::max(bounds.Max(), seen_[end].pixels.Max()));
      ++end;
    }
    // From its last opaque cover on, a part is kept as drawn and copied back; before it, what the
    // part leaves is blended over what lies below.
    std::size_t cover = end;
    while (cover > begin && !seen_[cover - 1].coversViewport) --cover;
    if (cover > begin) {
      // The pieces that stayed the same of the draw that ends the run belong to the part too.
      const std::size_t endPieces = end < seen_.size() ? seen_[end].samePieces : 0;
      double exactArea = endPieces > 0 ? seen_[end].samePiecesArea : 0;
      // Counts from the cover itself, as draws beneath it do not show. A cover alone in that
      // viewport adds 800000 and passes.
      for (std::size_t i = cover - 1; i < end; ++i) exactArea += seen_[i].area;
      if (exactArea > bestSaving) {
        bestSaving = exactArea;
        best = Part{.begin = cover - 1,
                    .end = end,
                    .endPieces = endPieces,
                    .exact = true,
                    .pixels = viewport};
      }
    }
    const Rect shown = WholePixels(bounds);
    // Blending the picture touches its bounds once, so that is taken off: layers of 1200000 pixels
    // in all within bounds of 500000 save 700000, while a single layer saves nothing.
    const double saving = area - double{shown.width} * shown.height;
    if (saving > bestSaving) {
      bestSaving = saving;
      best = Part{.begin = begin, .end = end, .exact = false, .pixels = shown};
    }
    // The item at begin was stable, so end lies past it and the loop moves on.
    begin = end;
  }
  return best;
}

void DrawCache::Fill(const Part& part, std::span<const Item> items) {
  const Vec2Int size = TargetSize();
  // The texture has the size of the whole target, so each pixel has the same place in both and
  // Copy needs no offset or scale.
  if (!texture_ || texture_->Size() != size) {
    texture_ = std::make_shared<RenderTexture>(size.x, size.y);
    texture_->SetFilter(FilterMode::Point);
  }
  const StateScope scope;
  const std::optional<Rect> viewport = GetContext().viewport;
  SetTarget(texture_);
  // Qualified because a plain Clear would name the member function.
  graphics::Clear(Color::Clear(), false);
  GetContext().viewport = viewport;
  for (const Item& item : items.subspan(part.begin, part.end - part.begin)) {
    DrawTriangles(*item.triangles, item.options);
  }
  if (part.endPieces > 0) {
    const Item& item = items[part.end];
    DrawTriangles(item.triangles->vertices,
                  std::span(item.triangles->indices).first(part.endPieces), item.options);
  }
}

void DrawCache::Show(const Part& part) {
  if (part.exact) {
    // The copy overwrites the viewport, so a waiting backdrop has to go first or it would land on
    // top.
    DrawWaitingBackdropOfTarget();
    Copy(std::span(&part.pixels, 1));
    return;
  }
  static const auto layer = Material::Create("Copy/Premultiplied");
  static const auto overBackdrop = Material::Create("Copy/Premultiplied Over Backdrop");
  static const PropertyId kBackdrop("_Backdrop"), kBackdropMap("_BackdropMap");
  // A backdrop that waits under the same pixels is laid with the picture, in its one pass; one
  // under others first.
  const std::optional<Context::Backdrop> below = TakeWaitingBackdrop(part.pixels);
  if (!below) DrawWaitingBackdropOfTarget();
  // The largest opaque squares are copied as they are, and the rest is laid in bands around them:
  // a copy costs a software driver far less than a pass, and nothing below them would show.
  const std::vector<Rect> copied = LargestOpaque(part.pixels);
  Copy(copied);
  const std::vector<Rect> bands =
      copied.empty() ? std::vector{part.pixels} : Uncovered(part.pixels, copied);
  const Vec2Int size = TargetSize();
  const StateScope scope;
  const Rect whole = Rect::FromMinMax({}, size);
  GetContext().viewport.reset();
  SetViewProjection(Orthographic(whole));
  SetInvertCulling(false);
  TriangleList quad;
  const Vec2 texels(size);
  // A part from x 250 to 500 in a target 1000 wide reads the texture from 0.25 to 0.5.
  quad.AddQuad(part.pixels,
               Rect::FromMinMax(part.pixels.Min() / texels, part.pixels.Max() / texels),
               ToColor32(Color::White()));
  PropertyBlock properties;
  if (below) {
    properties.SetTexture(kBackdrop, below->picture);
    // Scale and offset that turn the quad's texture coordinates into 0 to 1 across the part. For
    // that same part they are 1000 / 250 = 4 and -250 / 250 = -1, so 0.25 becomes 0 and 0.5
    // becomes 1.
    properties.SetVector(kBackdropMap,
                         {texels / part.pixels.Size(), -part.pixels.Min() / part.pixels.Size()});
  }
  // The full quad is drawn for each band and cut by the scissor, so its texture coordinates need
  // no change.
  for (const Rect& band : bands) {
    DrawTriangles(
        quad,
        below ? DrawOptions{.material = overBackdrop.get(),
                            .texture = texture_.get(),
                            .properties = &properties,
                            .scissor = band,
                            .opaque = true}
              : DrawOptions{.material = layer.get(), .texture = texture_.get(), .scissor = band});
  }
}

std::vector<Rect> DrawCache::LargestOpaque(const Rect& pixels) const {
  // Until FindOpaque has run there is nothing to copy, and Show lays the whole part as one band.
  return opaqueFound_ ? LargestRects(opaque_, pixels) : std::vector<Rect>{};
}

void DrawCache::Copy(std::span<const Rect> rects) const {
  if (rects.empty()) return;
  const GLuint from = texture_->Framebuffer();
  const GLuint into = TargetFramebuffer();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  // A scissor left on would clip the blits as well.
  ApplyScissor(std::nullopt);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  for (const Rect& rect : rects) {
    const auto x0 = static_cast<GLint>(rect.x), y0 = static_cast<GLint>(rect.y);
    const auto x1 = static_cast<GLint>(rect.Max().x), y1 = static_cast<GLint>(rect.Max().y);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // GL_FRAMEBUFFER sets both the read and the draw binding, so the texture does not stay bound as
  // the source of later reads.
  glBindFramebuffer(GL_FRAMEBUFFER, into);
}

}  // namespace morvaine::graphics
