/*
 * Draws plain text in the scene as a single textured quad. A change of text only marks the texture
 * as stale; `Size`, which `Draw` calls first, rasterises it again when needed. The texture holds
 * white glyphs whose alpha is their coverage, so colour and line height can change without a new
 * one.
 */
#include "engine/ui/text_label_3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace morvaine {
namespace {

/// Pixels to the em of the texture that holds the text: enough for a label that fills a tenth of
/// the screen's height.
constexpr float kEm = 48;
/// Clear pixels around the glyphs, so that filtering never reaches past the edge.
constexpr int kPadding = 2;

// Created on first use and then shared by the labels.
const std::shared_ptr<Material>& LabelMaterial() {
  static const auto material = Material::Create("Unlit/Transparent");
  return material;
}

}  // namespace

TextLabel3D::TextLabel3D() { SetSharedMaterial(LabelMaterial()); }
TextLabel3D::~TextLabel3D() = default;

void TextLabel3D::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  stale_ = true;
}

Vec2 TextLabel3D::Size() {
  if (stale_) Rasterise();
  // Empty text has no texture. Otherwise the height of one line in pixels maps to `lineHeight`: at
  // 0.5, a texture twice that tall is 1 unit high, and the width follows from its proportions.
  if (!texture_) return Vec2(0);
  // The padding is part of the box, so that the glyphs keep their size.
  const float height = lineHeight * texture_->Height() / (Font::kLineHeight * kEm);
  return {height * texture_->Width() / texture_->Height(), height};
}

void TextLabel3D::Rasterise() {
  // Cleared before the early return, so that empty text is not processed again on every call.
  stale_ = false;
  texture_.reset();
  std::vector<StyledCharacter> characters;
  for (std::size_t at = 0; at < text_.size();)
    characters.push_back({.code = Utf8::Next(text_, at)});
  if (characters.empty()) return;

  // No pen position exceeds an infinite width, so only newlines break lines here.
  const TextLayout layout = LayOutText(characters, TextLayout::kNoWrap);
  // Rounded up so that a part of a pixel is not cut off: 2.01 em is 96.48 pixels, which gives 97
  // and, with the padding on both sides, 101.
  const int width = static_cast<int>(std::ceil(layout.size.x * kEm)) + 2 * kPadding;
  const int lines = static_cast<int>(layout.lines.size());
  const int height = static_cast<int>(std::ceil(lines * Font::kLineHeight * kEm)) + 2 * kPadding;
  Bitmap image =
      Bitmap::Blank(std::min(width, Bitmap::kMaxSide), std::min(height, Bitmap::kMaxSide));
  Font& font = Font::Get(false);

  // Rows count upwards from the bottom, so the first baseline lies near the top and later ones are
  // lower.
  float baseline = height - kPadding - Font::kAscent * kEm;
  for (const TextLayout::Line& line : layout.lines) {
    // Lines are centred on one another; the anchor places the whole box.
    const float left = kPadding + (layout.size.x - line.width) * kEm * FractionOf(anchor).x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const float pen = left + layout.offsets[i] * kEm;
      // The glyph is placed at a whole pixel and the rest goes to the rasteriser: a pen at 10.75
      // gives 10 and 0.75. This keeps the spacing from being rounded.
      const float whole = std::floor(pen);
      const GlyphBitmap glyph = font.Rasterise(characters[i].code, kEm, pen - whole, 0);
      const int x0 = static_cast<int>(whole) + glyph.left;
      const int y0 = static_cast<int>(std::round(baseline)) + glyph.bottom;
      for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          const int px = x0 + x, py = y0 + y;
          // The image may be smaller than the text because its sides are limited, so pixels
          // outside it are skipped.
          if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
          Color32& pixel = image.At(px, py);
          const std::uint8_t coverage =
              glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
          // The larger alpha wins where the boxes of neighbouring glyphs overlap; a plain store
          // would let the empty corner of one erase part of the other.
          pixel = {255, 255, 255, std::max(pixel.a, coverage)};
        }
      }
    }
    baseline -= Font::kLineHeight * kEm;
  }
  image.BleedEdges();
  texture_ = std::make_shared<Texture2D>(std::move(image), true);
  texture_->SetFilter(FilterMode::Trilinear);
}

void TextLabel3D::Draw(const Camera& camera) {
  // Must come before the test of `texture_`, since it may replace or drop the texture.
  const Vec2 size = Size();
  if (!texture_ || size.x <= 0) return;
  const Transform& transform = GetTransform();
  Mat4 model = transform.LocalToWorld();
  if (faceCamera) {
    // Position and scale stay the object's own, while the camera's rotation replaces that of the
    // object.
    model = Trs(transform.Position(), camera.GetTransform().Rotation(), transform.WorldScale());
  }
  // Puts the anchor at the origin: a 4 by 1 box with fractions of 0.5 starts at (-2, -0.5).
  const Vec2 min = -size * FractionOf(anchor);
  TriangleList quad;
  quad.AddQuad({min.x, min.y, size.x, size.y}, {0, 0, 1, 1}, ToColor32(color));
  // Falls back to the common material if the label's own has been destroyed. The local pointer
  // keeps the chosen one alive during the draw call.
  const std::shared_ptr<Material> material =
      IsAlive(SharedMaterial()) ? SharedMaterial() : LabelMaterial();
  graphics::DrawTriangles(quad, {.material = material.get(),
                                 .texture = texture_.get(),
                                 .properties = &GetPropertyBlock(),
                                 .model = model});
}

}  // namespace morvaine
